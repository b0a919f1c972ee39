// The page base in a stand-in host: the host it finds, the ground and cursor
// it takes from the host, the worker events it receives on the UI thread,
// and the message box's OK as the host sees it.
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "resources/DeviceSelection_rc.h"
#include "resources/MessageBox_rc.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/wizard/StubWizardHost.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/CWizardPage.h"
#include "wizard/WorkerEventPoster.h"

namespace {

// One OnWorkerEvent call as the page saw it; Thread records which thread ran the handler, so the
// test can check that delivery happened on the UI thread.
struct ReceivedEvent
{
    WPARAM Event;
    LPARAM Detail;
    DWORD Thread;
};

// Minimal concrete page: it makes Host public for the test, ignores step refreshes and records
// every worker event in the order of arrival.
class ProbePage : public CWizardPage
{
public:
    ProbePage() : CWizardPage(IDD_DEVICE_SELECTION) {}

    std::vector<ReceivedEvent> Events;

    using CWizardPage::Host;
    void RefreshStepControls(WizardFrame&, bool) override {}

protected:
    void OnWorkerEvent(WPARAM event, LPARAM detail) override
    {
        Events.push_back({event, detail, ::GetCurrentThreadId()});
    }
};

class WizardPageTest : public ::testing::Test
{
protected:
    // The host is created first, as a top-level dialog, so that the page created as its child can
    // find it; a failed create stops the test before any message is sent.
    void SetUp() override
    {
        ASSERT_TRUE(Host.Create(IDD_MESSAGE_BOX, nullptr));
        ASSERT_TRUE(Page.Create(IDD_DEVICE_SELECTION, &Host));
    }
    // Each window is destroyed only if it still exists, because a test may already have destroyed
    // the page.
    void TearDown() override
    {
        if (Page.m_hWnd)
            Page.DestroyWindow();
        if (Host.m_hWnd)
            Host.DestroyWindow();
    }

