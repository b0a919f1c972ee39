// While the loopback server holds the program's version list, the main
// dialog is busy yet answers: every way to navigate (the WELCOME picture
// too), the menus, the about box, the language flag and every way to close
// do nothing, also after the list arrives. Once idle, the close button ends
// the program and writes the configuration.
#include "tests/app/MainDialogFixture.h"
#include "tests/afx/TestFileBytes.h"

#include "app/ManagerListJob.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CStringA.h"
#include "resources/ContextMenu_rc.h"
#include "resources/DeviceSelection_rc.h"
#include "texts/StepTexts.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

CString ServerRoot()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "") + L"\\";
}

// The thread's visible pop-up menu, or null.
HWND OpenMenu()
{
    HWND menu = ::FindWindowW(L"#32768", nullptr);
    return menu != nullptr && ::IsWindowVisible(menu) ? menu : nullptr;
}

class BusyGuardsTest : public MainDialogTest
{
protected:
    void BeforeCreate() override
    {
        ASSERT_FALSE(ServerRoot() == L"\\") << "runs under the loopback server";
        ::DeleteFileW(Release());
        const CString lists = ServerRoot() + L"nuvalobluetoothmanager\\";
        ::CreateDirectoryW(lists, nullptr);
        ::CreateDirectoryW(lists + L"x64", nullptr);
        // No newer version: once it arrives, the page is simply idle.
        WriteBytes(lists + L"x64\\Software", "VelacorDeviceManagerForWindows:v1.1:Setup.exe\r\n");
        WriteBytes(ServerRoot() + L".fwserver-rules.json",
                   "{\"/nuvalobluetoothmanager/x64/Software\": {\"hold_until\": \".release\"}}");
        ASSERT_TRUE(::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr));
    }
    void TearDown() override
    {
        // Nothing stays pending on the server, whatever the test did.
        WriteBytes(Release(), "");
        MainDialogTest::TearDown();
    }
    CString Release() const { return ServerRoot() + L".release"; }
    CString ConfigPath() const { return ProgramFolder() + L"IMG\\VelacorDeviceManager.qanrtconf"; }
    bool Fetching() const
    {
        return Dialog->SelectionPage.ListFetch != nullptr && !Dialog->SelectionPage.ListFetch->Done;
    }
};

