// Rows of the headsets that keep each setting in a field of its own: the
// all-zero and all-set patterns, the combos at the ends of their items, the
// Concurrix and Blendora masters (shown or not), and the accessory rows that
// ask the device.
#include <gtest/gtest.h>

#include "tests/settings/builder/BuilderTestSupport.h"

#include <set>
#include <string>
#include <vector>

namespace {

// rows is the exact row count expected. enabled holds the check-box rows whose state is "0", and
// disabled holds the rows marked disabled.
struct FixtureCase
{
    const char* name;
    int code;
    int major, minor;
    bool allSet;
    int rows;
    std::set<int> enabled; // check-box rows showing Enable
    std::set<int> disabled;
};

TEST(HeadsetRows, AllZeroAndAllSetRecordsGiveTheEnableDisablePattern)
{
    // Audio Boost, Auto-start Recording, Voice Prompt and Hushwell hold an off
    // flag and show Enable when 0; values[24] disables the rows it masters.
    const FixtureCase cases[] = {
        {"5424 A zero", 0x5424, 1, 0, false, 14, {1, 10, 13}, {}},
        {"5424 A set", 0x5424, 1, 0, true, 14, {2, 3, 4, 6, 7, 11, 12}, {5, 6, 7}},
        {"5534 F zero", 0x5534, 1, 0, false, 12, {8, 11}, {}},
        {"5534 F set", 0x5534, 1, 0, true, 12, {1, 2, 3, 5, 6, 9, 10}, {4, 5, 6}},
        {"5580 C zero", 0x5580, 2, 6, false, 13, {6, 9, 10}, {12}},
        {"5580 C set", 0x5580, 2, 6, true, 13, {0, 1, 2, 4, 5, 7, 8, 11}, {3, 4, 5, 10}},
        {"5576 E zero", 0x5576, 1, 0, false, 12, {0, 1, 8, 11}, {}},
        {"5576 E set", 0x5576, 1, 0, true, 12, {2, 3, 4, 6, 7, 9, 10}, {5, 6, 7}},
        {"5624 D zero", 0x5624, 2, 0, false, 10, {0, 8, 9}, {}},
        {"5624 D set, no Concurrix row", 0x5624, 2, 0, true, 10, {2, 3, 5, 6}, {4, 5, 6}},
        {"5416 C set", 0x5416, 1, 0, true, 11, {2, 3, 5, 8, 9}, {}},
        {"5410 D zero", 0x5410, 1, 1, false, 8, {0, 6}, {}},
        {"5410 D set", 0x5410, 1, 1, true, 8, {2, 3, 4, 7}, {4}},
        {"5410 E set", 0x5410, 2, 0, true, 12, {2, 3, 4, 6, 7, 10}, {5, 6, 7}},
        {"5550 F set", 0x5550, 2, 0, true, 7, {1, 3, 5}, {2, 3}},
        {"5564 B set", 0x5564, 1, 0, true, 1, {}, {}},
        {"5620 A zero", 0x5620, 1, 0, false, 7, {0, 3, 6}, {}},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The layout follows this firmware-only record, while AllZero or AllSet supplies the
        // values. For example, "5424 A set" fills every word with 0xFFFF, which disables rows 5 to
        // 7, while "5580 C zero" still disables row 12.
        const DeviceProfile versioned = WithFirmware(c.major, c.minor);
        const DeviceProfile working = c.allSet ? AllSet(versioned) : AllZero(versioned);
        BuildRun run;
        run.Build(c.code, versioned, working);
        ASSERT_EQ(c.rows, run.list.RowCount());
        std::set<int> enabled, disabled;
        for (int r = 0; r < run.list.RowCount(); ++r) {
            const RecordedRow& row = run.list.rows[r];
            // Every built row must carry a help button, whatever its cell.
            EXPECT_TRUE(row.helpButton) << "row " << r;
            // Combo rows never count as enabled, whatever they show.
            if (row.cell == RecordedRow::Cell::CheckBox && row.checkState == L"0")
                enabled.insert(r);
            if (row.disabled)
                disabled.insert(r);
        }
        EXPECT_EQ(c.enabled, enabled);
        EXPECT_EQ(c.disabled, disabled);
    }
}

struct ComboCase
{
    const char* name;
    int code;
    int major, minor;
    int slot;
    int value;
    int row;
    const wchar_t* shown; // "" for no selection
};

TEST(HeadsetRows, CombosShowTheirValueOrNothingOutsideTheItems)
{
    // Only the named slot is set and every other value stays 0. The language word 0x0FF6 keeps its
    // low four bits, 6, so it shows Russian. In the five-level combo, value 0 becomes index -1 and
    // value 6 becomes index 5, past the items, so both show nothing. In the three-level combo, 4
    // becomes index 3 and shows nothing. Two equalizer bits set together show Off.
    const ComboCase cases[] = {
        // Unit and headset language: word 1 bits 0-3, 11 to 15 read as English.
        {"language 0", 0x5424, 1, 0, SLOT_BASIC_WORD_1, 0, 0, L"English"},
        {"language 10", 0x5424, 1, 0, SLOT_BASIC_WORD_1, 10, 0, L"Finnish"},
        {"language 11", 0x5424, 1, 0, SLOT_BASIC_WORD_1, 11, 0, L"English"},
        {"language high bits ignored", 0x5564, 1, 0, SLOT_BASIC_WORD_1, 0x0FF6, 0, L"Russian"},
        {"headset language 10", 0x5534, 1, 0, SLOT_BASIC_WORD_1, 10, 7, L"Finnish"},
        {"headset language 15", 0x5534, 1, 0, SLOT_BASIC_WORD_1, 15, 7, L"English"},
        // Five levels from the whole of word 14, minus one.
        {"levels 1", 0x5424, 1, 0, SLOT_VOX_SENSITIVITY, 1, 8, L"Level 1"},
        {"levels 5", 0x5424, 1, 0, SLOT_VOX_SENSITIVITY, 5, 8, L"Level 5"},
        {"levels 0", 0x5424, 1, 0, SLOT_VOX_SENSITIVITY, 0, 8, L""},
        {"levels 6", 0x5424, 1, 0, SLOT_VOX_SENSITIVITY, 6, 8, L""},
        // Three levels from the same word.
        {"low 1", 0x5623, 2, 0, SLOT_VOX_SENSITIVITY, 1, 7, L"Low"},
        {"high 3", 0x5623, 2, 0, SLOT_VOX_SENSITIVITY, 3, 7, L"High"},
        {"three levels 0", 0x5623, 2, 0, SLOT_VOX_SENSITIVITY, 0, 7, L""},
        {"three levels 4", 0x5623, 2, 0, SLOT_VOX_SENSITIVITY, 4, 7, L""},
        // Smart Volume Control: the whole of word 16 as the index.
        {"smart volume 0", 0x5412, 1, 0, SLOT_SMART_VOLUME, 0, 1, L"Disable"},
        {"smart volume 3", 0x5412, 1, 0, SLOT_SMART_VOLUME, 3, 1, L"High"},
        {"smart volume 4", 0x5412, 1, 0, SLOT_SMART_VOLUME, 4, 1, L""},
        {"smart volume -1", 0x5412, 1, 0, SLOT_SMART_VOLUME, -1, 1, L""},
        // Audio Source Priority: values[23] unchanged.
        {"priority 0", 0x5416, 1, 0, SLOT_AUDIO_SOURCE_PRIORITY, 0, 4, L"Intercom"},
        {"priority 1", 0x5416, 1, 0, SLOT_AUDIO_SOURCE_PRIORITY, 1, 4, L"Music"},
        {"priority 2", 0x5416, 1, 0, SLOT_AUDIO_SOURCE_PRIORITY, 2, 4, L""},
        {"priority -1", 0x5416, 1, 0, SLOT_AUDIO_SOURCE_PRIORITY, -1, 4, L""},
        // Equalizer: word 1 bits 5 to 8.
        {"equalizer bit 5", 0x5534, 1, 0, SLOT_BASIC_WORD_1, 0x0020, 0, L"Balance"},
        {"equalizer bit 7", 0x5534, 1, 0, SLOT_BASIC_WORD_1, 0x0080, 0, L"Treble Boost"},
        {"equalizer bits 5 and 7", 0x5534, 1, 0, SLOT_BASIC_WORD_1, 0x00A0, 0, L"Off"},
        {"equalizer bit 8", 0x5580, 2, 6, SLOT_BASIC_WORD_1, 0x0100, 12, L"Off"},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile record = WithFirmware(c.major, c.minor);
        record.Values[c.slot] = c.value;
        BuildRun run;
        run.Build(c.code, record);
        // The row count is checked before the row is indexed, so a shorter layout fails here
        // rather than reading past the end.
        ASSERT_GT(run.list.RowCount(), c.row);
        const RecordedRow& row = run.list.rows[c.row];
        ASSERT_EQ(RecordedRow::Cell::Combo, row.cell);
        // ValueText gives the text of the selected item, or "" with no selection.
        EXPECT_EQ(std::wstring(c.shown), row.ValueText());
    }
}

TEST(HeadsetRows, AnyNonZeroMasterDisablesAndTheValuesStayShown)
{
    // The values 1, 2 and -1 are all nonzero, so each one must act as an on Blendora master.
    for (int master : {1, 2, -1}) {
        SCOPED_TRACE(master);
        DeviceProfile record = WithFirmware(2, 0);
        record.Values[SLOT_BLENDORA] = master;
        record.Values[SLOT_AUDIO_SOURCE_PRIORITY] = 1;
        record.Values[SLOT_HD_VOICE] = 1;
        BuildRun run;
        run.Build(0x5410, record);
        // 0x5410 at 2.0 builds 12 rows. Row 4 is the Blendora check box, and rows 5 to 7 are the
        // rows it masters.
        ASSERT_EQ(12, run.list.RowCount());
        EXPECT_EQ(L"0", run.list.rows[4].checkState) << "Blendora on";
        for (int r : {5, 6, 7})
            EXPECT_TRUE(run.list.rows[r].disabled) << "row " << r;
        // Disabled rows still show their own values: priority 1 shows Music, and HD Voice 1 gives
        // row 6 the state "0".
        EXPECT_EQ(L"Music", run.list.rows[5].ValueText());
        EXPECT_EQ(L"0", run.list.rows[6].checkState);
    }
}

// answers are the scripted state-probe replies, taken in order. accessoryBit sets 0x0200 in word
// 1. The remaining fields are what ExpectProbedRows checks on the boost, accessory and equalizer
// rows.
struct ProbeCase
{
    const char* name;
    std::vector<int> answers;
    bool accessoryBit;
    int stateCalls;
    int boostDisableCalls;
    bool boostDisabled;
    int accessoryDisableCalls;
    bool accessoryDisabled;
    bool equalizerDisabled;
};

TEST(HeadsetRows, From14The5570AsksTheDeviceAboutBoostAndAccessory)
{
    // Answer 0 makes 2 state calls, and the boost row is disabled only when the accessory bit is
    // set, otherwise the equalizer is. Answer 2 makes 4 calls and disables both the boost and the
    // accessory rows. Answer 1 makes 4 calls and disables neither. Scripting 0 then 2 makes 3
    // calls. An empty script, standing for failed exchanges, gives the same rows as answer 0 with
    // the bit set.
    const ProbeCase cases[] = {
        {"answers 0, bit set", {0}, true, 2, 1, true, 0, false, false},
        {"answers 0, bit clear", {0}, false, 2, 1, false, 0, false, true},
        {"answers 2, bit set", {2}, true, 4, 1, true, 1, true, false},
        {"answers 2, bit clear", {2}, false, 4, 1, true, 1, true, true},
        {"answers 1", {1}, true, 4, 0, false, 0, false, false},
        {"0 for the boost, then 2", {0, 2}, false, 3, 1, false, 1, true, true},
        {"failed exchanges", {}, true, 2, 1, true, 0, false, false},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile record = WithFirmware(1, 4);
        record.Values[SLOT_BASIC_WORD_1] = c.accessoryBit ? 0x0200 : 0;
        BuildRun run;
        run.probes.stateAnswers = c.answers;
        run.Build(0x5570, record);
        // 0x5570 at 1.4 has 13 rows, and the probed rows start at row 10.
        ASSERT_EQ(13, run.list.RowCount());
        ExpectProbedRows(run, c, 10);
        // Row 11's check state follows the accessory bit alone, whatever the probe answers.
        EXPECT_EQ(c.accessoryBit ? L"0" : L"1", run.list.rows[11].checkState);
    }
}

TEST(HeadsetRows, TheSameRowsWithoutTheProbeFollowOnlyTheAccessory)
{
    // 0x5580 from 2.6 and 0x5570 before 1.4 never ask the device.
    for (const int code : {0x5580, 0x5570}) {
        SCOPED_TRACE(code);
        // 0x5580 is built at 2.6 and 0x5570 at 1.3.
        DeviceProfile record = WithFirmware(code == 0x5580 ? 2 : 1, code == 0x5580 ? 6 : 3);
        record.Values[SLOT_BASIC_WORD_1] = 0x0200;
        BuildRun run;
        // Answer 2 is scripted but must never be asked for: both call counts stay 0.
        run.probes.stateAnswers = {2};
        run.Build(code, record);
        EXPECT_EQ(0, run.probes.stateCalls);
        EXPECT_EQ(0, run.probes.modeCalls);
    }
}

} // namespace
