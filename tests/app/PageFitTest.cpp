// Every text that a step page shows fits its control in every language: each
// step's page is shown, the language switched through all 13, and every
// visible static and button of the page measured with its own font and its
// own wrapping rule. A control or text that a page gains later is measured
// without a test line of its own.
#include <string>
#include <vector>

#include "firmware_update/page/CDialogNewUpdateFound.h"
#include "tests/app/MainDialogFixture.h"
#include "resources/FirmwareRestore_rc.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/NewUpdateFound_rc.h"
#include "tests/app/TextFit.h"
#include "texts/Wordings.h"
#include "wizard/WizardSteps.h"

namespace {

using text_fit::ClassOf;
using text_fit::Overflow;

struct Measured
{
    int Controls = 0;
    std::vector<std::string> Problems;
};

BOOL CALLBACK CollectVisiblePage(HWND window, LPARAM list)
{
    if (ClassOf(window) == L"#32770" && ::IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// The visible step pages: dialogs anywhere under the main dialog.
std::vector<HWND> VisiblePages(HWND main)
{
    std::vector<HWND> pages;
    ::EnumChildWindows(main, CollectVisiblePage, reinterpret_cast<LPARAM>(&pages));
    return pages;
}

// Measures every visible control with a text of one dialog.
void MeasureDialog(HWND dialog, Measured& result)
{
    for (HWND control = ::GetWindow(dialog, GW_CHILD); control != nullptr;
         control = ::GetWindow(control, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(control) || ::GetWindowTextLengthW(control) == 0)
            continue;
        ++result.Controls;
        const std::string problem = Overflow(control);
        if (!problem.empty())
            result.Problems.push_back("control " + std::to_string(::GetDlgCtrlID(control)) + " " + problem);
    }
}

// Measures every visible control of the main dialog's visible pages.
Measured MeasureVisiblePages(HWND main)
{
    Measured result;
    for (HWND page : VisiblePages(main))
        MeasureDialog(page, result);
    return result;
}

// The lines of a static's text (as written, between line feeds) that are
// wider than the static, so that it wraps them on its own.
std::vector<std::string> LinesWrappedByTheStatic(HWND control)
{
    const std::wstring text = guitest::GetText(control);
    RECT client;
    ::GetClientRect(control, &client);
    HDC dc = ::GetDC(control);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
    std::vector<std::string> wrapped;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        const std::wstring line = text.substr(start, end - start);
        SIZE size = {};
        ::GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
        if (size.cx > client.right - client.left)
            wrapped.push_back(text_fit::Utf8(line));
        start = end + 1;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    return wrapped;
}

class PageFitTest : public MainDialogTest
{
protected:
    // Shows the step's page in every language and measures it; returns how
    // many texts it measured.
    int CheckStep(int step)
    {
        int controls = 0;
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
            Dialog->ApplyLanguage(lang, Dialog->ApplyLanguageToFirmware);
            WaitUntilIdle();
            EXPECT_EQ(Dialog->WizardStep, step) << "language " << lang;
            const Measured measured = MeasureVisiblePages(Main());
            controls += measured.Controls;
            for (const std::string& problem : measured.Problems)
                ADD_FAILURE() << "step " << step << ", language " << lang << ", " << problem;
        }
        return controls;
    }
};

// The measure itself: a text longer than its static, or a word wider than a
// push button, is found; a short one is not.
TEST_F(PageFitTest, MeasureFindsTextsThatDoNotFit)
{
    WaitForWelcome();
    struct Case
    {
        const char* Name;
        const wchar_t* Kind;
        LONG Style;
        const wchar_t* Text;
        bool Fits;
    } cases[] = {
        {"short static", L"Static", SS_LEFT, L"OK", true},
        {"wrapped static too long", L"Static", SS_LEFT, L"A text of many words that needs more lines than two", false},
        {"one line static too wide", L"Static", SS_LEFTNOWORDWRAP, L"A text wider than its static", false},
        {"short button", L"Button", BS_PUSHBUTTON, L"OK", true},
        {"wide button", L"Button", BS_PUSHBUTTON, L"FIRMWARE-WIEDERHERSTELLUNG", false},
    };
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(Main(), WM_GETFONT, 0, 0));
    for (const Case& c : cases) {
        HWND control = ::CreateWindowExW(0, c.Kind, c.Text, WS_CHILD | WS_VISIBLE | c.Style, 0, 0, 90, 30, Main(),
                                         nullptr, nullptr, nullptr);
        ASSERT_NE(control, nullptr) << c.Name;
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        EXPECT_EQ(Overflow(control).empty(), c.Fits) << c.Name << ": " << Overflow(control);
        ::DestroyWindow(control);
    }
}

// Every step the wizard has, with a recognised device whose model has all
// three DEVICE SETTING sub-pages. A page whose texts are still to come
// measures nothing yet; the recognition page's instructions always show.
TEST_F(PageFitTest, EveryStepPageFitsInEveryLanguage)
{
    for (int step : {STEP_DEVICE_RECOGNITION, STEP_FIRMWARE_UPDATE, STEP_FIRMWARE_RESTORE, STEP_DEVICE_SETTING,
                     STEP_FM_PRESETS, STEP_SPEED_DIAL}) {
        RecogniseWithAllThreeSubPages();
        Dialog->GoToStep(step);
        WaitUntilIdle();
        const int controls = CheckStep(step);
        if (step == STEP_DEVICE_RECOGNITION) {
            EXPECT_GT(controls, 0) << "the recognition page shows no text to measure";
        }
    }
}

// The update page with the server's version, with and without its voice-prompt
// choice and instructions, and the restore page ready with the archive and a
// choice of voice prompts: every label, button and instruction they can show,
// in every language.
TEST_F(PageFitTest, UpdateAndRestorePagesFitWithEveryControlShown)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    CDialogFirmwareUpdate& update = Dialog->UpdatePage;
    for (int choices : {1, 2}) {
        update.SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
        update.Job.Reset(3);
        update.Job.LatestVersion[0] = 1;
        update.Job.LatestVersion[1] = 12;
        update.Job.LatestVersion[3] = 10;
        update.Job.SetSelectedFile(L"QCCV42_v1.12.10_en.img");
        for (const wchar_t* language : {L"English", L"French"}) {
            if (update.Job.RevisionCount() == choices)
                break;
            update.Job.AddRevision(L"QCCV42_v1.12.10_en.img", language);
            update.SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(language));
        }
        update.SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_SETCURSEL, 0);
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
            Dialog->ApplyLanguage(lang, 0);
            update.RefreshUpdatePageLabels();
            ASSERT_EQ(guitest::IsVisible(update.m_hWnd, IDC_UPDATE_INSTRUCTION), choices > 1);
            for (const std::string& problem : MeasureVisiblePages(Main()).Problems)
                ADD_FAILURE() << "update page, " << choices << " choice(s), language " << lang << ", " << problem;
            // The instructions break and indent their own lines; the static must not break them again.
            if (choices == 1)
                continue;
            for (const std::string& line : LinesWrappedByTheStatic(update.GetDlgItem(IDC_UPDATE_INSTRUCTION)->m_hWnd))
                ADD_FAILURE() << "update page, language " << lang << ", an instruction line wraps: \"" << line << "\"";
        }
    }

    Dialog->ApplyLanguage(0, 0);
    Dialog->GoToStep(STEP_FIRMWARE_RESTORE);
    WaitUntilIdle();
    CDialogFirmwareRestore& restore = Dialog->RestorePage;
    restore.ArchiveRead = 1;
    restore.ArchiveProfile.Firmware.Major = 1;
    restore.ArchiveProfile.Firmware.Minor = 12;
    restore.Job.DetailsVisible = 1;
    restore.SubPageCount = 1;
    restore.SubPageKinds[0] = 2;
    restore.SelectedSubPage = 0;
    for (const wchar_t* language : {L"English", L"French"}) {
        restore.Job.AddRevision(L"QCCV42_v1.12.img", language);
        restore.SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(language));
    }
    restore.SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_SETCURSEL, 0);
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        Dialog->ApplyLanguage(lang, 0);
        restore.RefreshRestorePage();
        ASSERT_TRUE(guitest::IsVisible(restore.m_hWnd, IDC_RESTORE_VOICE_LABEL)) << "language " << lang;
        ASSERT_TRUE(guitest::IsVisible(restore.m_hWnd, IDC_RESTORE_PAIR_LABEL_1)) << "language " << lang;
        for (const std::string& problem : MeasureVisiblePages(Main()).Problems)
            ADD_FAILURE() << "restore page, language " << lang << ", " << problem;
    }
}

