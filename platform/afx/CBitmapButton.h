// An owner-drawn button shown by up to four bitmaps: released, pushed,
// focused and disabled (missing ones fall back to the released bitmap).
#pragma once

#include "platform/afx/CBitmap.h"
#include "platform/afx/CButton.h"

class CBitmapButton : public CButton
{
public:
    BOOL LoadBitmaps(UINT released, UINT pushed = 0, UINT focused = 0, UINT disabled = 0);
    // Makes the button as large as the released bitmap.
    void SizeToContent();

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;
};
