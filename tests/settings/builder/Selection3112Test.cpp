// The 0x3112 family: 0x3112 and 0x3114 by firmware, just below and at each
// threshold; 0x3127 by code alone; no probe is asked.
#include "tests/settings/builder/SelectionCases.h"

namespace {

// 0x3112 and 0x3114 share A up to 1.0, B from 1.1 to 2.9 and C at 3.0; from 3.1 on, 0x3112 moves
// to D while 0x3114 stays on C. 0x3127 is B at any firmware.
const SelectionCase kCases[] = {
    {"3112 1.0", 0x3112, 1, 0, 0, 0, {1}, {4}, "0x3112 A", 15, 0, 0},
    {"3112 1.1", 0x3112, 1, 1, 0, 0, {}, {}, "0x3112 B", 16, 0, 0},
    {"3112 2.9", 0x3112, 2, 9, 0, 0, {}, {}, "0x3112 B", 16, 0, 0},
    {"3112 3.0", 0x3112, 3, 0, 0, 0, {}, {}, "0x3112 C", 15, 0, 0},
    {"3112 3.1", 0x3112, 3, 1, 0, 0, {2}, {}, "0x3112 D", 17, 0, 0},
    {"3112 5.0", 0x3112, 5, 0, 0, 0, {}, {}, "0x3112 D", 17, 0, 0},
    {"3114 1.0", 0x3114, 1, 0, 0, 0, {}, {}, "0x3112 A", 15, 0, 0},
    {"3114 1.1", 0x3114, 1, 1, 0, 0, {}, {}, "0x3112 B", 16, 0, 0},
    {"3114 2.9", 0x3114, 2, 9, 0, 0, {}, {}, "0x3112 B", 16, 0, 0},
    {"3114 3.0", 0x3114, 3, 0, 0, 0, {}, {}, "0x3112 C", 15, 0, 0},
    {"3114 3.1", 0x3114, 3, 1, 0, 0, {}, {}, "0x3112 C", 15, 0, 0},
    {"3127 0.0", 0x3127, 0, 0, 0, 0, {}, {}, "0x3112 B", 16, 0, 0},
    {"3127 4.0", 0x3127, 4, 0, 0, 0, {}, {}, "0x3112 B", 16, 0, 0},
};

TEST(Selection3112, FirmwareChooses)
{
    ExpectSelections(kCases);
}

// What layout D's rows 14, 15 and 16 should show for one value of word 3.
struct AccessoryCase
{
    const char* name;
    int word3;
    bool accessoryEnabled; // HD Speaker Accessory shows Enable
    bool boostDisabled;
    bool equalizerDisabled;
    const wchar_t* equalizer;
};

// Layout D: the accessory bit of word 3 rules Audio Boost and the equalizer.
TEST(Rows3112, AccessoryBitRulesAudioBoostAndEqualizer)
{
    // 0x2400 is bit 13 plus the accessory bit 0x0400 and turns the equalizer to Treble Boost;
    // adding bit 11 (0x2C00) brings it back to Off.
    const AccessoryCase cases[] = {
        {"bit set", 0x0400, true, true, false, L"Off"},
        {"bit clear", 0, false, false, true, L"Off"},
        {"bit 13 alone", 0x2400, true, true, false, L"Treble Boost"},
        {"bits 13 and 11", 0x2C00, true, true, false, L"Off"},
    };
    for (const AccessoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Firmware 3.1 puts 0x3112 on its 17-row layout D.
        DeviceProfile record = WithFirmware(3, 1);
        record.Values[SLOT_BASIC_WORD_3] = c.word3;
        BuildRun run;
        run.Build(0x3112, record);
        ASSERT_EQ(17, run.list.RowCount());
        EXPECT_EQ(c.boostDisabled, run.list.rows[14].disabled);
        // Check state "0" shows Enable and "1" shows Disable.
        EXPECT_EQ(std::wstring(c.accessoryEnabled ? L"0" : L"1"), run.list.rows[15].checkState);
        EXPECT_EQ(c.equalizerDisabled, run.list.rows[16].disabled);
        EXPECT_EQ(std::wstring(c.equalizer), run.list.rows[16].ValueText());
        // Neither probe may be asked, whatever word 3 holds.
        EXPECT_EQ(0, run.probes.stateCalls + run.probes.modeCalls);
    }
}

} // namespace
