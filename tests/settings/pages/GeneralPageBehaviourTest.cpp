// The general settings page as a user meets it: EDR in one sense from load
// to click and back, DEFAULT and CANCEL, the busy state, the settings list
// for list models, the help boxes (the EDR box's mail link opens only on its
// own button), the restart note's "..." per language, and pictures of three
// classic layouts in three languages saved for people to look at.
#include "tests/settings/pages/GeneralPageTestSupport.h"

#include "device/model/ModelCatalogue.h"
#include "emulator/EmulatedShell.h"
#include "resources/DeviceSetting_rc.h"
#include "resources/MessageBox_rc.h"
#include "settings/pages/ClassicRowValues.h"
#include "settings/list/CListCtrlCellWnd.h"
#include "settings/list/CPopUpScrollList.h"
#include "tests/guikit/WindowPicture.h"
#include "texts/Captions.h"
#include "texts/HelpTextsAudio.h"
#include "texts/MakerInfo.h"
#include "texts/SettingNames.h"
#include "texts/SettingPageNotes.h"
#include "texts/StepTexts.h"

#include <commctrl.h>

#include <functional>
#include <string>

namespace {

// Language indices as ApplyLanguage and the text getters take them; the restart-note test walks
// every index below LANGUAGE_COUNT, and these six are the ones the cases name.
constexpr int EN = 0;
constexpr int FR = 1;
constexpr int DE = 2;
constexpr int JA = 4;
constexpr int NL = 7;
constexpr int RU = 8;

// The rows of 0x4D10 from firmware 5.0 (layout C7) with their Enable radios.
constexpr int kLayoutC7 = 7;
// Pairs each classic row of layout C7 with its Enable radio, so a test can compare every radio
// with ClassicEnableChecked and every row with RowVisible in one loop.
const struct
{
    ClassicRow Row;
    int EnableId;
} kC7Rows[] = {{RowVoxPhone, IDC_VOX_PHONE_ENABLE},
               {RowVoxIntercom, IDC_VOX_INTERCOM_ENABLE},
               {RowEdr, IDC_EDR_ENABLE},
               {RowHighQualityA2dp, IDC_A2DP_ENABLE},
               {RowMicrophoneBoosting, IDC_MIC_BOOST_ENABLE},
               {RowSidetone, IDC_SIDETONE_ENABLE}};

// Adds language switching, box closing and font reading to the general-page fixture.
class GeneralPageBehaviourTest : public GeneralPageTest
{
protected:
    // Tests set Busy and SubPageListOpen directly; both are cleared here so that a test that stops
    // early with them set still hands the dialog to the base TearDown with them at 0.
    void TearDown() override
    {
        if (Dialog) {
            Dialog->Busy = 0;
            Dialog->SubPageListOpen = 0;
        }
        GeneralPageTest::TearDown();
    }
    // Passes the dialog's own ApplyLanguageToFirmware value back unchanged, so only the language
    // changes; the page is redrawn from the working copy, which the EDR test uses as its reload.
    void Language(int language)
    {
        Dialog->ApplyLanguage(language, Dialog->ApplyLanguageToFirmware);
        WaitUntilIdle();
    }
    // Clicks the box's OK button as a user would, so the box closes through its own handler.
    void PressOk(HWND box) { ::SendMessageW(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0); }
    // Zero-initialised so that, when WM_GETFONT returns null and GetObjectW fails, the caller gets
    // all-zero fields rather than garbage.
    LOGFONTW FontOf(int id)
    {
        LOGFONTW font = {};
        HFONT handle = reinterpret_cast<HFONT>(::SendMessageW(Control(id), WM_GETFONT, 0, 0));
        ::GetObjectW(handle, sizeof(font), &font);
        return font;
    }
};

// Below firmware 4 the EDR value has the inverted sense: 0 checks Enable and 1 checks Disable, at
// load, on a click and on a reload.
TEST_F(GeneralPageBehaviourTest, EdrBelowFirmwareFourKeepsOneSenseFromLoadToClickAndBack)
{
    // The device reports EDR 0, which must show as EDR on.
    ShowGeneralPage(0x4D10, 3, 9, [](DeviceProfile& p) { p.Edr = 0; });
    EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_EDR_ENABLE)) << "EDR 0 is EDR on";
    EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_EDR_DISABLE));

    // Disable stores 1, and the working copy now differs from the device, so ACTION is offered.
    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_EDR_DISABLE));
    EXPECT_EQ(1, Working().Edr);
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));
    // A reload from the working copy shows what was clicked.
    Language(EN);
    EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_EDR_DISABLE));
    EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_EDR_ENABLE));

    // Enable stores 0 again, equal to the device's value, so ACTION is withdrawn.
    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_EDR_ENABLE));
    EXPECT_EQ(0, Working().Edr);
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "back at the device value";
}

