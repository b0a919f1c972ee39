/*
 * Runs the pop-up life cycle shared by drop-down cells. OnClick, reached by a press in
 * m_buttonRect or by F4, creates the pop-up window on first use and places it below the cell, or
 * above it when there is no room. It then lets the subclass sync the pop-up to the selection and
 * sets m_open and the page's flag. ClosePopup, ClosePopupAndRefocus, Deactivate, layout changes,
 * loss of focus and OnPopupClosed undo this. Until SetCellRect has run, m_buttonRect is empty and
 * presses never reach OnClick.
 */
#include "settings/list/CCellDropDown.h"

#include "platform/afx/CBrush.h"
#include "platform/afx/CDC.h"
#include "settings/list/CListCtrlCellWnd.h"
#include "settings/list/CellMessages.h"
#include "settings/list/CellStyles.h"

// The drop button is as wide as a vertical scroll bar plus one edge.
CCellDropDown::CCellDropDown() : m_buttonWidth(::GetSystemMetrics(SM_CXVSCROLL) + ::GetSystemMetrics(SM_CXEDGE)) {}

CCellDropDown::~CCellDropDown()
{
    // A cell removed while its pop-up is open must not leave the page thinking it still is.
    if (m_open)
        SetPageFlag(0);
    // Stops the press-watch threads before the cell's members are destroyed.
    m_watch.StopAll();
}

void CCellDropDown::SetPageFlag(int open)
{
    // Without a page flag the open state is kept only in m_open.
    if (m_popupOpenFlag != nullptr)
        *m_popupOpenFlag = open;
}

void CCellDropDown::HidePopup()
{
    // Only hides the window; it stays for the next opening.
    if (m_popup != nullptr && m_popup->GetSafeHwnd() != nullptr)
        m_popup->ShowWindow(SW_HIDE);
}

int CCellDropDown::OnClick(UINT, int x, int y)
{
    // A cell too narrow for its button ignores clicks. When the pop-up is open, a click closes it,
    // so clicks toggle the pop-up.
    if (m_noButton || m_open) {
        if (!m_noButton && m_popup != nullptr) {
            HidePopup();
            m_open = 0;
            SetPageFlag(0);
        }
        return 1;
    }
    if (m_popup == nullptr)
        return 1;
    // The window is made at the first opening: a list of hundreds of combos
    // would otherwise create hundreds of top-level windows it may never show.
    if (m_popup->GetSafeHwnd() == nullptr && !m_popup->CreatePopup(m_listWindow, this))
        return 1;
    RECT r;
    // Tries below first. Example: a cell whose bottom is at screen y 700 with a pop-up 98 high
    // reaches 798; on a full-screen area 760 high that does not fit, so the pop-up goes above.
    GetPopupRect(&r, TRUE);
    if (!PopupFitsBelow(r))
        GetPopupRect(&r, FALSE);
    ::MapWindowPoints(m_listWindow, nullptr, reinterpret_cast<POINT*>(&r), 2);
    ::SetWindowPos(m_popup->GetSafeHwnd(), HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW);
    SyncPopupToSelection();
    // OnKillFocus returns early when focus moves to the pop-up, so this focus change does not
    // close it.
    m_popup->SetFocus();
    m_open = 1;
    SetPageFlag(1);
    // Shows the button pressed and repaints only the button.
    SetDropButtonPressed(1);
    InvalidateList(&m_dropButtonRect, FALSE);
    // The watch runs only once pressed-state tracking is on; it starts from the press point.
    if (m_pressTracking)
        m_watch.Start(POINT{x, y}, m_dropButtonRect, m_listWindow);
    return 1;
}

// Both corners of the rectangle, on the screen, inside the full-screen area.
bool CCellDropDown::PopupFitsBelow(const RECT& below) const
{
    RECT screen = below;
    ::MapWindowPoints(m_listWindow, nullptr, reinterpret_cast<POINT*>(&screen), 2);
    // The area starts at the origin and covers the primary display's full-screen area, so points
    // outside it, for example on another monitor, count as not fitting.
    RECT area = {0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN)};
    POINT topLeft = {screen.left, screen.top};
    POINT bottomRight = {screen.right, screen.bottom};
    // PtInRect excludes the right and bottom edges, so a bottom exactly at the area height does
    // not fit.
    return ::PtInRect(&area, topLeft) && ::PtInRect(&area, bottomRight);
}

void CCellDropDown::ClosePopup()
{
    HidePopup();
    m_open = 0;
    SetPageFlag(0);
}

void CCellDropDown::ClosePopupAndRefocus()
{
    // Clears the open state before hiding, then repaints the text and the cell and returns focus
    // to the list.
    m_open = 0;
    SetPageFlag(0);
    HidePopup();
    InvalidateList(&m_textRect, FALSE);
    InvalidateList(&m_cellRect, FALSE);
    ::SetFocus(m_listWindow);
}

void CCellDropDown::ComputeTextRect()
{
    m_textRect = m_cellRect;
    m_textRect.left += ::GetSystemMetrics(SM_CXEDGE);
    m_textRect.top += ::GetSystemMetrics(SM_CYEDGE);
    m_textRect.bottom -= ::GetSystemMetrics(SM_CYEDGE);
    // The text area ends where the drop button begins.
    m_textRect.right -= m_buttonWidth;
}

void CCellDropDown::Deactivate()
{
    m_active = 0;
    // A cell that loses the active state closes its pop-up.
    ClosePopup();
}

