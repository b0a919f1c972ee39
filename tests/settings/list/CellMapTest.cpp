// The cell map under a table of operations: keys stay unique and ordered,
// every removed or replaced cell is deleted exactly once, and cells removed
// while a handler runs survive until its scope ends.
#include "settings/list/CellMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Adds its id to the shared `live` set when built and removes it when destroyed, so after each
// step the set holds the ids of exactly the cells that still exist; the tests compare it against
// the map to catch cells that were leaked or destroyed too early.
struct TestCell
{
    explicit TestCell(int id, std::set<int>& live) : id(id), live(live) { live.insert(id); }
    ~TestCell() { live.erase(id); }
    int id;
    std::set<int>& live;
};

// Put and Remove read both the row and the column of a Step, InsertRow and DeleteRow read only the
// row, InsertColumn only the column, and Clear neither.
enum class Op { Put, Remove, InsertRow, InsertColumn, DeleteRow, Clear };

struct Step
{
    Op op;
    int row;
    int column;
};

struct Case
{
    // Streamed into every failure message, so a failing case shows which one it was.
    const char* name;
    std::vector<Step> steps;
    // The expected cells afterwards: (row, column) -> id of the cell put there.
    std::map<std::pair<int, int>, int> expected;
};

// Applies the steps; the n-th Put creates the cell with id n.
void Apply(CellMap<TestCell>& map, std::set<int>& live, const std::vector<Step>& steps)
{
    // Ids follow the order of the Puts: in "put three" the cell at (0, 0) has id 2 because it was
    // the third Put, although its key is the smallest.
    int nextId = 0;
    for (const Step& step : steps) {
        switch (step.op) {
        case Op::Put: map.Put(MakeCellKey(step.row, step.column), new TestCell(nextId++, live)); break;
        // Take removes the cell under the key from the map and Retire disposes of it; the "remove
        // where nothing is" case runs this on a key that holds no cell.
        case Op::Remove: map.Retire(map.Take(MakeCellKey(step.row, step.column))); break;
        case Op::InsertRow: map.InsertRow(step.row); break;
        case Op::InsertColumn: map.InsertColumn(step.column); break;
        case Op::DeleteRow: map.DeleteRow(step.row); break;
        case Op::Clear: map.Clear(); break;
        }
    }
}

TEST(CellMap, TableOfOperationsKeepsOneCellPerKeyAndDeletesTheRest)
{
    // Worked example, "delete row drops its cells and lifts the rest": DeleteRow(1) destroys ids 1
    // and 2 at (1, 0) and (1, 2), and moves id 3 from (2, 1) up to (1, 1). In the two limit cases,
    // the cell at kMaxCellRow or kMaxCellColumn is absent afterwards while the other cell moves by
    // one.
    const std::vector<Case> cases = {
        {"put three", {{Op::Put, 0, 2}, {Op::Put, 1, 0}, {Op::Put, 0, 0}}, {{{0, 0}, 2}, {{0, 2}, 0}, {{1, 0}, 1}}},
        {"replace deletes the first", {{Op::Put, 3, 1}, {Op::Put, 3, 1}}, {{{3, 1}, 1}}},
        {"remove one", {{Op::Put, 0, 0}, {Op::Put, 0, 1}, {Op::Remove, 0, 0}}, {{{0, 1}, 1}}},
        {"remove where nothing is", {{Op::Put, 0, 0}, {Op::Remove, 5, 5}}, {{{0, 0}, 0}}},
        {"insert row above moves later rows",
         {{Op::Put, 0, 0}, {Op::Put, 1, 0}, {Op::Put, 2, 2}, {Op::InsertRow, 1, 0}},
         {{{0, 0}, 0}, {{2, 0}, 1}, {{3, 2}, 2}}},
        {"insert row below every cell", {{Op::Put, 0, 0}, {Op::InsertRow, 1, 0}}, {{{0, 0}, 0}}},
        {"insert row then fill the gap",
         {{Op::Put, 0, 0}, {Op::Put, 1, 0}, {Op::InsertRow, 1, 0}, {Op::Put, 1, 0}},
         {{{0, 0}, 0}, {{1, 0}, 2}, {{2, 0}, 1}}},
        {"insert column keeps the row",
         {{Op::Put, 0, 0}, {Op::Put, 0, 1}, {Op::Put, 1, 1}, {Op::InsertColumn, 0, 1}},
         {{{0, 0}, 0}, {{0, 2}, 1}, {{1, 2}, 2}}},
        {"insert column 0", {{Op::Put, 4, 0}, {Op::InsertColumn, 0, 0}}, {{{4, 1}, 0}}},
        {"delete row drops its cells and lifts the rest",
         {{Op::Put, 0, 0}, {Op::Put, 1, 0}, {Op::Put, 1, 2}, {Op::Put, 2, 1}, {Op::DeleteRow, 1, 0}},
         {{{0, 0}, 0}, {{1, 1}, 3}}},
        {"delete the last row", {{Op::Put, 0, 0}, {Op::Put, 1, 0}, {Op::DeleteRow, 1, 0}}, {{{0, 0}, 0}}},
        {"row at the key's limit cannot move down",
         {{Op::Put, kMaxCellRow, 0}, {Op::Put, 0, 0}, {Op::InsertRow, 0, 0}},
         {{{1, 0}, 1}}},
        {"column at the key's limit cannot move right",
         {{Op::Put, 2, kMaxCellColumn}, {Op::Put, 2, 0}, {Op::InsertColumn, 0, 1}},
         {{{2, 0}, 1}}},
        {"clear", {{Op::Put, 0, 0}, {Op::Put, 7, 3}, {Op::Clear, 0, 0}}, {}},
    };
    // Each case gets a fresh `live` set, and its map lives in an inner scope, so that destroying
    // the map at the closing brace can be checked on its own just after.
    for (const Case& c : cases) {
        std::set<int> live;
        {
            CellMap<TestCell> map;
            Apply(map, live, c.steps);
            std::map<std::pair<int, int>, int> actual;
            // The same key list feeds both the contents check and the order check.
            std::vector<CellKey> keys = map.Keys();
            for (CellKey key : keys)
                actual[{CellKeyRow(key), CellKeyColumn(key)}] = map.Find(key)->id;
            EXPECT_EQ(c.expected, actual) << c.name;
            EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end())) << c.name;
            // Every cell ever put stays in `live` until it is destroyed, so equal counts mean each
            // replaced, removed, dropped or cleared cell was destroyed by the time its step ended.
            EXPECT_EQ(map.Size(), live.size()) << c.name << ": every cell not in the map is deleted";
            // Outside a DispatchScope, nothing is left parked.
            EXPECT_EQ(0u, map.ParkedCount()) << c.name;
        }
        EXPECT_TRUE(live.empty()) << c.name << ": the map deletes its cells";
    }
}

