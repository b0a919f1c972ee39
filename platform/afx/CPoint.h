// A POINT with the arithmetic the drawing and hit-testing code uses.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

class CPoint : public POINT
{
public:
    CPoint()
    {
        x = 0;
        y = 0;
    }
    CPoint(int initX, int initY)
    {
        x = initX;
        y = initY;
    }
    CPoint(POINT pt)
    {
        x = pt.x;
        y = pt.y;
    }
    // A point packed into an LPARAM (mouse messages): signed 16-bit halves.
    explicit CPoint(LPARAM packed)
    {
        x = GET_X_LPARAM(packed);
        y = GET_Y_LPARAM(packed);
    }

    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void SetPoint(int newX, int newY)
    {
        x = newX;
        y = newY;
    }
    bool operator==(POINT pt) const { return x == pt.x && y == pt.y; }
    bool operator!=(POINT pt) const { return !(*this == pt); }
    CPoint operator+(POINT pt) const { return CPoint(x + pt.x, y + pt.y); }
    CPoint operator-(POINT pt) const { return CPoint(x - pt.x, y - pt.y); }
    CPoint& operator+=(POINT pt)
    {
        x += pt.x;
        y += pt.y;
        return *this;
    }
    CPoint& operator-=(POINT pt)
    {
        x -= pt.x;
        y -= pt.y;
        return *this;
    }
};
