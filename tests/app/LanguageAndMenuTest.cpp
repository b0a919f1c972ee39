// The language dialog, the pop-up menu, the "?" button, the language flag,
// the tool tips and online help, driven through the real windows.
#include "tests/app/MainDialogFixture.h"
#include "tests/app/ShellTestSupport.h"

#include "app/CDialogLanguageManager.h"
#include "texts/MainDialogCaptions.h"
#include "app/OnlineHelp.h"
#include "resources/AboutDlg_rc.h"
#include "resources/ContextMenu_rc.h"
#include "resources/LanguageDialog_rc.h"
#include "resources/MessageBox_rc.h"
#include "texts/Captions.h"
#include "texts/LanguageNames.h"
#include "texts/MainDialogTexts.h"
#include "texts/ProductTexts.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"

namespace {

// Indices into the language tables for the languages the tests name; the rest are used by number,
// and 0 is the language a fresh dialog starts in, as the first test checks.
constexpr int JAPANESE = 4, KOREAN = 5, RUSSIAN = 8, CHINESE = 9;

// The language dialog's window texts as they must read in `language`.
void ExpectLanguageDialogIn(HWND box, int language, const std::string& name)
{
    // Each expected caption comes from the program's own text tables, so the check is that the box
    // re-captions itself in `language`, not that it shows a fixed wording.
    EXPECT_EQ(guitest::GetText(box, IDC_LANGUAGE_GROUP), std::wstring(GetCaptionManagerLanguage(language))) << name;
    EXPECT_EQ(guitest::GetText(box, IDOK), std::wstring(GetCaptionOk(language))) << name;
    EXPECT_EQ(guitest::GetText(box, IDCANCEL), std::wstring(GetCaptionCancel(language))) << name;
    // Every row must show language i's name as written in `language`, and only the row of
    // `language` may be checked, so a stale label or a second check fails here.
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        const auto& row = CDialogLanguageManager::ROWS[i];
        EXPECT_EQ(guitest::GetText(box, row.Label), std::wstring(GetLanguageNameIn(i, language)))
            << name << ": label " << i;
        EXPECT_EQ(guitest::IsChecked(box, row.Radio), i == language) << name << ": radio " << i;
    }
}

// The main dialog's own texts in `language` on the WELCOME step.
void ExpectMainDialogIn(MainDialogTest& test, HWND main, CUpdaterDlg& dialog, int language, const std::string& name)
{
    // The language itself is checked first, so a caption mismatch below can be told apart from the
    // dialog not taking the language at all.
    EXPECT_EQ(dialog.UiLanguage, language) << name;
    // Tab ids are taken as consecutive from IDC_MAIN_TAB_WELCOME: step 1 is that id and step 5 is
    // IDC_MAIN_TAB_WELCOME + 4.
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(guitest::GetText(main, IDC_MAIN_TAB_WELCOME + step - 1), std::wstring(GetStepName(step, language)))
            << name << ": tab " << step;
    }
    EXPECT_EQ(guitest::GetText(main, IDC_MAIN_NEXT), std::wstring(GetNextButtonCaption(language))) << name;
    // The status line must be rebuilt from the stored WELCOME prompt in the new language, not left
    // with the text it showed before the switch.
    EXPECT_EQ(guitest::GetText(main, IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(STEP_WELCOME, 0, language)))
        << name << ": the stored status message in the new language";
    // The three controls that carry tool tips, each with the caption its tip must read in
    // `language`.
    const struct
    {
        int Id;
        CString Text;
    } tips[] = {
        {IDC_MAIN_LANGUAGE_FLAG, GetCaptionManagerLanguage(language)},
        {IDC_MAIN_CLOSE, GetCaptionClose(language)},
        {IDC_MAIN_ABOUT, GetCaptionAbout(language)},
    };
    for (const auto& tip : tips) {
        EXPECT_EQ(dialog.ToolTip.GetToolText(CWnd::FromHandle(::GetDlgItem(main, tip.Id))), tip.Text)
            << name << ": tool tip of " << tip.Id;
    }
    // Exactly three tools: a language change must replace each tip's text rather than add new
    // tools, which would raise the count.
    EXPECT_EQ(dialog.ToolTip.GetToolCount(), 3) << name;
    (void)test;
}

