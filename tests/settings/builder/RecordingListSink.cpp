/*
 * Records what the builder does to a SettingsListSink: rows holds one RecordedRow per list row,
 * and calls gets one text entry per recorded call. Each call on a row first goes through At, which
 * throws std::out_of_range for a row outside the list, then changes that row and adds its entry.
 * The check box and combo setters change the row's cell in place, so a field from an earlier value
 * cell stays unless that setter clears it.
 */
#include "tests/settings/builder/RecordingListSink.h"

#include <stdexcept>

std::wstring RecordedRow::ValueText() const
{
    switch (cell) {
    case Cell::CheckBox: return checkState;
    case Cell::Combo: return selection >= 0 ? items[selection] : L"";
    case Cell::None: break;
    }
    return L"";
}

// The message names the call and the list size, for example "help on row 5 of 3".
RecordedRow& RecordingListSink::At(int row, const char* call)
{
    if (row < 0 || row >= RowCount())
        throw std::out_of_range(std::string(call) + " on row " + std::to_string(row) + " of "
                                + std::to_string(RowCount()));
    return rows[row];
}

void RecordingListSink::DeleteAllRows()
{
    rows.clear();
    ++clears;
    calls.push_back("clear");
}

void RecordingListSink::InsertRow(int row)
{
    // The row may equal RowCount() to append: with two rows, 0, 1 and 2 are accepted and 3 throws.
    if (row < 0 || row > RowCount())
        throw std::out_of_range("insert at " + std::to_string(row));
    rows.insert(rows.begin() + row, RecordedRow{});
    calls.push_back("insert " + std::to_string(row));
}

void RecordingListSink::SetHelpButton(int row, int bitmapId)
{
    RecordedRow& r = At(row, "help");
    r.helpButton = true;
    r.helpBitmap = bitmapId;
    calls.push_back("help " + std::to_string(row));
}

void RecordingListSink::SetName(int row, const CString& name)
{
    At(row, "name").name = name.GetString();
    calls.push_back("name " + std::to_string(row));
}

void RecordingListSink::SetCheckBox(int row, const wchar_t* state)
{
    RecordedRow& r = At(row, "check");
    // Only the kind and the state change; items, selection, the disabled flag and the labels stay
    // as an earlier cell left them.
    r.cell = RecordedRow::Cell::CheckBox;
    r.checkState = state;
    calls.push_back("check " + std::to_string(row));
}

void RecordingListSink::SetCombo(int row, const CString& items)
{
    RecordedRow& r = At(row, "combo");
    r.cell = RecordedRow::Cell::Combo;
    r.items.clear();
    r.selection = -1;
    std::wstring text = items.GetString();
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(L'\n', start);
        r.items.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    calls.push_back("combo " + std::to_string(row));
}

void RecordingListSink::SelectComboItem(int row, int index)
{
    RecordedRow& r = At(row, "select");
    // An index outside the items, or a row without a combo, keeps the earlier selection, but the
    // call is still recorded.
    if (r.cell == RecordedRow::Cell::Combo && index >= 0 && index < static_cast<int>(r.items.size()))
        r.selection = index;
    calls.push_back("select " + std::to_string(row) + " " + std::to_string(index));
}

void RecordingListSink::DisableValueCell(int row, int flag)
{
    RecordedRow& r = At(row, "disable");
    // A row without a value cell neither counts the call nor records it.
    if (r.cell == RecordedRow::Cell::None)
        return;
    ++r.disableCalls;
    r.disabled = flag != 0;
    calls.push_back("disable " + std::to_string(row) + " " + (flag != 0 ? "1" : "0"));
}

void RecordingListSink::LabelCheckBox(int row, const CString& first, const CString& second)
{
    RecordedRow& r = At(row, "labels");
    if (r.cell != RecordedRow::Cell::CheckBox)
        return;
    r.firstLabel = first.GetString();
    r.secondLabel = second.GetString();
    calls.push_back("labels " + std::to_string(row));
}

int RecordingListSink::CellCount() const
{
    int count = 0;
    for (const RecordedRow& r : rows)
        count += (r.helpButton ? 1 : 0) + (r.cell != RecordedRow::Cell::None ? 1 : 0);
    return count;
}
