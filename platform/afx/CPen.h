// A GDI pen.
#pragma once

#include "platform/afx/CGdiObject.h"

class CPen : public CGdiObject
{
public:
    CPen() = default;
    // CreatePen's result is dropped here, so check the HPEN conversion for null when creation can
    // fail.
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    static CPen* FromHandle(HPEN handle);

    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN* logPen);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
};
