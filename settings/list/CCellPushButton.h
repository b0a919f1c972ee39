// A cell that looks like a small button: its caption, or without text a
// bitmap from the program's resources. A click posts a configured message to
// a configured window (none when the window is null).
#pragma once

#include "settings/list/CCellButton.h"

class CCellPushButton : public CCellButton
{
public:
    CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam);

    // The bitmap drawn while the text is empty (the low 16 bits name the
    // resource). Returns this cell, for chaining; no redraw of its own.
    CCellPushButton* SetBitmapId(int bitmapId);
    int GetBitmapId() const { return m_bitmapId; }

    int OnClick(UINT nFlags, int x, int y) override;
    int OnLButtonDown(UINT nFlags, int x, int y) override;
    int OnLButtonUp(UINT nFlags, int x, int y) override;
    RECT* GetCellRect() override { return &m_buttonRect; }
    void Draw(CDC* dc, RECT* rect, UINT itemState) override;
    int GetContentWidth() override;
    DWORD GetStyle() override;

private:
    void DrawCaption(CDC* dc, bool disabled);
    void DrawBitmap(CDC* dc, const RECT& cell);

    RECT m_cellRect = {};
    HWND m_target;
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    int m_bitmapId = 0;
};
