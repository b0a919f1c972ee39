// A RECT with the geometry helpers the layout and drawing code uses.
#pragma once

#include "platform/afx/AfxWinIncludes.h"
#include "platform/afx/CPoint.h"
#include "platform/afx/CSize.h"

// CRect adds no fields to RECT, so a CRect can be passed wherever a RECT or RECT pointer is
// expected; the LPRECT conversions and TopLeft depend on this.
class CRect : public RECT
{
public:
    CRect() { ::SetRectEmpty(this); }
    CRect(int l, int t, int r, int b) { ::SetRect(this, l, t, r, b); }
    CRect(const RECT& rc) { ::CopyRect(this, &rc); }
    CRect(const RECT* rc) { ::CopyRect(this, rc); }
    CRect(POINT topLeft, SIZE size) { ::SetRect(this, topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy); }
    CRect(POINT topLeft, POINT bottomRight) { ::SetRect(this, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }

    // Negative for a rectangle whose edges are swapped; NormalizeRect puts them back in order.
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // Reinterprets left and top as a CPoint. This works because RECT stores left, top, right,
    // bottom in that order and CPoint adds no fields to POINT. Writing through the reference moves
    // that corner.
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    // Integer division rounds toward zero: (0,0,5,5) gives (2,2).
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    BOOL IsRectEmpty() const { return ::IsRectEmpty(this); }
    // Stricter than IsRectEmpty: (5,5,5,10) is empty because its width is 0, but it is not null.
    BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
    BOOL PtInRect(POINT pt) const { return ::PtInRect(this, pt); }
    void SetRect(int l, int t, int r, int b) { ::SetRect(this, l, t, r, b); }
    void SetRectEmpty() { ::SetRectEmpty(this); }
    void CopyRect(LPCRECT src) { ::CopyRect(this, src); }
    BOOL EqualRect(LPCRECT other) const { return ::EqualRect(this, other); }

    void InflateRect(int dx, int dy) { ::InflateRect(this, dx, dy); }
    // Each side grows by its own amount: (0,0,10,10) with (1,2,3,4) becomes (-1,-2,13,14).
    void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    // Both sides move in, so the width drops by 2*dx: (0,0,10,10) with (2,2) becomes (2,2,8,8).
    void DeflateRect(int dx, int dy) { ::InflateRect(this, -dx, -dy); }
    void DeflateRect(int l, int t, int r, int b)
    {
        left += l;
        top += t;
        right -= r;
        bottom -= b;
    }
    void OffsetRect(int dx, int dy) { ::OffsetRect(this, dx, dy); }
    void OffsetRect(POINT pt) { ::OffsetRect(this, pt.x, pt.y); }
    // Moves the rectangle without resizing it, so the top-left lands on (x, y).
    void MoveToXY(int x, int y) { OffsetRect(x - left, y - top); }
    void MoveToX(int x) { OffsetRect(x - left, 0); }
    void MoveToY(int y) { OffsetRect(0, y - top); }
    void NormalizeRect()
    {
        if (left > right) {
            LONG t = left;
            left = right;
            right = t;
        }
        if (top > bottom) {
            LONG t = top;
            top = bottom;
            bottom = t;
        }
    }
    // Without overlap, the result is set to all zeros and FALSE is returned.
    BOOL IntersectRect(LPCRECT a, LPCRECT b) { return ::IntersectRect(this, a, b); }
    BOOL UnionRect(LPCRECT a, LPCRECT b) { return ::UnionRect(this, a, b); }

    bool operator==(const RECT& rc) const { return ::EqualRect(this, &rc) != FALSE; }
    bool operator!=(const RECT& rc) const { return !(*this == rc); }
    CRect& operator=(const RECT& rc)
    {
        ::CopyRect(this, &rc);
        return *this;
    }
};
