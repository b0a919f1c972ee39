/*
 * Wraps an HDC and owns it only when CreateCompatibleDC made it. Attach and Detach never delete a
 * borrowed DC, and the destructor deletes only an owned one. Each SelectObject overload returns
 * the object that was selected before, as a per-thread temporary from FromHandle, which the caller
 * selects again to restore the DC. The outlines of Draw3dRect are drawn as solid fills.
 */
#include "platform/afx/CDC.h"
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/CBitmap.h"
#include "platform/afx/CBrush.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CPen.h"

// A DC from Attach or FromHandle is left to its owner.
CDC::~CDC()
{
    if (m_ownsDC)
        DeleteDC();
}

CDC* CDC::FromHandle(HDC hdc)
{
    // DeleteAll nulls m_hDC before deleting a temporary, and m_ownsDC is false for it, so no
    // wrapped DC is deleted.
    return AfxTempMap<CDC, HDC, &CDC::m_hDC>::FromHandle(hdc);
}

// Releases an owned DC first, then borrows the new one. Returns FALSE for a null handle.
BOOL CDC::Attach(HDC hdc)
{
    if (m_ownsDC)
        DeleteDC();
    m_hDC = hdc;
    m_ownsDC = false;
    return hdc != nullptr;
}

// Hands back the handle without deleting it, even an owned one, and the caller then answers for
// it.
HDC CDC::Detach()
{
    HDC hdc = m_hDC;
    m_hDC = nullptr;
    m_ownsDC = false;
    return hdc;
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_ownsDC)
        DeleteDC();
    // A null source gives a memory DC compatible with the screen.
    m_hDC = ::CreateCompatibleDC(dc != nullptr ? dc->m_hDC : nullptr);
    m_ownsDC = m_hDC != nullptr;
    return m_ownsDC;
}

BOOL CDC::DeleteDC()
{
    // Deletes whatever handle is held, owned or not, and then forgets it.
    if (m_hDC == nullptr)
        return FALSE;
    BOOL deleted = ::DeleteDC(m_hDC);
    m_hDC = nullptr;
    m_ownsDC = false;
    return deleted;
}

CPen* CDC::SelectObject(CPen* pen)
{
    // The previous pen comes back as a temporary wrapper, valid until the thread's temporaries are
    // deleted.
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, brush->m_hObject)));
}

CFont* CDC::SelectObject(CFont* font)
{
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font->m_hObject)));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->m_hObject)));
}

CGdiObject* CDC::SelectStockObject(int index)
{
    // The returned temporary wraps whatever object of that kind was selected before the stock one.
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    ::FillRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

// The old background colour is restored, so later text keeps the background the caller set.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    // An opaque ExtTextOut fills with the background colour without a brush.
    COLORREF old = ::SetBkColor(m_hDC, color);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Width and height become the right and bottom edges, so (10, 20, 5, 3) gives {10, 20, 15,
    // 23}.
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    ::FrameRect(m_hDC, rect, static_cast<HBRUSH>(brush->m_hObject));
}

BOOL CDC::RoundRect(LPCRECT rect, POINT corner)
{
    // The corner point gives the width and height of the ellipse that rounds each corner.
    return ::RoundRect(m_hDC, rect->left, rect->top, rect->right, rect->bottom, corner.x, corner.y);
}

CPoint CDC::MoveTo(int x, int y)
{
    // If MoveToEx fails, the result stays (0, 0).
    POINT old = {0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

int CDC::DrawText(LPCWSTR text, int count, LPRECT rect, UINT format)
{
    // A count of -1 means the text is null-terminated.
    return ::DrawTextW(m_hDC, text, count, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    // Passing the CString's length spares DrawTextW a scan for the terminator.
    return ::DrawTextW(m_hDC, static_cast<LPCWSTR>(text), text.GetLength(), rect, format);
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return ::TextOutW(m_hDC, x, y, static_cast<LPCWSTR>(text), text.GetLength());
}

CSize CDC::GetTextExtent(LPCWSTR text, int count) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(m_hDC, text, count, &size);
    return CSize(size);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(static_cast<LPCWSTR>(text), text.GetLength());
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    // Converts the rectangle to origin and size for the overload below.
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // For size 10 by 5 at (0, 0): the top row covers x 0 to 8 and the left column y 0 to 3 in
    // topLeft, while the right column x 9 spans y 0 to 4 and the bottom row y 4 spans x 0 to 9 in
    // bottomRight. So the top-right and bottom-left corner pixels take bottomRight.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, DWORD rop)
{
    // A null source suits raster operations that read no source, such as PATCOPY or BLACKNESS.
    return ::BitBlt(m_hDC, x, y, width, height, src != nullptr ? src->m_hDC : nullptr, srcX, srcY, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth, int srcHeight,
                     DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, src->m_hDC, srcX, srcY, srcWidth, srcHeight, rop);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* src, int srcX, int srcY, int srcWidth, int srcHeight,
                         UINT transparentColor)
{
    // Source pixels of transparentColor are skipped. The function comes from Msimg32.
    return ::TransparentBlt(m_hDC, x, y, width, height, src->m_hDC, srcX, srcY, srcWidth, srcHeight, transparentColor);
}
