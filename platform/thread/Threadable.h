#pragma once
// A small worker-thread base: one thread per object, its flags under a
// re-entrant lock, a bounded stop that terminates a thread that will not end.
#include "platform/thread/NoCopy.h"

#include <windows.h>

class Threadable : private NoCopy
{
public:
    // The exit code of a thread that StopThread had to terminate.
    static constexpr DWORD TERMINATED_EXIT_CODE = 912082;

    Threadable();
    // What the thread runs.
    virtual void ThreadBody() = 0;
    // Stops a running thread (StopThread(1000)), then releases the thread state.
    virtual ~Threadable();
    // Under the lock: keep-running := 0, and stop-requested := 1 when the thread has not started.
    virtual void RequestStop();

    // Started, with a thread handle that is not yet signalled.
    bool IsThreadRunning();
    // True at once without a thread; otherwise waits ms (0: without limit) and,
    // when the thread ended, closes its handle and clears the started flag.
    bool WaitForThread(DWORD ms);
    // Asks the thread to stop and waits ms; a thread still running then is
    // terminated with TERMINATED_EXIT_CODE. True when it ended by itself.
    bool StopThread(DWORD ms);

protected:
    // Starts the thread on ThreadBody; false when one runs or it cannot start.
    bool StartThread();
    // Whether the body should go on (read under the lock).
    bool KeepRunning();

private:
    struct ThreadState
    {
        HANDLE Thread = nullptr;
        CRITICAL_SECTION Lock;
        BYTE Started = 0;
        BYTE StopRequested = 0;
        BYTE KeepRunning = 1;
        int Spare[2] = {0, 0};
    };
    static DWORD WINAPI ThreadEntry(void* self);
    void ForgetThread();

    ThreadState* state_;
};
