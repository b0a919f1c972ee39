// Base of the GDI wrappers: owns one HGDIOBJ and deletes it with the wrapper.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

class CGdiObject
{
public:
    CGdiObject() = default;
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    static CGdiObject* FromHandle(HGDIOBJ handle);

    BOOL Attach(HGDIOBJ handle);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    BOOL CreateStockObject(int index);
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    int GetObject(int size, void* buffer) const { return ::GetObjectW(m_hObject, size, buffer); }
    operator HGDIOBJ() const { return m_hObject; }

    HGDIOBJ m_hObject = nullptr;

protected:
    // Stock objects are shared by the system and must never be deleted.
    bool m_isStock = false;
};
