// Worker threads as the framework starts them. The program never joins its
// threads: by default (m_bAutoDelete TRUE) the CWinThread deletes itself when
// its function returns, and a thread still running when the process ends is
// simply ended with it. A caller that wants to wait for the end starts the
// thread with CREATE_SUSPENDED, sets m_bAutoDelete to FALSE, calls
// ResumeThread, and deletes the object itself later (also while it runs).
#pragma once

#include "platform/afx/AfxTypes.h"

#include <memory>

#ifndef CREATE_SUSPENDED
#define CREATE_SUSPENDED 0x00000004
#endif
#ifndef THREAD_PRIORITY_NORMAL
#define THREAD_PRIORITY_NORMAL 0
#endif
#ifndef INFINITE
#define INFINITE 0xFFFFFFFF
#endif

typedef UINT (*AFX_THREADPROC)(LPVOID);

class CWinThread
{
public:
    virtual ~CWinThread();
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    // The previous suspend count: 1 when this call started the thread, 0 when it was running.
    DWORD ResumeThread();
    BOOL SetThreadPriority(int priority);
    // TRUE once the thread function has returned within timeoutMs; exitCode then holds its result.
    BOOL WaitForEnd(DWORD timeoutMs, UINT* exitCode = nullptr);

    BOOL m_bAutoDelete = TRUE;
    DWORD m_nThreadID = 0;
#ifdef _WIN32
    HANDLE m_hThread = nullptr;
#endif

    struct State;

private:
    CWinThread() = default;
    friend CWinThread* AfxBeginThread(AFX_THREADPROC, LPVOID, int, UINT, DWORD, void*);

    std::shared_ptr<State> m_state;
};

// Starts proc(param) on a new thread; nullptr when no thread could be made.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                           DWORD createFlags = 0, void* security = nullptr);
