/*
 * Creates pens through CGdiObject::Attach, and wraps handles no object owns in temporary CPen
 * objects kept by AfxTempMap, keyed on m_hObject.
 */
#include "platform/afx/CPen.h"
#include "platform/afx/AfxTempMap.h"

CPen* CPen::FromHandle(HPEN handle)
{
    return AfxTempMap<CPen, HGDIOBJ, &CGdiObject::m_hObject>::FromHandle(handle);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Attach(::CreatePen(style, width, color));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    return Attach(::CreatePenIndirect(logPen));
}
