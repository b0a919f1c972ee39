/*
 * Builds the real main dialog for each test and undoes it afterwards, and provides the helpers the
 * tests use to drive it. SetUp speeds up the program's clock, points the program folder at a fresh
 * temporary folder and the server at TestServerBaseUrl, runs BeforeCreate, then creates and shows
 * the dialog modeless; TearDown undoes these steps in reverse. The wait helpers pump messages
 * until a wizard state holds. WithLanguageDialog pairs a deferred callback with a flag click, so a
 * script runs inside the language box. BeforeTimer hooks the thread's messages and calls its
 * function as a chosen timer message leaves the queue.
 */
#include "tests/app/MainDialogFixture.h"

#include "app/CDialogLanguageManager.h"
#include "app/DialogFinders.h"
#include "platform/afx/Clock.h"
#include "resources/LanguageDialog_rc.h"
#include "wizard/ProgramFolder.h"
#include "device/model/ModelCatalogue.h"
#include "wizard/ServerBaseUrl.h"

#include <cstdlib>

CString TestServerBaseUrl()
{
    // A set, non-empty variable wins and gets the product path appended directly, so its value
    // must already end in a slash.
    const char* url = std::getenv("VELACOR_FWSERVER_URL");
    if (url != nullptr && *url != '\0')
        return CString(url) + L"nuvalobluetoothmanager/";
    return CString(L"http://127.0.0.1:1/nuvalobluetoothmanager/");
}

void MainDialogTest::SetUp()
{
    // The program's timers and sleeps run this much faster, so that the
    // tests do not wait out its real start-up and fetch delays.
    Clock::SetSpeedup(MAIN_DIALOG_TEST_SPEEDUP);
    Folder = std::make_unique<TempFolder>();
    SetProgramFolder(ProgramFolder());
    SetServerBaseUrl(TestServerBaseUrl());
    // BeforeCreate runs once folder and server are set but before Create, so a test can place what
    // the dialog reads while it starts.
    BeforeCreate();
    Dialog = std::make_unique<TestUpdaterDlg>();
    ASSERT_TRUE(Dialog->Create(IDD_MAIN_DIALOG, nullptr));
    Dialog->ShowWindow(SW_SHOW);
}

void MainDialogTest::TearDown()
{
    // The window may already be gone, for example after Close from the menu, so it is destroyed
    // only while m_hWnd is set.
    if (Dialog && Dialog->m_hWnd)
        Dialog->DestroyWindow();
    Dialog.reset();
    // Resets the speedup and clears the program folder before the temporary folder is removed, so
    // no setting points into a deleted folder.
    Clock::SetSpeedup(1);
    SetProgramFolder(L"");
    Folder.reset();
}

bool MainDialogTest::Pushed(int id) const
{
    return (::SendMessageW(::GetDlgItem(Main(), id), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
}

void MainDialogTest::WaitUntilIdle()
{
    ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->Busy == 0; })) << "still busy";
}

void MainDialogTest::WaitForWelcome()
{
    ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep == STEP_WELCOME; }));
    WaitUntilIdle();
}

void MainDialogTest::RecogniseAndShow(int productCode, int usbStatus, int major, int minor, int step)
{
    ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep != STEP_NONE; }));
    WaitUntilIdle();
    // If start-up left the wizard on another step, it goes back to WELCOME, so the device fields
    // below are set on the first step before GoToStep.
    if (Dialog->WizardStep != STEP_WELCOME)
        Dialog->ShowWelcomeStep();
    WaitForWelcome();
    Dialog->TargetProduct = productCode;
    Dialog->UsbStatus = usbStatus;
    Dialog->DeviceRecognized = 1;
    Dialog->MainProfile.ProductCode = productCode;
    Dialog->MainProfile.DeviceName = L"Test Device";
    Dialog->MainProfile.Firmware.Major = major;
    Dialog->MainProfile.Firmware.Minor = minor;
    Dialog->GoToStep(step);
    WaitUntilIdle();
}

void MainDialogTest::Command(int id, UINT code)
{
    ::SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(::GetDlgItem(Main(), id)));
}

void MainDialogTest::RecogniseWithAllThreeSubPages()
{
    RecogniseAndShow(0x3030, 0x3030, 1, 0, STEP_WELCOME);
    Dialog->DeviceRecognized = 1;
    Dialog->SubPageCount = 3;
    Dialog->SubPageKinds[0] = SUB_PAGE_BASIC;
    Dialog->SubPageKinds[1] = SUB_PAGE_FM_RADIO;
    Dialog->SubPageKinds[2] = SUB_PAGE_SPEED_DIAL;
}

bool WithLanguageDialog(HWND main, const std::function<void(HWND)>& script)
{
    bool seen = false;
    guitest::RunLater(30, [&] {
        HWND box = nullptr;
        guitest::PumpUntil([&] { return (box = FindDialogWithControl(IDC_LANGUAGE_GROUP)) != nullptr; });
        if (box == nullptr)
            return;
        seen = true;
        script(box);
    });
    guitest::MouseClick(main, IDC_MAIN_LANGUAGE_FLAG);
    // Returns once the script has closed the box, or after 5000 ms; `seen` alone reports whether
    // the box showed.
    guitest::PumpUntil([&] { return seen && FindDialogWithControl(IDC_LANGUAGE_GROUP) == nullptr; }, 5000);
    return seen;
}

bool ChooseLanguageInDialog(HWND main, int language)
{
    return WithLanguageDialog(main,
                              [language](HWND box) {
                                  guitest::Click(box, CDialogLanguageManager::ROWS[language].Radio);
                                  guitest::Click(box, IDOK);
                              })
        && FindDialogWithControl(IDC_LANGUAGE_GROUP) == nullptr;
}

BeforeTimer* BeforeTimer::Active = nullptr;

BeforeTimer::BeforeTimer(HWND window, UINT_PTR timerId, std::function<void()> look)
    : Window(window), TimerId(timerId), Look(std::move(look))
{
    Active = this;
    // The hook watches only the current thread's queue; Active is a single static pointer, so only
    // the newest BeforeTimer is served.
    Handle = ::SetWindowsHookExW(WH_GETMESSAGE, &BeforeTimer::Hook, nullptr, ::GetCurrentThreadId());
}

BeforeTimer::~BeforeTimer()
{
    ::UnhookWindowsHookEx(Handle);
    Active = nullptr;
}

LRESULT CALLBACK BeforeTimer::Hook(int code, WPARAM remove, LPARAM lParam)
{
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    // Counts only messages removed from the queue, so a peek that leaves the timer queued is
    // ignored; Look runs before the message is dispatched.
    if (code == HC_ACTION && remove == PM_REMOVE && Active != nullptr && msg->hwnd == Active->Window
        && msg->message == WM_TIMER && msg->wParam == Active->TimerId) {
        ++Active->Count;
        Active->Look();
    }
    return ::CallNextHookEx(nullptr, code, remove, lParam);
}
