#pragma once
// A picture control that draws its bitmap with a transparent colour (the
// colour of the picture's top-left pixel) over a background bitmap that its
// owner supplies, so a device picture sits seamlessly on the window's
// background.
#include "platform/afx/CBitmap.h"
#include "platform/afx/CStatic.h"

class CMyStatic : public CStatic
{
public:
    // The pixels that were on screen under the control; empty until the owner fills it.
    CBitmap BackgroundBitmap;

protected:
    void OnPaint() override;

private:
    // Fills the control with the brush its parent gives it.
    void PaintGround(HDC dc);
};
