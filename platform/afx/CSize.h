// A SIZE with comparison and arithmetic.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

// CSize adds no fields to SIZE, so it goes wherever a SIZE is expected. The SIZE constructor lets
// the operators take either type.
class CSize : public SIZE
{
public:
    CSize()
    {
        cx = 0;
        cy = 0;
    }
    CSize(int initCx, int initCy)
    {
        cx = initCx;
        cy = initCy;
    }
    CSize(SIZE size)
    {
        cx = size.cx;
        cy = size.cy;
    }

    void SetSize(int newCx, int newCy)
    {
        cx = newCx;
        cy = newCy;
    }
    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const { return !(*this == size); }
    // Component-wise: (3,4) + (1,2) gives (4,6). Subtraction likewise gives (2,2).
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
};