// Every value below is set against its default, so DEFAULT and CANCEL each visibly change the
// page.
TEST_F(GeneralPageBehaviourTest, DefaultTakesTheModelDefaultsAndCancelTheDeviceValues)
{
    ShowGeneralPage(0x4D10, 5, 0, [](DeviceProfile& p) {
        p.HandsfreeVox = 0;
        p.IntercomVox = 1;
        p.Edr = 1;
        p.BitpoolRate = 0;
        p.MicrophoneBoost = 1;
        p.Sidetone = 1;
    });
    // The defaults are derived from the device profile the same way DEFAULT derives them, and
    // serve as the expected result.
    DeviceProfile defaults;
    defaults.ResetGeneralToDefaults(Dialog->MainProfile);
    ASSERT_EQ(1, defaults.SettingsDiffer(Dialog->MainProfile, 0)) << "the fixture must differ from the defaults";

    // With the settings list open, DEFAULT must do nothing: the working copy still equals the
    // device.
    Dialog->SubPageListOpen = 1;
    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_SETTING_DEFAULT));
    EXPECT_EQ(0, Working().SettingsDiffer(Dialog->MainProfile, 0)) << "DEFAULT refused while the list is open";
    Dialog->SubPageListOpen = 0;

    // DEFAULT now copies the defaults; they differ from the device, so ACTION is offered and each
    // C7 radio follows the defaults.
    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_SETTING_DEFAULT));
    EXPECT_EQ(0, Working().SettingsDiffer(defaults, 0));
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));
    for (const auto& r : kC7Rows)
        EXPECT_EQ(ClassicEnableChecked(defaults, kLayoutC7, r.Row), guitest::IsChecked(PageWindow(), r.EnableId))
            << "after DEFAULT, control " << r.EnableId;

    // A failed write presses CANCEL while the busy flag is still set.
    Dialog->Busy = 1;
    ::SendMessageW(PageWindow(), WM_COMMAND, MAKEWPARAM(IDC_SETTING_CANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(Control(IDC_SETTING_CANCEL)));
    // SendMessageW has already run CANCEL while Busy was 1, so this checks that CANCEL acts while
    // busy; the flag is cleared only afterwards.
    Dialog->Busy = 0;
    WaitUntilIdle();
    // CANCEL restores the device values, leaving nothing to write.
    EXPECT_EQ(0, Working().SettingsDiffer(Dialog->MainProfile, 0));
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
    // At firmware 5.0 the device's EDR 1 checks Disable, as below firmware 4.
    EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_EDR_DISABLE)) << "the device's EDR 1 again";
    EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_VOX_PHONE_DISABLE));
}

// Busy keeps every row on the screen but refuses input, choices and help; clearing it gives input
// back.
TEST_F(GeneralPageBehaviourTest, BusyLeavesThePresentationInPlaceButDisabled)
{
    ShowGeneralPage(0x4D10, 5, 0);
    Dialog->Busy = 1;
    Dialog->SettingPage.RefreshSettingPage();
    for (const auto& r : kC7Rows) {
        EXPECT_TRUE(RowVisible(r.Row)) << "row bit " << r.Row;
        EXPECT_FALSE(RowTakesInput(r.Row)) << "row bit " << r.Row;
    }
    // Read before both commands, which go straight to the page window and bypass the disabled
    // radios.
    const int before = Working().HandsfreeVox;
    ::SendMessageW(PageWindow(), WM_COMMAND, MAKEWPARAM(IDC_VOX_PHONE_DISABLE, BN_CLICKED), 0);
    ::SendMessageW(PageWindow(), WM_COMMAND, MAKEWPARAM(IDC_VOX_PHONE_ENABLE, BN_CLICKED), 0);
    EXPECT_EQ(before, Working().HandsfreeVox) << "a choice is refused while busy";
    // No box may come up for help while busy.
    EXPECT_TRUE(ClickWithBox(
                    IDC_EDR_HELP, [this](HWND box) { PressOk(box); }, true)
                    .empty())
        << "help refused while busy";
    Dialog->Busy = 0;
    Dialog->SettingPage.RefreshSettingPage();
    EXPECT_TRUE(RowEnabled(RowEdr));

    // A list model under Busy: the list stays visible but disabled, and is enabled again once Busy
    // is 0.
    ShowGeneralPage(0x4210, 1, 2);
    Dialog->Busy = 1;
    Dialog->SettingPage.RefreshSettingPage();
    EXPECT_TRUE(::IsWindowVisible(Control(IDC_SETTING_LIST)));
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_SETTING_LIST)));
    Dialog->Busy = 0;
    Dialog->SettingPage.RefreshSettingPage();
    EXPECT_TRUE(::IsWindowEnabled(Control(IDC_SETTING_LIST)));
}

