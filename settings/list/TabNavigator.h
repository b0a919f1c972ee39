// Tab and Shift+Tab among the cells of the settings list: which cell a Tab
// key-down makes current, or that the key goes on to the dialog so that the
// focus leaves the list. Keys are visited in ascending order (row by row,
// column by column); disabled cells are skipped.
#pragma once

#include "settings/list/CellKey.h"

#include <functional>
#include <vector>

struct TabDecision
{
    // True: the key is used up by the list; false: the dialog moves the focus on.
    bool consume = false;
    // With consume: the cell to make current (the old current cell is deactivated).
    CellKey target = 0;
};

class TabNavigator
{
public:
    using IsDisabled = std::function<bool(CellKey)>;

    // Any key released while the list has the focus.
    void OnKeyUp() { m_keyUpLatch = true; }

    // A Tab key-down. keys: the ascending keys of the list; hasCurrent and
    // current: the current cell, whose key is one of keys.
    TabDecision OnTab(bool backward, const std::vector<CellKey>& keys, bool hasCurrent, CellKey current,
                      const IsDisabled& isDisabled);

    bool InTabCycle() const { return m_tabCycle; }

    // From key, forward (or backward) while the cell is disabled, stopping at the last (first) key.
    static CellKey SkipDisabled(const std::vector<CellKey>& keys, std::size_t index, bool backward,
                                const IsDisabled& isDisabled);

private:
    TabDecision EnterCells(bool backward, const std::vector<CellKey>& keys, const IsDisabled& isDisabled);
    TabDecision MoveOn(bool backward, const std::vector<CellKey>& keys, CellKey current, const IsDisabled& isDisabled);
    TabDecision PassOn();

    bool m_tabCycle = false;
    bool m_keyUpLatch = false;
};
