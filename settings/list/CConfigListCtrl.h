// A report list view whose sub-items may each host one cell control
// (CCellCtrl): the cell draws its sub-item and receives the input aimed at
// it; sub-items without a cell are drawn as plain text. The list owns its
// cells. It knows nothing of what the rows mean: the owner fills rows and
// cells and reacts to clicks and choices through ConfigListInteraction.
#pragma once

#include "platform/afx/CListCtrl.h"
#include "settings/list/CConfigHeaderCtrl.h"
#include "settings/list/CellMap.h"
#include "settings/list/TabNavigator.h"

#include <functional>

class CCellCtrl;
class ConfigListInteraction;

class CConfigListCtrl : public CListCtrl
{
public:
    // Both out of line: the cell map may delete cells only where CCellCtrl is
    // complete, and an inline constructor would instantiate its clean-up here.
    CConfigListCtrl();
    ~CConfigListCtrl() override;

    // --- Cells ---
    // Replaces the cell at (row, column) by the given one, which the list owns
    // from now on, initialises it with text and mirrors its text into the item.
    int SetCellCtrl(int row, int column, CCellCtrl* cell, LPCWSTR text);
    CCellCtrl* GetCellCtrl(int row, int column) const;
    BOOL LookupCellCtrl(int row, int column, CCellCtrl** out) const;
    // Clears the item text and deletes the cell there, if any.
    void RemoveCellCtrl(int row, int column);
    // Deletes every cell; item texts stay.
    void RemoveAllCellCtrls();
    // A plain-text sub-item: any cell there goes first.
    BOOL SetTextItem(int row, int column, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                     LPARAM lParam);
    BOOL SetCellText(int row, int column, LPCWSTR text);
    // Mirrors text into the item text of every sub-item that holds this cell.
    int UpdateCellText(CCellCtrl* cell, LPCWSTR text);
    void DisableCellCtrl(int row, int column, BOOL disable);
    void DeactivateCurrentCell();
    // Closes an open pop-up without a choice.
    void CancelCellEdit() { DeactivateCurrentCell(); }
    CCellCtrl* GetCurrentCell() const { return m_currentCell; }
    int GetCurrentRow() const { return m_currentRow; }
    int GetCurrentColumn() const { return m_currentColumn; }
    int GetCellCount() const { return static_cast<int>(m_cells.Size()); }

    // --- Rows and columns ---
    // Inserts an item; the cells of this and later rows move one row down.
    int InsertSettingRow(int row, LPCWSTR text);
    // Deletes an item with its cells; the cells of later rows move one row up.
    BOOL DeleteSettingRow(int row);
    // Every cell, then every row.
    void DeleteAllSettingRows();
    void RekeyCellsForInsertedRow(int row);
    void RekeyCellsForInsertedColumn(int column);
    // After a column was inserted at 0 the item texts move one column right.
    void ShiftItemTextsRight(int column);
    void AutoFitColumn(int column);
    void OnHeaderLayout();
    void RepositionAllCells();

    // Keeps the list from redrawing while rows and cells change: fills and
    // rebuilds run inside one (nested scopes are fine).
    class UpdateScope
    {
    public:
        explicit UpdateScope(CConfigListCtrl& list);
        ~UpdateScope();
        UpdateScope(const UpdateScope&) = delete;
        UpdateScope& operator=(const UpdateScope&) = delete;

    private:
        CConfigListCtrl& m_list;
    };

    // True inside an UpdateScope: invalidating parts of the list is pointless then.
    bool IsUpdating() const { return m_updateDepth > 0; }

    // --- Owner's hooks ---
    void SetInteraction(ConfigListInteraction* interaction) { m_interaction = interaction; }
    // The owning page's pop-up-open flag, handed to every drop-down cell stored afterwards.
    void SetPopupOpenFlag(int* flag) { m_popupOpenFlag = flag; }
    // Plain text of column 0 is right-aligned while this answers true.
    void SetFirstColumnRightAlignedWhile(std::function<bool()> condition) { m_rightAlignFirstColumn = condition; }

    // --- Framework ---
    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* bar) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* newWindow) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnSetFocus(CWnd* oldWindow) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* bar) override;
    LRESULT OnPopupListClosed(WPARAM wParam, LPARAM lParam);
    void OnEnable(BOOL enable) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnDestroy() override;

private:
    bool HasCurrentCell() const { return m_currentRow != -1 && m_currentColumn != -1 && m_currentCell != nullptr; }
    void RefreshCurrentCell();
    void MakeCellCurrent(CellKey key);
    bool IsCellDisabled(CellKey key) const;
    bool HandleTab();
    // The sub-item's label rectangle.
    RECT LabelRect(int row, int column) const;
    int ColumnCount() const;
    void DrawPlainText(CDC* dc, int row, int column, const RECT& rect);
    void AskRowHeightAgain();
    // Kills focus to a pop-up (or into a window a pop-up owns) keeps the edit going.
    static bool KeepsEditGoing(CWnd* newWindow);
    LRESULT ForwardCommand(WPARAM wParam, LPARAM lParam);
    void OnThemeChanged();

    CConfigHeaderCtrl m_header;
    CellMap<CCellCtrl> m_cells;
    int m_firstDraw = 0;
    bool m_rowHeightAsked = false;
    int m_caret = 0;
    TabNavigator m_tab;
    int m_listEnabled = 1;
    int m_currentRow = -1;
    int m_currentColumn = -1;
    CCellCtrl* m_currentCell = nullptr;

    ConfigListInteraction* m_interaction = nullptr;
    int* m_popupOpenFlag = nullptr;
    std::function<bool()> m_rightAlignFirstColumn;
    int m_updateDepth = 0;
};
