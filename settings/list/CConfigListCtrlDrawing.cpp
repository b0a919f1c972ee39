// CConfigListCtrl: owner drawing, row height and column fitting.
#include "settings/list/CConfigListCtrl.h"

#include "platform/afx/CBrush.h"
#include "platform/afx/CDC.h"
#include "settings/list/CCellCtrl.h"

void CConfigListCtrl::MeasureItem(LPMEASUREITEMSTRUCT measureItem)
{
    // The row height is the vertical thumb height plus five edge thicknesses, so it follows the
    // system metrics.
    measureItem->itemHeight = ::GetSystemMetrics(SM_CYVTHUMB) + 5 * ::GetSystemMetrics(SM_CYEDGE);
}

// The list view asks for the row height only when it is sized; a size
// notice with the current size makes it ask MeasureItem again.
void CConfigListCtrl::AskRowHeightAgain()
{
    RECT window;
    GetWindowRect(&window);
    WINDOWPOS position = {};
    position.hwnd = m_hWnd;
    position.cx = window.right - window.left;
    position.cy = window.bottom - window.top;
    position.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    // From now on InsertSettingRow no longer re-asks for the height.
    m_rowHeightAsked = true;
}

void CConfigListCtrl::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC dc;
    dc.Attach(drawItem->hDC);
    // The DC belongs to the list view: its state is saved and restored, and it is detached rather
    // than deleted.
    int saved = dc.SaveDC();
    // Only the first draw re-asks for the row height; m_firstDraw then stays 1.
    if (m_firstDraw == 0) {
        AskRowHeightAgain();
        m_firstDraw = 1;
    }
    int row = static_cast<int>(drawItem->itemID);
    int columns = ColumnCount();
    // Each column is drawn on its own: a cell draws itself in its label rectangle, and otherwise
    // the item text is drawn.
    for (int column = 0; column < columns; ++column) {
        RECT rect = LabelRect(row, column);
        if (CCellCtrl* cell = GetCellCtrl(row, column))
            cell->Draw(&dc, &rect, drawItem->itemState);
        else
            DrawPlainText(&dc, row, column, rect);
    }
    dc.RestoreDC(saved);
    dc.Detach();
}

void CConfigListCtrl::DrawPlainText(CDC* dc, int row, int column, const RECT& rect)
{
    CBrush background;
    // A disabled list window gets the button-face background.
    background.CreateSolidBrush(::GetSysColor(IsWindowEnabled() ? COLOR_WINDOW : COLOR_BTNFACE));
    dc->FillRect(&rect, &background);
    dc->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    RECT text = rect;
    text.top += ::GetSystemMetrics(SM_CYDLGFRAME);
    UINT align = DT_LEFT;
    // The condition is asked on every draw, so its answer can change without setting it again. An
    // empty function means left alignment.
    if (column == 0 && m_rightAlignFirstColumn && m_rightAlignFirstColumn())
        align = DT_RIGHT;
    dc->DrawText(GetItemText(row, column), &text, DT_END_ELLIPSIS | DT_BOTTOM | DT_SINGLELINE | align);
}

void CConfigListCtrl::AutoFitColumn(int column)
{
    int width = 0;
    int items = GetItemCount();
    for (int item = 0; item < items; ++item) {
        int content;
        if (CCellCtrl* cell = GetCellCtrl(item, column)) {
            content = cell->GetContentWidth();
        } else {
            // The appended "i" adds a narrow margin to the measured text width.
            CString text = GetItemText(item, column) + L"i";
            content = static_cast<int>(
                ::SendMessageW(m_hWnd, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.GetString())));
        }
        if (content > width)
            width = content;
    }
    // Column 0 gets one extra edge width.
    if (column == 0)
        width += ::GetSystemMetrics(SM_CXEDGE);
    ::SendMessageW(m_hWnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(static_cast<WORD>(width), 0));
    // Cells move to their new label rectangles after the width changes.
    RepositionAllCells();
}

void CConfigListCtrl::OnHeaderLayout()
{
    Invalidate(FALSE);
    RepositionAllCells();
    // The current cell hears of the layout change only when row, column and cell are all set.
    if (HasCurrentCell())
        m_currentCell->OnLayoutChanged();
}

void CConfigListCtrl::OnThemeChanged()
{
    m_cells.ForEach([](CellKey, CCellCtrl* cell) { cell->OnThemeChanged(); });
}
