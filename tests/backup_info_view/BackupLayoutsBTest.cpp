// Rows of the headsets 0x5576 to 0x5550, the channel units, the packed-word
// headsets 0x3110 to 0x3310 and the units 0x4D16, 0x3150 and 0x6510.
#include <gtest/gtest.h>

#include "BackupListTestSupport.h"

namespace {

// The rows expected, in order, for 0x3110 below firmware 1.1; the "3110 fw 1.0" entry uses them.
const std::vector<std::string> k3110Before11 = {"Audio Boost=Enabled",
                                                "VOX Phone=Enabled",
                                                "VOX Intercom=Disabled",
                                                "HD Intercom=Enabled",
                                                "Voice Prompt=Enabled",
                                                "High Quality A2DP=Enabled",
                                                "Sidetone=Disabled",
                                                "Hushwell?=Disabled",
                                                "FM Station Guide=Disabled",
                                                "Guest Mode=Enabled",
                                                "VOX Sensitivity=Level 4",
                                                "Smart Volume Control=Medium",
                                                "Blendora Volume Management=Enabled",
                                                "Intercom-Blendora Sensitivity=3",
                                                "Voice Command=Disabled"};

// The rows that 0x3154 and 0x3310 share after their leading rows.
const std::vector<std::string> k3170Tail = {"Audio Equalizer=Bass Boost",
                                            "VOX Phone=Enabled",
                                            "VOX Intercom=Disabled",
                                            "Bluetooth Intercom Concurrix?=Enabled",
                                            "HD Intercom=Enabled",
                                            "HD Voice=Enabled",
                                            "Voice Prompt=Enabled",
                                            "Sidetone=Disabled",
                                            "Hushwell?=Disabled",
                                            "FM Station Guide=Disabled",
                                            "VOX Sensitivity=Level 4",
                                            "Smart Volume Control=Medium",
                                            "Blendora Volume Management=Enabled",
                                            "Intercom-Blendora Sensitivity=3"};

// head is taken by value, so callers can pass a list built on the spot; the result is head
// followed by tail.
std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Built on the first call and kept for every later one.
const std::vector<LayoutGolden>& Goldens()
{
    // Each entry gives its name, the model code, firmware major and minor, the mode, and the rows
    // expected in order as "name=value".
    static const std::vector<LayoutGolden> goldens = {
        {"5576 any",
         0x5576,
         1,
         0,
         3,
         {"Auto-start Recording=Disabled", "Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled",
          "Concurrix?=Disabled", "Audio Source Priority=Music", "HD Voice=Enabled", "HD Intercom=Enabled",
          "Voice Prompt=Disabled", "FM Station Guide=Disabled", "Sidetone=Disabled", "Hushwell?=Enabled"}},
        {"5530 fw 1.4",
         0x5530,
         1,
         4,
         3,
         {"Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled", "HD Voice=Enabled",
          "HD Intercom=Enabled", "Voice Prompt=Disabled", "FM Station Guide=Disabled", "High Quality A2DP=Enabled",
          "Sidetone=Disabled", "Hushwell?=Enabled"}},
        {"5550 fw 1.2",
         0x5550,
         1,
         2,
         3,
         {"Audio Boost=Enabled", "Voice Prompt=Disabled", "FM Station Guide=Disabled", "High Quality A2DP=Enabled",
          "Hushwell?=Enabled"}},
        {"3110 fw 1.0", 0x3110, 1, 0, 3, k3110Before11},
        {"3127 any",
         0x3127,
         0,
         1,
         3,
         {"Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled", "Bluetooth Intercom Concurrix?=Enabled",
          "HD Intercom=Enabled", "Voice Prompt=Enabled", "High Quality A2DP=Enabled", "Sidetone=Disabled",
          "Hushwell?=Disabled", "FM Station Guide=Disabled", "Guest Mode=Enabled", "VOX Sensitivity=Level 4",
          "Smart Volume Control=Medium", "Blendora Volume Management=Enabled", "Intercom-Blendora Sensitivity=3",
          "Voice Command=Disabled"}},
        {"3110 fw 3.1",
         0x3110,
         3,
         1,
         3,
         {"Unit Language=Japanese", "VOX Phone=Enabled", "VOX Intercom=Disabled",
          "Bluetooth Intercom Concurrix?=Enabled", "HD Intercom=Enabled", "Voice Prompt=Enabled",
          "High Quality A2DP=Enabled", "Sidetone=Disabled", "Hushwell?=Disabled", "FM Station Guide=Disabled",
          "VOX Sensitivity=Level 4", "Smart Volume Control=Medium", "Blendora Volume Management=Enabled",
          "Intercom-Blendora Sensitivity=3", "Voice Command=Disabled", "Audio Boost=Enabled",
          "HD Speaker Accessory=Enabled", "Audio Equalizer=Bass Boost"}},
        {"3112 fw 3.0",
         0x3112,
         3,
         0,
         3,
         {"Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled", "Bluetooth Intercom Concurrix?=Enabled",
          "HD Intercom=Enabled", "Voice Prompt=Enabled", "High Quality A2DP=Enabled", "Sidetone=Disabled",
          "Hushwell?=Disabled", "FM Station Guide=Disabled", "VOX Sensitivity=Level 4", "Smart Volume Control=Medium",
          "Blendora Volume Management=Enabled", "Intercom-Blendora Sensitivity=3", "Voice Command=Disabled"}},
        {"3128 mode 4",
         0x3128,
         1,
         0,
         4,
         {"Channel Setting=CH 3", "Voice Prompt=Enabled", "Sidetone=Disabled", "Hushwell?=Disabled"}},
        {"3126 mode 3",
         0x3126,
         1,
         0,
         3,
         {"Unit Language=Japanese", "Voice Prompt=Enabled", "Sidetone=Disabled", "FM Station Guide=Disabled",
          "Voice Command=Disabled"}},
        {"3154 any", 0x3154, 1, 0, 3, Join({"Unit Language=Japanese"}, k3170Tail)},
        // 0x3310 reads its language code 9 past the left-out Russian: still Japanese.
        {"3310 any", 0x3310, 1, 0, 3,
         Join(Join({"Unit Language=Japanese", "HD Speaker Accessory=Enabled"}, k3170Tail),
              {"Advanced features=Disabled"})},
        {"4D86 any",
         0x4D86,
         1,
         0,
         3,
         {"VOX Phone=Enabled", "EDR (Enhanced Data Rate)=Disabled", "High Quality A2DP=Enabled", "Sidetone=Disabled"}},
        // Word 1 bits 4-7 hold 13, past the ten languages: English.
        {"3150 any", 0x3150, 1, 0, 3, {"Unit Language=English", "Voice Prompt=Enabled", "FM Station Guide=Disabled"}},
        // Word 1 bits 4-6 hold 5 (no equalizer: Off), bits 7-9 3, bits 11-13 5.
        {"6500 any",
         0x6500,
         1,
         0,
         3,
         {"Audio Equalizer=Off", "VOX Phone=Enabled", "HD Voice=Enabled", "Voice Prompt=Enabled",
          "VOX Sensitivity=Level 3", "Blendora Volume Management=Disabled", "Intercom-Blendora Sensitivity=Level 5"}},
    };
    return goldens;
}

TEST(BackupLayoutsB, RowsPerLayout)
{
    // Builds the rows for each entry and compares them with its expected list.
    ExpectLayoutRows(Goldens());
}

TEST(BackupLayoutsB, RowCountsAtThresholds)
{
    // Each case gives code, major, minor, mode and row count, with pairs on either side of a
    // firmware step. 0x5530 has 8 rows at 1.3, 10 at 1.9 and 11 at 2.0. 0x3110 has 16 rows at 1.1,
    // 2.0 and 3.0, but 17 at 2.1. 0x3144 has 4 rows in mode 4 and 5 in mode 3.
    const std::vector<RowCountCase> counts = {
        {0x5530, 1, 3, 3, 8},  {0x5530, 1, 9, 3, 10}, {0x5530, 2, 0, 3, 11}, {0x5532, 9, 9, 3, 10},
        {0x5550, 1, 1, 3, 6},  {0x5550, 2, 0, 3, 7},  {0x3560, 1, 1, 3, 2},  {0x3570, 1, 1, 3, 1},
        {0x3500, 2, 2, 3, 1},  {0x3540, 0, 1, 3, 1},  {0x3110, 1, 1, 3, 16}, {0x3110, 2, 0, 3, 16},
        {0x3110, 2, 1, 3, 17}, {0x3110, 3, 0, 3, 16}, {0x3146, 0, 1, 3, 18}, {0x3140, 9, 0, 3, 16},
        {0x3112, 1, 0, 3, 15}, {0x3112, 2, 9, 3, 16}, {0x3112, 3, 1, 3, 17}, {0x3114, 1, 0, 3, 15},
        {0x3114, 1, 1, 3, 16}, {0x3114, 3, 0, 3, 15}, {0x3114, 9, 9, 3, 15}, {0x3128, 1, 0, 3, 5},
        {0x3124, 1, 0, 4, 4},  {0x3152, 1, 0, 3, 4},  {0x3144, 1, 0, 4, 4},  {0x3144, 1, 0, 3, 5},
        {0x4D16, 1, 0, 3, 4},  {0x4D06, 1, 0, 3, 4},  {0x6510, 1, 0, 3, 7},  {0x3170, 1, 0, 3, 15},
        {0x3134, 1, 0, 3, 15}, {0x3132, 1, 0, 3, 15}, {0x3156, 1, 0, 3, 15}, {0x3148, 1, 0, 3, 15},
        {0x3320, 1, 0, 3, 16},
    };
    // Each case is built and only its row count is compared.
    ExpectRowCounts(counts);
}

// Below their first firmware with settings, and for 0x6461, 0x6481 and
// 0x6491 always, Basic shows an empty list left as it was; another sub-page
// hides it.
TEST(BackupLayoutsB, ModelsWithoutRowsLeaveTheListEmpty)
{
    const RowCountCase empty[] = {{0x3560, 1, 0, 3, 0}, {0x3570, 1, 0, 3, 0}, {0x3500, 2, 1, 3, 0},
                                  {0x6461, 9, 9, 3, 0}, {0x6481, 1, 0, 3, 0}, {0x6491, 1, 0, 3, 0}};
    for (const RowCountCase& c : empty) {
        // An archive for the code at the given firmware, as a backup file would hold it.
        const DeviceProfile archive = BackupArchive(c.code, c.major, c.minor);
        // Sub-page 1, Basic: the model is known, the list is not hidden and it has no rows.
        const BackupSettingRows basic = BuildBackupSettingRows(c.code, archive, 1, nullptr, 0);
        EXPECT_TRUE(basic.KnownModel && !basic.Hide && basic.Rows.empty()) << std::hex << c.code;
        // Sub-page 2 hides the list, and it has no rows.
        const BackupSettingRows speedDial = BuildBackupSettingRows(c.code, archive, 2, nullptr, 0);
        EXPECT_TRUE(speedDial.Hide && speedDial.Rows.empty()) << std::hex << c.code;
    }
}

// 0x3128, 0x3124, 0x3126 and 0x3144 ask the device on every fill, also when
// the list is then hidden; no answer counts as mode 3.
TEST(BackupLayoutsB, ProbeCodesAskTheDeviceOnEveryFill)
{
    for (int code : {0x3128, 0x3124, 0x3126, 0x3144}) {
        // Answers mode 4 to every question and counts the questions in asked.
        ScriptedModeProbes mode4(4);
        const DeviceProfile archive = BackupArchive(code, 1, 0);
        // Sub-page 3 hides the list, yet the device was asked once.
        EXPECT_TRUE(BuildBackupSettingRows(code, archive, 3, &mode4, 0).Hide) << std::hex << code;
        EXPECT_EQ(1, mode4.asked) << std::hex << code << " hidden";
        // The second fill asks again; mode 4 gives four rows without FM Station Guide.
        const BackupSettingRows model4 = BuildBackupSettingRows(code, archive, 1, &mode4, 0);
        EXPECT_EQ(2, mode4.asked) << std::hex << code;
        EXPECT_EQ(4u, model4.Rows.size()) << std::hex << code;
        EXPECT_FALSE(HasRow(model4, "FM Station Guide")) << std::hex << code;
        // With no probe there is no answer, which counts as mode 3: five rows with FM Station
        // Guide.
        const BackupSettingRows silent = BuildBackupSettingRows(code, archive, 1, nullptr, 0);
        EXPECT_EQ(5u, silent.Rows.size()) << std::hex << code;
        EXPECT_TRUE(HasRow(silent, "FM Station Guide")) << std::hex << code;
    }
    ScriptedModeProbes mode4(4);
    // 0x3152 is given a probe but must never ask it.
    BuildBackupSettingRows(0x3152, BackupArchive(0x3152, 1, 0), 1, &mode4, 0);
    EXPECT_EQ(0, mode4.asked) << "0x3152 has one layout";
}

// Numbers the archive gives beyond an item table show no item, never one read
// past the table; the channel and the 0x6510 sensitivity show what the
// settings list selects for the same stored value.
TEST(BackupLayoutsB, ValuesAtAndBeyondTheirRanges)
{
    // Each case gives a name, a code, a change to the archive, a row index and the text expected
    // there. A channel shows only from 1 to 9; 0, 10 and -1 show nothing. A stored volume of 8
    // shows "1" and 12 shows "5", while 7 and 13 both show "3". 6 << 4 puts 6 in bits 4 and up of
    // word 1, and that shows as "Mid Boost".
    const std::vector<ValueCase> cases = {
        {"channel 1", 0x3560, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_0] = 1; }, 0, L"Channel 1"},
        {"channel 9", 0x3540, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_0] = 9; }, 0, L"Channel 9"},
        {"channel 0", 0x3560, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_0] = 0; }, 0, L""},
        {"channel 10", 0x3570, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_0] = 10; }, 0, L""},
        {"channel -1", 0x3560, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_0] = -1; }, 0, L""},
        {"volume 8", 0x3560, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_1] = 8; }, 1, L"1"},
        {"volume 12", 0x3560, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_1] = 12; }, 1, L"5"},
        {"volume 7", 0x3560, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_1] = 7; }, 1, L"3"},
        {"volume 13", 0x3560, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_1] = 13; }, 1, L"3"},
        {"vox level 0", 0x3110, [](DeviceProfile& p) { p.SetVoxSensitivityInWord1(0); }, 10, L""},
        {"vox level 5", 0x3110, [](DeviceProfile& p) { p.SetVoxSensitivityInWord1(5); }, 10, L"Level 5"},
        {"channel setting 0", 0x3128, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_3] = 0; }, 0, L""},
        {"channel setting 9", 0x3128, [](DeviceProfile& p) { p.SetChannelSetting(9); }, 0, L"CH 9"},
        {"6510 sensitivity 2", 0x6510, [](DeviceProfile& p) { p.SetIntercomBlendoraSensitivityBits11To13(2); }, 6,
         L"Level 2"},
        {"6510 sensitivity 0", 0x6510, [](DeviceProfile& p) { p.SetIntercomBlendoraSensitivityBits11To13(0); }, 6, L""},
        {"6510 equalizer 6", 0x6510, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_1] = 6 << 4; }, 0, L"Mid Boost"},
    };
    // Applies each change to an archive, builds the rows and compares the text at the given row.
    ExpectShownValues(cases);
}

} // namespace
