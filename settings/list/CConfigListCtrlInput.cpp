// CConfigListCtrl: messages, forwarded to the current cell, clicks and pop-up reports.
#include "settings/list/CConfigListCtrl.h"

#include "settings/list/CCellCtrl.h"
#include "settings/list/CListCtrlCellWnd.h"
#include "settings/list/CellMessages.h"
#include "settings/list/CellStyles.h"
#include "settings/list/ConfigListInteraction.h"

void CConfigListCtrl::PreSubclassWindow()
{
    // The header is subclassed before the base class's own subclassing, so its layout,
    // double-click and press handling go through CConfigHeaderCtrl.
    HWND header = reinterpret_cast<HWND>(::SendMessageW(m_hWnd, LVM_GETHEADER, 0, 0));
    if (header != nullptr)
        m_header.SubclassWindow(header);
    // Seeds the value that cells read through the pointer they get in Init.
    m_listEnabled = IsWindowEnabled() ? 1 : 0;
    CListCtrl::PreSubclassWindow();
}

LRESULT CConfigListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Cells removed while a message is handled live on until it is done.
    CellMap<CCellCtrl>::DispatchScope scope(m_cells);
    switch (message) {
    case WM_CELL_POPUP_CLOSED: return OnPopupListClosed(wParam, lParam);
    case WM_CELL_INVALIDATE_RECT: {
        // The rectangle arrives as four signed 16-bit values: left and top in wParam, right and
        // bottom in lParam. The casts to short keep negative coordinates.
        RECT rect = {static_cast<short>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam)),
                     static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        InvalidateRect(&rect, FALSE);
        return 0;
    }
    // Returns 1 without passing WM_THEMECHANGED on to the list view.
    case WM_THEMECHANGED: OnThemeChanged(); return 1;
    case WM_COMMAND: return ForwardCommand(wParam, lParam);
    default: return CListCtrl::WindowProc(message, wParam, lParam);
    }
}

LRESULT CConfigListCtrl::ForwardCommand(WPARAM wParam, LPARAM lParam)
{
    // The current cell sees commands first. A zero return from it means it handled the command,
    // and the list view never sees it.
    if (HasCurrentCell() && !m_currentCell->OnCommand(wParam, lParam))
        return TRUE;
    return CListCtrl::WindowProc(WM_COMMAND, wParam, lParam);
}

void CConfigListCtrl::RefreshCurrentCell()
{
    if (!HasCurrentCell())
        return;
    // Repaints the cell's area with erasing and copies its text into the item after each character
    // or key the cell took.
    InvalidateRect(m_currentCell->GetCellRect(), TRUE);
    SetCellText(m_currentRow, m_currentColumn, m_currentCell->GetText());
}

void CConfigListCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Characters never reach the list view: typing would jump to rows by their text.
    if (!HasCurrentCell())
        return;
    m_currentCell->OnChar(nChar, nRepCnt, nFlags);
    RefreshCurrentCell();
}

void CConfigListCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // With no current cell, keys get the list view's default handling.
    if (!HasCurrentCell()) {
        Default();
        return;
    }
    m_currentCell->OnKeyDown(nChar, nRepCnt, nFlags);
    RefreshCurrentCell();
}

void CConfigListCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // In this and the forwarders below, a nonzero return from the cell lets the list view handle
    // the message as well.
    if (!HasCurrentCell() || m_currentCell->OnKeyUp(nChar, nRepCnt, nFlags))
        Default();
}

void CConfigListCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* bar)
{
    // The cell sees horizontal scrolls, but the list view always scrolls as well.
    if (HasCurrentCell())
        m_currentCell->OnHScroll(nSBCode, nPos, bar);
    Default();
}

void CConfigListCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* bar)
{
    if (!HasCurrentCell() || m_currentCell->OnVScroll(nSBCode, nPos, bar))
        Default();
    // The whole list is repainted after every vertical scroll, whether or not the list view
    // scrolled.
    Invalidate(TRUE);
}

void CConfigListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!HasCurrentCell() || m_currentCell->OnMouseMove(nFlags, point.x, point.y))
        Default();
}

BOOL CConfigListCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    if (!HasCurrentCell()) {
        Invalidate(TRUE);
        return static_cast<BOOL>(Default());
    }
    int passOn = m_currentCell->OnMouseWheel(nFlags, zDelta, point.x, point.y);
    Invalidate(TRUE);
    // A zero from the cell keeps the wheel from the list view and reports it as handled.
    return passOn ? static_cast<BOOL>(Default()) : TRUE;
}

void CConfigListCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!HasCurrentCell() || m_currentCell->OnRButtonDown(nFlags, point.x, point.y))
        Default();
}

void CConfigListCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!HasCurrentCell() || m_currentCell->OnLButtonUp(nFlags, point.x, point.y))
        Default();
}

void CConfigListCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (!HasCurrentCell() || m_currentCell->OnTimer(nIDEvent))
        Default();
}

void CConfigListCtrl::OnEnable(BOOL)
{
    // Default runs first, so IsWindowEnabled already shows the new state.
    Default();
    m_listEnabled = IsWindowEnabled() ? 1 : 0;
}

void CConfigListCtrl::OnDestroy()
{
    // Cells outlive no list window: their press-watch threads end with them.
    RemoveAllCellCtrls();
    Default();
}

void CConfigListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // m_caret is 1 only between OnSetFocus and OnKillFocus, so this records whether the list had
    // focus before the press.
    int hadFocus = m_caret;
    LVHITTESTINFO hit = {};
    hit.pt = point;
    SubItemHitTest(&hit);
    int row = hit.iItem;
    int column = hit.iSubItem;
    // A press below the last row gives row -1 and no cell.
    CCellCtrl* cell = row >= 0 ? GetCellCtrl(row, column) : nullptr;
    bool enabled = cell != nullptr && (cell->GetStyle() & CELL_STYLE_DISABLED) == 0;
    int callDefault = 1;
    HWND focusWindow = nullptr;
    if (enabled) {
        m_currentRow = row;
        m_currentColumn = column;
        // Moving to another cell deactivates the previous one; pressing the same cell again keeps
        // it active.
        if (m_currentCell != nullptr && m_currentCell != cell)
            m_currentCell->Deactivate();
        m_currentCell = cell;
        RECT rect = LabelRect(row, column);
        cell->SetCellRect(&rect);
        // If the list lacked focus, OnSetFocus runs here and creates the caret before the cell
        // sees the press.
        SetFocus();
        callDefault = cell->OnLButtonDown(nFlags, point.x, point.y);
        // The focus as the cell left it, for example in its pop-up, is remembered and restored
        // after Default.
        focusWindow = ::GetFocus();
        // The cell may have removed itself or changed the current cell while it handled the press.
        // Only a live cell that is still current updates its text.
        if (m_cells.IsLive(cell) && cell == m_currentCell) {
            SetCellText(m_currentRow, m_currentColumn, cell->GetText());
            if (m_caret)
                cell->OnAfterClick(nFlags, point.x, point.y);
        }
    } else {
        // A press on a disabled cell, a plain sub-item or empty space ends any current edit.
        DeactivateCurrentCell();
    }
    if (callDefault)
        Default();
    // The list view's click handling runs a loop of its own: the cell may be gone.
    if (cell != nullptr && !hadFocus && m_cells.IsLive(cell))
        cell->OnAfterClick(nFlags, point.x, point.y);
    // The remembered window may have been destroyed meanwhile, so it is checked before the focus
    // goes back to it.
    if (focusWindow != nullptr && ::IsWindow(focusWindow))
        ::SetFocus(focusWindow);
    // The owner hears of every press, including row -1 for empty space.
    if (m_interaction != nullptr)
        m_interaction->OnListClicked(*this, row, column);
}

LRESULT CConfigListCtrl::OnPopupListClosed(WPARAM wParam, LPARAM lParam)
{
    // Reports that arrive with no current cell are ignored. The result is 1 in every case.
    if (!HasCurrentCell())
        return 1;
    // Position and cell are copied first because OnPopupClosed can remove the cell. The owner is
    // still told the original position.
    int row = m_currentRow;
    int column = m_currentColumn;
    CCellCtrl* cell = m_currentCell;
    cell->OnPopupClosed(wParam, lParam);
    if (m_cells.IsLive(cell))
        SetCellText(row, column, cell->GetText());
    if (m_interaction != nullptr)
        m_interaction->OnListPopupClosed(*this, row, column, wParam == CELL_POPUP_CHOSEN);
    return 1;
}

