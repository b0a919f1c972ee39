// CConfigListCtrl: the cells, rows and columns.
#include "settings/list/CConfigListCtrl.h"

#include "settings/list/CCellCtrl.h"
#include "settings/list/CCellDropDown.h"
#include "settings/list/CellStyles.h"

CConfigListCtrl::CConfigListCtrl() = default;

CConfigListCtrl::~CConfigListCtrl()
{
    // Deactivates any current cell first and then deletes the cells.
    RemoveAllCellCtrls();
}

CConfigListCtrl::UpdateScope::UpdateScope(CConfigListCtrl& list) : m_list(list)
{
    // Only the outermost scope turns redraw off. The depth is counted even before the window
    // exists, so the matching destructor stays balanced.
    if (m_list.m_updateDepth++ == 0 && m_list.GetSafeHwnd() != nullptr)
        m_list.SetRedraw(FALSE);
}

CConfigListCtrl::UpdateScope::~UpdateScope()
{
    // Only the last scope to close turns redraw back on, and it repaints the whole list once, with
    // erasing.
    if (--m_list.m_updateDepth == 0 && m_list.GetSafeHwnd() != nullptr) {
        m_list.SetRedraw(TRUE);
        m_list.Invalidate(TRUE);
    }
}

int CConfigListCtrl::SetCellCtrl(int row, int column, CCellCtrl* cell, LPCWSTR text)
{
    // Removing first also clears the item text and deactivates the old cell if it was current. A
    // null cell therefore just empties the sub-item and returns 0.
    RemoveCellCtrl(row, column);
    if (cell == nullptr)
        return 0;
    m_cells.Put(MakeCellKey(row, column), cell);
    // Only drop-downs get the page's pop-up-open flag, and only when the owner set one before this
    // call.
    if (auto* dropDown = dynamic_cast<CCellDropDown*>(cell); dropDown != nullptr && m_popupOpenFlag != nullptr)
        dropDown->SetPopupOpenFlag(m_popupOpenFlag);
    // Each cell gets a pointer to m_listEnabled, so it reads the list's enabled state as it
    // changes.
    cell->Init(m_hWnd, &m_listEnabled, text);
    // Writes the cell's text, as Init left it, into the item and returns the LVM_SETITEM result.
    return SetCellText(row, column, cell->GetText());
}

CCellCtrl* CConfigListCtrl::GetCellCtrl(int row, int column) const
{
    return m_cells.Find(MakeCellKey(row, column));
}

BOOL CConfigListCtrl::LookupCellCtrl(int row, int column, CCellCtrl** out) const
{
    CCellCtrl* cell = GetCellCtrl(row, column);
    if (cell == nullptr)
        return FALSE;
    *out = cell;
    return TRUE;
}

void CConfigListCtrl::RemoveCellCtrl(int row, int column)
{
    // The text is cleared even when no cell is stored at this position.
    SetCellText(row, column, L"");
    CCellCtrl* cell = m_cells.Take(MakeCellKey(row, column));
    if (cell == nullptr)
        return;
    // The current cell is deactivated before the map retires it, so m_currentCell is not left
    // pointing at it.
    if (cell == m_currentCell)
        DeactivateCurrentCell();
    m_cells.Retire(cell);
}

void CConfigListCtrl::RemoveAllCellCtrls()
{
    if (m_currentCell != nullptr)
        DeactivateCurrentCell();
    m_cells.Clear();
}

BOOL CConfigListCtrl::SetTextItem(int row, int column, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                                  LPARAM lParam)
{
    RemoveCellCtrl(row, column);
    return SetItem(row, column, mask, text, image, state, stateMask, lParam);
}

