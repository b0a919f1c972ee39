// Tab and Shift+Tab among the cells: which cell each key-down makes current,
// and when the key goes on to the dialog instead.
#include "settings/list/TabNavigator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One press: Tab or Shift+Tab, with or without a key-up before it.
struct Press
{
    bool backward;
    // False for an auto-repeat of a held key: no OnKeyUp reaches the navigator before that press.
    bool keyUpBefore;
};

// Outcome of a press: the (row, column) made current, or "out" when the key went to the dialog.
std::string Show(const TabDecision& decision)
{
    // Formats the target as "row,column", the same form as the expected strings.
    if (!decision.consume)
        return "out";
    return std::to_string(CellKeyRow(decision.target)) + "," + std::to_string(CellKeyColumn(decision.target));
}

// The keys are the tab order, disabled holds the cells to skip, and expected lists one outcome for
// each press.
struct Case
{
    const char* name;
    std::vector<CellKey> keys;
    std::set<CellKey> disabled;
    std::vector<Press> presses;
    std::vector<std::string> expected;
};

constexpr Press kTab = {false, true};
constexpr Press kShiftTab = {true, true};
// A Tab with no key-up before it, as auto-repeat delivers.
constexpr Press kHeldTab = {false, false};

// Two rows with cells in columns 0 and 2, listed in tab order.
const std::vector<CellKey> kGrid = {MakeCellKey(0, 0), MakeCellKey(0, 2), MakeCellKey(1, 0), MakeCellKey(1, 2)};

TEST(TabNavigator, VisitsCellsInKeyOrderSkippingDisabledOnes)
{
    // A press past either end goes out, and the next press, with no current cell, enters again
    // from the end in its own direction. A held Tab moves on from a current cell, but with none it
    // goes out. With every cell disabled, or with no cells, every press goes out.
    const std::vector<Case> cases = {
        {"forward through all, out, and in again",
         kGrid,
         {},
         {kTab, kTab, kTab, kTab, kTab, kTab},
         {"0,0", "0,2", "1,0", "1,2", "out", "0,0"}},
        {"backward mirrors forward",
         kGrid,
         {},
         {kShiftTab, kShiftTab, kShiftTab, kShiftTab, kShiftTab, kShiftTab},
         {"1,2", "1,0", "0,2", "0,0", "out", "1,2"}},
        {"disabled cells are skipped",
         kGrid,
         {MakeCellKey(0, 2), MakeCellKey(1, 0)},
         {kTab, kTab, kTab},
         {"0,0", "1,2", "out"}},
        {"disabled first cell skipped when entering",
         kGrid,
         {MakeCellKey(0, 0)},
         {kTab, kShiftTab, kShiftTab},
         {"0,2", "out", "1,2"}},
        {"disabled last cell skipped when entering backward", kGrid, {MakeCellKey(1, 2)}, {kShiftTab}, {"1,0"}},
        {"only disabled cells beyond the current one",
         kGrid,
         {MakeCellKey(1, 0), MakeCellKey(1, 2)},
         {kTab, kTab, kTab, kTab},
         {"0,0", "0,2", "out", "0,0"}},
        {"every cell disabled leaves the list alone",
         kGrid,
         {kGrid.begin(), kGrid.end()},
         {kTab, kShiftTab},
         {"out", "out"}},
        {"no cells at all", {}, {}, {kTab, kShiftTab}, {"out", "out"}},
        {"direction changes in the middle",
         kGrid,
         {},
         {kTab, kTab, kShiftTab, kShiftTab},
         {"0,0", "0,2", "0,0", "out"}},
        {"a held Tab keeps moving", kGrid, {}, {kTab, kHeldTab, kHeldTab, kHeldTab}, {"0,0", "0,2", "1,0", "1,2"}},
        {"a held Tab leaves after the last cell",
         kGrid,
         {},
         {kTab, kHeldTab, kHeldTab, kHeldTab, kHeldTab},
         {"0,0", "0,2", "1,0", "1,2", "out"}},
        {"a Tab before any key-up without a current cell goes out", kGrid, {}, {kHeldTab, kTab}, {"out", "0,0"}},
    };
    // A fresh navigator for each case, and the loop plays the list's part by tracking the current
    // cell from each decision.
    for (const Case& c : cases) {
        TabNavigator navigator;
        bool hasCurrent = false;
        CellKey current = 0;
        auto isDisabled = [&](CellKey key) { return c.disabled.count(key) != 0; };
        std::vector<std::string> actual;
        for (const Press& press : c.presses) {
            if (press.keyUpBefore)
                navigator.OnKeyUp();
            TabDecision decision = navigator.OnTab(press.backward, c.keys, hasCurrent, current, isDisabled);
            actual.push_back(Show(decision));
            // An unconsumed press clears the current cell, so the next press enters from an end,
            // as the "out" then "0,0" sequences show.
            if (decision.consume) {
                hasCurrent = true;
                current = decision.target;
            } else {
                // The dialog moved the focus away: the list's edit ended.
                hasCurrent = false;
            }
        }
        EXPECT_EQ(c.expected, actual) << c.name;
    }
}

// With every key disabled, the forward skip from the first position and the backward skip from the
// last stop at an end instead of running past it. With only key 2 disabled, a skip from the middle
// lands on the neighbour in its own direction.
TEST(TabNavigator, SkipStopsAtTheEndsOfTheOrder)
{
    const std::vector<CellKey> keys = {1, 2, 3};
    auto allDisabled = [](CellKey) { return true; };
    EXPECT_EQ(3u, TabNavigator::SkipDisabled(keys, 0, false, allDisabled));
    EXPECT_EQ(1u, TabNavigator::SkipDisabled(keys, 2, true, allDisabled));
    auto twoDisabled = [](CellKey key) { return key == 2; };
    EXPECT_EQ(3u, TabNavigator::SkipDisabled(keys, 1, false, twoDisabled));
    EXPECT_EQ(1u, TabNavigator::SkipDisabled(keys, 1, true, twoDisabled));
}

} // namespace
