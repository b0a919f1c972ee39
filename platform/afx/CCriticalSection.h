// A lock that the thread holding it may take again (as Windows critical
// sections allow). The time-out of Lock is not used: it waits until it gets
// the lock.
#pragma once

#include "platform/afx/CSyncObject.h"

#include <mutex>

class CCriticalSection : public CSyncObject
{
public:
    CCriticalSection() = default;
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    BOOL Lock(DWORD timeoutMs = INFINITE) override;
    BOOL Unlock() override;

private:
    std::recursive_mutex m_mutex;
};
