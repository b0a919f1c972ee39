/*
 * Records whether this object took the lock. Lock twice takes it only once, and Unlock or the
 * destructor releases only what was taken. A null object makes Lock return FALSE.
 */
#include "platform/afx/CSingleLock.h"

CSingleLock::CSingleLock(CSyncObject* object, BOOL initialLock) : m_object(object)
{
    if (initialLock)
        Lock();
}

CSingleLock::~CSingleLock()
{
    Unlock();
}

BOOL CSingleLock::Lock(DWORD timeoutMs)
{
    if (!m_object)
        return FALSE;
    if (m_locked)
        return TRUE;
    m_locked = m_object->Lock(timeoutMs) != FALSE;
    return m_locked ? TRUE : FALSE;
}

BOOL CSingleLock::Unlock()
{
    if (!m_locked)
        return TRUE;
    m_locked = false;
    return m_object->Unlock();
}
