/*
 * Keeps one GDI handle per wrapper. Attach and CreateStockObject release the previous handle
 * first. Detach hands the handle back without deleting it. The destructor deletes whatever is
 * still held.
 */
#include "platform/afx/CGdiObject.h"
#include "platform/afx/AfxTempMap.h"

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    return AfxTempMap<CGdiObject, HGDIOBJ, &CGdiObject::m_hObject>::FromHandle(handle);
}

BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    DeleteObject();
    m_hObject = handle;
    m_isStock = false;
    return handle != nullptr;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    m_hObject = nullptr;
    m_isStock = false;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // A stock handle is only forgotten, never passed to ::DeleteObject, and is reported as
    // deleted.
    BOOL deleted = m_isStock ? TRUE : ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    m_isStock = false;
    return deleted;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    DeleteObject();
    m_hObject = ::GetStockObject(index);
    m_isStock = true;
    return m_hObject != nullptr;
}