void CConfigListCtrl::OnSetFocus(CWnd* oldWindow)
{
    Default();
    // The caret is made once per focus gain: one pixel wide, and a thumb height plus two edges
    // minus two dialog frames tall.
    if (m_caret == 0) {
        int height =
            ::GetSystemMetrics(SM_CYVTHUMB) + 2 * ::GetSystemMetrics(SM_CYEDGE) - 2 * ::GetSystemMetrics(SM_CYDLGFRAME);
        CreateSolidCaret(1, height);
        m_caret = 1;
    }
    if (HasCurrentCell())
        m_currentCell->OnSetFocus(oldWindow);
}

bool CConfigListCtrl::KeepsEditGoing(CWnd* newWindow)
{
    if (newWindow == nullptr)
        return false;
    HWND target = newWindow->GetSafeHwnd();
    // Focus moving into a cell pop-up, or into a window whose parent-owner has a pop-up as parent
    // or owner, keeps the current cell active.
    if (dynamic_cast<CListCtrlCellWnd*>(CWnd::FromHandlePermanent(target)) != nullptr)
        return true;
    CWnd* top = newWindow->GetParentOwner();
    if (top == nullptr)
        return false;
    HWND parent = ::GetParent(top->GetSafeHwnd());
    HWND owner = ::GetWindow(top->GetSafeHwnd(), GW_OWNER);
    return dynamic_cast<CListCtrlCellWnd*>(CWnd::FromHandlePermanent(parent)) != nullptr
        || dynamic_cast<CListCtrlCellWnd*>(CWnd::FromHandlePermanent(owner)) != nullptr;
}

void CConfigListCtrl::OnKillFocus(CWnd* newWindow)
{
    Default();
    // Unless the focus went to a pop-up, the cell is deactivated and told which top window now has
    // the focus. Its text is then mirrored, and the current fields are cleared.
    if (HasCurrentCell() && !KeepsEditGoing(newWindow)) {
        CCellCtrl* cell = m_currentCell;
        cell->Deactivate();
        cell->OnKillFocus(newWindow != nullptr ? newWindow->GetParentOwner() : nullptr);
        // Runs before the fields are cleared, or RefreshCurrentCell would do nothing.
        RefreshCurrentCell();
        m_currentRow = -1;
        m_currentColumn = -1;
        m_currentCell = nullptr;
    }
    ::DestroyCaret();
    m_caret = 0;
}

BOOL CConfigListCtrl::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYUP) {
        // Every key release is passed on to the Tab navigator.
        m_tab.OnKeyUp();
    } else if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB) {
        if (HandleTab())
            return TRUE;
        // Tab never reaches the base class's PreTranslateMessage.
        return FALSE;
    }
    return CListCtrl::PreTranslateMessage(msg);
}

// TRUE when the Tab moved from cell to cell; FALSE lets the dialog move the focus on.
bool CConfigListCtrl::HandleTab()
{
    CellMap<CCellCtrl>::DispatchScope scope(m_cells);
    // The high bit of GetKeyState is set while Shift is held, which makes the Tab go backward.
    bool backward = (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
    CellKey current = 0;
    // A current cell that the map no longer holds counts as no current cell.
    bool hasCurrent = HasCurrentCell() && m_cells.KeyOf(m_currentCell, &current);
    TabDecision decision =
        m_tab.OnTab(backward, m_cells.Keys(), hasCurrent, current, [this](CellKey key) { return IsCellDisabled(key); });
    if (!decision.consume)
        return false;
    // The old cell is deactivated only when the target is a different cell.
    if (m_currentCell != nullptr && m_currentCell != m_cells.Find(decision.target))
        m_currentCell->Deactivate();
    MakeCellCurrent(decision.target);
    return true;
}

void CConfigListCtrl::MakeCellCurrent(CellKey key)
{
    CCellCtrl* cell = m_cells.Find(key);
    if (cell == nullptr)
        return;
    // Item -1 clears selection and focus on every row before the target row is selected.
    SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_currentCell = cell;
    m_currentRow = CellKeyRow(key);
    m_currentColumn = CellKeyColumn(key);
    cell->Activate();
    SetItemState(m_currentRow, LVIS_SELECTED, LVIS_SELECTED | LVIS_FOCUSED);
    RECT rect = LabelRect(m_currentRow, m_currentColumn);
    cell->SetCellRect(&rect);
    // Passes zero flags and a zero point, since no mouse press took place.
    cell->OnAfterClick(0, 0, 0);
}