TEST_F(MainDialogTest, EveryLanguageReCaptionsTheMainDialog)
{
    WaitForWelcome();
    ExpectMainDialogIn(*this, Main(), *Dialog, 0, "start");
    // Visits each other language once and ends on 0, so every switch starts from a different
    // language and the dialog ends as it began; the on-opening check uses `before`, the language
    // the previous pass chose.
    for (int language : {1, 2, 3, JAPANESE, KOREAN, 6, 7, RUSSIAN, CHINESE, 10, 11, 12, 0}) {
        const std::string name = "language " + std::to_string(language);
        const int before = Dialog->UiLanguage;
        // The captions must already change when a radio is clicked, before OK is pressed.
        const bool seen = WithLanguageDialog(Main(), [&](HWND box) {
            ExpectLanguageDialogIn(box, before, name + " (on opening)");
            guitest::Click(box, CDialogLanguageManager::ROWS[language].Radio);
            ExpectLanguageDialogIn(box, language, name + " (chosen)");
            guitest::Click(box, IDOK);
        });
        // Stops the test if the box never showed, since the checks after it would only repeat the
        // previous language.
        ASSERT_TRUE(seen) << name;
        ExpectMainDialogIn(*this, Main(), *Dialog, language, name);
    }
}

TEST_F(MainDialogTest, LanguageDialogReadsInTheAsianLanguagesAndRussian)
{
    WaitForWelcome();
    struct Case
    {
        int Language;
        CString Group;
        CString Ok;
        CString English;
        CString Own;
    };
    // The wordings themselves, so a wrong table or a lost character shows.
    const Case cases[] = {
        {JAPANESE, GetCaptionManagerLanguage(JAPANESE), GetCaptionOk(JAPANESE), GetLanguageNameIn(0, JAPANESE),
         GetLanguageNameIn(JAPANESE, JAPANESE)},
        {KOREAN, GetCaptionManagerLanguage(KOREAN), GetCaptionOk(KOREAN), GetLanguageNameIn(0, KOREAN),
         GetLanguageNameIn(KOREAN, KOREAN)},
        {CHINESE, GetCaptionManagerLanguage(CHINESE), GetCaptionOk(CHINESE), GetLanguageNameIn(0, CHINESE),
         GetLanguageNameIn(CHINESE, CHINESE)},
        {RUSSIAN, GetCaptionManagerLanguage(RUSSIAN), GetCaptionOk(RUSSIAN), GetLanguageNameIn(0, RUSSIAN),
         GetLanguageNameIn(RUSSIAN, RUSSIAN)},
    };
    for (const Case& c : cases) {
        const std::string name = "language " + std::to_string(c.Language);
        // Not ASCII: the texts really are the language's own.
        ASSERT_FALSE(c.Own.IsEmpty()) << name;
        // A first character above 0x7F shows that the own-language name is not plain ASCII, so a
        // table that fell back to English or lost its wide characters fails.
        EXPECT_GT(static_cast<unsigned>(c.Own[0]), 0x7Fu) << name;
        WithLanguageDialog(Main(), [&](HWND box) {
            // A click on the flag picture chooses like the radio button.
            guitest::MouseClick(box, CDialogLanguageManager::ROWS[c.Language].Flag);
            EXPECT_EQ(guitest::GetText(box, IDC_LANGUAGE_GROUP), std::wstring(c.Group.GetString())) << name;
            EXPECT_EQ(guitest::GetText(box, IDOK), std::wstring(c.Ok.GetString())) << name;
            EXPECT_EQ(guitest::GetText(box, IDC_LANGUAGE_LABEL_ENGLISH), std::wstring(c.English.GetString())) << name;
            EXPECT_EQ(guitest::GetText(box, CDialogLanguageManager::ROWS[c.Language].Label),
                      std::wstring(c.Own.GetString()))
                << name;
            // Cancel after the captions changed: the main dialog must stay on language 0, as
            // checked after each case.
            guitest::Click(box, IDCANCEL);
        });
        EXPECT_EQ(Dialog->UiLanguage, 0) << name << ": Cancel keeps the language";
    }
}

