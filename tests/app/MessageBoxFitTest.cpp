// Every message box the program shows today fits its text and its button
// captions in every language: each box is created for real at its caller's
// size with its caller's text and captions, and its text and buttons are
// measured with their own fonts. So does every help box of the settings list,
// at its own size, with the text the list's rows show, and the EDR help box
// with its mail button; and every help box of the general page's classic
// rows and its restart note, with the fill-ins the page uses. Every button
// is measured in the box's bold font.
#include <algorithm>
#include <cwchar>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "device/model/ModelCatalogue.h"
#include "device/model/ModelTable.h"
#include "recognition/RecognitionResult.h"
#include "recognition/RecognitionTexts.h"
#include "resources/MessageBox_rc.h"
#include "settings/pages/ClassicHelpBoxes.h"
#include "settings/pages/EdrHelpBoxSize.h"
#include "settings/builder/LayoutRegistry.h"
#include "settings/interaction/ClassicHeadsetRows.h"
#include "settings/interaction/HelpBoxes.h"
#include "tests/app/MainDialogFixture.h"
#include "tests/app/TextFit.h"
#include "texts/Captions.h"
#include "texts/MakerInfo.h"
#include "texts/MainDialogCaptions.h"
#include "texts/ManagerUpdateTexts.h"
#include "texts/SettingPageNotes.h"
#include "texts/Wordings.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/WizardSteps.h"
#include "tests/guikit/Narrow.h"

