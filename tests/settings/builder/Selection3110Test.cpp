// The 0x3110 family: 0x3110 by firmware, just below and at each threshold;
// the choice asks no probe, but the newest layout's accessory rows do.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"3110 1.0", 0x3110, 1, 0, 0, 0, {2}, {4}, "0x3110 A", 15, 0, 0},
    {"3110 1.1", 0x3110, 1, 1, 0, 0, {}, {}, "0x3110 B", 16, 0, 0},
    {"3110 2.0", 0x3110, 2, 0, 0, 0, {}, {}, "0x3110 B", 16, 0, 0},
    {"3110 2.1", 0x3110, 2, 1, 0, 0, {}, {}, "0x3110 C", 17, 0, 0},
    {"3110 2.9", 0x3110, 2, 9, 0, 0, {}, {}, "0x3110 C", 17, 0, 0},
    {"3110 3.0", 0x3110, 3, 0, 0, 0, {}, {}, "0x3110 D", 16, 0, 0},
    {"3110 3.1", 0x3110, 3, 1, 0, 0, {2}, {}, "0x3110 E", 18, 0, 0},
    {"3110 4.0", 0x3110, 4, 0, 0, 0, {0}, {}, "0x3110 E", 18, 0, 0},
    {"3146 0.0", 0x3146, 0, 0, 0, 0, {2}, {}, "0x3110 F", 18, 0, 0},
    {"3146 9.0", 0x3146, 9, 0, 0, 0, {}, {}, "0x3110 F", 18, 0, 0},
    {"3140 1.0", 0x3140, 1, 0, 0, 0, {}, {}, "0x3110 D", 16, 0, 0},
    {"3140 4.0", 0x3140, 4, 0, 0, 0, {}, {}, "0x3110 D", 16, 0, 0},
};

TEST(Selection3110, FirmwareChoosesAndNoProbeIsAsked)
{
    ExpectSelections(kCases);
}

struct AccessoryCase
{
    const char* name;
    int code;
    std::vector<int> answers;
    bool accessoryBit; // values[3] & 0x0400
    int stateCalls;
    int boostDisableCalls;
    bool boostDisabled;
    int accessoryDisableCalls;
    bool accessoryDisabled;
    bool equalizerDisabled;
};

// Rows 15 (Audio Boost), 16 (HD Speaker Accessory) and 17 (Audio Equalizer).
TEST(Rows3110, AccessoryRowsFollowTheStateProbeOrTheAccessoryBit)
{
    // The state probe is asked twice when it answers 0, four times when it answers 2, and three
    // times for 2 then 0. With no answers ScriptedProbes returns 0, so the failed exchanges match
    // the 0 case. Layout F never asks.
    const AccessoryCase cases[] = {
        {"E answers 0, bit set", 0x3110, {0}, true, 2, 1, true, 0, false, false},
        {"E answers 0, bit clear", 0x3110, {0}, false, 2, 1, false, 0, false, true},
        {"E answers 2, bit set", 0x3110, {2}, true, 4, 1, true, 1, true, false},
        {"E answers 2, bit clear", 0x3110, {2}, false, 4, 1, true, 1, true, true},
        {"E answers 2 then 0", 0x3110, {2, 0}, true, 3, 0, false, 0, false, false},
        {"E failed exchanges", 0x3110, {}, true, 2, 1, true, 0, false, false},
        {"F asks nothing, bit set", 0x3146, {2}, true, 0, 1, true, 0, false, false},
        {"F asks nothing, bit clear", 0x3146, {2}, false, 0, 1, false, 0, false, true},
    };
    for (const AccessoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Firmware 3.1 puts 0x3110 on layout E; 0x3146 gets F at any firmware, and both have 18
        // rows.
        DeviceProfile record = WithFirmware(3, 1);
        // 0xFBFF is every low bit except 0x0400, so the accessory bit is the only difference
        // between the two settings.
        record.Values[SLOT_BASIC_WORD_3] = c.accessoryBit ? 0x0400 : 0xFBFF;
        BuildRun run;
        run.probes.stateAnswers = c.answers;
        run.Build(c.code, record);
        // Ends this case before rows 15 to 17 are read if the layout has a different length.
        ASSERT_EQ(18, run.list.RowCount());
        ExpectProbedRows(run, c, 15);
        EXPECT_EQ(0, run.probes.modeCalls);
    }
}

} // namespace
