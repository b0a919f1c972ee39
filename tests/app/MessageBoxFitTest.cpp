// Every message box the program shows today fits its text and its button
// captions in every language: each box is created for real at its caller's
// size with its caller's text and captions, and its text and buttons are
// measured with their own fonts.
#include <string>
#include <vector>

#include "device/model/ModelCatalogue.h"
#include "recognition/RecognitionResult.h"
#include "recognition/RecognitionTexts.h"
#include "resources/MessageBox_rc.h"
#include "tests/app/MainDialogFixture.h"
#include "tests/app/TextFit.h"
#include "texts/Captions.h"
#include "texts/MainDialogCaptions.h"
#include "texts/ManagerUpdateTexts.h"
#include "texts/Wordings.h"
#include "wizard/CDialogMessageBox.h"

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
};

CString OtherDeviceText(int lang)
{
    CString text;
    text.Format(GetOtherDeviceMessage(lang).GetString(), GetModelName(0x4D10, 0).GetString());
    return text;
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
    {"program download incomplete", {500, 160}, GetTextManagerUpdateIncomplete, GetCaptionOk, nullptr, false},
    {"program not signed",
     {500, 160},
     [](int l) { return GetTextManagerUpdateNotSigned(L"Velacor", l); },
     GetCaptionOk,
     nullptr,
     false},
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
};

class MessageBoxFitTest : public MainDialogTest
{};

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
            ASSERT_TRUE(box.CreateModeless(Dialog.get())) << c.Name;
            int measured = 0;
            for (int id : {IDC_MSGBOX_TEXT, IDOK, IDCANCEL, IDC_MSGBOX_THIRD}) {
                HWND control = ::GetDlgItem(box.m_hWnd, id);
                if (!::IsWindowVisible(control))
                    continue;
                ++measured;
                const std::string problem = Overflow(control);
                EXPECT_EQ(problem, "") << c.Name << ", language " << lang << ", control " << id;
            }
            EXPECT_GE(measured, c.CancelCaption != nullptr ? 3 : 2) << c.Name << ", language " << lang;
            box.DestroyWindow();
        }
    }
}

} // namespace
