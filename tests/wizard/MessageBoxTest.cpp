// The program's message box over the real main dialog: results, buttons,
// sizes, looks, the modeless progress form and the OK side effects.
#include "tests/app/MainDialogFixture.h"

#include <atomic>
#include <thread>
#include <utility>

#include "wizard/CDialogMessageBox.h"
#include "platform/afx/Clock.h"
#include "resources/MessageBox_rc.h"

namespace {

// Button captions are passed by pointer. A null pointer in a caption's place leaves that button
// hidden.
const CString OK_TEXT = L"OK";
const CString CANCEL_TEXT = L"Cancel";
const CString THIRD_TEXT = L"Release Notes";

// A thread that is joined when it goes out of scope.
class JoinedThread
{
public:
    // The thread starts at once with the forwarded callable.
    template <class F> explicit JoinedThread(F&& body) : Thread(std::forward<F>(body)) {}
    // Joining on destruction means an early exit from the scope, a failed assertion included,
    // still waits for the thread. Destroying a joinable std::thread would call std::terminate.
    ~JoinedThread() { Join(); }
    void Join()
    {
        // The joinable check makes a second call, such as the destructor's after an explicit Join,
        // do nothing.
        if (Thread.joinable())
            Thread.join();
    }

private:
    std::thread Thread;
};

// One way of closing a box: which buttons it shows, the action run on the shown box, and the
// result RunModal should return.
struct ResultCase
{
    const char* Name;
    bool Ok;
    bool Cancel;
    std::function<void(HWND)> Act;
    INT_PTR Expected;
};

TEST_F(MainDialogTest, ModalBoxReturnsWhatClosedIt)
{
    WaitForWelcome();
    // Both factories capture the id by value, so each stored Act stays valid after the factory
    // returns.
    auto click = [](int id) { return [id](HWND box) { guitest::Click(box, id); }; };
    // Enter and Esc reach the box as the dialog manager turns them into commands.
    auto key = [](int command) { return [command](HWND box) { ::SendMessageW(box, WM_COMMAND, command, 0); }; };
    const ResultCase cases[] = {
        {"OK button", true, true, click(IDOK), IDOK},
        {"Cancel button", true, true, click(IDCANCEL), IDCANCEL},
        {"Enter", true, true, key(IDOK), IDOK},
        {"Esc", true, true, key(IDCANCEL), IDCANCEL},
        {"close command", true, true, [](HWND box) { ::SendMessageW(box, WM_CLOSE, 0, 0); }, IDCANCEL},
        {"Esc on a Cancel-only box", false, true, key(IDCANCEL), IDCANCEL},
        {"Enter on an OK-only box", true, false, key(IDOK), IDOK},
    };
    const SIZE size = {440, 130};
    for (const ResultCase& c : cases) {
        // Each box is owned by the main dialog and is destroyed at the end of its iteration.
        CDialogMessageBox box(Dialog.get());
        box.SetContent(L"Question?", 0, c.Cancel ? &CANCEL_TEXT : nullptr, c.Ok ? &OK_TEXT : nullptr, &size);
        // If the action fails to close the box, the 3000 ms bound ends it and the result differs
        // from Expected.
        const INT_PTR result = guitest::RunModal(
            box, [&](CDialog& shown) { c.Act(shown.m_hWnd); }, 3000);
        EXPECT_EQ(result, c.Expected) << c.Name;
    }
}

TEST_F(MainDialogTest, KeysWithoutTheirButtonLeaveTheBoxOpen)
{
    WaitForWelcome();
    const SIZE size = {440, 130};
    struct Case
    {
        const char* Name;
        bool Ok;
        bool Cancel;
        UINT Key;
        int Closer;
        INT_PTR Expected;
    };
    // The command without a matching button is sent first. The box must still be visible 30 ms
    // later, and then the button it does have closes it.
    const Case cases[] = {
        {"Esc on an OK-only box", true, false, VK_ESCAPE, IDOK, IDOK},
        {"Enter on a Cancel-only box", false, true, VK_RETURN, IDCANCEL, IDCANCEL},
    };
    for (const Case& c : cases) {
        CDialogMessageBox box(Dialog.get());
        box.SetContent(L"Notice", 1, c.Cancel ? &CANCEL_TEXT : nullptr, c.Ok ? &OK_TEXT : nullptr, &size);
        bool stayedOpen = false;
        const INT_PTR result = guitest::RunModal(
            box,
            [&](CDialog& shown) {
                ::SendMessageW(shown.m_hWnd, WM_COMMAND, c.Key == VK_RETURN ? IDOK : IDCANCEL, 0);
                guitest::PumpFor(30);
                stayedOpen = shown.IsWindowVisible() != FALSE;
                guitest::Click(shown.m_hWnd, c.Closer);
            },
            3000);
        EXPECT_TRUE(stayedOpen) << c.Name;
        EXPECT_EQ(result, c.Expected) << c.Name;
    }
}

TEST_F(MainDialogTest, BoxLaysOutItsButtonsForTheCallersSize)
{
    WaitForWelcome();
    struct Case
    {
        const char* Name;
        int Width;
        int Height;
        bool Ok;
        bool Cancel;
        bool Third;
        int IconKind;
    };
    // Icon kind 0 must give the white brush, and any other kind the error brush.
    const Case cases[] = {
        {"question", 400, 130, true, true, false, 0},     {"program update offer", 530, 230, true, true, true, 0},
        {"help text", 520, 280, true, false, false, 0},   {"warning with OK", 500, 180, true, false, false, 1},
        {"no buttons", 400, 110, false, false, false, 2},
    };
    for (const Case& c : cases) {
        const SIZE size = {c.Width, c.Height};
        CDialogMessageBox box(Dialog.get());
        // The third button's caption comes first, then Cancel, OK and the size.
        box.SetContentWithThird(L"Text & more", c.IconKind, c.Third ? &THIRD_TEXT : nullptr,
                                c.Cancel ? &CANCEL_TEXT : nullptr, c.Ok ? &OK_TEXT : nullptr, &size);
        guitest::RunModal(
            box,
            [&](CDialog& shown) {
                HWND hwnd = shown.m_hWnd;
                RECT window;
                ::GetWindowRect(hwnd, &window);
                EXPECT_EQ(window.right - window.left, c.Width) << c.Name;
                EXPECT_EQ(window.bottom - window.top, c.Height) << c.Name;
                auto rectOf = [hwnd](int id) {
                    RECT r;
                    ::GetWindowRect(::GetDlgItem(hwnd, id), &r);
                    ::MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
                    return r;
                };
                const RECT ok = rectOf(IDOK);
                // Buttons are placed from the box's size: OK's left edge is at width-135 and its
                // top at height-44, and it is 115 by 24. For example, a 400x130 box puts OK at
                // (265, 86).
                EXPECT_EQ(ok.left, c.Width - 135) << c.Name;
                EXPECT_EQ(ok.top, c.Height - 44) << c.Name;
                EXPECT_EQ(ok.right - ok.left, 115) << c.Name;
                EXPECT_EQ(ok.bottom - ok.top, 24) << c.Name;
                // Cancel's left edge is at width-251 and the third button's at width-366, so 164
                // for the 530-wide box. Positions are checked even for hidden buttons.
                EXPECT_EQ(rectOf(IDCANCEL).left, c.Width - 251) << c.Name;
                EXPECT_EQ(rectOf(IDC_MSGBOX_THIRD).left, c.Width - 366) << c.Name;
                const RECT text = rectOf(IDC_MSGBOX_TEXT);
                // The text starts at x=104 and is width-124 wide. Its height is height-84 with any
                // button and height-40 with none, so 70 for the 400x110 box.
                EXPECT_EQ(text.left, 104) << c.Name;
                EXPECT_EQ(text.right - text.left, c.Width - 124) << c.Name;
                const bool anyButton = c.Ok || c.Cancel || c.Third;
                EXPECT_EQ(text.bottom - text.top, anyButton ? c.Height - 84 : c.Height - 40) << c.Name;
                EXPECT_EQ(guitest::GetText(hwnd, IDC_MSGBOX_TEXT), L"Text & more") << c.Name;
                EXPECT_EQ(guitest::IsVisible(hwnd, IDOK), c.Ok) << c.Name;
                EXPECT_EQ(guitest::IsVisible(hwnd, IDCANCEL), c.Cancel) << c.Name;
                EXPECT_EQ(guitest::IsVisible(hwnd, IDC_MSGBOX_THIRD), c.Third) << c.Name;
                if (c.Third) {
                    EXPECT_EQ(guitest::GetText(hwnd, IDC_MSGBOX_THIRD), L"Release Notes") << c.Name;
                }
                // White look for information, orange for any other kind.
                HDC dc = ::GetDC(hwnd);
                // Sending WM_CTLCOLORDLG directly returns the background brush the box picks,
                // which must be one of the main dialog's brushes.
                HBRUSH brush = reinterpret_cast<HBRUSH>(
                    ::SendMessageW(hwnd, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
                ::ReleaseDC(hwnd, dc);
                EXPECT_EQ(brush, c.IconKind ? Dialog->GetErrorBrush() : Dialog->GetWhiteBrush()) << c.Name;
                // The picture static must hold a bitmap for every icon kind.
                EXPECT_NE(::SendDlgItemMessageW(hwnd, IDC_MSGBOX_PICTURE, STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << c.Name;
                // The script ends each box itself, and the result is not checked.
                shown.EndDialog(IDCANCEL);
            },
            3000);
    }
}

TEST_F(MainDialogTest, ModelessProgressFormHasNoButtonsAndStaysUntilItsOwnerCloses)
{
    WaitForWelcome();
    const SIZE size = {400, 110};
    // Constructed without an owner, then created with the main dialog as owner. Heap allocation
    // lets the test destroy and delete it explicitly.
    auto* box = new CDialogMessageBox(nullptr);
    box->SetContent(L"Press and hold the Phone Button until this message disappears.", 1, nullptr, nullptr, &size);
    ASSERT_TRUE(box->CreateModeless(Dialog.get()));
    HWND hwnd = box->m_hWnd;
    EXPECT_TRUE(::IsWindowVisible(hwnd));
    EXPECT_FALSE(guitest::IsVisible(hwnd, IDOK));
    EXPECT_FALSE(guitest::IsVisible(hwnd, IDCANCEL));
    RECT main;
    RECT form;
    ::GetWindowRect(Main(), &main);
    ::GetWindowRect(hwnd, &form);
    EXPECT_EQ(form.right - form.left, 400);
    EXPECT_EQ(form.bottom - form.top, 110);
    // The box is centred on the main window using integer halving. For example, a main window 1000
    // wide at left 100 gives (1000-400)/2+100 = 400.
    EXPECT_EQ(form.left, (main.right - main.left - 400) / 2 + main.left);
    EXPECT_EQ(form.top, (main.bottom - main.top - 110) / 2 + main.top);
    EXPECT_TRUE(Dialog->IsWindowEnabled()) << "the main window stays usable under a modeless form";

    ::SendMessageW(hwnd, WM_COMMAND, IDOK, 0);
    ::SendMessageW(hwnd, WM_COMMAND, IDCANCEL, 0);
    ::SendMessageW(hwnd, WM_CLOSE, 0, 0);
    // OK, Cancel and close are all sent first. Pumping for 30 ms then gives any of them time to
    // end the box before the check.
    guitest::PumpFor(30);
    EXPECT_TRUE(::IsWindowVisible(hwnd)) << "only its owner ends it";

    // The window is destroyed before the object is deleted, which leaves the old handle invalid.
    box->DestroyWindow();
    delete box;
    EXPECT_FALSE(::IsWindow(hwnd));
}

TEST_F(MainDialogTest, OkReleasesAWorkerWaitingForTheUser)
{
    WaitForWelcome();
    struct Case
    {
        const char* Name;
        int Target;
        int UpdatesWithoutBackup;
    };
    // Each product code is paired with the number of updates without backup that the OK must
    // start: 0 for the first two, 1 for the rest.
    const Case cases[] = {
        {"worker-thread model only releases the worker", 0x6461, 0},
        {"camera model only releases the worker", 0x3110, 0},
        {"inline-switch model 0x6020 goes on without backup", 0x6020, 1},
        {"inline-switch model 0x6022 goes on without backup", 0x6022, 1},
        {"inline-switch model 0x6024 goes on without backup", 0x6024, 1},
        {"DFU-library model also starts the update without backup", 0x6460, 1},
    };
    for (const Case& c : cases) {
        // The same main dialog serves every case, so its fields are reset each time.
        Dialog->TargetProduct = c.Target;
        Dialog->UpdatesWithoutBackup = 0;
        Dialog->WaitForUserAck = 0;
        std::atomic<bool> released{false};
        // The worker: asks for the user's OK, then waits (bounded) in steps.
        // Joined on every way out of the case, a failed assertion included:
        // a thread left joinable would end the whole test run.
        JoinedThread worker([&] {
            // The flag is polled every 10 ms for at most 500 rounds, about five seconds. released
            // becomes true only if something set it back to 0 within that time.
            Dialog->WaitForUserAck = 1;
            for (int i = 0; i < 500 && Dialog->WaitForUserAck == 1; ++i)
                ::Sleep(10);
            released = Dialog->WaitForUserAck == 0;
        });
        // The box is created only after the worker has raised the flag, so the OK finds a waiting
        // worker.
        ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->WaitForUserAck == 1; }, 2000)) << c.Name;

        const SIZE size = {500, 180};
        auto* box = new CDialogMessageBox(nullptr);
        box->SetContent(L"Creating a backup file has failed.", 1, nullptr, &OK_TEXT, &size);
        ASSERT_TRUE(box->CreateModeless(Dialog.get())) << c.Name;
        ASSERT_TRUE(guitest::Click(box->m_hWnd, IDOK)) << c.Name;
        EXPECT_FALSE(box->IsWindowVisible()) << c.Name << ": OK ends the box";
        // The update starts again once the box's OK has returned.
        guitest::PumpPending();
        // Joined before released and the counter are read. The bounded poll lets Join return even
        // if the OK never clears the flag.
        worker.Join();
        EXPECT_TRUE(released) << c.Name;
        EXPECT_EQ(Dialog->UpdatesWithoutBackup, c.UpdatesWithoutBackup) << c.Name;
        box->DestroyWindow();
        delete box;
    }
}

TEST_F(MainDialogTest, CameraOkKeepsTheProgramBusyForTenSeconds)
{
    WaitForWelcome();
    // The RunModal bound of 5000 ms is shorter than the 10000 Clock ticks expected below, so after
    // this call the program's clock must run faster than real time.
    Clock::SetSpeedup(50);
    Dialog->TargetProduct = 0x3020;
    // With CameraWaitPending set, the OK must keep Busy at 1 and disable the OK button during the
    // wait, then clear both flags.
    Dialog->CameraWaitPending = 1;
    const SIZE size = {500, 180};
    CDialogMessageBox box(Dialog.get());
    box.SetContent(L"The camera has been updated.", 0, nullptr, &OK_TEXT, &size);

    bool busyDuringWait = false;
    bool okDisabledDuringWait = false;
    unsigned waited = 0;
    const INT_PTR result = guitest::RunModal(
        box,
        [&](CDialog& shown) {
            HWND hwnd = shown.m_hWnd;
            // Queued before the click, so it can sample Busy and the OK button's state during the
            // wait that Click is expected to block in.
            guitest::RunLater(20, [&, hwnd] {
                busyDuringWait = Dialog->Busy == 1;
                okDisabledDuringWait = !guitest::IsEnabled(hwnd, IDOK);
            });
            const unsigned start = Clock::TickCount();
            guitest::Click(hwnd, IDOK);
            // Elapsed ticks of the same Clock across the click.
            waited = Clock::TickCount() - start;
        },
        5000);
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(busyDuringWait);
    EXPECT_TRUE(okDisabledDuringWait);
    EXPECT_GE(waited, 10000u) << "ten seconds of the program's clock";
    EXPECT_LT(waited, 20000u);
    EXPECT_EQ(Dialog->CameraWaitPending, 0);
    EXPECT_EQ(Dialog->Busy, 0);

    // Without the pending flag the OK closes at once.
    CDialogMessageBox second(Dialog.get());
    // The first OK cleared CameraWaitPending, so this box takes the path without the wait.
    second.SetContent(L"Again.", 0, nullptr, &OK_TEXT, &size);
    unsigned quick = 0;
    guitest::RunModal(
        second,
        [&](CDialog& shown) {
            const unsigned start = Clock::TickCount();
            guitest::Click(shown.m_hWnd, IDOK);
            quick = Clock::TickCount() - start;
        },
        3000);
    // Fewer than 5000 ticks, half the camera wait, counts as closing at once.
    EXPECT_LT(quick, 5000u);
}

} // namespace