// List models get the list instead of classic rows, with column widths set per language; an
// unknown code gets neither, but DEFAULT and CANCEL stay.
TEST_F(GeneralPageBehaviourTest, ListModelsShowTheBuiltListAndUnknownCodesNothing)
{
    struct Case
    {
        const char* Name;
        int Code;
        int Language;
        int Widths[3];
    };
    // Russian takes 30 px from the name column and gives them to the value column; English uses
    // 30, 310 and 170 for either model.
    const Case cases[] = {
        {"0x4210", 0x4210, EN, {30, 310, 170}},
        {"0x5510 in Russian", 0x5510, RU, {30, 280, 200}},
        {"0x5510 in English", 0x5510, EN, {30, 310, 170}},
    };
    for (const Case& c : cases) {
        // The language is set before the page is shown, so the list is built in it.
        Language(c.Language);
        ShowGeneralPage(c.Code, 1, 2);
        EXPECT_TRUE(::IsWindowVisible(Control(IDC_SETTING_LIST))) << c.Name;
        EXPECT_TRUE(::IsWindowEnabled(Control(IDC_SETTING_LIST))) << c.Name;
        EXPECT_GT(guitest::ListViewRowCount(PageWindow(), IDC_SETTING_LIST), 0) << c.Name;
        // Column 1 of row 0 holds the setting's name.
        EXPECT_FALSE(guitest::ListViewCell(PageWindow(), IDC_SETTING_LIST, 0, 1).empty()) << c.Name << ": a name";
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(c.Widths[column], ::SendMessageW(Control(IDC_SETTING_LIST), LVM_GETCOLUMNWIDTH, column, 0))
                << c.Name << ", column " << column;
        EXPECT_FALSE(RowVisible(RowVoxPhone)) << c.Name;
        EXPECT_FALSE(RowVisible(RowRestartNote)) << c.Name;
    }
    Language(EN);
    ShowGeneralPage(0x1234, 1, 0);
    EXPECT_FALSE(::IsWindowVisible(Control(IDC_SETTING_LIST)));
    // Shifts one bit at a time from RowVoxPhone up to RowRestartNote, covering every single-bit
    // row between them.
    for (uint32_t bit = RowVoxPhone; bit <= RowRestartNote; bit <<= 1)
        EXPECT_FALSE(RowVisible(static_cast<ClassicRow>(bit))) << "row bit " << bit;
    EXPECT_TRUE(::IsWindowVisible(Control(IDC_SETTING_DEFAULT)));
    EXPECT_TRUE(::IsWindowVisible(Control(IDC_SETTING_CANCEL)));
}

