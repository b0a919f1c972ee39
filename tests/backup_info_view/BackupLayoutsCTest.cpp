// Rows of the packed-word headsets 0x3330 to 0x3142, the headsets 0x5710 to
// 0x5920, the 0x30x0 units and the single-row units 0x5560 to 0x4050.
#include <gtest/gtest.h>

#include "BackupListTestSupport.h"

namespace {

// Built once on first call and returned by reference, so both tests that read it share one table.
// Each entry gives name, product code, firmware major and minor, the mode the scripted device
// answers, and the expected "Label=Value" rows in order. All rows are read from BackupArchive of
// that code and firmware on sub-page 1 with UI language 0.
const std::vector<LayoutGolden>& Goldens()
{
    // Nearly every entry answers mode 3. Only 0x3050 answers 4, and that drops FM Station Guide:
    // 0x3050 at mode 4 shows two rows, while 0x3032 at mode 3 keeps FM Station Guide between its
    // other two.
    static const std::vector<LayoutGolden> goldens = {
        // 0x3330 reads its language code 9 past the left-out Russian: still Japanese.
        {"3330 any",
         0x3330,
         1,
         0,
         3,
         {"Unit Language=Japanese", "HD Speaker Accessory=Enabled", "Audio Equalizer=Bass Boost", "VOX Phone=Enabled",
          "VOX Intercom=Disabled", "Bluetooth Intercom Concurrix?=Enabled", "HD Intercom=Enabled", "HD Voice=Enabled",
          "Voice Prompt=Enabled", "Sidetone=Disabled", "Hushwell?=Disabled", "FM Station Guide=Disabled",
          "VOX Sensitivity=Level 4", "Smart Volume Control=Medium", "Blendora Volume Management=Enabled",
          "Intercom-Blendora Sensitivity=3", "Advanced features=Disabled"}},
        {"3116 fw 2.0",
         0x3116,
         2,
         0,
         3,
         {"Unit Language=Japanese", "Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled",
          "Bluetooth Intercom Concurrix?=Enabled", "HD Intercom=Enabled", "Voice Prompt=Enabled",
          "High Quality A2DP=Enabled", "Sidetone=Disabled", "Hushwell?=Disabled", "FM Station Guide=Disabled",
          "VOX Sensitivity=Level 4", "Smart Volume Control=Medium", "Blendora Volume Management=Enabled",
          "Intercom-Blendora Sensitivity=3", "Voice Command=Disabled"}},
        {"3118 any",
         0x3118,
         1,
         0,
         3,
         {"Unit Language=Japanese", "Audio Boost=Enabled", "VOX Phone=Enabled", "HD Intercom=Enabled",
          "Voice Prompt=Enabled", "Hushwell?=Disabled", "FM Station Guide=Disabled", "VOX Sensitivity=Level 4",
          "Blendora Volume Management=Enabled", "Intercom-Blendora Sensitivity=3"}},
        // Its Blendora Volume Management bit is an off bit: set shows Disabled.
        {"3142 any",
         0x3142,
         1,
         0,
         3,
         {"Unit Language=Japanese", "Sidetone=Disabled", "FM Station Guide=Disabled",
          "Blendora Volume Management=Disabled", "Microphone sensitivity=3"}},
        {"5623 fw 1.1",
         0x5623,
         1,
         1,
         3,
         {"Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled", "HD Intercom=Enabled",
          "VOX Sensitivity=Medium", "Voice Prompt=Disabled", "High Quality A2DP=Enabled", "Sidetone=Disabled",
          "Hushwell?=Enabled"}},
        {"5622 fw 2.0",
         0x5622,
         2,
         0,
         3,
         {"Audio Boost=Enabled", "Smart Volume Control=High", "VOX Phone=Enabled", "VOX Intercom=Disabled",
          "Concurrix?=Disabled", "Audio Source Priority=Music", "HD Voice=Enabled", "HD Intercom=Enabled",
          "VOX Sensitivity=Medium", "Voice Prompt=Disabled", "FM Station Guide=Disabled", "Hushwell?=Enabled"}},
        {"5624 fw 2.0",
         0x5624,
         2,
         0,
         3,
         {"Audio Boost=Enabled", "Smart Volume Control=High", "VOX Phone=Enabled", "VOX Intercom=Disabled",
          "Audio Source Priority=Music", "HD Voice=Enabled", "HD Intercom=Enabled", "VOX Sensitivity=Medium",
          "Voice Prompt=Disabled", "Hushwell?=Enabled"}},
        {"5524 fw 2.0",
         0x5524,
         2,
         0,
         3,
         {"Audio Boost=Enabled", "Concurrix?=Disabled", "Audio Source Priority=Music", "HD Voice=Enabled",
          "Voice Prompt=Disabled", "FM Station Guide=Disabled", "Hushwell?=Enabled"}},
        {"3050 mode 4", 0x3050, 1, 0, 4, {"Voice Prompt=Disabled", "Hushwell?=Enabled"}},
        {"3032 mode 3", 0x3032, 1, 0, 3, {"Voice Prompt=Disabled", "FM Station Guide=Disabled", "Hushwell?=Enabled"}},
        {"6400 any",
         0x6400,
         1,
         0,
         3,
         {"Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled", "Concurrix?=Disabled",
          "Audio Source Priority=Music", "HD Voice=Enabled", "HD Intercom=Enabled", "VOX Sensitivity=Medium",
          "Voice Prompt=Disabled", "FM Station Guide=Disabled", "Hushwell?=Enabled"}},
        {"5920 fw 1.1",
         0x5920,
         1,
         1,
         3,
         {"Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled", "HD Intercom=Enabled",
          "Voice Prompt=Disabled", "FM Station Guide=Disabled", "High Quality A2DP=Enabled", "Sidetone=Disabled",
          "Hushwell?=Enabled"}},
        {"5562 any", 0x5562, 1, 0, 3, {"FM Station Guide=Disabled"}},
        // Word 1 bits 0-3 hold 4.
        {"4050 any", 0x4050, 1, 0, 3, {"Unit Language=German"}},
    };
    return goldens;
}

TEST(BackupLayoutsC, RowsPerLayout)
{
    // Besides the rows, ExpectLayoutRows requires KnownModel set and Hide clear for each golden,
    // so an entry whose code is not a known model fails even if its row list came out empty and
    // matched.
    ExpectLayoutRows(Goldens());
}

TEST(BackupLayoutsC, RowCountsAtThresholds)
{
    // Fields are code, major, minor, mode and expected row count. Pairs of one code straddle a
    // firmware threshold: 0x5710 gives 8 rows at 1.1 and 9 at 1.2, 0x5524 gives 4 at 1.0 and 5 at
    // 1.1. The 0x30x0 units at mode 4 give 3 rows except 0x3032 with 2, and 0x3050 at mode 3 gives
    // 3 against its golden's 2 at mode 4.
    const std::vector<RowCountCase> counts = {
        {0x3116, 1, 9, 3, 17}, {0x5710, 1, 1, 3, 8}, {0x5710, 1, 2, 3, 9}, {0x5623, 1, 0, 3, 8}, {0x5623, 2, 0, 3, 11},
        {0x5622, 1, 0, 3, 8},  {0x5622, 1, 1, 3, 9}, {0x5624, 1, 0, 3, 8}, {0x5624, 1, 9, 3, 9}, {0x5524, 1, 0, 3, 4},
        {0x5524, 1, 1, 3, 5},  {0x5536, 0, 1, 3, 5}, {0x5522, 9, 9, 3, 5}, {0x3030, 1, 0, 4, 3}, {0x3060, 1, 0, 4, 3},
        {0x3040, 1, 0, 4, 3},  {0x3032, 1, 0, 4, 2}, {0x3050, 1, 0, 3, 3}, {0x6210, 1, 9, 3, 8}, {0x6210, 2, 0, 3, 10},
        {0x5910, 1, 0, 3, 8},  {0x5910, 1, 1, 3, 9}, {0x5560, 1, 0, 3, 1}, {0x5564, 1, 0, 3, 1},
    };
    // On a mismatch the message carries the code in hex, the firmware and the mode, since several
    // entries share a code.
    ExpectRowCounts(counts);
}

// 0x3116 from 2.0 loses Guest Mode: VOX Sensitivity moves from row 12 to 11.
TEST(BackupLayoutsC, GuestModeLeaves3116At20)
{
    // Both fills use sub-page 1, no probes and UI language 0; only the firmware differs, 1.9
    // against 2.0.
    const BackupSettingRows before = BuildBackupSettingRows(0x3116, BackupArchive(0x3116, 1, 9), 1, nullptr, 0);
    const BackupSettingRows from = BuildBackupSettingRows(0x3116, BackupArchive(0x3116, 2, 0), 1, nullptr, 0);
    // ASSERT, not EXPECT, so the fixed indexes 11 and 12 below are never read past a shorter list.
    ASSERT_EQ(17u, before.Rows.size());
    // Guest Mode is one of the bits BackupArchive sets in word 0, hence Enabled.
    EXPECT_EQ("Guest Mode=Enabled", RowLines(before)[11]);
    EXPECT_EQ("VOX Sensitivity=Level 4", RowLines(before)[12]);
    // At 2.0 the row is gone rather than shown as Disabled, which is why the list shrinks from 17
    // rows to the 16 of the "3116 fw 2.0" golden.
    EXPECT_FALSE(HasRow(from, "Guest Mode"));
    EXPECT_EQ("VOX Sensitivity=Level 4", RowLines(from)[11]);
}

// 0x3032 and 0x3050 ask the device on every fill, also when the list is then
// hidden; a silent device counts as mode 3 and the archive plays no part.
TEST(BackupLayoutsC, ProbeCodesAskTheDeviceOnEveryFill)
{
    for (int code : {0x3032, 0x3050}) {
        // A fresh probe per code, so asked counts only this code's calls.
        ScriptedModeProbes mode4(4);
        const DeviceProfile archive = BackupArchive(code, 1, 0);
        // Sub-page 2 with mode 4 hides the list, yet the probe is still asked once, as the next
        // check requires.
        EXPECT_TRUE(BuildBackupSettingRows(code, archive, 2, &mode4, 0).Hide) << std::hex << code;
        EXPECT_EQ(1, mode4.asked) << std::hex << code << " hidden";
        // The same probe answers 4 again on sub-page 1, and mode 4 drops FM Station Guide.
        EXPECT_FALSE(HasRow(BuildBackupSettingRows(code, archive, 1, &mode4, 0), "FM Station Guide"))
            << std::hex << code;
        ScriptedModeProbes mode3(3);
        EXPECT_TRUE(HasRow(BuildBackupSettingRows(code, archive, 1, &mode3, 0), "FM Station Guide"))
            << std::hex << code;
        // With no probe object the fill behaves as mode 3 and keeps FM Station Guide.
        EXPECT_TRUE(HasRow(BuildBackupSettingRows(code, archive, 1, nullptr, 0), "FM Station Guide"))
            << std::hex << code;
    }
    // 0x3030 must fill without calling ProbeHidDeviceMode, even with a probe supplied.
    ScriptedModeProbes mode4(4);
    BuildBackupSettingRows(0x3030, BackupArchive(0x3030, 1, 0), 1, &mode4, 0);
    EXPECT_EQ(0, mode4.asked) << "0x3030 has one layout";
}

// 0x3130 ends the fill before any sub-page test: empty, visibility untouched.
TEST(BackupLayoutsC, Code3130LeavesTheListEmptyAndVisible)
{
    // All four sub-page kinds give the same empty, unhidden, unknown-model result for 0x3130.
    // 0x3070 by contrast hides on kinds 0, 2 and 3.
    for (int kind : {0, 1, 2, 3}) {
        const BackupSettingRows model = BuildBackupSettingRows(0x3130, BackupArchive(0x3130, 1, 0), kind, nullptr, 0);
        EXPECT_TRUE(!model.KnownModel && !model.Hide && model.Rows.empty()) << "kind " << kind;
    }
}

// Languages past the lists fall back to English; VOX sensitivities that name
// no item show an empty cell, never an item read past the table.
TEST(BackupLayoutsC, ValuesAtAndBeyondTheirRanges)
{
    // Each case stores one value through its lambda into a BackupArchive at firmware 9.9, then
    // reads the value cell of the given row. 0x3330 maps 6, 7 and 11 to Dutch, Chinese and Czech,
    // while 0x3116 maps 6 to Russian and 11 to English, so the two models use different language
    // lists. For VOX sensitivity 1, 2 and 3 show Low, Medium and High (the archive's 2 gives the
    // goldens' Medium); 0, 4, -1 and 0x7FFFFFFF all show an empty cell. Smart Volume 9 still shows
    // High rather than an empty cell. VoicePrompt 2 reads Enabled where the archive's 1 reads
    // Disabled.
    const std::vector<ValueCase> cases = {
        {"3330 code 7", 0x3330, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_3] = 7; }, 0, L"Chinese"},
        {"3330 code 6", 0x3330, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_3] = 6; }, 0, L"Dutch"},
        {"3330 code 11", 0x3330, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_3] = 11; }, 0, L"Czech"},
        {"3116 code 6", 0x3116, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_3] = 6; }, 0, L"Russian"},
        {"3116 code 11", 0x3116, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_3] = 11; }, 0, L"English"},
        {"5564 code 11", 0x5564, [](DeviceProfile& p) { p.Values[SLOT_BASIC_WORD_1] = 11; }, 0, L"English"},
        {"vox 1", 0x5622, [](DeviceProfile& p) { p.Values[SLOT_VOX_SENSITIVITY] = 1; }, 8, L"Low"},
        {"vox 3", 0x5622, [](DeviceProfile& p) { p.Values[SLOT_VOX_SENSITIVITY] = 3; }, 8, L"High"},
        {"vox 0", 0x5622, [](DeviceProfile& p) { p.Values[SLOT_VOX_SENSITIVITY] = 0; }, 8, L""},
        {"vox 4", 0x6400, [](DeviceProfile& p) { p.Values[SLOT_VOX_SENSITIVITY] = 4; }, 7, L""},
        {"vox -1", 0x5623, [](DeviceProfile& p) { p.Values[SLOT_VOX_SENSITIVITY] = -1; }, 7, L""},
        {"vox huge", 0x5623, [](DeviceProfile& p) { p.Values[SLOT_VOX_SENSITIVITY] = 0x7FFFFFFF; }, 7, L""},
        {"svc 0", 0x5622, [](DeviceProfile& p) { p.Values[SLOT_SMART_VOLUME] = 0; }, 1, L"Disabled"},
        {"svc 9", 0x5624, [](DeviceProfile& p) { p.Values[SLOT_SMART_VOLUME] = 9; }, 1, L"High"},
        {"off1 2", 0x3030, [](DeviceProfile& p) { p.VoicePrompt = 2; }, 0, L"Enabled"},
    };
    // Each case ASSERTs its row index is within the list before reading it, so a short list stops
    // the test instead of reading past it.
    ExpectShownValues(cases);
}

} // namespace
