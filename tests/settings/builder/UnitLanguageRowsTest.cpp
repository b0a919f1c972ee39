// Every language row of every layout that has one: the items it offers, and
// what a device value at the end of the device's language order shows. The
// lists stop at Finnish, except the lists without Russian, which end with
// Czech; a word-3 value of 11 (Czech) beyond a list selects nothing, and a
// word-1 value of 11 reads as English.
#include <gtest/gtest.h>

#include "tests/settings/builder/BuilderTestSupport.h"

#include <string>
#include <vector>

namespace {

using Items = std::vector<std::wstring>;

const Items kToFinnish = {L"English", L"French",  L"Spanish", L"Italian",  L"German", L"Dutch",
                          L"Russian", L"Chinese", L"Korean",  L"Japanese", L"Finnish"};
const Items kWithoutRussian = {L"English", L"French", L"Spanish",  L"Italian", L"German", L"Dutch",
                               L"Chinese", L"Korean", L"Japanese", L"Finnish", L"Czech"};

struct LanguageRowCase
{
    const char* name;
    int code;
    int major, minor;
    std::vector<int> modeAnswers;
    int row;
    int slot;
    int shift; // where the language's four bits start in the word
    const Items* items;
    const wchar_t* shownFor11; // "" for no selection
};

const LanguageRowCase kCases[] = {
    {"5424 A", 0x5424, 1, 0, {}, 0, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
    {"5534 headset language", 0x5534, 1, 0, {}, 7, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
    {"6310 A", 0x6310, 1, 0, {}, 0, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
    {"3080 B", 0x3080, 1, 0, {}, 0, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
    {"3070 mode 3 C", 0x3070, 1, 0, {3}, 0, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
    {"6320 D", 0x6320, 1, 0, {}, 0, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
    {"3110 2.1 C", 0x3110, 2, 1, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3110 3.0 D", 0x3110, 3, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3110 3.1 E", 0x3110, 3, 1, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3146 F", 0x3146, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3140 D", 0x3140, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3124 mode 4 C", 0x3124, 1, 0, {4}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3126 mode 3 D", 0x3126, 1, 0, {3}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3152 C", 0x3152, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3144 mode 3 D", 0x3144, 1, 0, {3}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3150 E word 1 bits 4-7", 0x3150, 1, 0, {}, 0, SLOT_BASIC_WORD_1, 4, &kToFinnish, L"English"},
    {"3170", 0x3170, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3132 A", 0x3132, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3156 A", 0x3156, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    // These models read every device value above Russian one lower: 11 is Czech.
    {"3320 B", 0x3320, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kWithoutRussian, L"Czech"},
    {"3310 C", 0x3310, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kWithoutRussian, L"Czech"},
    {"3116 1.9 A", 0x3116, 1, 9, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3116 2.0 B", 0x3116, 2, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3118 C", 0x3118, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"3142 D", 0x3142, 1, 0, {}, 0, SLOT_BASIC_WORD_3, 0, &kToFinnish, L""},
    {"5564", 0x5564, 1, 0, {}, 0, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
    {"4050", 0x4050, 1, 0, {}, 0, SLOT_BASIC_WORD_1, 0, &kToFinnish, L"English"},
};

std::wstring ShownFor(const LanguageRowCase& c, int stored, RecordedRow* row)
{
    DeviceProfile record = WithFirmware(c.major, c.minor);
    record.ProductCode = c.code;
    record.Values[c.slot] = stored << c.shift;
    BuildRun run;
    run.probes.modeAnswers = c.modeAnswers;
    run.Build(c.code, record);
    if (run.list.RowCount() <= c.row)
        return L"<no row>";
    *row = run.list.rows[c.row];
    return row->ValueText();
}

TEST(UnitLanguageRows, OfferTheirLanguagesAndShowTheLastDeviceValues)
{
    for (const LanguageRowCase& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordedRow row;
        EXPECT_EQ(L"Finnish", ShownFor(c, 10, &row)) << "the device's Finnish";
        EXPECT_EQ(RecordedRow::Cell::Combo, row.cell);
        EXPECT_EQ(*c.items, row.items);
        EXPECT_EQ(std::wstring(c.shownFor11), ShownFor(c, 11, &row));
        if (c.shownFor11[0] == L'\0') {
            EXPECT_EQ(-1, row.selection) << "no item selected";
        }
    }
}

} // namespace
