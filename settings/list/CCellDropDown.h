// A cell with a drop button at its right edge and a pop-up window that opens
// below the cell, or above it when there is no room on the screen.
#pragma once

#include "settings/list/CCellButton.h"
#include "settings/list/DropButtonWatch.h"

class CListCtrlCellWnd;

class CCellDropDown : public CCellButton
{
public:
    CCellDropDown();
    ~CCellDropDown() override;

    // The owning page's pop-up-open flag: 1 while the pop-up is open.
    void SetPopupOpenFlag(int* flag) { m_popupOpenFlag = flag; }
    int IsOpen() const { return m_open; }
    CListCtrlCellWnd* GetPopup() const { return m_popup; }

    int OnClick(UINT nFlags, int x, int y) override;
    virtual void SyncPopupToSelection() = 0;
    virtual void GetPopupRect(RECT* out, BOOL below) = 0;
    virtual void SelectItem(int index) = 0;

    RECT* GetCellRect() override { return &m_textRect; }
    void Draw(CDC* dc, RECT* rect, UINT itemState) override;
    void Deactivate() override;
    void OnLayoutChanged() override;
    void Reposition(RECT rect) override;
    void SetCellRect(RECT* rect) override;
    int OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    int OnLButtonDown(UINT nFlags, int x, int y) override;
    int OnLButtonUp(UINT nFlags, int x, int y) override;
    int OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* bar) override;
    int OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* bar) override;
    void OnKillFocus(CWnd* newWindow) override;
    void OnPopupClosed(WPARAM wParam, LPARAM lParam) override;

    // The pressed look of the drop button follows the mouse (left button held inside it).
    void TrackPressed(int x, int y);

protected:
    void ClosePopup();
    void ClosePopupAndRefocus();
    void SetPageFlag(int open);
    void HidePopup();
    void ComputeTextRect();
    bool PopupFitsBelow(const RECT& below) const;

    CListCtrlCellWnd* m_popup = nullptr;
    int m_wholeCellTarget = 0;
    int m_pressTracking = 0;
    RECT m_dropButtonRect = {};
    RECT m_cellRect = {};
    RECT m_textRect = {};
    int m_buttonWidth;
    int m_noButton = 0;
    int m_open = 0;

private:
    int* m_popupOpenFlag = nullptr;
    DropButtonWatch m_watch;
};
