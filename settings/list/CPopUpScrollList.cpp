/*
 * Draws a combo-box cell's drop-down as a pop-up that lists the combo's items beside a vertical
 * scroll bar. Rows are drawn from the scroll position, and m_highlighted indexes the visible rows,
 * not the items. Mouse moves, keys, scroll messages and the wheel update position and highlight
 * through the Popup* helpers and then repaint. A press reports the chosen index to the owning list
 * and hides the pop-up only if it still exists. CreatePopup must run first, since it sets the
 * owner list, the combo and the scroll range.
 */
#include "settings/list/CPopUpScrollList.h"

#include "platform/afx/AfxWndHook.h"
#include "platform/afx/CBrush.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CPaintDC.h"
#include "platform/afx/CPen.h"
#include "settings/list/CCellComboBox.h"
#include "settings/list/CellMessages.h"

BOOL CPopUpScrollList::CreatePopup(HWND list, CCellCtrl* cell)
{
    // COLOR_BTNFACE + 1 is the convention for naming a system-colour brush in a class
    // registration.
    LPCWSTR className = AfxRegisterWndClass(CS_SAVEBITS | CS_PARENTDC | CS_CLASSDC | CS_HREDRAW | CS_VREDRAW, nullptr,
                                            reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1)), nullptr);
    m_ownerList = list;
    // Created with zero size as a top-level pop-up owned by the list's parent; nothing here sizes
    // or shows it.
    if (!CreateEx(0, className, L"", WS_POPUP, 0, 0, 0, 0, ::GetParent(list), nullptr))
        return FALSE;
    // m_combo is null when the cell is not a CCellComboBox; the layout then counts no items.
    m_combo = dynamic_cast<CCellComboBox*>(cell);
    RECT empty = {};
    // The bar starts with an empty rectangle, and OnPaint places or hides it.
    m_scrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, empty, this, 0);
    UpdateScrollInfo();
    return TRUE;
}

void CPopUpScrollList::UpdateScrollInfo()
{
    if (m_scrollBar.GetSafeHwnd() == nullptr)
        return;
    SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    // The range is 0 to item count - 1 with a page of the visible rows, so the position is the
    // first shown item. For example, 10 items and 4 rows allow positions 0 to 6.
    info.nMax = m_combo != nullptr ? m_combo->GetItemCount() - 1 : -1;
    info.nPage = m_combo != nullptr ? static_cast<UINT>(m_combo->GetVisibleRows()) : 0;
    m_scrollBar.SetScrollInfo(&info, TRUE);
}

int CPopUpScrollList::GetScrollPosition() const
{
    return m_scrollBar.GetSafeHwnd() != nullptr ? m_scrollBar.GetScrollPos() : 0;
}

int CPopUpScrollList::SetScrollPosition(int position)
{
    m_scrollBar.SetScrollPos(position, TRUE);
    // Returns the position the scroll bar kept, which is clamped to its range when the request
    // lies outside it.
    return GetScrollPosition();
}

PopupListState CPopUpScrollList::State() const
{
    PopupListState state;
    state.position = GetScrollPosition();
    state.highlighted = m_highlighted;
    return state;
}

CPopUpScrollList::Layout CPopUpScrollList::ComputeLayout() const
{
    Layout layout;
    GetClientRect(&layout.area);
    ::InflateRect(&layout.area, -::GetSystemMetrics(SM_CXBORDER), -::GetSystemMetrics(SM_CYBORDER));
    layout.itemCount = m_combo != nullptr ? m_combo->GetItemCount() : 0;
    layout.visibleRows = m_combo != nullptr ? m_combo->GetVisibleRows() : 0;
    layout.rows = PopupRowCount(layout.itemCount, layout.visibleRows);
    if (layout.rows > 0)
        layout.rowHeight = (layout.area.bottom - layout.area.top) / layout.rows;
    else
        layout.rowHeight = ::GetSystemMetrics(SM_CYVTHUMB) - 2 * ::GetSystemMetrics(SM_CYBORDER);
    return layout;
}

BOOL CPopUpScrollList::ChooseItem()
{
    // Report returns false when the list's handling deleted this pop-up; nothing is touched then,
    // not even Hide.
    if (!Report(CELL_POPUP_CHOSEN, PopupChosenIndex(State())))
        return FALSE;
    Hide();
    return TRUE;
}