void CCellDropDown::OnLayoutChanged()
{
    ClosePopup();
}

void CCellDropDown::Reposition(RECT rect)
{
    m_cellRect = rect;
    // Example: with a button width of 19, a cell 19 or fewer pixels wide has no button and ignores
    // clicks.
    m_noButton = m_buttonWidth >= rect.right - rect.left ? 1 : 0;
    ComputeTextRect();
}

void CCellDropDown::SetCellRect(RECT* rect)
{
    m_cellRect = *rect;
    ComputeTextRect();
    m_dropButtonRect = *rect;
    m_dropButtonRect.left = rect->right - m_buttonWidth;
    // Cells with m_wholeCellTarget set open from a press anywhere in the cell; other cells open
    // only from the drop button.
    m_buttonRect = m_wholeCellTarget ? *rect : m_dropButtonRect;
}

int CCellDropDown::OnKeyDown(UINT nChar, UINT, UINT nFlags)
{
    // F4 opens or closes the pop-up like a click at (0, 0), which also becomes the watch's start
    // point.
    if (nChar == VK_F4)
        OnClick(nFlags, 0, 0);
    return 1;
}

int CCellDropDown::OnLButtonDown(UINT nFlags, int x, int y)
{
    m_active = 1;
    CCellButton::OnLButtonDown(nFlags, x, y);
    // Returns 0, so the list view does not process the press as well.
    return 0;
}

int CCellDropDown::OnLButtonUp(UINT, int, int)
{
    m_active = 0;
    // Repaints the click rectangle so the active look goes away.
    InvalidateList(&m_buttonRect, FALSE);
    return 0;
}

// Scrolling the list moves the cell away from its pop-up: the window hides, the open state stays.
int CCellDropDown::OnVScroll(UINT, UINT, CScrollBar*)
{
    HidePopup();
    return 1;
}

int CCellDropDown::OnHScroll(UINT, UINT, CScrollBar*)
{
    HidePopup();
    return 1;
}

void CCellDropDown::OnKillFocus(CWnd* newWindow)
{
    // Nothing happens unless the pop-up is visible, so a pop-up hidden by scrolling stays open in
    // state.
    if (m_popup == nullptr || m_popup->GetSafeHwnd() == nullptr || !m_popup->IsWindowVisible())
        return;
    // Focus moving into the pop-up keeps it open.
    if (newWindow != nullptr && newWindow->GetSafeHwnd() == m_popup->GetSafeHwnd())
        return;
    ClosePopup();
    InvalidateList(&m_dropButtonRect, FALSE);
}

void CCellDropDown::OnPopupClosed(WPARAM wParam, LPARAM lParam)
{
    // For CELL_POPUP_CHOSEN, lParam is the chosen index, which SelectItem ignores when it is out
    // of range. Any other wParam leaves the pop-up as it is.
    if (wParam == CELL_POPUP_CHOSEN) {
        SelectItem(static_cast<int>(lParam));
        ClosePopupAndRefocus();
    } else if (wParam == CELL_POPUP_CANCELLED) {
        ClosePopupAndRefocus();
    }
}

void CCellDropDown::TrackPressed(int x, int y)
{
    int old = GetDropButtonPressed();
    POINT point = {x, y};
    // Pressed only while the left button is down (the high bit of GetKeyState) and the point is
    // inside the drop button.
    int pressed = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0 && ::PtInRect(&m_dropButtonRect, point) ? 1 : 0;
    SetDropButtonPressed(pressed);
    // Repaints only when the pressed state changes.
    if (pressed != old)
        InvalidateList(&m_dropButtonRect, FALSE);
}

void CCellDropDown::Draw(CDC* dc, RECT* rect, UINT)
{
    int saved = dc->SaveDC();
    DWORD style = GetStyle();
    // The active state picks the ACTIVE style bits; a sunken edge wins over a plain frame.
    bool edge = m_active ? (style & CELL_STYLE_EDGE_ACTIVE) != 0 : (style & CELL_STYLE_EDGE_INACTIVE) != 0;
    bool frame = m_active ? (style & CELL_STYLE_RECT_ACTIVE) != 0 : (style & CELL_STYLE_RECT_INACTIVE) != 0;
    if (edge) {
        dc->DrawEdge(rect, EDGE_SUNKEN, BF_RECT);
    } else if (frame) {
        // A null brush draws only the outline, in the current pen.
        dc->SelectStockObject(NULL_BRUSH);
        dc->Rectangle(rect);
    }
    // The button is drawn only when the cell is wider than it, and m_noButton is updated here for
    // OnClick.
    if (rect->right - rect->left > m_buttonWidth) {
        RECT button = {rect->right - ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL),
                       rect->top + ::GetSystemMetrics(SM_CYEDGE), rect->right - ::GetSystemMetrics(SM_CXEDGE),
                       rect->bottom - ::GetSystemMetrics(SM_CYEDGE)};
        // With tracking on, the pressed look follows the mouse; otherwise it follows the open
        // state.
        int pressed = m_pressTracking ? GetDropButtonPressed() : m_open;
        UINT state = 0;
        // The disabled look wins; a pressed button draws flat only while the cell is active.
        if (IsDisabledLook())
            state = DFCS_INACTIVE;
        else if (pressed && m_active)
            state = DFCS_FLAT;
        dc->DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | state);
        m_noButton = 0;
    } else {
        m_noButton = 1;
    }
    dc->RestoreDC(saved);
}
