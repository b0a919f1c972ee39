// The key of a cell in the settings list: the row in the high half, the
// column in the low half, so that ascending keys run row by row, then column
// by column (the Tab order).
#pragma once

#include <cstdint>

using CellKey = std::uint32_t;

constexpr CellKey MakeCellKey(int row, int column)
{
    return (static_cast<CellKey>(row) << 16) | (static_cast<CellKey>(column) & 0xFFFFu);
}

constexpr int CellKeyRow(CellKey key)
{
    return static_cast<int>(key >> 16);
}
constexpr int CellKeyColumn(CellKey key)
{
    return static_cast<int>(key & 0xFFFFu);
}

// The largest row and column a key can hold.
constexpr int kMaxCellRow = 0xFFFF;
constexpr int kMaxCellColumn = 0xFFFF;