TEST_F(MainDialogTest, LanguageDialogNamesFlagsAndOption)
{
    WaitForWelcome();
    // A click on a language's name chooses it too; OK without a click keeps the
    // language handed in; the option comes back as it was.
    Dialog->ApplyLanguageToFirmware = 0;
    // With the option at 0, its check box shows neither checked nor visible, and OK must hand it
    // back as 0.
    WithLanguageDialog(Main(), [&](HWND box) {
        EXPECT_FALSE(guitest::IsChecked(box, IDC_LANGUAGE_APPLY_FIRMWARE));
        EXPECT_FALSE(guitest::IsVisible(box, IDC_LANGUAGE_APPLY_FIRMWARE));
        guitest::MouseClick(box, IDC_LANGUAGE_LABEL_GERMAN);
        EXPECT_TRUE(guitest::IsChecked(box, IDC_LANGUAGE_RADIO_GERMAN));
        guitest::Click(box, IDOK);
    });
    EXPECT_EQ(Dialog->UiLanguage, 2);
    EXPECT_EQ(Dialog->ApplyLanguageToFirmware, 0);
    // A second opening with OK alone: the radio handed in is the one chosen before, so the
    // language stays 2.
    WithLanguageDialog(Main(), [&](HWND box) { guitest::Click(box, IDOK); });
    EXPECT_EQ(Dialog->UiLanguage, 2);
    EXPECT_EQ(Dialog->ApplyLanguageToFirmware, 0);
}

