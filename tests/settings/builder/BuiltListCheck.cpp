/*
 * Each built row is compared with the recipe row at the same index in the layout, and only the
 * first fault found is reported as text. BuiltListProblem checks the row count first and then
 * hands each row to RowProblem with the recipe's descriptor. RowProblem checks the name, then the
 * cell kind, then either the check state or the combo items and selection, and stops at the first
 * mismatch. The working record supplies every value, read through ReadSetting, and the language
 * picks the names and item texts.
 */
#include "tests/settings/builder/BuiltListCheck.h"

namespace {

std::string RowProblem(const RecordedRow& row, const SettingDescriptor& setting, const DeviceProfile& working,
                       int language)
{
    // The name is compared before the cell kind, so a row with the wrong name and the wrong cell
    // is reported only as "wrong name".
    if (row.name != SettingName(setting, language).GetString())
        return "wrong name";
    const int value = ReadSetting(setting, working);
    // Every descriptor that is not a combo is expected as a check box; LayoutTablesTest keeps
    // Number cells out of layout rows.
    if (setting.Cell != CellKind::Combo) {
        if (row.cell != RecordedRow::Cell::CheckBox)
            return "not a check box";
        // A nonzero value must show "0" and a zero value "1": value 1 expects L"0", value 0
        // expects L"1".
        return row.checkState == (value != 0 ? L"0" : L"1") ? "" : "check state not the value's";
    }
    if (row.cell != RecordedRow::Cell::Combo)
        return "not a combo";
    const int count = ComboItemCount(setting.Items);
    if (static_cast<int>(row.items.size()) != count)
        return "item count " + std::to_string(row.items.size()) + ", not " + std::to_string(count);
    for (int k = 0; k < count; ++k) {
        if (row.items[k] != ComboItemText(setting.Items, k, language).GetString())
            return "item " + std::to_string(k) + " wrong";
    }
    // The bounds are checked before the match with the value, so a selection of 11 among 11 items
    // reads "outside the items" rather than "the value names". A selection of -1, meaning none,
    // passes this check.
    if (row.selection < -1 || row.selection >= count)
        return "selection " + std::to_string(row.selection) + " outside the items";
    // A value that names no item expects no selection: with 11 items, value 10 expects 10, but
    // value 11 or -1 expects -1.
    const int expected = value >= 0 && value < count ? value : -1;
    if (row.selection != expected)
        return "selection " + std::to_string(row.selection) + ", the value names " + std::to_string(expected);
    return "";
}

} // namespace

std::string BuiltListProblem(const RecordingListSink& list, const Layout* layout, const DeviceProfile& working,
                             int language)
{
    // A null layout means zero rows are expected. When the counts agree the loop then runs zero
    // times, so the layout is never dereferenced.
    const int rows = layout != nullptr ? layout->RowCount : 0;
    if (list.RowCount() != rows)
        return std::to_string(list.RowCount()) + " rows, the layout has " + std::to_string(rows);
    for (int r = 0; r < rows; ++r) {
        // The row index is only reached after the counts match, so list.rows[r] is in range. Each
        // layout row's Setting must be non-null.
        const std::string problem = RowProblem(list.rows[r], *layout->Rows[r].Setting, working, language);
        if (!problem.empty())
            return "row " + std::to_string(r) + ": " + problem;
    }
    return "";
}