TEST(CellMap, KeysOrderRowByRowThenColumnByColumn)
{
    // The key keeps the row in the upper 16 bits and the column in the lower 16, as 0x00050002 for
    // (5, 2) shows. Comparing keys as plain integers therefore orders them row first, so even
    // column 0xFFFF of row 0 comes before column 0 of row 1.
    EXPECT_LT(MakeCellKey(0, 0xFFFF), MakeCellKey(1, 0));
    EXPECT_LT(MakeCellKey(1, 2), MakeCellKey(1, 3));
    EXPECT_EQ(0x00050002u, MakeCellKey(5, 2));
    EXPECT_EQ(5, CellKeyRow(MakeCellKey(5, 2)));
    EXPECT_EQ(2, CellKeyColumn(MakeCellKey(5, 2)));
}

TEST(CellMap, CellsRemovedDuringADispatchLiveUntilItEnds)
{
    std::set<int> live;
    CellMap<TestCell> map;
    map.Put(MakeCellKey(0, 2), new TestCell(1, live));
    map.Put(MakeCellKey(1, 2), new TestCell(2, live));
    // Held the way a click handler holds the cell it was called for.
    TestCell* clicked = map.Find(MakeCellKey(0, 2));
    {
        // The scopes are nested: the inner one ending does not free what was removed inside it,
        // and only the end of the outer scope does.
        CellMap<TestCell>::DispatchScope outer(map);
        {
            CellMap<TestCell>::DispatchScope inner(map);
            // A click handler rebuilds the list.
            map.Clear();
            map.Put(MakeCellKey(0, 2), new TestCell(3, live));
        }
        // Clear parked both original cells, ids 1 and 2; the new cell 3 is in the map and is not
        // parked.
        EXPECT_EQ(2u, map.ParkedCount());
        EXPECT_FALSE(map.IsLive(clicked));
        EXPECT_EQ(1, clicked->id) << "still readable until the outer handler returns";
        EXPECT_EQ((std::set<int>{1, 2, 3}), live);
    }
    // The outer scope's end destroys the two parked cells, leaving only id 3 alive.
    EXPECT_EQ(0u, map.ParkedCount());
    EXPECT_EQ((std::set<int>{3}), live);
    EXPECT_TRUE(map.IsLive(map.Find(MakeCellKey(0, 2))));
}

TEST(CellMap, ForEachToleratesRemovalOfLaterCells)
{
    std::set<int> live;
    CellMap<TestCell> map;
    for (int row = 0; row < 4; ++row)
        map.Put(MakeCellKey(row, 0), new TestCell(row, live));
    std::vector<int> seen;
    // With the scope open, the row-2 cell that the callback retires is parked rather than
    // destroyed while ForEach is still walking the map.
    CellMap<TestCell>::DispatchScope scope(map);
    map.ForEach([&](CellKey key, TestCell* cell) {
        seen.push_back(cell->id);
        if (CellKeyRow(key) == 1)
            map.Retire(map.Take(MakeCellKey(2, 0)));
    });
    // Row 2's cell leaves the map while row 1 is being visited, so the walk skips it and goes on
    // to row 3.
    EXPECT_EQ((std::vector<int>{0, 1, 3}), seen);
}

} // namespace
