// The status line's looks and languages, the progress bar and the header.
#include "tests/app/MainDialogFixture.h"

#include "texts/MainDialogCaptions.h"
#include "texts/HeaderTexts.h"
#include "texts/StepTexts.h"

namespace {

COLORREF BrushColour(HBRUSH brush)
{
    // For a solid brush, the LOGBRUSH that GetObjectW fills holds its colour in lbColor.
    LOGBRUSH description = {};
    ::GetObjectW(brush, sizeof(description), &description);
    return description.lbColor;
}

// The brush the dialog gives a control for painting, as the control asks for it.
HBRUSH ControlBrush(HWND dialog, int id)
{
    HWND control = ::GetDlgItem(dialog, id);
    HDC dc = ::GetDC(control);
    // The return value of WM_CTLCOLORSTATIC is the brush the control paints with.
    HBRUSH brush = reinterpret_cast<HBRUSH>(
        ::SendMessageW(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
    ::ReleaseDC(control, dc);
    return brush;
}

COLORREF ScreenPixel(HWND dialog, int id, int x, int y)
{
    HWND control = ::GetDlgItem(dialog, id);
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = ::GetDC(control);
    const COLORREF colour = ::GetPixel(dc, x, y);
    ::ReleaseDC(control, dc);
    return colour;
}

TEST_F(MainDialogTest, StatusAreaIsBlueForMessagesAndOrangeForErrors)
{
    WaitForWelcome();
    struct Case
    {
        const char* Name;
        int IsError;
        COLORREF Colour;
    };
    // Any non-zero IsError counts as an error: 7 gives the same orange as 1.
    const Case cases[] = {
        {"error", 1, RGB(255, 142, 0)},
        {"normal", 0, RGB(181, 213, 255)},
        {"any non-zero is an error", 7, RGB(255, 142, 0)},
    };
    for (const Case& c : cases) {
        Dialog->ShowStatusMessage(L"Something happened.", c.IsError);
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Something happened.") << c.Name;
        // The area control carries no text; the message goes to the text control over it.
        EXPECT_EQ(Text(IDC_MAIN_STATUS_AREA), L"") << c.Name;
        // StatusIsNormal is the inverse of the error flag: 0 after an error, 1 after a message.
        EXPECT_EQ(Dialog->StatusIsNormal, c.IsError ? 0 : 1) << c.Name;
        EXPECT_EQ(BrushColour(ControlBrush(Main(), IDC_MAIN_STATUS_AREA)), c.Colour) << c.Name;
        EXPECT_EQ(BrushColour(ControlBrush(Main(), IDC_MAIN_STATUS_TEXT)), c.Colour) << c.Name;
        EXPECT_EQ(ScreenPixel(Main(), IDC_MAIN_STATUS_AREA, 2, 2), c.Colour) << c.Name << " on screen";
    }
}

TEST_F(MainDialogTest, ALanguageChangeReshowsTheStoredMessage)
{
    WaitForWelcome();
    // A separate message is stored for each of the 13 languages, 0 to 12.
    for (int lang = 0; lang < 13; ++lang) {
        CString text;
        text.Format(L"Message in language %d", lang);
        Dialog->SetStatusMessage(text, lang);
    }
    // GetStatusMessage gives the current language's stored text, here language 0's, shown in the
    // error look.
    Dialog->ShowStatusMessage(Dialog->GetStatusMessage(), 1);
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Message in language 0");
    for (int lang : {4, 12, 1, 0}) {
        // ApplyLanguage shows the stored message of the new language and keeps the error look. It
        // also renames the tabs, the buttons and the header.
        Dialog->ApplyLanguage(lang, 1);
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Message in language " + std::to_wstring(lang));
        EXPECT_EQ(Dialog->StatusIsNormal, 0) << "the look stays";
        EXPECT_EQ(Text(IDC_MAIN_TAB_RECOGNITION), std::wstring(GetStepName(2, lang))) << lang;
        EXPECT_EQ(Text(IDC_MAIN_NEXT), std::wstring(GetNextButtonCaption(lang))) << lang;
        EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), std::wstring(HeaderTextNoDevice[lang])) << lang;
    }
}

TEST_F(MainDialogTest, StepPromptIsStoredInAllLanguages)
{
    WaitForWelcome();
    Dialog->TargetProduct = 0x4D10;
    // GoToStep stores the step's prompt for all 13 languages at once, not only for the current
    // one.
    Dialog->GoToStep(STEP_DEVICE_RECOGNITION);
    for (int lang = 0; lang < 13; ++lang)
        EXPECT_EQ(Dialog->StatusMessages[lang], GetTextStepPrompt(2, 0, lang)) << "language " << lang;
    Dialog->ApplyLanguage(2, 1);
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(2, 0, 2)));

    // The activity texts replace the stored message in every language and
    // give back the current language's, without showing it.
    EXPECT_EQ(Dialog->SetActivityStatusTexts(), GetTextStepActivity(2, 0, 2));
    for (int lang = 0; lang < 13; ++lang)
        EXPECT_EQ(Dialog->StatusMessages[lang], GetTextStepActivity(2, 0, lang)) << "language " << lang;
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(2, 0, 2)));
}

