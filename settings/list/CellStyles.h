// Style bits of a cell: GetStyle returns the class's constant word OR the
// cell's instance word.
#pragma once

#include "platform/afx/AfxTypes.h"

constexpr DWORD CELL_STYLE_RECT_ACTIVE = 0x02; // drop-downs outline the cell while active
constexpr DWORD CELL_STYLE_EDGE_ACTIVE = 0x04; // drop-downs draw a sunken edge while active
constexpr DWORD CELL_STYLE_DISABLED = 0x08; // drawn disabled, skipped by Tab, deaf to clicks
constexpr DWORD CELL_STYLE_ALIGN_RIGHT = 0x10;
constexpr DWORD CELL_STYLE_ALIGN_CENTER = 0x20; // wins over CELL_STYLE_ALIGN_RIGHT
constexpr DWORD CELL_STYLE_RECT_INACTIVE = 0x40;
constexpr DWORD CELL_STYLE_EDGE_INACTIVE = 0x80;
