// What the keys, the scroll bar and the mouse wheel do to a combo's pop-up
// list: its scroll position (the item in the top row) and its highlighted row
// (counted from the top row; it may lie outside the visible rows, and then no
// row is highlighted). Positions are wanted positions; the scroll bar keeps
// them within its range, as ClampPopupScrollPos computes.
#pragma once

struct PopupListState
{
    int position = 0;
    int highlighted = 0;
};

// Rows the pop-up shows for n items and at most visibleRows rows.
int PopupRowCount(int itemCount, int visibleRows);

// The position a scroll bar with range 0 .. n - 1 and page v keeps.
int ClampPopupScrollPos(int position, int itemCount, int visibleRows);

// The state each opening starts from: the selection in view, as low as it fits.
PopupListState PopupStateForSelection(int selection, int visibleRows);

// A key-down: page up and down, home, end and the arrows; other keys change nothing.
PopupListState PopupStateAfterKey(PopupListState state, unsigned key, int itemCount, int visibleRows);

// The wanted position of a scroll-bar request (SB_* code; thumbPos for SB_THUMBTRACK).
int PopupScrollRequest(int position, unsigned code, int thumbPos, int visibleRows);

// After the scroll bar moved from oldPos to newPos, the same item stays highlighted.
PopupListState PopupStateAfterScroll(PopupListState state, int oldPos, int newPos);

// The wanted position of one wheel message: one row per message, whatever the delta.
int PopupWheelRequest(int position, int delta);

// After a wheel message the scroll bar kept keptPos: when it is the wanted one the
// highlight follows the item by delta / 120 rows.
PopupListState PopupStateAfterWheel(PopupListState state, int wantedPos, int keptPos, int delta);

// The item a press chooses: the highlighted row's index (may lie outside the items).
inline int PopupChosenIndex(PopupListState state)
{
    return state.position + state.highlighted;
}