// Each help box must show its text with every %s filled in, at its own size, and without the mail
// button.
TEST_F(GeneralPageBehaviourTest, HelpBoxesShowTheirCompletedTextsAtTheirSizes)
{
    struct Case
    {
        const char* Name;
        int Code, Major, Minor, Language, Button;
        CString Expected;
        SIZE Size;
    };
    // The German Hushwell help takes the German setting name in place of its placeholder.
    CString hushwell;
    hushwell.Format(GetHelpTextHushwell(DE), SettingNameHushwell[DE]);
    const CString model = GetModelName(0x5210, 0);
    // The radio-gain help names the model twice, so the model name fills both placeholders.
    CString gain;
    gain.Format(GetHelpTextRadioTransmitGain(EN), model, model);
    const Case cases[] = {
        {"PLC", 0x4D10, 4, 1, EN, IDC_PLC_HELP, GetHelpTextPacketLossConcealment(EN), {510, 260}},
        {"Microphone Boosting in English",
         0x4D10,
         4,
         1,
         EN,
         IDC_MIC_BOOST_HELP,
         GetHelpTextMicrophoneBoosting(EN),
         {510, 210}},
        {"Microphone Boosting in Japanese",
         0x4D10,
         4,
         1,
         JA,
         IDC_MIC_BOOST_HELP,
         GetHelpTextMicrophoneBoosting(JA),
         {550, 250}},
        {"Hushwell in German", 0x4120, 1, 0, DE, IDC_HUSHWELL_HELP, hushwell, {520, 160}},
        {"Auto Gain Control", 0x4120, 1, 0, EN, IDC_AGC_HELP, GetHelpTextAutoGainControl(EN), {510, 260}},
        {"Radio Transmit Gain", 0x5210, 1, 0, EN, IDC_RADIO_GAIN_HELP, gain, {510, 220}},
    };
    // Each case sets the language first, then shows the page and presses the help button, and
    // closes the box with OK.
    for (const Case& c : cases) {
        Language(c.Language);
        ShowGeneralPage(c.Code, c.Major, c.Minor);
        const auto boxes = ClickWithBox(c.Button, [this](HWND box) { PressOk(box); });
        ASSERT_EQ(1u, boxes.size()) << c.Name;
        EXPECT_EQ(std::wstring(c.Expected.GetString()), boxes[0].Text) << c.Name;
        EXPECT_EQ(std::wstring::npos, boxes[0].Text.find(L"%s")) << c.Name << ": a placeholder left";
        EXPECT_EQ(c.Size.cx, boxes[0].Size.cx) << c.Name;
        EXPECT_EQ(c.Size.cy, boxes[0].Size.cy) << c.Name;
        EXPECT_TRUE(boxes[0].LinkCaption.empty()) << c.Name << ": only the EDR box sends mail";
    }
    // After every box has been closed with OK, none is left owned by the main window.
    EXPECT_FALSE(guitest::FindOwnedDialog(Main()));
}

// Of all the ways to dismiss the EDR box, only its link button opens mail; EmulatedShell records
// every shell open.
TEST_F(GeneralPageBehaviourTest, EdrBoxOpensMailOnlyOnItsOwnButton)
{
    EmulatedShell shell;
    ShowGeneralPage(0x4D10, 3, 9);
    bool stayedUp = false;
    // Escape and WM_CLOSE are sent first; stayedUp is read after pumping, and then OK closes the
    // box.
    auto boxes = ClickWithBox(IDC_EDR_HELP, [&](HWND box) {
        ::PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
        ::PostMessageW(box, WM_KEYUP, VK_ESCAPE, 0);
        guitest::PumpFor(50);
        ::SendMessageW(box, WM_CLOSE, 0, 0);
        guitest::PumpFor(20);
        stayedUp = ::IsWindow(box) && ::IsWindowVisible(box);
        PressOk(box);
    });
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(std::wstring(GetHelpTextEnhancedDataRate(EN).GetString()), boxes[0].Text);
    EXPECT_EQ(510, boxes[0].Size.cx);
    EXPECT_EQ(200, boxes[0].Size.cy);
    EXPECT_EQ(std::wstring(GetCaptionSendEmail(EN).GetString()), boxes[0].LinkCaption);
    EXPECT_TRUE(stayedUp) << "Esc and closing neither close the box nor send mail";
    // Escape, WM_CLOSE and OK together must have opened nothing.
    EXPECT_TRUE(shell.Opened().empty()) << "Esc, closing and OK open nothing";

    // Second round: the link button alone opens a mailto address with an empty verb, and that also
    // closes the box.
    boxes = ClickWithBox(IDC_EDR_HELP,
                         [](HWND box) { ::SendMessageW(::GetDlgItem(box, IDC_MSGBOX_LINK), BM_CLICK, 0, 0); });
    ASSERT_EQ(1u, boxes.size());
    ASSERT_EQ(1u, shell.Opened().size());
    EXPECT_EQ(std::wstring(L"mailto:") + kMakerSupportEmail, shell.Opened()[0].Target);
    EXPECT_TRUE(shell.Opened()[0].Verb.empty()) << "the shell's default action";
    EXPECT_FALSE(guitest::FindOwnedDialog(Main())) << "the mail button closes the box";
}

