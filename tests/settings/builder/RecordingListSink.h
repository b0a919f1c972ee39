#pragma once
// A settings list that records what the builder does to it: the rows with
// their cells as the real list would hold them, and every call in order.
#include "settings/builder/SettingsListSink.h"

#include <string>
#include <vector>

struct RecordedRow
{
    bool helpButton = false;
    int helpBitmap = 0;
    std::wstring name;
    enum class Cell { None, CheckBox, Combo } cell = Cell::None;
    std::wstring checkState; // "0" or "1"
    std::vector<std::wstring> items;
    int selection = -1; // combo: -1 without a selection
    int disableCalls = 0;
    bool disabled = false;
    std::wstring firstLabel;
    std::wstring secondLabel;

    // The text the value cell shows: the check state, the selected item, or "".
    std::wstring ValueText() const;
};

class RecordingListSink : public SettingsListSink
{
public:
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

    // Cells alive in the list (help buttons and value cells).
    int CellCount() const;

    std::vector<RecordedRow> rows;
    std::vector<std::string> calls; // "insert 0", "help 0", "name 0", "check 0", "combo 0", "select 0 3", ...
    int clears = 0;

private:
    RecordedRow& At(int row, const char* call);
};
