// The scrolling item list of a combo cell. Its scroll bar's position is the
// item in the top row; the highlighted row, counted from the top row, is what
// a press chooses. No key chooses an item.
#pragma once

#include "platform/afx/CScrollBar.h"
#include "settings/list/CListCtrlCellWnd.h"
#include "settings/list/PopupListNavigator.h"

class CCellComboBox;

class CPopUpScrollList : public CListCtrlCellWnd
{
public:
    BOOL CreatePopup(HWND list, CCellCtrl* cell) override;
    // Sends the chosen index (scroll position + highlighted row), releases the mouse, hides.
    BOOL ChooseItem();

    int GetHighlightedRow() const { return m_highlighted; }
    void SetHighlightedRow(int row) { m_highlighted = row; }
    int GetScrollPosition() const;
    // Sets the position on the scroll bar, which keeps it in range; returns what it kept.
    int SetScrollPosition(int position);
    // The scroll bar's range and page from the combo's items (after the items change).
    void UpdateScrollInfo();
    CScrollBar& GetScrollBar() { return m_scrollBar; }

    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

private:
    struct Layout
    {
        RECT area;
        int itemCount;
        int visibleRows;
        int rows;
        int rowHeight;
    };
    Layout ComputeLayout() const;
    PopupListState State() const;

    CCellComboBox* m_combo = nullptr;
    int m_highlighted = 0;
    CScrollBar m_scrollBar;
};
