// A GDI brush: solid, pattern (from a bitmap), system colour or stock.
#pragma once

#include "platform/afx/CGdiObject.h"

class CBitmap;

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }

    static CBrush* FromHandle(HBRUSH handle);

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreatePatternBrush(CBitmap* bitmap);
    BOOL CreateHatchBrush(int index, COLORREF color);
    BOOL CreateSysColorBrush(int index);
    int GetLogBrush(LOGBRUSH* logBrush) const { return GetObject(sizeof(LOGBRUSH), logBrush); }
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
};
