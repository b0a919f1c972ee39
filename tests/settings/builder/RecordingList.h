#pragma once
// A settings list in memory that records what is done to it: the rows with
// their cells as the real list holds them, and every call in order. Setting a
// value cell replaces it with a fresh, enabled one, as the real list does. A
// call on a row outside the list throws: the real list would drop it without
// a word. `Sink` is the list interface the code under test writes to: the
// builder's SettingsListSink, or the interaction's SettingsListCells (whose
// reading side MemoryListCells adds).
#include "settings/builder/SettingsListSink.h"

#include <stdexcept>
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
    int cellGeneration = 0; // how many value cells this row has had

    // The text the value cell shows: the check state, the selected item, or "".
    std::wstring ValueText() const;
};

// A combo cell's items, given joined by line feeds.
std::vector<std::wstring> SplitComboItems(const std::wstring& items);

template <class Sink>
class RecordingList : public Sink
{
public:
    int RowCount() const override { return static_cast<int>(rows.size()); }

    void DeleteAllRows() override
    {
        rows.clear();
        ++clears;
        calls.push_back("clear");
    }

    void InsertRow(int row) override
    {
        if (row < 0 || row > RowCount())
            throw std::out_of_range("insert at " + std::to_string(row));
        rows.insert(rows.begin() + row, RecordedRow{});
        calls.push_back("insert " + std::to_string(row));
    }

    void SetHelpButton(int row, int bitmapId) override
    {
        RecordedRow& r = Row(row, "help");
        r.helpButton = true;
        r.helpBitmap = bitmapId;
        calls.push_back("help " + std::to_string(row));
    }

    void SetName(int row, const CString& name) override
    {
        Row(row, "name").name = name.GetString();
        calls.push_back("name " + std::to_string(row));
    }

    void SetCheckBox(int row, const wchar_t* state) override
    {
        NewValueCell(row, "check", RecordedRow::Cell::CheckBox).checkState = state;
    }

    void SetCombo(int row, const CString& items) override
    {
        NewValueCell(row, "combo", RecordedRow::Cell::Combo).items = SplitComboItems(items.GetString());
    }

    void SelectComboItem(int row, int index) override
    {
        RecordedRow& r = Row(row, "select");
        if (r.cell == RecordedRow::Cell::Combo)
            r.selection = index >= 0 && index < static_cast<int>(r.items.size()) ? index : -1;
        calls.push_back("select " + std::to_string(row) + " " + std::to_string(index));
    }

    void DisableValueCell(int row, int flag) override
    {
        RecordedRow& r = Row(row, "disable");
        if (r.cell == RecordedRow::Cell::None)
            return;
        ++r.disableCalls;
        r.disabled = flag != 0;
        calls.push_back("disable " + std::to_string(row) + " " + (flag != 0 ? "1" : "0"));
    }

    void LabelCheckBox(int row, const CString& first, const CString& second) override
    {
        RecordedRow& r = Row(row, "labels");
        if (r.cell != RecordedRow::Cell::CheckBox)
            return;
        r.firstLabel = first.GetString();
        r.secondLabel = second.GetString();
        calls.push_back("labels " + std::to_string(row));
    }

    // Cells alive in the list (help buttons and value cells).
    int CellCount() const
    {
        int count = 0;
        for (const RecordedRow& r : rows)
            count += (r.helpButton ? 1 : 0) + (r.cell != RecordedRow::Cell::None ? 1 : 0);
        return count;
    }

    // The row, or nullptr outside the list.
    RecordedRow* At(int row) { return row >= 0 && row < RowCount() ? &rows[row] : nullptr; }
    const RecordedRow* At(int row) const { return row >= 0 && row < RowCount() ? &rows[row] : nullptr; }

    std::vector<RecordedRow> rows;
    std::vector<std::string> calls; // "insert 0", "help 0", "name 0", "check 0", "combo 0", "select 0 3", ...
    int clears = 0;

private:
    RecordedRow& Row(int row, const char* call)
    {
        if (RecordedRow* r = At(row))
            return *r;
        throw std::out_of_range(std::string(call) + " on row " + std::to_string(row) + " of "
                                + std::to_string(RowCount()));
    }

    // The row's value cell replaced by a fresh one of this kind: enabled,
    // unlabelled, without items or a selection.
    RecordedRow& NewValueCell(int row, const char* call, RecordedRow::Cell cell)
    {
        RecordedRow& r = Row(row, call);
        r.cell = cell;
        r.checkState.clear();
        r.items.clear();
        r.selection = -1;
        r.disabled = false;
        r.firstLabel.clear();
        r.secondLabel.clear();
        ++r.cellGeneration;
        calls.push_back(std::string(call) + " " + std::to_string(row));
        return r;
    }
};

// The list the builder fills.
using RecordingListSink = RecordingList<SettingsListSink>;
