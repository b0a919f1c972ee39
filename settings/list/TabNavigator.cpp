/*
 * Decides Tab moves over an ascending key list: a Tab entering the list goes to its first or last
 * enabled cell and starts a Tab cycle, later Tabs step on from the current cell, and any Tab that
 * cannot move passes the key on and ends the cycle. The key-up latch tells a fresh press from an
 * auto-repeat.
 */
#include "settings/list/TabNavigator.h"

#include <algorithm>

CellKey TabNavigator::SkipDisabled(const std::vector<CellKey>& keys, std::size_t index, bool backward,
                                   const IsDisabled& isDisabled)
{
    // Stops at the end key even when it is disabled, which is why both callers test the returned
    // key again.
    while (isDisabled(keys[index])) {
        if (backward ? index == 0 : index + 1 == keys.size())
            break;
        index = backward ? index - 1 : index + 1;
    }
    return keys[index];
}

TabDecision TabNavigator::OnTab(bool backward, const std::vector<CellKey>& keys, bool hasCurrent, CellKey current,
                                const IsDisabled& isDisabled)
{
    if (!m_keyUpLatch) {
        // A held Tab repeats without key-ups: it goes on from the current cell.
        m_tabCycle = true;
    }
    m_keyUpLatch = false;
    // An empty list passes the key on and ends the cycle.
    if (keys.empty())
        return PassOn();
    if (!m_tabCycle)
        return EnterCells(backward, keys, isDisabled);
    if (hasCurrent)
        return MoveOn(backward, keys, current, isDisabled);
    return PassOn();
}

// The first Tab that reaches the list starts at its first (or, backward, last) cell.
TabDecision TabNavigator::EnterCells(bool backward, const std::vector<CellKey>& keys, const IsDisabled& isDisabled)
{
    CellKey target = SkipDisabled(keys, backward ? keys.size() - 1 : 0, backward, isDisabled);
    if (isDisabled(target))
        return PassOn(); // every cell that way is disabled: leave the list alone
    m_tabCycle = true;
    TabDecision decision;
    decision.consume = true;
    decision.target = target;
    return decision;
}

TabDecision TabNavigator::MoveOn(bool backward, const std::vector<CellKey>& keys, CellKey current,
                                 const IsDisabled& isDisabled)
{
    // keys is ascending, so a binary search finds the current cell; a current key missing from the
    // list passes the key on.
    auto found = std::lower_bound(keys.begin(), keys.end(), current);
    if (found == keys.end() || *found != current)
        return PassOn();
    std::size_t index = static_cast<std::size_t>(found - keys.begin());
    // At the last cell (or, backward, the first) the Tab leaves the list.
    if (backward ? index == 0 : index + 1 == keys.size())
        return PassOn();
    CellKey target = SkipDisabled(keys, backward ? index - 1 : index + 1, backward, isDisabled);
    if (isDisabled(target))
        return PassOn();
    TabDecision decision;
    decision.consume = true;
    decision.target = target;
    return decision;
}

TabDecision TabNavigator::PassOn()
{
    // With the cycle ended, the next fresh Tab that reaches the list enters it again at an end.
    m_tabCycle = false;
    return TabDecision();
}
