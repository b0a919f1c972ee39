/*
 * Runs a function on a new thread while a shared State lets the CWinThread object and its thread
 * end in either order. AfxBeginThread creates the system thread at once, but RunThread blocks
 * until the started flag is set; that flag is how CREATE_SUSPENDED is kept, and either
 * ResumeThread or the destructor sets it. When the function returns, the thread records the result
 * and wakes WaitForEnd. With m_bAutoDelete set and the object not yet deleted, the thread then
 * deletes the object itself.
 */
#include "platform/afx/CWinThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#ifdef _WIN32
#include <process.h>
#else
#include <thread>
#endif

// Shared by the object and its thread, so that either may go first.
struct CWinThread::State
{
    std::mutex lock;
    std::condition_variable changed;
    AFX_THREADPROC proc = nullptr;
    LPVOID param = nullptr;
    bool started = false;
    bool finished = false;
    bool orphaned = false; // the owner deleted the object while the thread ran
    UINT exitCode = 0;
};

namespace {

// Handed to the new thread; its shared_ptr keeps State alive after the object is deleted.
struct StartInfo
{
    CWinThread* thread;
    std::shared_ptr<CWinThread::State> state;
};

UINT RunThread(StartInfo* info)
{
    CWinThread* thread = info->thread;
    // The State is taken and the StartInfo freed at once, so it is released on every path past
    // this point.
    std::shared_ptr<CWinThread::State> state = std::move(info->state);
    delete info;
    {
        // Wait for ResumeThread when started suspended.
        std::unique_lock<std::mutex> guard(state->lock);
        state->changed.wait(guard, [&] { return state->started; });
    }
    const UINT code = state->proc(state->param);
    bool deleteObject = false;
    {
        std::lock_guard<std::mutex> guard(state->lock);
        state->finished = true;
        state->exitCode = code;
        // orphaned is tested first so m_bAutoDelete is never read from an object its owner has
        // already deleted; setting it records that the object is gone.
        deleteObject = !state->orphaned && thread->m_bAutoDelete;
        if (deleteObject)
            state->orphaned = true;
        state->changed.notify_all();
    }
    // Deleted outside the lock, since the destructor takes the same lock.
    if (deleteObject)
        delete thread;
    return code;
}

#ifdef _WIN32
unsigned __stdcall ThreadEntry(void* info)
{
    return RunThread(static_cast<StartInfo*>(info));
}
#endif

} // namespace

CWinThread::~CWinThread()
{
    if (m_state) {
        std::lock_guard<std::mutex> guard(m_state->lock);
        m_state->orphaned = true;
        // A thread deleted before it was resumed still runs its function, as its caller asked for it.
        m_state->started = true;
        m_state->changed.notify_all();
    }
#ifdef _WIN32
    if (m_hThread)
        ::CloseHandle(m_hThread);
#endif
}

DWORD CWinThread::ResumeThread()
{
    std::lock_guard<std::mutex> guard(m_state->lock);
    // Only the first call reports 1; every later one reports 0.
    const DWORD previous = m_state->started ? 0 : 1;
    m_state->started = true;
    m_state->changed.notify_all();
    return previous;
}

BOOL CWinThread::SetThreadPriority(int priority)
{
#ifdef _WIN32
    return ::SetThreadPriority(m_hThread, priority);
#else
    (void)priority;
    return TRUE;
#endif
}

BOOL CWinThread::WaitForEnd(DWORD timeoutMs, UINT* exitCode)
{
    std::unique_lock<std::mutex> guard(m_state->lock);
    const auto done = [&] { return m_state->finished; };
    // INFINITE waits without limit; otherwise wait_for with the predicate gives FALSE when
    // finished is still false at the deadline, so 0 ms just tests it.
    if (timeoutMs == INFINITE)
        m_state->changed.wait(guard, done);
    else if (!m_state->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs), done))
        return FALSE;
    if (exitCode)
        *exitCode = m_state->exitCode;
    return TRUE;
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority, UINT stackSize, DWORD createFlags, void*)
{
    if (!proc)
        return nullptr;
    CWinThread* thread = new CWinThread;
    thread->m_state = std::make_shared<CWinThread::State>();
    thread->m_state->proc = proc;
    thread->m_state->param = param;
    StartInfo* info = new StartInfo{thread, thread->m_state};
#ifdef _WIN32
    unsigned id = 0;
    // Created running (flags 0); a suspended start is held back by the started flag instead.
    const uintptr_t handle = _beginthreadex(nullptr, stackSize, ThreadEntry, info, 0, &id);
    if (handle == 0) {
        delete info;
        delete thread;
        return nullptr;
    }
    thread->m_hThread = reinterpret_cast<HANDLE>(handle);
    thread->m_nThreadID = id;
    if (priority != THREAD_PRIORITY_NORMAL)
        ::SetThreadPriority(thread->m_hThread, priority);
#else
    (void)priority;
    (void)stackSize;
    try {
        std::thread(RunThread, info).detach();
    } catch (...) {
        delete info;
        delete thread;
        return nullptr;
    }
    // Without Windows the ids are a process-wide counter from 1, not system thread ids.
    static std::atomic<DWORD> nextId{1};
    thread->m_nThreadID = nextId++;
#endif
    if (!(createFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}