// The texts of the pop-up menu while it is open; closes it.
std::vector<std::wstring> ReadOpenMenuAndClose()
{
    std::vector<std::wstring> texts;
    // Finds the open pop-up menu by its window class; when no menu is open the result is empty,
    // which the callers read as "no menu shown".
    HWND menuWindow = ::FindWindowW(L"#32768", nullptr);
    if (menuWindow == nullptr)
        return texts;
    // MN_GETHMENU gives the menu behind the window, so each item is read by command id in a fixed
    // order whatever its position.
    HMENU menu = reinterpret_cast<HMENU>(::SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
    for (UINT command :
         {ID_MENU_ABOUT, ID_MENU_ONLINE_HELP, ID_MENU_MANAGER_LANGUAGE, ID_MENU_DIAGNOSTIC_LOG, ID_MENU_CLOSE}) {
        // An item missing from the menu leaves this buffer zeroed, giving an empty string in its
        // slot, so a found menu always yields five entries.
        wchar_t text[128] = {};
        ::GetMenuStringW(menu, command, text, 128, MF_BYCOMMAND);
        texts.push_back(text);
    }
    ::EndMenu();
    return texts;
}

TEST_F(MainDialogTest, RightClickShowsTheMenuInTheUiLanguageUnlessBusy)
{
    WaitForWelcome();
    for (int language : {0, 2, JAPANESE}) {
        Dialog->UiLanguage = language;
        std::vector<std::wstring> shown;
        // Scheduled before the menu opens, because the menu is read and closed while it is shown;
        // with no menu, `shown` stays empty.
        guitest::RunLater(100, [&] { shown = ReadOpenMenuAndClose(); });
        POINT at = {40, 40};
        // Language 0 goes through posted button-down and button-up messages with client
        // coordinates; the others send WM_CONTEXTMENU with screen coordinates, so both routes into
        // the menu are covered.
        if (language == 0) {
            // A right-button click on the window's ground, as the mouse gives it.
            ::PostMessageW(Main(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
            ::PostMessageW(Main(), WM_RBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        } else {
            ::ClientToScreen(Main(), &at);
            ::SendMessageW(Main(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Main()), MAKELPARAM(at.x, at.y));
        }
        guitest::PumpUntil([&] { return !shown.empty(); }, 3000);
        const std::vector<std::wstring> expected = {
            GetCaptionAbout(language).GetString(), GetCaptionOnlineHelp(language).GetString(),
            GetCaptionManagerLanguage(language).GetString(), GetCaptionDiagnosticLog(language).GetString(),
            GetCaptionClose(language).GetString()};
        // The menu's five items must match the captions of the same five commands in the UI
        // language, in the order the reader uses.
        EXPECT_EQ(shown, expected) << "language " << language;
    }
    Dialog->UiLanguage = 0;
    // Each block on its own: first Busy with the sub-page list closed, then not busy with the list
    // open (1 - busy); in neither case may a menu appear.
    for (int busy : {1, 0}) {
        Dialog->Busy = busy;
        Dialog->SubPageListOpen = 1 - busy;
        bool menuSeen = false;
        guitest::RunLater(100, [&] { menuSeen = !ReadOpenMenuAndClose().empty(); });
        ::SendMessageW(Main(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Main()), MAKELPARAM(10, 10));
        // A fixed wait of 300 ms rather than a condition, since success here is that nothing
        // opens.
        guitest::PumpFor(300);
        EXPECT_FALSE(menuSeen) << (busy ? "busy" : "sub-page list open");
    }
    // Restores both flags, so the dialog ends in its normal state.
    Dialog->Busy = 0;
    Dialog->SubPageListOpen = 0;
}

TEST_F(MainDialogTest, AboutBoxFromTheButtonAndTheMenu)
{
    WaitForWelcome();
    RecordingShell shell;
    Dialog->UiLanguage = 2;
    for (bool fromMenu : {false, true}) {
        const char* name = fromMenu ? "menu" : "button";
        bool seen = false;
        // Scheduled before the box is opened, so its checks and its closing run while it is shown.
        guitest::RunLater(30, [&] {
            HWND box = guitest::WaitForOwnedDialog(Main());
            if (box == nullptr)
                return;
            seen = true;
            // The product line joins the product name, the version word in language 2 and " 1.1",
            // each separated by a space.
            EXPECT_EQ(guitest::GetText(box, IDC_ABOUT_PRODUCT),
                      std::wstring(GetTextProductName()) + L" " + GetTextVersion(2).GetString() + L" 1.1")
                << name;
            EXPECT_EQ(guitest::GetText(box, IDC_ABOUT_COPYRIGHT), std::wstring(GetTextCopyright())) << name;
            EXPECT_EQ(guitest::GetText(box, IDOK), std::wstring(GetCaptionOk(2))) << name;
            EXPECT_EQ(guitest::GetText(box, IDC_ABOUT_ONLINE_HELP), std::wstring(GetCaptionOnlineHelp(2))) << name;
            // Online help from the box must add exactly one shell open and leave the box open, so
            // the OK below still has a box to close.
            const size_t before = shell.Opened.size();
            guitest::Click(box, IDC_ABOUT_ONLINE_HELP);
            EXPECT_EQ(shell.Opened.size(), before + 1) << name << ": online help from the box";
            EXPECT_TRUE(::IsWindowVisible(box)) << name << ": the box stays open";
            guitest::Click(box, IDOK);
        });
        if (fromMenu)
            Command(ID_MENU_ABOUT);
        else
            guitest::Click(Main(), IDC_MAIN_ABOUT);
        // Waits until the checks have run and no owned dialog is left, for at most 5000 ms.
        guitest::PumpUntil([&] { return seen && guitest::FindOwnedDialog(Main()) == nullptr; }, 5000);
        EXPECT_TRUE(seen) << name;
    }
    ASSERT_FALSE(shell.Opened.empty());
    // The last open is the help address, and it is the English page under the test server base
    // even though the UI language is 2.
    EXPECT_EQ(shell.Opened.back().File, std::wstring(GetOnlineHelpUrl()));
    EXPECT_EQ(shell.Opened.back().File,
              std::wstring(TestServerBaseUrl())
                  + L"NuvaloBluetoothDeviceManagerForWindowsHelp/Contents/Resources/English/overview.html");
}

TEST_F(MainDialogTest, GuardedCommandsDoNothingWhileBusyButOnlineHelpWorks)
{
    WaitForWelcome();
    RecordingShell shell;
    Dialog->Busy = 1;
    // Any box that opens although it must not is seen and closed, so the test
    // cannot hang in it.
    bool boxSeen = false;
    bool watching = true;
    // Rearms itself every 50 ms while `watching` is set, and closes any About, language or file
    // box it finds, so a wrongly opened box cannot hold the test.
    std::function<void()> watch = [&] {
        for (HWND box : {FindDialogWithControl(IDC_ABOUT_ONLINE_HELP), FindDialogWithControl(IDC_LANGUAGE_GROUP),
                         FindFileDialog(Main())}) {
            if (box != nullptr) {
                boxSeen = true;
                ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            }
        }
        if (watching)
            guitest::RunLater(50, watch);
    };
    guitest::RunLater(50, watch);
    // Each guarded command is sent straight as WM_COMMAND, the flag with STN_CLICKED; while Busy
    // is 1, none may open a box or close the dialog.
    Command(IDC_MAIN_ABOUT);
    Command(IDC_MAIN_LANGUAGE_FLAG, STN_CLICKED);
    Command(ID_MENU_ABOUT);
    Command(ID_MENU_MANAGER_LANGUAGE);
    Command(ID_MENU_DIAGNOSTIC_LOG);
    Command(ID_MENU_CLOSE);
    guitest::PumpFor(300);
    // Stops the rearming, then pumps once more, so a watch already scheduled has run before
    // boxSeen is read.
    watching = false;
    guitest::PumpFor(100);
    EXPECT_FALSE(boxSeen);
    EXPECT_TRUE(Dialog->IsWindowVisible()) << "Close refused while busy";
    // Online help is not blocked while busy: it opens exactly once through the shell, with the
    // "open" verb and a normal window.
    Command(ID_MENU_ONLINE_HELP);
    ASSERT_EQ(shell.Opened.size(), 1u);
    EXPECT_EQ(shell.Opened[0].Verb, L"open");
    EXPECT_EQ(shell.Opened[0].ShowCommand, SW_SHOWNORMAL);
    Dialog->Busy = 0;
}

TEST_F(MainDialogTest, MenuCloseAndManagerLanguage)
{
    WaitForWelcome();
    bool seen = false;
    // Scheduled before the menu command that opens the language box; it chooses French and
    // confirms.
    guitest::RunLater(30, [&] {
        HWND box = nullptr;
        guitest::PumpUntil([&] { return (box = FindDialogWithControl(IDC_LANGUAGE_GROUP)) != nullptr; });
        if (box != nullptr) {
            seen = true;
            guitest::Click(box, IDC_LANGUAGE_RADIO_FRENCH);
            guitest::Click(box, IDOK);
        }
    });
    Command(ID_MENU_MANAGER_LANGUAGE);
    guitest::PumpUntil([&] { return seen && FindDialogWithControl(IDC_LANGUAGE_GROUP) == nullptr; }, 5000);
    EXPECT_TRUE(seen);
    // French, chosen above, is language 1 in the table.
    EXPECT_EQ(Dialog->UiLanguage, 1);
    // Close from the menu hides the dialog; this waits up to 3000 ms for that.
    Command(ID_MENU_CLOSE);
    guitest::PumpUntil([&] { return !Dialog->IsWindowVisible(); }, 3000);
    EXPECT_FALSE(Dialog->IsWindowVisible()) << "Close from the menu ends the program";
}

TEST_F(MainDialogTest, DetailsButtonShowsStepAndStatus)
{
    WaitForWelcome();
    // Shows a status first, then stores "Something failed" under every language, so the details
    // box has this text whichever language it reads.
    Dialog->ShowStatusMessage(L"x", 1);
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        Dialog->SetStatusMessage(L"Something failed", lang);
    std::wstring text;
    guitest::RunLater(30, [&] {
        if (HWND box = guitest::WaitForOwnedDialog(Main())) {
            text = guitest::GetText(box, IDC_MSGBOX_TEXT);
            guitest::Click(box, IDOK);
        }
    });
    Command(IDC_MAIN_STATUS_DETAILS);
    guitest::PumpUntil([&] { return !text.empty() && guitest::FindOwnedDialog(Main()) == nullptr; }, 5000);
    // The box text is the WELCOME step's name in language 0 in brackets, a line break, then the
    // stored message.
    EXPECT_EQ(text, std::wstring(L"[") + GetStepName(STEP_WELCOME, 0).GetString() + L"]\nSomething failed");
}

} // namespace
