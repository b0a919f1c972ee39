// The report a cell's pop-up list sends (SendMessage) to its list window.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

// wParam CELL_POPUP_CHOSEN with the chosen index in lParam, or CELL_POPUP_CANCELLED with 0.
constexpr UINT WM_CELL_POPUP_CLOSED = WM_USER + 0x1000;
constexpr WPARAM CELL_POPUP_CHOSEN = 0xA000;
constexpr WPARAM CELL_POPUP_CANCELLED = 0xC000;

static_assert(WM_CELL_POPUP_CLOSED == 0x1400, "the list and its pop-ups agree on this number");

// Posted by a drop button's watch thread, which never touches the window
// itself: the list invalidates, without erasing, the rectangle packed as
// MAKEWPARAM(left, top) and MAKELPARAM(right, bottom).
constexpr UINT WM_CELL_INVALIDATE_RECT = WM_USER + 0x1001;