TEST_F(BusyGuardsTest, NothingActsWhileTheListIsHeldAndCloseWorksOnceIdle)
{
    ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep == STEP_WELCOME && Fetching(); }));
    ASSERT_EQ(Dialog->Busy, 1);

    // Whatever opens although it must not is noted and closed, so the test cannot hang in it.
    std::vector<std::string> opened;
    bool watching = true;
    std::function<void()> watch = [&] {
        if (OpenMenu() != nullptr) {
            opened.push_back("context menu");
            ::EndMenu();
        }
        if (HWND box = guitest::FindOwnedDialog(Main())) {
            wchar_t title[128] = {};
            ::GetWindowTextW(box, title, 128);
            opened.push_back("box \"" + std::string(CStringA(title).GetString()) + "\"");
            ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        }
        if (watching)
            guitest::RunLater(30, watch);
    };
    guitest::RunLater(30, watch);

    // Clicked as a user clicks: each control is disabled while busy.
    for (int id : {IDC_MAIN_NEXT, IDC_MAIN_BACK, IDC_MAIN_TAB_RECOGNITION, IDC_MAIN_TAB_UPDATE, IDC_MAIN_ABOUT,
                   IDC_MAIN_CLOSE}) {
        EXPECT_FALSE(guitest::Click(Main(), id)) << "control " << id << " takes no click while busy";
        EXPECT_FALSE(guitest::MouseClick(Main(), id)) << "control " << id;
    }
    // What the controls, the keyboard, the mouse and the menu would send were they usable.
    HWND main = Main();
    struct Attempt
    {
        const char* Name;
        std::function<void()> Act;
    };
    const Attempt attempts[] = {
        {"NEXT", [this] { Command(IDC_MAIN_NEXT); }},
        {"BACK", [this] { Command(IDC_MAIN_BACK); }},
        {"recognition tab", [this] { Command(IDC_MAIN_TAB_RECOGNITION); }},
        {"update tab", [this] { Command(IDC_MAIN_TAB_UPDATE); }},
        {"setting tab", [this] { Command(IDC_MAIN_TAB_SETTING); }},
        {"right click",
         [main] {
             ::PostMessageW(main, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 40));
             ::PostMessageW(main, WM_RBUTTONUP, 0, MAKELPARAM(40, 40));
         }},
        {"context menu", [main] { ::SendMessageW(main, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(main), 0); }},
        {"?", [this] { Command(IDC_MAIN_ABOUT); }},
        {"menu about", [main] { ::SendMessageW(main, WM_COMMAND, ID_MENU_ABOUT, 0); }},
        {"flag", [this] { Command(IDC_MAIN_LANGUAGE_FLAG, STN_CLICKED); }},
        {"menu language", [main] { ::SendMessageW(main, WM_COMMAND, ID_MENU_MANAGER_LANGUAGE, 0); }},
        {"close button", [this] { Command(IDC_MAIN_CLOSE); }},
        {"menu close", [main] { ::SendMessageW(main, WM_COMMAND, ID_MENU_CLOSE, 0); }},
        {"Alt+F4", [main] { ::SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [main] { ::SendMessageW(main, WM_CLOSE, 0, 0); }},
    };
    for (const Attempt& a : attempts) {
        a.Act();
        guitest::PumpFor(30);
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME) << a.Name;
        EXPECT_TRUE(Dialog->IsWindowVisible()) << a.Name;
    }
    guitest::PumpFor(100);
    EXPECT_TRUE(opened.empty()) << "opened: " << (opened.empty() ? "" : opened[0]);
    EXPECT_TRUE(Fetching()) << "all of it happened while the list was held";
    EXPECT_EQ(ReadBytes(ConfigPath()), "<missing>") << "no close wrote the configuration";

    // The list arrives: the page becomes usable, and nothing tried before acts late.
    WriteBytes(Release(), "");
    WaitUntilIdle();
    guitest::PumpFor(100);
    watching = false;
    EXPECT_TRUE(opened.empty()) << "opened late: " << (opened.empty() ? "" : opened[0]);
    EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
    EXPECT_EQ(Dialog->SelectionPage.ManagerListFetched, 1);
    EXPECT_TRUE(Enabled(IDC_MAIN_NEXT));
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(STEP_WELCOME, 0, 0)));

    Dialog->CurrentPath = L"D:\\idle\\";
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_CLOSE));
    EXPECT_FALSE(Dialog->IsWindowVisible());
    const std::string config = ReadBytes(ConfigPath());
    EXPECT_NE(config.find("keyManagerVersion=v1.1\r\n"), std::string::npos) << config;
    EXPECT_NE(config.find("keyCurrentPath=D:\\idle\\\r\n"), std::string::npos) << config;
}

// The WELCOME picture stays on screen while the list is fetched, but a press
// on it waits like every other control: the offer of a newer version opens
// over WELCOME, and only once it is answered does the picture start
// recognition.
TEST_F(BusyGuardsTest, ThePictureWaitsForTheListAndTheOfferOpensOnWelcome)
{
    const CString lists = ServerRoot() + L"nuvalobluetoothmanager\\";
    WriteBytes(lists + L"x64\\Software", "VelacorDeviceManagerForWindows:v1.2:Setup.exe\r\n");
    ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep == STEP_WELCOME && Fetching(); }));
    HWND welcome = Dialog->SelectionPage.m_hWnd;

    ASSERT_TRUE(guitest::MouseClick(welcome, IDC_SELECTION_PICTURE)) << "the picture takes presses while fetching";
    guitest::PumpFor(100);
    EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME) << "a press during the fetch does nothing";
    EXPECT_TRUE(Fetching());

    // The user declines the offer; where it opened is noted first.
    int offers = 0;
    int stepAtOffer = STEP_NONE;
    bool welcomeShownAtOffer = false;
    bool watching = true;
    std::function<void()> answer = [&] {
        if (HWND box = guitest::FindOwnedDialog(Main())) {
            ++offers;
            stepAtOffer = Dialog->WizardStep;
            welcomeShownAtOffer = ::IsWindowVisible(welcome) != FALSE;
            ::PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
        }
        if (watching)
            guitest::RunLater(30, answer);
    };
    guitest::RunLater(30, answer);
    WriteBytes(Release(), "");
    WaitUntilIdle();
    guitest::PumpFor(100);
    watching = false;
    EXPECT_EQ(offers, 1);
    EXPECT_EQ(stepAtOffer, STEP_WELCOME) << "the offer opens over WELCOME";
    EXPECT_TRUE(welcomeShownAtOffer);
    EXPECT_EQ(Dialog->SelectionPage.ManagerListFetched, 1);

    ASSERT_TRUE(guitest::MouseClick(welcome, IDC_SELECTION_PICTURE));
    EXPECT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep == STEP_DEVICE_RECOGNITION; }))
        << "once idle, the picture starts recognition";
}

} // namespace
