/*
 * Font creation helpers. Each builds a LOGFONTW or a parameter set and passes the new HFONT to
 * CGdiObject::Attach, which first deletes any font this object held. CreateBoldOf and
 * CreatePointFont both end in CreateFontIndirect, so they share that rule.
 */
#include "platform/afx/CFont.h"
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/CDC.h"

#include <cwchar>

CFont* CFont::FromHandle(HFONT handle)
{
    return AfxTempMap<CFont, HGDIOBJ, &CGdiObject::m_hObject>::FromHandle(handle);
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* logFont)
{
    return Attach(::CreateFontIndirectW(logFont));
}

BOOL CFont::CreateBoldOf(HWND window, LONG heightChange)
{
    LOGFONTW description = {};
    // WM_GETFONT gives null when the window draws with the system font, hence the stock GUI font
    // fallback.
    const HFONT windowFont = reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0));
    ::GetObjectW(windowFont ? windowFont : ::GetStockObject(DEFAULT_GUI_FONT), sizeof(description), &description);
    description.lfWeight = FW_BOLD;
    description.lfHeight += heightChange;
    return CreateFontIndirect(&description);
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCWSTR faceName)
{
    return Attach(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                                outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc)
{
    HDC hdc = dc != nullptr ? dc->GetSafeHdc() : ::GetDC(nullptr);
    LOGFONTW logFont = {};
    logFont.lfCharSet = DEFAULT_CHARSET;
    // The result is tenths of a point times pixels per inch over 720. At 96 dpi, pointSize 90
    // gives 90*96/720 = 12, so lfHeight is -12. The negative value asks for that character height
    // rather than cell height.
    logFont.lfHeight = -::MulDiv(pointSize, ::GetDeviceCaps(hdc, LOGPIXELSY), 720);
    if (faceName != nullptr)
        wcsncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
    // Only a screen DC fetched here is released; a caller's DC is left alone.
    if (dc == nullptr)
        ::ReleaseDC(nullptr, hdc);
    return CreateFontIndirect(&logFont);
}
