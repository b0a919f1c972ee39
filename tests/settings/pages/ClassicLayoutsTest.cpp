// The classic layouts' table and row-slot arithmetic: slot tops for short,
// tall and half-row placements, small row counts acting as 8, every layout's
// rows agreeing with the rows the page shows, and each control in one row.
#include "settings/pages/ClassicLayouts.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct SlotCase
{
    const char* name;
    int top, bottom;
    float n;
    int m;
    float k;
    int h;
    int expected;
};

// The first two cases differ only in the last argument (16 against 40) and expect 193 and 187, so
// that argument alone moves the result.
const SlotCase kSlotCases[] = {
    {"short control centred, 6.5 rows as 8", 100, 330, 6.5f, 5, 3, 16, 193},
    {"taller than its row starts at the row top", 100, 330, 6.5f, 5, 3, 40, 187},
    {"row 0 sits on the margin", 100, 330, 8, 5, 0, 16, 110},
    {"half row, 9.5 rows, margin 2", 0, 300, 9.5f, 2, 5.5f, 16, 180},
    {"half row, 7.5 rows as 8, margin 5", 0, 300, 7.5f, 5, 5.5f, 16, 214},
};

TEST(ClassicLayouts, SlotTop)
{
    for (const SlotCase& c : kSlotCases)
        EXPECT_EQ(c.expected, ClassicRowSlotTop(c.top, c.bottom, c.n, c.m, c.k, c.h)) << c.name;
}

// Each listed third argument below 8 must give the same slot top as 8, for each listed fifth
// argument, including the half value 4.5.
TEST(ClassicLayouts, RowCountsBelowEightActAsEight)
{
    for (float n : {4.0f, 6.0f, 6.5f, 7.0f, 7.5f})
        for (float k : {0.0f, 1.0f, 4.5f, 7.0f})
            EXPECT_EQ(ClassicRowSlotTop(50, 400, 8, 5, k, 13), ClassicRowSlotTop(50, 400, n, 5, k, 13))
                << "n " << n << " k " << k;
}

// For every 16-bit code under each listed (major, minor) pair, only codes that
// ChooseGeneralPresentation makes Classic are checked. Buttons, More Settings and the restart note
// are taken out before comparing.
TEST(ClassicLayouts, LayoutsAgreeWithTheRowsThePageShows)
{
    const uint32_t notRows = RowButtons | RowMoreSettings | RowRestartNote;
    const int firmwares[][2] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {3, 9}, {4, 0}, {4, 1}, {4, 2}, {5, 0}};
    for (const auto& fw : firmwares)
        for (int code = 0; code <= 0xFFFF; ++code) {
            GeneralPageChoice choice = ChooseGeneralPresentation(code, fw[0], fw[1]);
            if (choice.presentation != GeneralPresentation::Classic)
                continue;
            const ClassicLayout& layout = GetClassicLayout(SelectClassicLayout(code, fw[0], fw[1]));
            uint32_t placed = 0;
            for (size_t i = 0; i < layout.placementCount; ++i)
                placed |= layout.placements[i].row;
            const uint32_t shown = choice.rows & ~notRows;
            // Holds only if every shown row is one of the layout's loaded rows.
            EXPECT_EQ(shown, shown & ClassicLayoutLoadedRows(layout))
                << std::hex << code << " " << fw[0] << "." << fw[1] << ": a shown row is not loaded";
            // Holds only if every placed row, apart from the three taken out, is also shown.
            EXPECT_EQ(placed & ~notRows, placed & shown)
                << std::hex << code << " " << fw[0] << "." << fw[1] << ": a placed row is hidden";
        }
}

// Ids 0, 29, 30 and -1 all give the kClassicLayoutNone layout with no loaded rows. Each id from 1
// below kClassicLayoutNone maps to itself and places the buttons row first.
TEST(ClassicLayouts, IdsOutsideTheTableGiveTheEmptyLayout)
{
    for (int id : {0, 29, 30, -1}) {
        const ClassicLayout& layout = GetClassicLayout(id);
        EXPECT_EQ(kClassicLayoutNone, layout.id) << id;
        EXPECT_EQ(0u, ClassicLayoutLoadedRows(layout)) << id;
    }
    for (int id = 1; id < kClassicLayoutNone; ++id) {
        EXPECT_EQ(id, GetClassicLayout(id).id) << id;
        EXPECT_EQ(RowButtons, GetClassicLayout(id).placements[0].row) << id;
    }
}

// Each of the 20 row bits must have a control list, and no control id may appear under two bits.
// The lists must hold 68 ids in total, and the ids 1044 and 1183 must be among them.
TEST(ClassicLayouts, EveryControlBelongsToOneRow)
{
    std::set<int> seen;
    size_t total = 0;
    for (int bit = 0; bit < 20; ++bit) {
        size_t count = 0;
        const int* ids = ClassicRowControls(static_cast<ClassicRow>(1u << bit), &count);
        ASSERT_NE(nullptr, ids) << "row bit " << bit;
        for (size_t i = 0; i < count; ++i)
            EXPECT_TRUE(seen.insert(ids[i]).second) << "control " << ids[i] << " in two rows";
        total += count;
    }
    EXPECT_EQ(68u, total);
    EXPECT_EQ(1u, seen.count(1044));
    EXPECT_EQ(1u, seen.count(1183));
}

} // namespace

namespace {

// A stored value and the item each combo must select for it; -1 means no item.
struct ComboCase
{
    int value, motion, blendora;
};

// Values outside a combo's items select no item rather than a wrong one.
const ComboCase kComboCases[] = {
    {-1, -1, -1}, {0, -1, -1}, {1, 0, 9}, {2, 1, 8}, {3, 2, 7}, {4, -1, 6}, {10, -1, 0}, {11, -1, -1},
};

// The table's pattern: motion item = value - 1 for 1 to 3, and Blendora item = 10 - value for 1 to
// 10, so 3 gives motion 2 and Blendora 7.
TEST(ClassicLayouts, ComboItemForStoredValue)
{
    for (const ComboCase& c : kComboCases) {
        EXPECT_EQ(c.motion, MotionSensorComboIndex(c.value)) << "motion " << c.value;
        EXPECT_EQ(c.blendora, BlendoraSensitivityComboIndex(c.value)) << "blendora " << c.value;
    }
}

} // namespace
