/*
 * Runs ThreadBody on one Win32 thread per object, with the handle and the Started, StopRequested
 * and KeepRunning flags kept in a heap ThreadState under a critical section. StartThread sets the
 * flags and starts the thread, and a body may poll KeepRunning; StopThread asks for a stop and
 * waits, terminating on timeout. WaitForThread or StopThread must reap the handle before
 * StartThread can start again.
 */
#include "platform/thread/Threadable.h"

Threadable::Threadable() : state_(new ThreadState)
{
    ::InitializeCriticalSection(&state_->Lock);
}

Threadable::~Threadable()
{
    // Waits up to a second for the thread before terminating it, so the handle can be closed.
    if (IsThreadRunning())
        StopThread(1000);
    if (state_->Thread != nullptr)
        ::CloseHandle(state_->Thread);
    ::DeleteCriticalSection(&state_->Lock);
    delete state_;
}

void Threadable::RequestStop()
{
    ::EnterCriticalSection(&state_->Lock);
    if (state_->Started == 0)
        state_->StopRequested = 1;
    state_->KeepRunning = 0;
    ::LeaveCriticalSection(&state_->Lock);
}

bool Threadable::IsThreadRunning()
{
    ::EnterCriticalSection(&state_->Lock);
    // A zero-timeout wait returns WAIT_TIMEOUT only while the thread is still alive.
    const bool running =
        state_->Started != 0 && state_->Thread != nullptr && ::WaitForSingleObject(state_->Thread, 0) == WAIT_TIMEOUT;
    ::LeaveCriticalSection(&state_->Lock);
    return running;
}

bool Threadable::WaitForThread(DWORD ms)
{
    HANDLE thread = state_->Thread;
    if (thread == nullptr)
        return true;
    // An ms of 0 means wait forever, so StopThread(0) never reaches the termination step.
    if (::WaitForSingleObject(thread, ms == 0 ? INFINITE : ms) != WAIT_OBJECT_0)
        return false;
    ForgetThread();
    return true;
}

bool Threadable::StopThread(DWORD ms)
{
    ::EnterCriticalSection(&state_->Lock);
    if (state_->Started != 0) {
        RequestStop(); // through the virtual slot; the lock is re-entrant
    } else {
        state_->StopRequested = 1;
        state_->KeepRunning = 0;
    }
    ::LeaveCriticalSection(&state_->Lock);
    if (WaitForThread(ms))
        return true;
    ::TerminateThread(state_->Thread, TERMINATED_EXIT_CODE);
    // Terminating is asynchronous: the handle is closed only once the thread is gone.
    ::WaitForSingleObject(state_->Thread, 1000);
    ForgetThread();
    return false;
}

bool Threadable::StartThread()
{
    ::EnterCriticalSection(&state_->Lock);
    bool started = false;
    // A handle from an ended thread that nobody waited on still blocks a new start.
    if (state_->Thread == nullptr) {
        state_->KeepRunning = 1;
        state_->StopRequested = 0;
        state_->Thread = ::CreateThread(nullptr, 0, ThreadEntry, this, 0, nullptr);
        started = state_->Thread != nullptr;
        state_->Started = started ? 1 : 0;
    }
    ::LeaveCriticalSection(&state_->Lock);
    return started;
}

bool Threadable::KeepRunning()
{
    ::EnterCriticalSection(&state_->Lock);
    const bool keep = state_->KeepRunning != 0;
    ::LeaveCriticalSection(&state_->Lock);
    return keep;
}

DWORD WINAPI Threadable::ThreadEntry(void* self)
{
    static_cast<Threadable*>(self)->ThreadBody();
    // A body that returns gives exit code 0, unlike a terminated thread.
    return 0;
}

void Threadable::ForgetThread()
{
    ::EnterCriticalSection(&state_->Lock);
    if (state_->Thread != nullptr)
        ::CloseHandle(state_->Thread);
    state_->Thread = nullptr;
    state_->Started = 0;
    ::LeaveCriticalSection(&state_->Lock);
}
