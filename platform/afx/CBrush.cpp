/*
 * Creates brushes through Attach. A system colour brush is instead stored directly and flagged as
 * stock.
 */
#include "platform/afx/CBrush.h"
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/CBitmap.h"

CBrush* CBrush::FromHandle(HBRUSH handle)
{
    return AfxTempMap<CBrush, HGDIOBJ, &CGdiObject::m_hObject>::FromHandle(handle);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Attach(::CreateSolidBrush(color));
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    if (bitmap == nullptr)
        return FALSE;
    // The brush keeps no link to the CBitmap, which still holds its own handle.
    return Attach(::CreatePatternBrush(static_cast<HBITMAP>(bitmap->GetSafeHandle())));
}

BOOL CBrush::CreateHatchBrush(int index, COLORREF color)
{
    return Attach(::CreateHatchBrush(index, color));
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    // System colour brushes belong to the system, like stock objects.
    DeleteObject();
    // This bypasses Attach, and m_isStock marks the handle as the system's.
    m_hObject = ::GetSysColorBrush(index);
    m_isStock = true;
    // An index with no system brush gives a null handle, so the result is FALSE.
    return m_hObject != nullptr;
}
