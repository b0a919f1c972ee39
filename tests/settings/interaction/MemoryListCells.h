#pragma once
// The general settings list in memory, as the real list holds it: per row a
// help button, a name and a value cell (check box "0"/"1" or combo with a
// selection), each value cell enabled or disabled. Replacing a cell makes a
// fresh, enabled one, and every rebuild counts.
#include "settings/interaction/SettingsListCells.h"

#include <string>
#include <vector>

struct MemoryRow
{
    bool helpButton = false;
    std::wstring name;
    enum class Cell { None, CheckBox, Combo } cell = Cell::None;
    std::wstring checkState;
    std::vector<std::wstring> items;
    int selection = -1;
    bool disabled = false;
    int cellGeneration = 0; // how many value cells this row has had
};

class MemoryListCells : public SettingsListCells
{
public:
    std::vector<MemoryRow> rows;
    int deleteAllCalls = 0;
    int redrawAllCalls = 0;

    int RowCount() const override { return static_cast<int>(rows.size()); }
    void DeleteAllRows() override;
    void InsertRow(int row) override;
    void SetHelpButton(int row, int bitmapId) override;
    void SetName(int row, const CString& name) override;
    void SetCheckBox(int row, const wchar_t* state) override;
    void SetCombo(int row, const CString& items) override;
    void SelectComboItem(int row, int index) override;
    void DisableValueCell(int row, int flag) override;
    void LabelCheckBox(int row, const CString& first, const CString& second) override;

    bool IsCheckBox(int row) const override;
    bool GetCheck(int row) const override;
    void SetCheck(int row, bool second) override;
    bool IsValueCellDisabled(int row) const override;
    int ComboSelection(int row) const override;
    void RedrawAll() override { ++redrawAllCalls; }

    // The row, or nullptr outside the list.
    MemoryRow* At(int row);
    const MemoryRow* At(int row) const;
};
