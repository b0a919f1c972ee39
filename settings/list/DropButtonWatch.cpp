/*
 * Runs one short thread per watch: after kWatchDelay, unless stopped, it checks whether the left
 * button is still down and the click lay inside the drop button and, when that differs from the
 * shared pressed flag, updates the flag and posts a redraw request to the list. Start hands each
 * thread a heap copy of a shared_ptr to its Record, so the record lives until both the thread and
 * m_running let go of it. StopAll and ForgetFinished delete the CWinThread objects, which Start
 * keeps from deleting themselves.
 */
#include "settings/list/DropButtonWatch.h"

#include "platform/afx/CSingleLock.h"
#include "platform/afx/CWinThread.h"
#include "settings/list/CButtonCritSect.h"
#include "settings/list/CellMessages.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

constexpr auto kWatchDelay = std::chrono::milliseconds(200);
// A stopped watch wakes at once; the bound only guards against a stuck system.
constexpr DWORD kStopWaitMs = 2000;

CButtonCritSect DropButtonLock;
int DropButtonPressed = 0;
// Raised in Start once a thread exists and lowered by DropButtonWatchThread after WatchOnce
// returns, so it counts thread functions still running.
std::atomic<int> LiveWatchThreads{0};

} // namespace

int GetDropButtonPressed()
{
    CSingleLock lock(&DropButtonLock, TRUE);
    return DropButtonPressed;
}

void SetDropButtonPressed(int pressed)
{
    CSingleLock lock(&DropButtonLock, TRUE);
    DropButtonPressed = pressed;
}

struct DropButtonWatch::Record
{
    POINT point;
    RECT button;
    HWND list;
    std::mutex lock;
    std::condition_variable wake;
    bool stop = false;
};

namespace {

UINT WatchOnce(LPVOID param);

UINT DropButtonWatchThread(LPVOID param)
{
    UINT result = WatchOnce(param);
    --LiveWatchThreads;
    return result;
}

UINT WatchOnce(LPVOID param)
{
    std::unique_ptr<std::shared_ptr<DropButtonWatch::Record>> owned(
        static_cast<std::shared_ptr<DropButtonWatch::Record>*>(param));
    DropButtonWatch::Record& record = **owned;
    std::unique_lock<std::mutex> guard(record.lock);
    // With a predicate, wait_for returns true when stop is set, even if it was set before the wait
    // began, so a stopped watch returns without reading the mouse; false means the delay ran out.
    if (record.wake.wait_for(guard, kWatchDelay, [&] { return record.stop; }))
        return 0;
    int old = GetDropButtonPressed();
    bool held = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    // Only the button state is read live; the point is the click fixed at Start.
    int pressed = held && ::PtInRect(&record.button, record.point) ? 1 : 0;
    if (pressed != old) {
        SetDropButtonPressed(pressed);
        ::PostMessageW(record.list, WM_CELL_INVALIDATE_RECT,
                       MAKEWPARAM(static_cast<WORD>(record.button.left), static_cast<WORD>(record.button.top)),
                       MAKELPARAM(static_cast<WORD>(record.button.right), static_cast<WORD>(record.button.bottom)));
    }
    return 0;
}

} // namespace

int DropButtonWatch::LiveThreadCount()
{
    return LiveWatchThreads;
}

DropButtonWatch::~DropButtonWatch()
{
    StopAll();
}

void DropButtonWatch::Start(POINT point, const RECT& button, HWND list)
{
    ForgetFinished();
    auto record = std::make_shared<Record>();
    record->point = point;
    record->button = button;
    record->list = list;
    // AfxBeginThread passes a single raw pointer, so the thread gets its own heap shared_ptr; it
    // is deleted here when creation fails and otherwise by WatchOnce.
    auto* param = new std::shared_ptr<Record>(record);
    // Created suspended so auto-delete can be turned off and the thread recorded before it can run
    // and end.
    CWinThread* thread = AfxBeginThread(DropButtonWatchThread, param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    if (thread == nullptr) {
        delete param;
        return;
    }
    ++LiveWatchThreads;
    thread->m_bAutoDelete = FALSE;
    m_running.push_back({thread, record});
    thread->ResumeThread();
}

void DropButtonWatch::StopAll()
{
    // Every stop flag is set before any wait, so the threads wind down together instead of one
    // after another.
    for (Running& running : m_running) {
        std::lock_guard<std::mutex> guard(running.record->lock);
        running.record->stop = true;
        running.record->wake.notify_all();
    }
    for (Running& running : m_running) {
        running.thread->WaitForEnd(kStopWaitMs);
        delete running.thread;
    }
    m_running.clear();
}

int DropButtonWatch::RunningCount()
{
    ForgetFinished();
    return static_cast<int>(m_running.size());
}

void DropButtonWatch::ForgetFinished()
{
    for (auto it = m_running.begin(); it != m_running.end();) {
        // A zero wait only tests whether the thread has already ended.
        if (it->thread->WaitForEnd(0)) {
            delete it->thread;
            it = m_running.erase(it);
        } else {
            ++it;
        }
    }
}
