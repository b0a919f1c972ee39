// The packed-word headsets: the product code alone chooses, whatever the
// firmware, and no probe is asked.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"3132 0.0", 0x3132, 0, 0, 0, 0, {1}, {4}, "0x3132 A", 15, 0, 0},
    {"3134 9.9", 0x3134, 9, 9, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3156", 0x3156, 1, 0, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3148", 0x3148, 1, 0, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3154", 0x3154, 2, 1, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3320", 0x3320, 1, 0, 0, 0, {}, {}, "0x3132 B", 16, 0, 0},
    {"3310", 0x3310, 1, 0, 0, 0, {}, {}, "0x3132 C", 17, 0, 0},
    {"3330 5.0", 0x3330, 5, 0, 0, 0, {}, {}, "0x3132 C", 17, 0, 0},
    {"6510", 0x6510, 1, 0, 0, 0, {1}, {4}, "0x6510 A", 7, 0, 0},
    {"6500 0.1", 0x6500, 0, 1, 0, 0, {}, {}, "0x6510 A", 7, 0, 0},
    {"3170", 0x3170, 1, 0, 0, 0, {}, {}, "0x6510 B", 15, 0, 0},
};

TEST(Selection3132, CodeAloneChooses)
{
    ExpectSelections(kCases);
}

struct LanguageCase
{
    const char* name;
    int code;
    int slot;
    int value;
    const wchar_t* shown; // "" for no selection
};

// Row 0's Unit Language: the models without Russian read the device's order
// one item down from Russian on and end with Czech; the other lists stop at
// Finnish, so a device set to Czech shows none of them; word-1 lists never
// reach Czech.
TEST(Rows3132, UnitLanguageListsFollowTheDevicesOrder)
{
    const LanguageCase cases[] = {
        {"3132 Russian", 0x3132, SLOT_BASIC_WORD_3, 6, L"Russian"},
        {"3132 Finnish", 0x3132, SLOT_BASIC_WORD_3, 10, L"Finnish"},
        {"3132 Czech is beyond the list", 0x3132, SLOT_BASIC_WORD_3, 11, L""},
        {"3132 pattern 12", 0x3132, SLOT_BASIC_WORD_3, 12, L"English"},
        {"3320 Dutch", 0x3320, SLOT_BASIC_WORD_3, 5, L"Dutch"},
        {"3320 Russian shows Dutch", 0x3320, SLOT_BASIC_WORD_3, 6, L"Dutch"},
        {"3320 Chinese", 0x3320, SLOT_BASIC_WORD_3, 7, L"Chinese"},
        {"3310 Czech", 0x3310, SLOT_BASIC_WORD_3, 11, L"Czech"},
        {"3150 word 1 Finnish", 0x3150, SLOT_BASIC_WORD_1, 10 << 4, L"Finnish"},
        {"3150 word 1 pattern 11", 0x3150, SLOT_BASIC_WORD_1, 11 << 4, L"English"},
        {"3070 word 1 Finnish", 0x3070, SLOT_BASIC_WORD_1, 10, L"Finnish"},
        {"3070 word 1 pattern 15", 0x3070, SLOT_BASIC_WORD_1, 15, L"English"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile record = WithFirmware(1, 0);
        record.ProductCode = c.code;
        record.Values[c.slot] = c.value;
        BuildRun run;
        run.Build(c.code, record);
        ASSERT_GT(run.list.RowCount(), 0);
        EXPECT_EQ(std::wstring(c.shown), run.list.rows[0].ValueText());
    }
}

} // namespace
