// The 0x3116 family: 0x3116 by firmware (just below and at 2.0), the others
// by code alone, 0x3130 without rows; no probe is asked.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"3116 0.0", 0x3116, 0, 0, 0, 0, {1}, {4}, "0x3116 A", 17, 0, 0},
    {"3116 1.9", 0x3116, 1, 9, 0, 0, {}, {}, "0x3116 A", 17, 0, 0},
    {"3116 2.0", 0x3116, 2, 0, 0, 0, {}, {}, "0x3116 B", 16, 0, 0},
    {"3116 3.5", 0x3116, 3, 5, 0, 0, {}, {}, "0x3116 B", 16, 0, 0},
    {"3118", 0x3118, 1, 0, 0, 0, {}, {}, "0x3116 C", 10, 0, 0},
    {"3142", 0x3142, 2, 0, 0, 0, {}, {}, "0x3116 D", 5, 0, 0},
    {"3130 1.9", 0x3130, 1, 9, 0, 0, {1}, {4}, "", 0, 0, 0},
    {"3130 2.0", 0x3130, 2, 0, 0, 0, {}, {}, "", 0, 0, 0},
};

TEST(Selection3116, FirmwareChoosesOn3116Only)
{
    ExpectSelections(kCases);
}

struct WordCase
{
    const char* name;
    int code;
    int word0, word1;
    int row;
    const wchar_t* check; // "0" Enable, "1" Disable
    bool disabled;
};

// The sense of single bits: Blendora Volume Management is an off bit on 0x3142
// only; HD Intercom gives way to Bluetooth Intercom Concurrix.
TEST(Rows3116, BitsShowTheirSenseAndConcurrixDisablesHdIntercom)
{
    const WordCase cases[] = {
        {"3142 blendora bit clear", 0x3142, 0, 0, 3, L"0", false},
        {"3142 blendora bit set", 0x3142, 0, 0x0040, 3, L"1", false},
        {"3118 blendora bit clear", 0x3118, 0, 0, 8, L"1", false},
        {"3118 blendora bit set", 0x3118, 0, 0x0040, 8, L"0", false},
        {"3116 A concurrix set", 0x3116, 0x0800, 0x0800, 5, L"0", true},
        {"3116 A concurrix clear", 0x3116, 0x0800, 0, 5, L"0", false},
        {"3116 A voice prompt off bit", 0x3116, 0x0008, 0, 6, L"1", false},
        {"3116 A hushwell clear", 0x3116, 0, 0, 9, L"0", false},
    };
    for (const WordCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile record = WithFirmware(1, 0);
        record.Values[SLOT_BASIC_WORD_0] = c.word0;
        record.Values[SLOT_BASIC_WORD_1] = c.word1;
        BuildRun run;
        run.Build(c.code, record);
        ASSERT_GT(run.list.RowCount(), c.row);
        const RecordedRow& row = run.list.rows[c.row];
        ASSERT_EQ(RecordedRow::Cell::CheckBox, row.cell);
        EXPECT_EQ(std::wstring(c.check), row.checkState);
        EXPECT_EQ(c.disabled, row.disabled);
    }
}

} // namespace