// The restart note's "..." button shows only in French, Dutch and Russian, while the note text
// follows every language.
TEST_F(GeneralPageBehaviourTest, RestartNoteButtonOnlyInFrenchDutchAndRussian)
{
    ShowGeneralPage(0x4D10, 5, 0);
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        Language(language);
        const bool offered = language == FR || language == NL || language == RU;
        EXPECT_EQ(offered, ::IsWindowVisible(Control(IDC_RESTART_NOTE_MORE)) != 0) << "language " << language;
        EXPECT_EQ(std::wstring(GetTextRestartNote(language).GetString()),
                  guitest::GetText(PageWindow(), IDC_RESTART_NOTE))
            << "language " << language;
    }
    Language(NL);
    // The box shows the step name in brackets, a newline, and then the note.
    const auto boxes = ClickWithBox(IDC_RESTART_NOTE_MORE, [this](HWND box) { PressOk(box); });
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(L"[" + std::wstring(GetStepName(STEP_DEVICE_SETTING, NL).GetString()) + L"]\n"
                  + GetTextRestartNote(NL).GetString(),
              boxes[0].Text);
    EXPECT_EQ(510, boxes[0].Size.cx);
    EXPECT_EQ(160, boxes[0].Size.cy);

    // In Japanese the EDR note's lfHeight is one less than the label's, and the note is bold.
    Language(JA);
    EXPECT_EQ(FontOf(IDC_EDR_LABEL).lfHeight - 1, FontOf(IDC_EDR_NOTE).lfHeight) << "the Japanese EDR note";
    EXPECT_EQ(FW_BOLD, FontOf(IDC_EDR_NOTE).lfWeight);
    // English is restored so later tests start in it.
    Language(EN);
}

// Saves a picture of each classic layout in each of three languages; each save must return more
// than 10000, and the restart note must match the language.
TEST_F(GeneralPageBehaviourTest, PicturesOfThreeClassicLayoutsInThreeLanguages)
{
    struct Model
    {
        const char* Name;
        int Code, Major, Minor;
    };
    const Model models[] = {{"c7_4d10", 0x4D10, 5, 0}, {"c15_4120", 0x4120, 1, 0}, {"c24_5210", 0x5210, 1, 0}};
    const struct
    {
        const char* Name;
        int Index;
    } languages[] = {{"english", EN}, {"russian", RU}, {"japanese", JA}};
    for (const auto& language : languages) {
        Language(language.Index);
        for (const Model& m : models) {
            // Gain 15 and timeout 20 give those rows values to show in the pictures.
            ShowGeneralPage(m.Code, m.Major, m.Minor, [](DeviceProfile& p) {
                p.RadioTransmitGain = 15;
                p.AudioChannelTimeout = 20;
            });
            const std::string picture = std::string("general_page_") + m.Name + "_" + language.Name + ".bmp";
            EXPECT_GT(guitest::SaveWindowPicture(Main(), picture), 10000L) << picture;
            EXPECT_EQ(std::wstring(GetTextRestartNote(language.Index).GetString()),
                      guitest::GetText(PageWindow(), IDC_RESTART_NOTE))
                << picture;
        }
    }
    Language(EN);
}

} // namespace