    // Sends a control-colour message as the system would, with a real device context and the
    // window itself as the control, and returns the brush the page answers with.
    HBRUSH CtlColor(HWND window, UINT message)
    {
        HDC dc = ::GetDC(window);
        auto brush = reinterpret_cast<HBRUSH>(
            ::SendMessageW(window, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
        ::ReleaseDC(window, dc);
        return brush;
    }

    StubWizardHost Host;
    ProbePage Page;
};

TEST_F(WizardPageTest, APageFindsItsHostAndTakesItsGround)
{
    // The stub reaches the page through its WizardHost base, so both pointers are compared after
    // the same cast.
    EXPECT_EQ(Page.Host(), static_cast<WizardHost*>(&Host));
    struct Case
    {
        const char* Name;
        UINT Message;
        bool White;
    };
    // The dialog ground and static labels take the host's white brush; an edit field must not, so
    // it keeps its default look.
    const Case cases[] = {
        {"page ground", WM_CTLCOLORDLG, true},
        {"label", WM_CTLCOLORSTATIC, true},
        {"edit field", WM_CTLCOLOREDIT, false},
    };
    for (const Case& c : cases) {
        const HBRUSH brush = CtlColor(Page.m_hWnd, c.Message);
        EXPECT_EQ(brush == Host.GetWhiteBrush(), c.White) << c.Name;
    }

    // A page outside any wizard keeps the system's look.
    CDialog plain(IDD_MESSAGE_BOX, nullptr);
    ASSERT_TRUE(plain.Create(IDD_MESSAGE_BOX, nullptr));
    // The orphan's parent is a plain CDialog and no WizardHost, so Host() is null and the page
    // falls back to the system's brush.
    ProbePage orphan;
    ASSERT_TRUE(orphan.Create(IDD_DEVICE_SELECTION, &plain));
    EXPECT_EQ(orphan.Host(), nullptr);
    EXPECT_NE(CtlColor(orphan.m_hWnd, WM_CTLCOLORDLG), Host.GetWhiteBrush());
    orphan.DestroyWindow();
    plain.DestroyWindow();
}

TEST_F(WizardPageTest, APageShowsTheWaitCursorOnlyWhileTheWizardIsBusy)
{
    const HCURSOR wait = ::LoadCursorW(nullptr, IDC_WAIT);
    // Busy is 1, then 0: only while busy does the page handle WM_SETCURSOR and set the wait
    // cursor; clearing the cursor first stops the first pass from deciding the second.
    for (int busy : {1, 0}) {
        Host.Busy = busy;
        ::SetCursor(nullptr);
        const LRESULT handled = ::SendMessageW(Page.m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(Page.m_hWnd),
                                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(handled != 0, busy == 1) << "busy " << busy;
        EXPECT_EQ(::GetCursor() == wait, busy == 1) << "busy " << busy;
    }
}

TEST_F(WizardPageTest, WorkerEventsArriveOnTheUiThreadInOrder)
{
    constexpr int COUNT = 50;
    // The poster is built on the UI thread for the page's window; the worker only posts, so
    // OnWorkerEvent runs when this thread pumps messages.
    const WorkerEventPoster poster(Page.m_hWnd);
    std::vector<bool> posted;
    std::thread worker([&] {
        for (int i = 1; i <= COUNT; ++i)
            posted.push_back(poster.Post(i, i * 10));
    });
    // The join comes before pumping, so all 50 posts are queued and `posted` is complete before
    // either is read.
    worker.join();
    // Pumps for up to 3000 ms; event i carries detail i*10, so the 7th event arrives with 70.
    ASSERT_TRUE(guitest::PumpUntil([&] { return Page.Events.size() >= COUNT; }, 3000))
        << Page.Events.size() << " events arrived";
    ASSERT_EQ(Page.Events.size(), static_cast<size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_TRUE(posted[i]) << "event " << i + 1;
        EXPECT_EQ(Page.Events[i].Event, static_cast<WPARAM>(i + 1)) << "event " << i + 1;
        EXPECT_EQ(Page.Events[i].Detail, static_cast<LPARAM>((i + 1) * 10)) << "event " << i + 1;
        EXPECT_EQ(Page.Events[i].Thread, ::GetCurrentThreadId()) << "event " << i + 1;
    }

    // Nothing to post to: no target, or the page has gone.
    EXPECT_FALSE(WorkerEventPoster().Post(1));
    Page.DestroyWindow();
    // After DestroyWindow the handle names no window, so Post reports false instead of queuing.
    EXPECT_FALSE(poster.Post(1));
}

TEST_F(WizardPageTest, MessageBoxOkTellsTheHostOnlyWhenAWorkerWaits)
{
    const CString ok = L"OK";
    const SIZE size = {400, 130};
    struct Case
    {
        const char* Name;
        int Waiting;
        int Acknowledgements;
    };
    const Case cases[] = {
        {"no worker waits", 0, 0},
        {"a worker waits", 1, 1},
    };
    // With Waiting 0 the OK must not acknowledge; with 1 it must call OnWorkerWaitAcknowledged
    // once, which the stub counts.
    for (const Case& c : cases) {
        Host.Acknowledgements = 0;
        Host.WaitForUserAck = c.Waiting;
        CDialogMessageBox box(&Host);
        box.SetContent(L"Creating a backup file has failed.", 1, nullptr, &ok, &size);
        // RunModal clicks OK once the box is shown, so the modal loop ends with IDOK.
        const INT_PTR result = guitest::RunModal(box, [](CDialog& shown) { guitest::Click(shown.m_hWnd, IDOK); });
        EXPECT_EQ(result, IDOK) << c.Name;
        // This holds in both cases: after OK the flag is 0 whether or not a worker waited.
        EXPECT_EQ(Host.WaitForUserAck, 0) << c.Name << ": the wait is released";
        EXPECT_EQ(Host.Acknowledgements, c.Acknowledgements) << c.Name;
    }
}

} // namespace
