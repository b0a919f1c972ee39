/*
 * Holds the pop-up list's position and highlight arithmetic with no window calls, the Windows key
 * and scroll codes written as plain numbers. Request functions give a wanted position; the scroll
 * bar keeps it within range, and the matching After function then moves the highlight so that it
 * stays on the same item.
 */
#include "settings/list/PopupListNavigator.h"

namespace {

// Virtual keys and scroll codes, as Windows numbers them (this unit is portable).
constexpr unsigned kPrior = 0x21, kNext = 0x22, kEnd = 0x23, kHome = 0x24, kUp = 0x26, kDown = 0x28;
constexpr unsigned kLineUp = 0, kLineDown = 1, kPageUp = 2, kPageDown = 3, kThumbTrack = 5;

} // namespace

int PopupRowCount(int itemCount, int visibleRows)
{
    return itemCount < visibleRows ? itemCount : visibleRows;
}

int ClampPopupScrollPos(int position, int itemCount, int visibleRows)
{
    // Example: 10 items and 4 visible rows give a last start of 6, so 8 becomes 6; with fewer
    // items than rows last is negative and the result is 0.
    int last = itemCount - visibleRows;
    if (position > last)
        position = last;
    return position < 0 ? 0 : position;
}

PopupListState PopupStateForSelection(int selection, int visibleRows)
{
    PopupListState state;
    state.highlighted = selection;
    // Example: selection 7 with 4 visible rows gives highlighted row 3 and position 4, so item 7
    // sits in the bottom row.
    if (selection >= visibleRows) {
        state.highlighted = visibleRows - 1;
        state.position = selection - visibleRows + 1;
    }
    return state;
}

PopupListState PopupStateAfterKey(PopupListState state, unsigned key, int itemCount, int visibleRows)
{
    int& h = state.highlighted;
    int& pos = state.position;
    switch (key) {
    case kPrior:
        // Page up first moves the highlight to the top row; only when it is already there does the
        // list scroll a page.
        if (h != 0)
            h = 0;
        else
            pos -= visibleRows;
        break;
    case kNext:
        if (h < visibleRows - 1)
            h = visibleRows - 1;
        else
            pos += visibleRows;
        break;
    // End and Home move only the position; the highlighted row keeps its offset from the top, so
    // it lands on another item.
    case kEnd: pos = itemCount - visibleRows; break;
    case kHome: pos = 0; break;
    case kUp:
        if (h != 0)
            h -= 1;
        else
            pos -= 1;
        break;
    case kDown:
        if (h < visibleRows - 1)
            h += 1;
        else
            pos += 1;
        break;
    default: break;
    }
    return state;
}

int PopupScrollRequest(int position, unsigned code, int thumbPos, int visibleRows)
{
    switch (code) {
    case kLineUp: return position - 1;
    case kLineDown: return position + 1;
    case kPageUp: return position - visibleRows;
    case kPageDown: return position + visibleRows;
    case kThumbTrack: return thumbPos;
    default: return position;
    }
}

PopupListState PopupStateAfterScroll(PopupListState state, int oldPos, int newPos)
{
    // Example: scrolling from 5 to 7 moves the highlight from row 3 to row 1, still item 8.
    state.highlighted += oldPos - newPos;
    state.position = newPos;
    return state;
}

int PopupWheelRequest(int position, int delta)
{
    if (delta > 0)
        return position - 1;
    if (delta < 0)
        return position + 1;
    return position;
}

PopupListState PopupStateAfterWheel(PopupListState state, int wantedPos, int keptPos, int delta)
{
    // Example: delta -120 wants position + 1, and highlight - 1 keeps the same item; when the
    // scroll bar kept another position the highlight stays on its row.
    if (keptPos == wantedPos)
        state.highlighted += delta / 120;
    state.position = keptPos;
    return state;
}
