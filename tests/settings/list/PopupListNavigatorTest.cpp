// The pop-up list's scroll position and highlighted row under keys, the
// scroll bar and the wheel, with the scroll bar's clamping applied as the
// window does.
#include "settings/list/PopupListNavigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// These are the Windows virtual-key codes for Page Up, Page Down, End, Home, Up and Down, passed
// as the key to PopupStateAfterKey.
constexpr unsigned kPrior = 0x21, kNext = 0x22, kEnd = 0x23, kHome = 0x24, kUp = 0x26, kDown = 0x28;
constexpr unsigned kEnter = 0x0D, kEscape = 0x1B, kF4 = 0x73;

struct Case
{
    const char* name;
    int items;
    int selection;
    std::vector<unsigned> keys;
    int position;
    int highlighted;
    // In each case with a highlighted row, this equals position plus highlighted: for example 1 +
    // 5 = 6 after scrolling down one row. It is -1 when nothing is highlighted.
    int chosen; // what a press reports afterwards
};

TEST(PopupListNavigator, KeysMoveHighlightThenScroll)
{
    const std::vector<Case> cases = {
        {"down within the rows", 9, 0, {kDown, kDown}, 0, 2, 2},
        {"down on the bottom row scrolls", 9, 5, {kDown}, 1, 5, 6},
        {"down at the end changes nothing", 9, 8, {kDown, kDown}, 3, 5, 8},
        {"up on the top row scrolls", 9, 8, {kUp, kUp, kUp, kUp, kUp, kUp}, 2, 0, 2},
        {"up at the start stays", 9, 0, {kUp}, 0, 0, 0},
        {"end shows the last rows, highlight keeps its row", 9, 1, {kEnd}, 3, 1, 4},
        {"home", 9, 8, {kHome}, 0, 5, 5},
        {"page down: bottom row first, then a page", 20, 0, {kNext, kNext}, 6, 5, 11},
        {"page up: top row first, then a page", 20, 19, {kPrior, kPrior}, 8, 0, 8},
        {"three items: page down highlights an undrawn row", 3, 0, {kNext}, 0, 5, 5},
        {"enter, escape and F4 move nothing", 9, 7, {kEnter, kEscape, kF4}, 2, 5, 7},
        {"no selection opens on no row", 9, -1, {}, 0, -1, -1},
    };
    for (const Case& c : cases) {
        // The pop-up shows 6 rows, matching the cap PopupRowCount(8, 6) = 6.
        const int v = 6;
        PopupListState state = PopupStateForSelection(c.selection, v);
        for (unsigned key : c.keys) {
            state = PopupStateAfterKey(state, key, c.items, v);
            // Clamping after every key limits the position to items minus rows, so 9 items over 6
            // rows stop at 3, which is where End lands.
            state.position = ClampPopupScrollPos(state.position, c.items, v);
        }
        EXPECT_EQ(c.position, state.position) << c.name;
        EXPECT_EQ(c.highlighted, state.highlighted) << c.name;
        EXPECT_EQ(c.chosen, PopupChosenIndex(state)) << c.name;
    }
}

TEST(PopupListNavigator, RowsAndScrollRange)
{
    // The row count is the smaller of the item count and the visible rows.
    EXPECT_EQ(3, PopupRowCount(3, 6));
    EXPECT_EQ(6, PopupRowCount(8, 6));
    EXPECT_EQ(0, PopupRowCount(0, 6));
    // The scroll range runs from 0 to items minus rows, and collapses to 0 when there are fewer
    // items than rows, as with 3 items.
    EXPECT_EQ(2, ClampPopupScrollPos(9, 8, 6));
    EXPECT_EQ(0, ClampPopupScrollPos(-1, 8, 6));
    EXPECT_EQ(0, ClampPopupScrollPos(2, 3, 6));
}

TEST(PopupListNavigator, ScrollBarAndWheelKeepTheSameItemHighlighted)
{
    PopupListState state = PopupStateForSelection(3, 6);
    // SB_LINEDOWN from position 0 asks for 1. The highlight then drops from row 3 to row 2, so
    // item 3 stays chosen.
    int wanted = PopupScrollRequest(state.position, 1 /* SB_LINEDOWN */, 0, 6);
    int kept = ClampPopupScrollPos(wanted, 9, 6);
    state = PopupStateAfterScroll(state, state.position, kept);
    EXPECT_EQ(1, state.position);
    EXPECT_EQ(2, state.highlighted);
    EXPECT_EQ(3, PopupChosenIndex(state)) << "line down";

    wanted = PopupWheelRequest(state.position, 120);
    kept = ClampPopupScrollPos(wanted, 9, 6);
    // A delta of 120 is one notch up: the position goes from 1 to 0 and the highlight moves down a
    // row, so item 3 stays chosen.
    state = PopupStateAfterWheel(state, wanted, kept, 120);
    EXPECT_EQ(0, state.position);
    EXPECT_EQ(3, PopupChosenIndex(state)) << "wheel notch up";

    wanted = PopupWheelRequest(state.position, 120);
    kept = ClampPopupScrollPos(wanted, 9, 6);
    // At the top the wheel asks for -1 and the clamp keeps 0; because wanted and kept differ, the
    // highlight is left where it was.
    state = PopupStateAfterWheel(state, wanted, kept, 120);
    EXPECT_EQ(0, state.position);
    EXPECT_EQ(3, PopupChosenIndex(state)) << "wheel at the top: the scroll bar refused, nothing moves";

    // Thumb tracking takes the track position as given (7), page down adds the 6 visible rows to
    // 1, and end-scroll keeps the current position.
    EXPECT_EQ(7, PopupScrollRequest(1, 5 /* SB_THUMBTRACK */, 7, 6));
    EXPECT_EQ(7, PopupScrollRequest(1, 3 /* SB_PAGEDOWN */, 0, 6));
    EXPECT_EQ(1, PopupScrollRequest(1, 8 /* SB_ENDSCROLL */, 0, 6));
}

} // namespace
