// A GDI font, usually made from a LOGFONT (bold or resized copies of the dialog font).
#pragma once

#include "platform/afx/CGdiObject.h"

class CDC;

class CFont : public CGdiObject
{
public:
    static CFont* FromHandle(HFONT handle);

    BOOL CreateFontIndirect(const LOGFONTW* logFont);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCWSTR faceName);
    // pointSize is in tenths of a point, converted for the given (or the screen) DC.
    BOOL CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc = nullptr);
    // The window's font (the default GUI font where it has none) in bold, its
    // height changed by heightChange logical units.
    BOOL CreateBoldOf(HWND window, LONG heightChange = 0);
    int GetLogFont(LOGFONTW* logFont) const { return GetObject(sizeof(LOGFONTW), logFont); }
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
};