namespace {

// EnumThreadWindows callback: it stores the first visible cell pop-up through the LPARAM and
// returns FALSE to stop the enumeration.
BOOL CALLBACK FindVisibleCellPopup(HWND window, LPARAM found)
{
    if (::IsWindowVisible(window) && CListCtrlCellWnd::IsCellPopupWindow(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// A cell pop-up of this thread that is on the screen, or null.
HWND VisibleCellPopup()
{
    // Stays null when no visible pop-up of this thread is found.
    HWND found = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindVisibleCellPopup, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Opens a value cell's pop-up on a list model and presses real mouse clicks at screen points
// around it.
class CellPopupTest : public GeneralPageBehaviourTest
{
protected:
    HWND List() const { return Control(IDC_SETTING_LIST); }
    // Passing top 2 with LVIR_LABEL asks for the label rect of subitem 2, the value column; with
    // widths 30, 310 and 170 that spans x 340 to 510, so the centre is at x 425 before it is
    // converted to screen coordinates.
    POINT ValueCellCentre(int row) const
    {
        RECT cell = {LVIR_LABEL, 2, 0, 0};
        ::SendMessageW(List(), LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&cell));
        POINT centre = {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        ::ClientToScreen(List(), &centre);
        return centre;
    }
    // Shows a list model's page and opens the first value cell whose press
    // opens a pop-up; returns its row (-1 when none did).
    int OpenACellPopup()
    {
        // 0x4210 at 1.2 is a list model, so its page shows the settings list.
        ShowGeneralPage(0x4210, 1, 2);
        const int rows = guitest::ListViewRowCount(PageWindow(), IDC_SETTING_LIST);
        for (int row = 0; row < rows; ++row) {
            // MouseClickAtScreen returns the window that took the press; a row whose centre lies
            // off the list or under another window is skipped.
            if (guitest::MouseClickAtScreen(ValueCellCentre(row)) != List())
                continue;
            // The search stops at the first row whose press sets CellPopupOpen within 300; it
            // gives -1 if that flag is set but no pop-up window is visible.
            if (guitest::PumpUntil([this] { return Dialog->SettingPage.CellPopupOpen != 0; }, 300))
                return VisibleCellPopup() != nullptr ? row : -1;
        }
        return -1;
    }
    // The centre of a value cell other than `except` that the pop-up does not cover.
    POINT UncoveredValueCell(int except) const
    {
        // WindowFromPoint returning the list means the pop-up does not cover that cell; {-1,-1} is
        // returned when no such cell exists, and the ASSERT at 754 then fails.
        const int rows = guitest::ListViewRowCount(PageWindow(), IDC_SETTING_LIST);
        for (int row = 0; row < rows; ++row) {
            const POINT centre = ValueCellCentre(row);
            if (row != except && ::WindowFromPoint(centre) == List())
                return centre;
        }
        return POINT{-1, -1};
    }
    // A point of the page where no control lies.
    POINT EmptySpotOfThePage() const
    {
        // Scans in 4-pixel steps from 3 pixels above the bottom, left to right; a spot counts only
        // if no visible child lies there and no other window, such as the pop-up, covers it.
        RECT client;
        ::GetClientRect(PageWindow(), &client);
        for (int y = client.bottom - 3; y > 0; y -= 4) {
            for (int x = 3; x < client.right; x += 4) {
                POINT point = {x, y};
                POINT screen = point;
                ::ClientToScreen(PageWindow(), &screen);
                if (::ChildWindowFromPointEx(PageWindow(), point, CWP_SKIPINVISIBLE) == PageWindow()
                    && ::WindowFromPoint(screen) == PageWindow())
                    return screen;
            }
        }
        return POINT{-1, -1};
    }
};

// While a cell pop-up is open, a press anywhere else in the window only
// closes the pop-up: NEXT, BACK and the tabs do not act, and the list does
// not take the press as its own.
TEST_F(CellPopupTest, APressElsewhereOnlyClosesThePopup)
{
    struct Case
    {
        const char* Name;
        std::function<POINT(int openRow)> Where;
        std::function<HWND()> Target;
    };
    // Where receives the row whose pop-up is open, so the other-cell case can avoid it; Target
    // names the window the press must land on.
    const Case cases[] = {
        {"NEXT", [this](int) { return guitest::ScreenCentre(::GetDlgItem(Main(), IDC_MAIN_NEXT)); },
         [this] { return ::GetDlgItem(Main(), IDC_MAIN_NEXT); }},
        {"BACK", [this](int) { return guitest::ScreenCentre(::GetDlgItem(Main(), IDC_MAIN_BACK)); },
         [this] { return ::GetDlgItem(Main(), IDC_MAIN_BACK); }},
        {"WELCOME tab", [this](int) { return guitest::ScreenCentre(::GetDlgItem(Main(), IDC_MAIN_TAB_WELCOME)); },
         [this] { return ::GetDlgItem(Main(), IDC_MAIN_TAB_WELCOME); }},
        {"empty spot of the page", [this](int) { return EmptySpotOfThePage(); }, [this] { return PageWindow(); }},
        {"another value cell", [this](int openRow) { return UncoveredValueCell(openRow); }, [this] { return List(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case shows the page again and opens a fresh pop-up, since the previous press closed
        // the last one.
        const int row = OpenACellPopup();
        ASSERT_GE(row, 0) << "no value cell of 0x4210 opened a pop-up";
        const POINT where = c.Where(row);
        // A precondition: if the point lay on another window, the checks below would test the
        // wrong press.
        ASSERT_EQ(::WindowFromPoint(where), c.Target()) << "the press would land elsewhere";

        // Only the pop-up closes: the step, the page, the values and the absence of boxes stay as
        // they were before the press.
        EXPECT_EQ(guitest::MouseClickAtScreen(where), c.Target());
        guitest::PumpFor(100);
        EXPECT_EQ(Dialog->SettingPage.CellPopupOpen, 0);
        EXPECT_EQ(VisibleCellPopup(), nullptr) << "the pop-up is off the screen";
        EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING) << "the press did nothing else";
        EXPECT_TRUE(Dialog->SettingPage.IsWindowVisible());
        EXPECT_EQ(Dialog->SettingPage.IsSettingsModified(), 0) << "no value changed";
        EXPECT_EQ(guitest::FindOwnedDialog(Main()), nullptr) << "no box";
    }
}

// A press inside the pop-up stays the pop-up's: it chooses the row under the mouse.
TEST_F(CellPopupTest, APressInsideThePopupChoosesItsRow)
{
    ASSERT_GE(OpenACellPopup(), 0) << "no value cell of 0x4210 opened a pop-up";
    HWND popup = VisibleCellPopup();
    // FromHandlePermanent finds the MFC object behind the pop-up; the dynamic_cast gives null if
    // it is not a CPopUpScrollList.
    auto* list = dynamic_cast<CPopUpScrollList*>(CWnd::FromHandlePermanent(popup));
    ASSERT_NE(list, nullptr);
    RECT client;
    ::GetClientRect(popup, &client);
    const int highlighted = list->GetHighlightedRow();
    // A third of the way across, near the bottom when row 0 is highlighted and near the top
    // otherwise, so the point lies on another row if there is one.
    POINT other = {client.right / 3, highlighted == 0 ? client.bottom - 4 : 4};
    ::PostMessageW(popup, WM_MOUSEMOVE, 0, MAKELPARAM(other.x, other.y));
    guitest::PumpPending();
    ASSERT_NE(list->GetHighlightedRow(), highlighted) << "the pop-up has a single row";
    ::ClientToScreen(popup, &other);
    EXPECT_EQ(guitest::MouseClickAtScreen(other), popup);
    guitest::PumpFor(50);
    EXPECT_EQ(Dialog->SettingPage.CellPopupOpen, 0);
    EXPECT_EQ(VisibleCellPopup(), nullptr);
    // The pressed row's value was taken, so the page now differs from the device.
    EXPECT_EQ(Dialog->SettingPage.IsSettingsModified(), 1) << "the row pressed was chosen";
}

// The pop-up is a window of its own: it must not outlive its page on the
// screen, however the page is left.
TEST_F(CellPopupTest, ThePopupGoesWithItsPage)
{
    struct Case
    {
        const char* Name;
        // Each Leave calls the dialog's step method directly, not through a click.
        std::function<void(CUpdaterDlg&)> Leave;
    };
    const Case cases[] = {
        {"WELCOME", [](CUpdaterDlg& d) { d.ShowWelcomeStep(); }},
        {"FIRMWARE UPDATE", [](CUpdaterDlg& d) { d.ShowFirmwareUpdateStep(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_GE(OpenACellPopup(), 0) << "no value cell of 0x4210 opened a pop-up";
        c.Leave(*Dialog);
        guitest::PumpFor(50);
        EXPECT_NE(Dialog->WizardStep, STEP_DEVICE_SETTING);
        // After leaving the page, no visible cell pop-up of this thread remains and the page's
        // flag is cleared.
        EXPECT_EQ(VisibleCellPopup(), nullptr) << "the pop-up stays on the screen";
        EXPECT_EQ(Dialog->SettingPage.CellPopupOpen, 0);
    }
}

} // namespace
