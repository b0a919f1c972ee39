#include "wizard/UserAckFlag.h"

// The event is auto-reset and starts unsignalled. If creating it fails, waits are paced by their
// timeout alone.
UserAckFlag::UserAckFlag() : changed_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}

UserAckFlag::~UserAckFlag()
{
    if (changed_ != nullptr)
        CloseHandle(changed_);
}

UserAckFlag& UserAckFlag::operator=(int value)
{
    value_.store(value);
    // Setting the flag to 1 wakes no one; only clearing it wakes a waiter.
    if (value == 0)
        Wake();
    return *this;
}

void UserAckFlag::Wake()
{
    if (changed_ != nullptr)
        SetEvent(changed_);
}

void UserAckFlag::WaitForWake(DWORD timeoutMs) const
{
    // Without an event (creation failed) the bound alone paces the wait.
    if (changed_ != nullptr)
        WaitForSingleObject(changed_, timeoutMs);
    else
        Sleep(timeoutMs);
}
