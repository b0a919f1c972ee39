#pragma once
// The flag a firmware worker raises while it waits for the user's OK after a
// failed settings backup, with the event its wait blocks on: clearing the
// flag (the OK, on the UI thread) wakes the worker at once, so the worker
// neither polls nor keeps the processor while the user reads the box.
#include <atomic>

#include <windows.h>

class UserAckFlag
{
public:
    UserAckFlag();
    ~UserAckFlag();
    UserAckFlag(const UserAckFlag&) = delete;
    UserAckFlag& operator=(const UserAckFlag&) = delete;

    // 1 while a worker waits; 0 releases it.
    UserAckFlag& operator=(int value);
    operator int() const { return value_.load(); }
    int load() const { return value_.load(); }

    // Wakes a waiting worker without answering for the user, so that it can
    // see that its job was cancelled.
    void Wake();

    // Blocks until the flag is 0 or stop() returns true. Each wait on the
    // event is bounded by checkMs, after which stop() is asked again even
    // without a wake. True when the user answered.
    template <typename Stop> bool WaitCleared(Stop stop, DWORD checkMs = DEFAULT_CHECK_MS) const
    {
        for (;;) {
            if (value_.load() == 0)
                return true;
            if (stop())
                return false;
            WaitForWake(checkMs);
        }
    }

    static constexpr DWORD DEFAULT_CHECK_MS = 10000;

private:
    void WaitForWake(DWORD timeoutMs) const;

    std::atomic<int> value_{0};
    // Auto-reset: every change a waiter must see sets it after the flag has
    // changed, so a wake between the waiter's check and its wait is kept.
    HANDLE changed_;
};
