// Base of the lockable objects that CSingleLock takes.
#pragma once

#include "platform/afx/AfxTypes.h"

#ifndef INFINITE
#define INFINITE 0xFFFFFFFF
#endif

class CSyncObject
{
public:
    virtual ~CSyncObject() = default;
    virtual BOOL Lock(DWORD timeoutMs = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};