namespace {

using text_fit::Overflow;

using TextOf = CString (*)(int lang);

struct BoxCase
{
    const char* Name;
    SIZE Size; // the caller's size
    TextOf Text;
    TextOf OkCaption;
    TextOf CancelCaption; // nullptr: no second button
    bool ReleaseNotes; // the third button
    TextOf MailCaption = nullptr; // a mail link button in the Cancel position
};

CString OtherDeviceText(int lang)
{
    CString text;
    text.Format(GetOtherDeviceMessage(lang).GetString(), GetModelName(0x4D10, 0).GetString());
    return text;
}

// The EDR help text as the classic headsets' list row shows it; the general
// page's classic EDR row shows the same text in the same box.
CString EdrHelpText(int lang)
{
    return ClassicHeadsetLayout().Rows[CLASSIC_EDR_ROW].Setting->Help(lang);
}

template <int Result> CString InterfaceCountText(int lang)
{
    return GetInterfaceCountMessage(Result <= RECOGNITION_MORE_INTERFACES_OBTAINED ? 1 : 0, Result, lang);
}

const BoxCase kBoxes[] = {
    {"save question", {400, 130}, GetTextSaveChangesQuestion, GetCaptionYes, GetCaptionNo, false},
    {"newer program offer",
     {530, 230},
     [](int l) { return GetTextManagerUpdatePrompt(2, 1, 3, l); },
     GetCaptionYes,
     GetCaptionNo,
     true},
    {"fewer interfaces obtained",
     {520, 180},
     InterfaceCountText<RECOGNITION_FEWER_INTERFACES_OBTAINED>,
     GetCaptionOk,
     GetCaptionSendEmail,
     false},
    {"more interfaces obtained",
     {520, 180},
     InterfaceCountText<RECOGNITION_MORE_INTERFACES_OBTAINED>,
     GetCaptionOk,
     GetCaptionSendEmail,
     false},
    {"fewer interfaces found",
     {520, 180},
     InterfaceCountText<RECOGNITION_FEWER_INTERFACES_FOUND>,
     GetCaptionOk,
     GetCaptionSendEmail,
     false},
    {"more interfaces found",
     {520, 180},
     InterfaceCountText<RECOGNITION_MORE_INTERFACES_FOUND>,
     GetCaptionOk,
     GetCaptionSendEmail,
     false},
    {"odd interfaces", {520, 180}, GetUsbProblemMessage, GetCaptionOk, GetCaptionSendEmail, false},
    {"another device", {440, 130}, OtherDeviceText, GetCaptionOk, nullptr, false},
    {"EDR help",
     {EDR_HELP_BOX_WIDTH, EDR_HELP_BOX_HEIGHT},
     EdrHelpText,
     GetCaptionOk,
     nullptr,
     false,
     GetCaptionSendEmail},
};

bool IsBold(HWND control)
{
    LOGFONTW font = {};
    const HFONT handle = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    return handle != nullptr && ::GetObjectW(handle, sizeof(font), &font) != 0 && font.lfWeight >= FW_BOLD;
}

// Measures the box's text and every button it shows, each in its own font,
// and checks that each has the box's bold font. The count of controls
// measured.
int MeasureBox(HWND box, const std::string& where)
{
    int measured = 0;
    for (int id : {IDC_MSGBOX_TEXT, IDOK, IDCANCEL, IDC_MSGBOX_THIRD, IDC_MSGBOX_LINK}) {
        HWND control = ::GetDlgItem(box, id);
        if (!::IsWindowVisible(control))
            continue;
        ++measured;
        EXPECT_EQ(Overflow(control), "") << where << ", control " << id;
        EXPECT_TRUE(IsBold(control)) << where << ", control " << id;
    }
    return measured;
}

// One help box as the program shows it: where it shows first, its text, its
// size and whether it offers the mail button beside OK.
struct ShownBox
{
    std::string Where;
    CString Text;
    SIZE Size;
    bool Mail;
};

class MessageBoxFitTest : public MainDialogTest
{
protected:
    // Creates every box of every language with the language's captions and
    // measures it; the count of boxes in English.
    std::size_t ExpectBoxesFit(std::vector<ShownBox> (*boxesIn)(int lang))
    {
        std::size_t englishBoxes = 0;
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
            const CString ok = GetCaptionOk(lang);
            const std::vector<ShownBox> boxes = boxesIn(lang);
            if (lang == 0)
                englishBoxes = boxes.size();
            for (const ShownBox& shown : boxes) {
                const std::string where = shown.Where + ", language " + std::to_string(lang);
                CDialogMessageBox box(Dialog.get());
                box.SetContent(shown.Text, 0, nullptr, &ok, &shown.Size);
                if (shown.Mail)
                    box.SetLinkButton(GetCaptionSendEmail(lang), CString(L"mailto:") + kMakerSupportEmail);
                if (!box.CreateModeless(Dialog.get())) {
                    ADD_FAILURE() << where << ": not created";
                    continue;
                }
                EXPECT_EQ(MeasureBox(box.m_hWnd, where), shown.Mail ? 3 : 2) << where;
                box.DestroyWindow();
            }
        }
        return englishBoxes;
    }
};

TEST_F(MessageBoxFitTest, EveryBoxFitsItsTextAndCaptionsInEveryLanguage)
{
    WaitForWelcome();
    for (const BoxCase& c : kBoxes) {
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
            const CString ok = c.OkCaption(lang);
            const CString cancel = c.CancelCaption != nullptr ? c.CancelCaption(lang) : CString();
            const CString third = L"Release Notes";
            CDialogMessageBox box(Dialog.get());
            box.SetContentWithThird(c.Text(lang), 0, c.ReleaseNotes ? &third : nullptr,
                                    c.CancelCaption != nullptr ? &cancel : nullptr, &ok, &c.Size);
            if (c.MailCaption != nullptr)
                box.SetLinkButton(c.MailCaption(lang), CString(L"mailto:") + kMakerSupportEmail);
            ASSERT_TRUE(box.CreateModeless(Dialog.get())) << c.Name;
            const int measured = MeasureBox(box.m_hWnd, std::string(c.Name) + ", language " + std::to_string(lang));
            const int buttons = 1 + (c.CancelCaption != nullptr ? 1 : 0) + (c.MailCaption != nullptr ? 1 : 0);
            EXPECT_GE(measured, 1 + buttons) << c.Name << ", language " << lang;
            box.DestroyWindow();
        }
    }
}