void CPopUpScrollList::OnPaint()
{
    CPaintDC dc(this);
    Layout layout = ComputeLayout();
    RECT client;
    GetClientRect(&client);
    CPen pen;
    pen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    dc.SelectStockObject(NULL_BRUSH);
    CPen* oldPen = dc.SelectObject(&pen);
    dc.Rectangle(&client);
    dc.SelectObject(oldPen);

    // The bar shows only when there are more items than visible rows. It then takes the right edge
    // of the inset area, and the rows narrow by its width.
    bool scrolls = layout.itemCount > layout.visibleRows;
    int scrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    if (scrolls)
        m_scrollBar.SetWindowPos(nullptr, layout.area.right - scrollWidth, layout.area.top, scrollWidth,
                                 layout.area.bottom - layout.area.top, SWP_SHOWWINDOW | SWP_NOZORDER);
    else
        m_scrollBar.ShowWindow(SW_HIDE);

    LOGFONTW logFont = {};
    // A negative lfHeight asks for a character height of 12 logical units, in bold, with the
    // default face.
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_BOLD;
    CFont font;
    font.CreateFontIndirect(&logFont);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);

    RECT row = layout.area;
    row.bottom = row.top + layout.rowHeight;
    if (scrolls)
        row.right -= scrollWidth;
    // With no rows, a single window-coloured strip is painted in place of items.
    if (layout.rows == 0)
        dc.FillSolidRect(&row, ::GetSysColor(COLOR_WINDOW));
    int position = GetScrollPosition();
    for (int i = 0; i < layout.rows; ++i) {
        dc.FillSolidRect(&row, ::GetSysColor(i == m_highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        RECT text = row;
        text.left += ::GetSystemMetrics(SM_CXDLGFRAME);
        text.right -= ::GetSystemMetrics(SM_CXDLGFRAME);
        text.top += ::GetSystemMetrics(SM_CYBORDER);
        // The item index is the scroll position plus the visible row.
        CString item = m_combo->GetItem(position + i);
        m_combo->DrawItemText(&dc, &text, &item, i == m_highlighted, FALSE);
        ::OffsetRect(&row, 0, layout.rowHeight);
    }
    dc.SelectObject(oldFont);
}

// A press anywhere in the pop-up chooses the highlighted row.
void CPopUpScrollList::OnLButtonDown(UINT, CPoint)
{
    // When choosing destroyed the pop-up, Default is skipped.
    if (!ChooseItem())
        return;
    Default();
}

void CPopUpScrollList::OnMouseMove(UINT, CPoint point)
{
    if (m_combo != nullptr) {
        // The cell tracks the pointer in list coordinates, mapped from this pop-up's client area.
        POINT inList = point;
        ::MapWindowPoints(m_hWnd, m_ownerList, &inList, 1);
        m_combo->TrackPressed(inList.x, inList.y);
    }
    Layout layout = ComputeLayout();
    RECT row = layout.area;
    row.bottom = row.top + layout.rowHeight;
    // Hit-testing always leaves out the scroll bar width, even when the bar is hidden.
    row.right -= ::GetSystemMetrics(SM_CXVSCROLL);
    for (int i = 0; i < layout.rows; ++i) {
        if (::PtInRect(&row, point)) {
            // Repaints only when the highlighted row changes. A point outside every row keeps the
            // old highlight.
            if (i != m_highlighted) {
                m_highlighted = i;
                InvalidateRect(nullptr, FALSE);
            }
            break;
        }
        ::OffsetRect(&row, 0, layout.rowHeight);
    }
    Default();
}

void CPopUpScrollList::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    Layout layout = ComputeLayout();
    PopupListState state = PopupStateAfterKey(State(), key, layout.itemCount, layout.visibleRows);
    m_highlighted = state.highlighted;
    SetScrollPosition(state.position);
    Invalidate(TRUE);
    // The base handler runs last, so F4 cancels after the highlight was updated.
    CListCtrlCellWnd::OnKeyDown(key, repeatCount, flags);
}

void CPopUpScrollList::OnVScroll(UINT code, UINT pos, CScrollBar*)
{
    SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    m_scrollBar.GetScrollInfo(&info, SIF_ALL);
    int old = info.nPos;
    Layout layout = ComputeLayout();
    info.fMask = SIF_POS;
    // During a thumb drag, the live track position replaces pos.
    info.nPos = PopupScrollRequest(old, code, code == SB_THUMBTRACK ? info.nTrackPos : static_cast<int>(pos),
                                   layout.visibleRows);
    m_scrollBar.SetScrollInfo(&info, TRUE);
    // The new highlight is derived from the old position and the position the bar kept.
    m_highlighted = PopupStateAfterScroll(State(), old, GetScrollPosition()).highlighted;
    InvalidateRect(nullptr, FALSE);
    Default();
}

BOOL CPopUpScrollList::OnMouseWheel(UINT, short delta, CPoint)
{
    int wanted = PopupWheelRequest(GetScrollPosition(), delta);
    int kept = SetScrollPosition(wanted);
    // The highlight is derived from the requested and the kept position together with the wheel
    // direction.
    m_highlighted = PopupStateAfterWheel(State(), wanted, kept, delta).highlighted;
    InvalidateRect(nullptr, FALSE);
    // Always reports the wheel as handled and does not pass it on.
    return TRUE;
}