TEST_F(MainDialogTest, ProgressBarShowsZeroToHundredAndHidesAtMinusOne)
{
    RecogniseAndShow(0x4D10, 0x4D10, 1, 0, STEP_FIRMWARE_UPDATE);
    // The instruction belongs to a voice-prompt choice of the server's image.
    CDialogFirmwareUpdate& page = Dialog->UpdatePage;
    // A non-zero latest version, two revisions and two entries in combo 1032 give the page a
    // voice-prompt choice. Then instruction 1207 is shown when the bar is hidden.
    page.Job.LatestVersion[0] = 1;
    for (const wchar_t* language : {L"English", L"French"}) {
        page.Job.AddRevision(L"image.img", language);
        page.SendDlgItemMessage(1032, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(language));
    }
    page.RefreshUpdatePageLabels();
    HWND instruction = ::GetDlgItem(page.m_hWnd, 1207);
    // For 0, 42 and 100, both idle and busy, the bar is visible and its position and number equal
    // the percent. The page's instruction is hidden.
    for (int percent : {0, 42, 100}) {
        for (int busy : {0, 1}) {
            Dialog->Busy = busy;
            Dialog->ProgressPercent = percent;
            Dialog->RefreshMainDialog();
            EXPECT_TRUE(Visible(IDC_MAIN_PROGRESS)) << percent << " busy " << busy;
            EXPECT_TRUE(Visible(IDC_MAIN_PERCENT_SIGN)) << percent;
            EXPECT_EQ(::SendDlgItemMessageW(Main(), IDC_MAIN_PROGRESS, PBM_GETPOS, 0, 0), percent);
            EXPECT_EQ(Text(IDC_MAIN_PROGRESS_NUMBER), std::to_wstring(percent));
            EXPECT_FALSE(::IsWindowVisible(instruction)) << "the update page's text gives way";
        }
    }
    Dialog->Busy = 0;
    // -1 hides the bar, the percent sign and the number, and shows the instruction again.
    Dialog->ProgressPercent = -1;
    Dialog->RefreshMainDialog();
    EXPECT_FALSE(Visible(IDC_MAIN_PROGRESS));
    EXPECT_FALSE(Visible(IDC_MAIN_PERCENT_SIGN));
    EXPECT_FALSE(Visible(IDC_MAIN_PROGRESS_NUMBER));
    EXPECT_TRUE(::IsWindowVisible(instruction));
}

TEST_F(MainDialogTest, HeaderShowsTheRecognisedDevice)
{
    RecogniseAndShow(0x4310, 0x4310, 1, 2, STEP_FIRMWARE_UPDATE);
    // The name in the header is cut at its first space. By the expected texts, {1,2,0,0} shows as
    // "v1.2" and {1,2,1,3} as "v1.2rc3".
    Dialog->MainProfile.DeviceName = L"Halvern 2.0";
    Dialog->MainProfile.Module1Firmware = {1, 2, 0, 0};
    Dialog->MainProfile.Module2Firmware = {1, 2, 1, 3};
    Dialog->RefreshMainDialog();
    EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), L"Halvern");
    EXPECT_EQ(Text(IDC_MAIN_HEADER_VERSION), L"v1.2 / v1.2rc3");
    EXPECT_NE(::SendDlgItemMessageW(Main(), IDC_MAIN_DEVICE_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);

    // With this UsbStatus, the header shows the firmware and management header texts in language 0
    // in place of the device.
    Dialog->UsbStatus = 0xE460;
    Dialog->RefreshMainDialog();
    EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), std::wstring(HeaderTextFirmware[0]));
    EXPECT_EQ(Text(IDC_MAIN_HEADER_VERSION), std::wstring(HeaderTextManagement[0]));
}

} // namespace