// The new-firmware question over the real main dialog, with a choice of voice
// prompts so that every control it has shows: its question, labels, versions
// and buttons fit in every language.
TEST_F(PageFitTest, TheNewFirmwareQuestionFitsInEveryLanguage)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    const HWND pageLanguages = Dialog->UpdatePage.GetDlgItem(IDC_UPDATE_VOICE_LANGUAGES)->m_hWnd;
    ::SendMessageW(pageLanguages, CB_RESETCONTENT, 0, 0);
    for (const wchar_t* language : {L"English", L"French"})
        ::SendMessageW(pageLanguages, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(language));
    ::SendMessageW(pageLanguages, CB_SETCURSEL, 0, 0);
    const int latest[4] = {1, 12, 0, 10};
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        Dialog->ApplyLanguage(lang, 0);
        Measured measured;
        bool choiceShown = false;
        CDialogNewUpdateFound question(Dialog.get(), pageLanguages, latest);
        guitest::RunModal(question, [&](CDialog& shown) {
            choiceShown = guitest::IsVisible(shown.m_hWnd, IDC_NEWFW_VOICE_LABEL);
            MeasureDialog(shown.m_hWnd, measured);
            shown.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(choiceShown) << "language " << lang;
        EXPECT_GE(measured.Controls, 7) << "language " << lang;
        for (const std::string& problem : measured.Problems)
            ADD_FAILURE() << "new-firmware question, language " << lang << ", " << problem;
    }
}

} // namespace