void AddLayoutBoxes(const Layout& layout, int code, int lang, std::set<std::pair<std::wstring, int>>* seen,
                    std::vector<ShownBox>* boxes)
{
    for (int row = 0; row < layout.RowCount; ++row) {
        HelpBox box;
        if (!RowHelpBox(layout, row, code, lang, &box))
            continue;
        if (seen->insert({box.Text.GetString(), box.Height}).second) {
            boxes->push_back(
                {std::string(layout.Name) + " row " + std::to_string(row), box.Text, {box.Width, box.Height}, false});
        }
    }
}

// Every distinct help box of every layout in the language, each with the
// layout and row that show it first; the classic headsets' mail box of their
// EDR row is a box of its own kind.
std::vector<ShownBox> ListHelpBoxes(int lang)
{
    std::set<std::pair<std::wstring, int>> seen;
    std::vector<ShownBox> boxes;
    const LayoutFamilies families = AllLayoutFamilies();
    for (int f = 0; f < families.Count; ++f) {
        const LayoutFamily& family = *families.Families[f];
        const int code = family.Lines[0].Codes[0];
        for (int l = 0; l < family.LayoutCount; ++l)
            AddLayoutBoxes(*family.Layouts[l], code, lang, &seen, &boxes);
    }
    AddLayoutBoxes(ClassicHeadsetLayout(), 0x4D16, lang, &seen, &boxes);
    return boxes;
}

TEST_F(MessageBoxFitTest, EveryHelpBoxOfTheSettingsListFitsInEveryLanguage)
{
    WaitForWelcome();
    // Every help text the rows can show, and the few per-setting heights.
    EXPECT_GT(ExpectBoxesFit(ListHelpBoxes), 50u);
}

// The models whose names fill the classic help texts that name the model:
// the model whose rows have the motion sensor help (0x4210), the one whose
// rows have the radio gain and timeout helps (0x5210), and the models with the
// longest names in the model table.
std::vector<int> FillInModels()
{
    std::vector<const ModelRow*> named;
    const ModelRows all = AllModels();
    for (int i = 0; i < all.Count; ++i) {
        if (all.Rows[i].InCatalogue())
            named.push_back(&all.Rows[i]);
    }
    std::stable_sort(named.begin(), named.end(), [](const ModelRow* a, const ModelRow* b) {
        return std::wcslen(a->DisplayName) > std::wcslen(b->DisplayName);
    });
    std::vector<int> codes = {0x4210, 0x5210};
    constexpr std::size_t kLongest = 3;
    for (std::size_t i = 0; i < named.size() && i < kLongest; ++i)
        codes.push_back(named[i]->Code);
    return codes;
}

// Every distinct classic help box in the language, each text filled for
// every fill-in model, and the restart note's box.
std::vector<ShownBox> ClassicHelpBoxes(int lang)
{
    std::vector<ShownBox> boxes;
    std::set<std::pair<int, std::wstring>> seen;
    const std::vector<int> models = FillInModels();
    for (std::size_t i = 0; i < ClassicHelpButtonCount(); ++i) {
        const int id = ClassicHelpButtonAt(i);
        for (int code : models) {
            const CString text = ClassicHelpText(id, lang, code);
            if (seen.insert({id, text.GetString()}).second) {
                boxes.push_back({"help button " + std::to_string(id) + ", filled for " + Narrow(GetModelName(code, 0)),
                                 text, ClassicHelpBoxSize(id, lang), ClassicHelpBoxHasMailButton(id)});
            }
        }
    }
    boxes.push_back({"restart note", RestartNoteBoxText(STEP_DEVICE_SETTING, lang, GetTextRestartNote(lang)),
                     RestartNoteBoxSize(), false});
    return boxes;
}

TEST_F(MessageBoxFitTest, EveryClassicHelpBoxFitsInEveryLanguage)
{
    WaitForWelcome();
    // Every button's box, the model-named texts once per fill-in model, and
    // the note's box.
    EXPECT_GT(ExpectBoxesFit(ClassicHelpBoxes), ClassicHelpButtonCount() + 1);
}

} // namespace