BOOL CConfigListCtrl::SetCellText(int row, int column, LPCWSTR text)
{
    // Returns FALSE before the window exists.
    if (m_hWnd == nullptr)
        return FALSE;
    LVITEMW item = {};
    item.mask = LVIF_TEXT;
    item.iItem = row;
    item.iSubItem = column;
    // LVITEMW takes a non-const pointer, but LVM_SETITEM only reads the text.
    item.pszText = const_cast<LPWSTR>(text);
    return static_cast<BOOL>(::SendMessageW(m_hWnd, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
}

int CConfigListCtrl::UpdateCellText(CCellCtrl* cell, LPCWSTR text)
{
    // One cell object may be stored under several keys, and each of its sub-items gets the text.
    // The return value is always 0.
    for (CellKey key : m_cells.KeysOf(cell))
        SetCellText(CellKeyRow(key), CellKeyColumn(key), text);
    return 0;
}

void CConfigListCtrl::DisableCellCtrl(int row, int column, BOOL disable)
{
    CCellCtrl* cell = GetCellCtrl(row, column);
    if (cell == nullptr)
        return;
    if (disable)
        cell->AddStyleBits(CELL_STYLE_DISABLED);
    else
        cell->RemoveStyleBits(CELL_STYLE_DISABLED);
    // Only the sub-item's label area is repainted, without erasing.
    RECT rect = LabelRect(row, column);
    InvalidateRect(&rect, FALSE);
}

void CConfigListCtrl::DeactivateCurrentCell()
{
    // The fields are cleared before Deactivate runs, so a call made from inside Deactivate finds
    // no current cell.
    m_currentRow = -1;
    m_currentColumn = -1;
    CCellCtrl* cell = m_currentCell;
    m_currentCell = nullptr;
    if (cell != nullptr)
        cell->Deactivate();
}

int CConfigListCtrl::InsertSettingRow(int row, LPCWSTR text)
{
    // A list subclassed from a dialog template was measured before we could
    // answer; rows inserted at that height leave a scroll range that the
    // re-measure at the first draw does not correct.
    if (!m_rowHeightAsked)
        AskRowHeightAgain();
    // Rekeying before the insert keeps each cell on the row that moves down with it.
    RekeyCellsForInsertedRow(row);
    return CListCtrl::InsertItem(LVIF_TEXT, row, text, 0, 0, 0, 0);
}

BOOL CConfigListCtrl::DeleteSettingRow(int row)
{
    // The current cell is dropped when its row is deleted or would move up, since m_currentRow
    // would no longer match it.
    if (m_currentCell != nullptr && m_currentRow >= row)
        DeactivateCurrentCell();
    m_cells.DeleteRow(row);
    return DeleteItem(row);
}

void CConfigListCtrl::DeleteAllSettingRows()
{
    // Redraw stays off while every cell and every item goes, then the list repaints once.
    UpdateScope scope(*this);
    RemoveAllCellCtrls();
    DeleteAllItems();
}

void CConfigListCtrl::RekeyCellsForInsertedRow(int row)
{
    // Rows appended below every cell (the usual fill) move nothing.
    CellKey last;
    // Example: with cells down to row 4, an insert at row 5 or later returns here, while an insert
    // at row 2 rekeys.
    if (!m_cells.LastKey(&last) || CellKeyRow(last) < row)
        return;
    // Keeps cells alive while the map rekeys. A current cell that the rekey dropped from the map
    // then loses its current status.
    CellMap<CCellCtrl>::DispatchScope scope(m_cells);
    m_cells.InsertRow(row);
    if (m_currentCell != nullptr && !m_cells.IsLive(m_currentCell))
        DeactivateCurrentCell();
}

void CConfigListCtrl::RekeyCellsForInsertedColumn(int column)
{
    CellMap<CCellCtrl>::DispatchScope scope(m_cells);
    m_cells.InsertColumn(column);
    if (m_currentCell != nullptr && !m_cells.IsLive(m_currentCell))
        DeactivateCurrentCell();
}

void CConfigListCtrl::ShiftItemTextsRight(int column)
{
    // Only an insert at column 0 moves texts; for any other column the call does nothing.
    if (column != 0)
        return;
    int columns = ColumnCount();
    int items = GetItemCount();
    // Walks from the last column down so each text is copied before it is overwritten. With 3
    // columns, column 2 takes column 1's text, column 1 takes column 0's, and then column 0 is
    // cleared.
    for (int c = columns - 1; c >= 1; --c) {
        for (int item = 0; item < items; ++item)
            SetCellText(item, c, GetItemText(item, c - 1));
    }
    if (columns > 1) {
        for (int item = 0; item < items; ++item)
            SetCellText(item, 0, L"");
    }
}

void CConfigListCtrl::RepositionAllCells()
{
    // Gives each cell its sub-item's current label rectangle; called after widths or the header
    // layout change.
    m_cells.ForEach(
        [&](CellKey key, CCellCtrl* cell) { cell->Reposition(LabelRect(CellKeyRow(key), CellKeyColumn(key))); });
}

bool CConfigListCtrl::IsCellDisabled(CellKey key) const
{
    CCellCtrl* cell = m_cells.Find(key);
    // A key with no cell counts as enabled.
    return cell != nullptr && (cell->GetStyle() & CELL_STYLE_DISABLED) != 0;
}

RECT CConfigListCtrl::LabelRect(int row, int column) const
{
    RECT rect = {};
    GetSubItemRect(row, column, LVIR_LABEL, rect);
    return rect;
}

int CConfigListCtrl::ColumnCount() const
{
    // Counts header items once the header is subclassed. Otherwise it probes LVM_GETCOLUMN from
    // index 0 until the call fails.
    if (m_header.GetSafeHwnd() != nullptr)
        return m_header.GetItemCount();
    LVCOLUMNW column = {};
    column.mask = LVCF_WIDTH;
    int count = 0;
    while (GetColumn(count, &column))
        ++count;
    return count;
}
