// Pop-up choices of the general settings list: each index mapping stores the
// value it should, a cancelled pop-up or a missing selection writes nothing,
// and the page is refreshed after every report.
#include "ProfileInts.h"
#include "ScriptedPage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One pop-up mapping. Choosing item `item` on row `row` must make `stored` read `expected`. The
// name gives the rule from index to value.
struct ChoiceCase
{
    const char* name;
    int code;
    int major;
    int minor;
    int row;
    int item;
    std::function<int(const DeviceProfile&)> stored;
    int expected;
};

// Worked mappings: 10-i stores 10 for item 0 and 1 for item 9. i+8 stores 10 for item 2. i+1
// stores 5 for item 4 and 3 for item 2.
const ChoiceCase kChoices[] = {
    {"i: audio source priority music", 0x5520, 2, 0, 4, 1, [](const DeviceProfile& p) { return p.Values[23]; }, 1},
    {"i: audio source priority intercom", 0x5520, 2, 0, 4, 0, [](const DeviceProfile& p) { return p.Values[23]; }, 0},
    {"i+1: VOX sensitivity", 0x5520, 1, 0, 3, 2, [](const DeviceProfile& p) { return p.GetVoxSensitivity(); }, 3},
    {"i+1: motion sensor", 0x4210, 1, 1, 2, 0, [](const DeviceProfile& p) { return p.Values[3]; }, 1},
    {"10-i: first item stores 10", 0x4210, 1, 0, 3, 0, [](const DeviceProfile& p) { return p.Values[0]; }, 10},
    {"10-i: last item stores 1", 0x4210, 1, 0, 3, 9, [](const DeviceProfile& p) { return p.Values[0]; }, 1},
    {"i+1: 3560 channel", 0x3560, 1, 0, 0, 4, [](const DeviceProfile& p) { return p.Values[0]; }, 5},
    {"i+8: 3560 volume", 0x3560, 1, 0, 1, 2, [](const DeviceProfile& p) { return p.Values[1]; }, 10},
    {"i+1: 3500 channel without check boxes", 0x3500, 1, 0, 0, 3, [](const DeviceProfile& p) { return p.Values[0]; },
     4},
    {"i: 5510 3.0 photo mode", 0x5510, 3, 0, 11, 1, [](const DeviceProfile& p) { return p.GetPhotoMode(); }, 1},
};

// Besides the stored value, a rebuild must select the same item again. This proves the reverse
// mapping from stored value to index.
TEST(PopupChoices, MappingStoresTheValueAndRoundTrips)
{
    for (const ChoiceCase& c : kChoices) {
        SCOPED_TRACE(c.name);
        ScriptedPage page(c.code, c.major, c.minor);
        page.Build();
        // Asserting the cell kind first makes a layout change fail here, instead of the test
        // choosing on some other cell.
        ASSERT_EQ(page.list.rows.at(c.row).cell, RecordedRow::Cell::Combo);
        page.ChooseItem(c.row, c.item);
        EXPECT_EQ(c.stored(page.working), c.expected);
        EXPECT_EQ(page.refreshes, 1);
        page.Build();
        EXPECT_EQ(page.list.ComboSelection(c.row), c.item);
    }
}

TEST(PopupChoices, CancelOrNoSelectionWritesNothing)
{
    ScriptedPage page(0x4210, 1, 0);
    page.working.Values[0] = 7;
    page.Build();
    const std::vector<int> before = ProfileInts(page.working);
    // The selection is moved before the cancel, so a cancel that read the selection anyway would
    // write index 0.
    page.list.rows[3].selection = 0; // the pop-up moved, then was cancelled
    // A cancel still refreshes the page; the refresh count reaches 1 without any write.
    page.CancelPopup(3);
    EXPECT_EQ(ProfileInts(page.working), before);
    EXPECT_EQ(page.refreshes, 1);

    // No item maps to 42, so the build selects nothing (-1).
    page.working.Values[0] = 42; // no item for this value: nothing selected
    page.Build();
    ASSERT_EQ(page.list.ComboSelection(3), -1);
    // A report with no selection leaves 42 in place but still refreshes, which brings the count to
    // 2.
    page.ChooseItem(3, -1);
    EXPECT_EQ(page.working.Values[0], 42);
    EXPECT_EQ(page.refreshes, 2);
}

// The word-3 language lists stop at Finnish: a device set to Czech shows no
// language, keeps its value until a choice, and the last choice is Finnish.
TEST(PopupChoices, UnitLanguageSetToCzechKeepsItsValueUntilAChoice)
{
    struct Case
    {
        const char* name;
        int code;
        int major, minor;
        int mode;
    };
    const Case cases[] = {
        {"3110 3.1", 0x3110, 3, 1, 3},    {"3146", 0x3146, 1, 0, 3}, {"3124 mode 4", 0x3124, 1, 0, 4},
        {"3144 mode 3", 0x3144, 1, 0, 3}, {"3132", 0x3132, 1, 0, 3}, {"3116 2.0", 0x3116, 2, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPage page(c.code, c.major, c.minor);
        // The mode probe answer is set before Build, so the builder picks the language layout for
        // this case.
        page.probes.modeAnswers = {c.mode};
        page.working.ProductCode = c.code;
        // The value is 11, one past the last item; there are eleven items, indices 0 to 10.
        page.working.Values[3] = 11;
        page.Build();
        ASSERT_EQ(page.list.rows.at(0).cell, RecordedRow::Cell::Combo);
        EXPECT_EQ(page.list.rows[0].items.size(), 11u);
        EXPECT_EQ(page.list.ComboSelection(0), -1);
        page.CancelPopup(0);
        // Only the low four bits of word 3 hold the language, so the mask keeps other bits of word
        // 3 out of the check.
        EXPECT_EQ(page.working.Values[3] & 0xF, 11);
        page.ChooseItem(0, static_cast<int>(page.list.rows[0].items.size()) - 1);
        EXPECT_EQ(page.working.Values[3] & 0xF, 10) << "Finnish";
        page.Build();
        EXPECT_EQ(page.list.ComboSelection(0), 10);
        EXPECT_EQ(page.list.rows[0].items.at(10), L"Finnish");
    }
}

TEST(PopupChoices, ReportOutsideTheValueColumnOnlyRefreshes)
{
    ScriptedPage page(0x5520, 2, 0);
    page.Build();
    page.list.rows[4].selection = 1;
    const std::vector<int> before = ProfileInts(page.working);
    SettingsListInteraction interaction(page);
    // The report names row 4 and column 1, not the value column. A selection of 1 would store 1
    // under this row's i mapping, yet nothing is written; the page is only refreshed.
    interaction.OnPopupClosed(page.list, 4, 1, true);
    EXPECT_EQ(ProfileInts(page.working), before);
    EXPECT_EQ(page.refreshes, 1);
}

TEST(PopupChoices, CheckBoxRowTakesNoChoice)
{
    ScriptedPage page(0x5520, 1, 0);
    page.Build();
    const std::vector<int> before = ProfileInts(page.working);
    // Row 1 at 0x5520 1.0 is a check box row, so the choice is ignored.
    page.ChooseItem(1, 1);
    EXPECT_EQ(ProfileInts(page.working), before);
}

} // namespace
