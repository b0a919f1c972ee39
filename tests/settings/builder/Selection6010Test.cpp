// The 0x6010 family: the even codes 0x6010 to 0x6036 by firmware, just below
// and at each threshold (major.minor only), or by code alone; no probe.
#include "tests/settings/builder/SelectionCases.h"

namespace {

// Cases sit just below and at each threshold. "1.1 build 99" still gets A, so type and build never
// move the split. The first case scripts answers {1} and {4} yet expects zero calls, so this
// family asks no probe even when answers are ready. 0x6026 gets D already at 0.0. The other 0x6028
// to 0x6036 codes get E at any firmware, 0x6034 alone gets F, and 0x6020 to 0x6024 get G. The odd
// 0x6011 selects no layout and builds zero rows.
const SelectionCase kCases[] = {
    {"6010 1.1", 0x6010, 1, 1, 0, 0, {1}, {4}, "0x6010 A", 11, 0, 0},
    {"6010 1.1 build 99", 0x6010, 1, 1, 3, 99, {}, {}, "0x6010 A", 11, 0, 0},
    {"6010 1.2", 0x6010, 1, 2, 0, 0, {}, {}, "0x6010 B", 12, 0, 0},
    {"6012 1.1", 0x6012, 1, 1, 0, 0, {}, {}, "0x6010 A", 11, 0, 0},
    {"6012 3.0", 0x6012, 3, 0, 0, 0, {}, {}, "0x6010 B", 12, 0, 0},
    {"6014 1.1", 0x6014, 1, 1, 0, 0, {}, {}, "0x6010 C", 9, 0, 0},
    {"6014 1.2", 0x6014, 1, 2, 0, 0, {}, {}, "0x6010 D", 10, 0, 0},
    {"6016 0.9", 0x6016, 0, 9, 0, 0, {}, {}, "0x6010 C", 9, 0, 0},
    {"6016 1.2", 0x6016, 1, 2, 0, 0, {}, {}, "0x6010 D", 10, 0, 0},
    {"6018 1.0", 0x6018, 1, 0, 0, 0, {}, {}, "0x6010 C", 9, 0, 0},
    {"6018 1.1", 0x6018, 1, 1, 0, 0, {}, {}, "0x6010 D", 10, 0, 0},
    {"6026 0.0", 0x6026, 0, 0, 0, 0, {}, {}, "0x6010 D", 10, 0, 0},
    {"6028", 0x6028, 1, 0, 0, 0, {}, {}, "0x6010 E", 11, 0, 0},
    {"6030", 0x6030, 1, 0, 0, 0, {}, {}, "0x6010 E", 11, 0, 0},
    {"6032", 0x6032, 2, 0, 0, 0, {}, {}, "0x6010 E", 11, 0, 0},
    {"6036", 0x6036, 0, 1, 0, 0, {}, {}, "0x6010 E", 11, 0, 0},
    {"6034", 0x6034, 1, 0, 0, 0, {}, {}, "0x6010 F", 13, 0, 0},
    {"6020", 0x6020, 1, 0, 0, 0, {}, {}, "0x6010 G", 6, 0, 0},
    {"6022", 0x6022, 5, 0, 0, 0, {}, {}, "0x6010 G", 6, 0, 0},
    {"6024", 0x6024, 1, 0, 0, 0, {}, {}, "0x6010 G", 6, 0, 0},
    {"odd 6011 unknown", 0x6011, 1, 2, 0, 0, {}, {}, "", 0, 0, 0},
};

TEST(Selection6010, FirmwareOrCodeChooses)
{
    // Every case must match in layout name, probe calls and built row count.
    ExpectSelections(kCases);
}

// One record setup and the texts three rows of layout F must then show.
struct ComboValueCase
{
    const char* name;
    int word2; // ESS bits 0-3
    int voxSensitivity; // word 14
    const wchar_t* essStatus;
    const wchar_t* essSensitivity;
    const wchar_t* vox;
};

// Layout F (0x6034): rows 7 (VOX Sensitivity), 11 and 12 (ESS).
TEST(Rows6010, EssBitsAndVoxSensitivitySelectTheirItems)
{
    // Only word 2 and word 14 vary. A VOX value of 0 or 6 expects empty text, so it falls outside
    // the Level items and selects none. ESS sensitivity reads Medium for 0x0, 0x1 and 0xB, Low for
    // 0x6 and High for 0xC.
    const ComboValueCase cases[] = {
        {"all clear", 0x0, 1, L"ESS ON", L"Medium", L"Level 1"},
        {"bit 0", 0x1, 5, L"Position Light + ESS ON", L"Medium", L"Level 5"},
        {"bit 1, bit 2", 0x6, 0, L"Fog Light + ESS ON", L"Low", L""},
        {"bits 0 1, bit 3", 0xB, 6, L"ESS OFF", L"Medium", L""},
        {"bits 2 3", 0xC, 3, L"ESS ON", L"High", L"Level 3"},
    };
    for (const ComboValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Firmware 1.0, with every other value left at its default, so only the two written slots
        // vary between cases.
        DeviceProfile record = WithFirmware(1, 0);
        record.Values[SLOT_BASIC_WORD_2] = c.word2;
        record.Values[SLOT_VOX_SENSITIVITY] = c.voxSensitivity;
        BuildRun run;
        run.Build(0x6034, record);
        // Asserted first so that indexing rows 7, 11 and 12 is in range; 13 is layout F's row
        // count.
        ASSERT_EQ(13, run.list.RowCount());
        EXPECT_EQ(std::wstring(c.vox), run.list.rows[7].ValueText());
        EXPECT_EQ(std::wstring(c.essStatus), run.list.rows[11].ValueText());
        EXPECT_EQ(std::wstring(c.essSensitivity), run.list.rows[12].ValueText());
    }
}

// Layouts E and F: any non-zero Concurrix word disables Routelle and HD Intercom.
TEST(Rows6010, ConcurrixDisablesRoutelleAndHdIntercom)
{
    // 0x6028 chooses layout E and 0x6034 layout F, so both layouts are covered.
    for (int code : {0x6028, 0x6034}) {
        // Zero against two different non-zero values shows that any non-zero word has the effect,
        // not just 1.
        for (int concurrix : {0, 1, 7}) {
            SCOPED_TRACE(std::to_string(code) + " concurrix " + std::to_string(concurrix));
            DeviceProfile record = WithFirmware(1, 0);
            record.Values[SLOT_BLENDORA] = concurrix;
            BuildRun run;
            run.Build(code, record);
            // At least 11 rows are needed for indexes up to 10: E has 11 and F has 13.
            ASSERT_GE(run.list.RowCount(), 11);
            // Row 0 shows the word inverted: its check state is "0" when the word is non-zero and
            // "1" when it is zero.
            EXPECT_EQ(std::wstring(concurrix != 0 ? L"0" : L"1"), run.list.rows[0].checkState);
            EXPECT_EQ(concurrix != 0, run.list.rows[1].disabled);
            EXPECT_EQ(concurrix != 0, run.list.rows[6].disabled);
            // Every other row up to 10 stays enabled whatever the word holds.
            for (int r : {0, 2, 3, 4, 5, 7, 8, 9, 10})
                EXPECT_FALSE(run.list.rows[r].disabled) << "row " << r;
        }
    }
}

} // namespace
