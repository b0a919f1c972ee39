/*
 * Builds the test dialog's settings list and records what the list reports back. OnInitDialog
 * makes the dialog the list's interaction handler, gives the list the address of popupOpen, adds
 * three columns and calls Fill. Fill rebuilds all 25 rows inside an update scope: a help button, a
 * name, then a combo or check box in the value column, with some value cells disabled. Each cell
 * is wrapped in Counted so that CellCensus tracks live cells and calls made after a deletion. The
 * click and pop-up hooks are logged to hooks before afterHook runs, and PreTranslateMessage
 * cancels an open pop-up edit when a press lands outside it.
 */
#include "tests/settings/list/SettingsListTestDialog.h"

#include "resources/Bitmaps_rc.h"
#include "settings/list/CCellCheckBox.h"
#include "settings/list/CCellComboBox.h"
#include "settings/list/CCellPushButton.h"
#include "settings/list/CListCtrlCellWnd.h"
#include "settings/list/CellMessages.h"

#include <string>

// Shared by every Counted cell of every dialog in the process.
int CellCensus::live = 0;
int CellCensus::touchedAfterDelete = 0;
std::set<const void*> CellCensus::deleted;

// Each pop-up-closed report is logged before the base list handles it.
LRESULT RecordingListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CELL_POPUP_CLOSED)
        reports.push_back({wParam, lParam});
    return CConfigListCtrl::WindowProc(message, wParam, lParam);
}

void SettingsListTestDialog::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_TEST_SETTING_LIST, list);
}

BOOL SettingsListTestDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    list.SetInteraction(this);
    list.SetPopupOpenFlag(&popupOpen);
    const int widths[] = {30, 230, 220};
    // For each column, cells are rekeyed before the insert and item texts shifted after it; the
    // widths 30, 230 and 220 belong to the button, name and value columns.
    for (int column = 0; column < 3; ++column) {
        list.RekeyCellsForInsertedColumn(column);
        list.InsertColumn(column, L"", LVCFMT_LEFT, widths[column], column);
        list.ShiftItemTextsRight(column);
    }
    Fill();
    return TRUE;
}

void SettingsListTestDialog::Fill()
{
    // Every row is deleted first, so a second Fill still leaves exactly kRows rows.
    CConfigListCtrl::UpdateScope scope(list);
    list.DeleteAllSettingRows();
    for (int row = 0; row < kRows; ++row) {
        list.InsertSettingRow(row, L"");
        list.SetCellCtrl(row, 0, new Counted<CCellPushButton>(nullptr, 0u, WPARAM(0), LPARAM(0)), L"");
        dynamic_cast<CCellPushButton*>(list.GetCellCtrl(row, 0))->SetBitmapId(IDB_HELP_BUTTON);
        list.SetTextItem(row, 1, LVIF_TEXT, (L"Setting " + std::to_wstring(row)).c_str(), 0, 0, 0, 0);
        // Rows with row % 3 == 1 get a check box; the others get a combo. Row 3 gets Level 0 to
        // Level 8 with 3 % 9 = 3 selected, and row 2 gets Choice 0 to Choice 2 with 2 % 3 = 2
        // selected.
        if (IsComboRow(row)) {
            std::wstring items;
            for (int i = 0; i < ComboItemCount(row); ++i)
                items += (i ? L"\n" : L"") + std::wstring(ComboItemCount(row) == 9 ? L"Level " : L"Choice ")
                    + std::to_wstring(i);
            auto* combo = new Counted<CCellComboBox>(CCellComboBox::InitText::ItemsOnly);
            list.SetCellCtrl(row, kValueColumn, combo, items.c_str());
            combo->SetCurSel(row % ComboItemCount(row));
        } else {
            auto* check = new Counted<CCellCheckBox>;
            // Odd rows start checked ("1") and even rows unchecked.
            list.SetCellCtrl(row, kValueColumn, check, row % 2 ? L"1" : L"0");
            check->SetFirstLabel(L"Enable");
            check->SetSecondLabel(L"Disable");
        }
        // Only rows 4 and 6 are disabled; every other row gets an explicit enable.
        list.DisableCellCtrl(row, kValueColumn, IsDisabledRow(row));
    }
}

void SettingsListTestDialog::OnListClicked(CConfigListCtrl&, int row, int column)
{
    // The hook is logged before afterHook runs, so a rebuild inside afterHook finds it already
    // recorded.
    hooks.push_back({false, row, column});
    if (afterHook)
        afterHook();
}

void SettingsListTestDialog::OnListPopupClosed(CConfigListCtrl&, int row, int column, bool)
{
    hooks.push_back({true, row, column});
    if (afterHook)
        afterHook();
}

// As the main window: while a pop-up is open, a press anywhere but on the
// pop-up (or its scroll bar) closes it without a choice and does nothing else.
BOOL SettingsListTestDialog::PreTranslateMessage(MSG* msg)
{
    // A press on a window that IsCellPopupWindow accepts passes through; any other press is
    // swallowed by returning TRUE, so the control under it never sees the press.
    if (popupOpen && msg->message == WM_LBUTTONDOWN && !CListCtrlCellWnd::IsCellPopupWindow(msg->hwnd)) {
        list.CancelCellEdit();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
