#include "MemoryListCells.h"

MemoryRow* MemoryListCells::At(int row)
{
    return row >= 0 && row < RowCount() ? &rows[row] : nullptr;
}

const MemoryRow* MemoryListCells::At(int row) const
{
    return row >= 0 && row < RowCount() ? &rows[row] : nullptr;
}

void MemoryListCells::DeleteAllRows()
{
    ++deleteAllCalls;
    rows.clear();
}

void MemoryListCells::InsertRow(int row)
{
    if (row >= 0 && row <= RowCount())
        rows.insert(rows.begin() + row, MemoryRow{});
}

void MemoryListCells::SetHelpButton(int row, int)
{
    if (MemoryRow* r = At(row))
        r->helpButton = true;
}

void MemoryListCells::SetName(int row, const CString& name)
{
    if (MemoryRow* r = At(row))
        r->name = name.GetString();
}

void MemoryListCells::SetCheckBox(int row, const wchar_t* state)
{
    if (MemoryRow* r = At(row)) {
        const int generation = r->cellGeneration + 1;
        const bool help = r->helpButton;
        const std::wstring name = r->name;
        *r = MemoryRow{};
        r->helpButton = help;
        r->name = name;
        r->cell = MemoryRow::Cell::CheckBox;
        r->checkState = state;
        r->cellGeneration = generation;
    }
}

void MemoryListCells::SetCombo(int row, const CString& items)
{
    MemoryRow* r = At(row);
    if (r == nullptr)
        return;
    r->cell = MemoryRow::Cell::Combo;
    r->items.clear();
    r->selection = -1;
    r->disabled = false;
    ++r->cellGeneration;
    std::wstring all = items.GetString();
    size_t start = 0;
    for (;;) {
        const size_t end = all.find(L'\n', start);
        r->items.push_back(all.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
}

void MemoryListCells::SelectComboItem(int row, int index)
{
    MemoryRow* r = At(row);
    if (r == nullptr || r->cell != MemoryRow::Cell::Combo)
        return;
    r->selection = index >= 0 && index < static_cast<int>(r->items.size()) ? index : -1;
}

void MemoryListCells::DisableValueCell(int row, int flag)
{
    MemoryRow* r = At(row);
    if (r != nullptr && r->cell != MemoryRow::Cell::None)
        r->disabled = flag != 0;
}

void MemoryListCells::LabelCheckBox(int, const CString&, const CString&) {}

bool MemoryListCells::IsCheckBox(int row) const
{
    const MemoryRow* r = At(row);
    return r != nullptr && r->cell == MemoryRow::Cell::CheckBox;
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
    const MemoryRow* r = At(row);
    return r != nullptr && r->disabled;
}

int MemoryListCells::ComboSelection(int row) const
{
    const MemoryRow* r = At(row);
    return r != nullptr && r->cell == MemoryRow::Cell::Combo ? r->selection : -1;
}
