/*
 * Answers the list handling's queries from the recorded rows. For a row that At does not find,
 * each query reports no check box, unchecked, enabled and selection -1. A check box's state is its
 * text, "1" or "0".
 */
#include "tests/settings/interaction/MemoryListCells.h"

bool MemoryListCells::IsCheckBox(int row) const
{
    const RecordedRow* r = At(row);
    return r != nullptr && r->cell == RecordedRow::Cell::CheckBox;
}

bool MemoryListCells::GetCheck(int row) const
{
    return IsCheckBox(row) && At(row)->checkState == L"1";
}

void MemoryListCells::SetCheck(int row, bool second)
{
    if (IsCheckBox(row))
        At(row)->checkState = second ? L"1" : L"0";
}

bool MemoryListCells::IsValueCellDisabled(int row) const
{
    const RecordedRow* r = At(row);
    return r != nullptr && r->disabled;
}

int MemoryListCells::ComboSelection(int row) const
{
    const RecordedRow* r = At(row);
    return r != nullptr && r->cell == RecordedRow::Cell::Combo ? r->selection : -1;
}
