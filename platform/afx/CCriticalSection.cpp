/*
 * Lock and Unlock go straight to the recursive mutex, and both return TRUE.
 */
#include "platform/afx/CCriticalSection.h"

BOOL CCriticalSection::Lock(DWORD)
{
    m_mutex.lock();
    return TRUE;
}

BOOL CCriticalSection::Unlock()
{
    m_mutex.unlock();
    return TRUE;
}
