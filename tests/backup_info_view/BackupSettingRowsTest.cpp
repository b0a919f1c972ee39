// The backup information list's rows per model, firmware and device mode,
// read from one archived profile whose settings all differ from their
// neighbours, so a row reading the wrong setting shows the wrong value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backup_info_view/BackupSettingRows.h"
#include "BackupListTestSupport.h"

namespace {

// Leaves ProductCode at its default; every test passes the model code to BuildBackupSettingRows
// separately, so one archive serves all models at a given firmware.
DeviceProfile Archive(int major, int minor)
{
    DeviceProfile p;
    p.Firmware.Major = major;
    p.Firmware.Minor = minor;
    p.HandsfreeVox = 2; // on: Enabled
    p.IntercomVox = 0; // on: Disabled
    p.VoicePrompt = 1; // off1: Disabled
    p.BitpoolRate = 1;
    p.Sidetone = 0;
    p.Hushwell = 2; // off1: Enabled
    // VOX sensitivity 7 appears as "Level 7" on the models that show levels, such as 0x5424,
    // 0x5520, 0x6018, 0x5410 and 0x6034.
    p.Values[SLOT_VOX_SENSITIVITY] = 7;
    // This Smart Volume value and the one set in word 2 below differ, so the goldens show which
    // store a model reads: 0x5424 shows Medium, 0x4210 at 1.5 shows Low.
    p.Values[SLOT_SMART_VOLUME] = 2;
    p.Values[SLOT_AUDIO_BOOST] = 0;
    p.Values[SLOT_HD_INTERCOM] = 1;
    p.Values[SLOT_FM_STATION_GUIDE] = 0;
    p.Values[SLOT_HD_VOICE] = 0;
    p.Values[SLOT_AUDIO_SOURCE_PRIORITY] = 1;
    // Shows as "Blendora?=Enabled" on 0x5410.
    p.Values[SLOT_BLENDORA] = 1;
    // Language 9 in word 1 reads Japanese on 0x5424, 0x3070 and 0x6335.
    p.SetUnitLanguageInWord1(9);
    p.SetIntercomBlendoraSensitivityInWord0(3);
    p.SetVoxPhone(1);
    p.SetAudioBoost(0);
    p.SetSmartVolumeControlInWord2(1);
    p.SetMotionSensorSensitivity(2);
    // Photo mode 1 shows Burst Shot on 0x5510. Video mode 2 shows Timelapse Mode before 2.0 and
    // Loop Recording Mode at 2.2, as CameraRowsOf5510 checks.
    p.SetPhotoMode(1);
    p.SetVideoMode(2);
    return p;
}

// Goldens over Archive(major, minor) for the model in each entry's code field; a name is only a
// failure message, so the entry named "6320 any" runs 0x6335. 0x4210 grows from 4 rows at 1.0 to
// 13 at 1.5. 0x3070 keeps FM Station Guide at mode 3 and loses it at mode 4.
const std::vector<LayoutGolden>& Cases()
{
    static const std::vector<LayoutGolden> cases = {
        {"4210 fw 1.0",
         0x4210,
         1,
         0,
         3,
         {"VOX Phone=Enabled", "Sidetone=Disabled", "Concurrix?=Disabled", "Intercom-Blendora Sensitivity=8"}},
        {"4210 fw 1.5",
         0x4210,
         1,
         5,
         3,
         {"Concurrix?=Disabled", "Intercom-Blendora Sensitivity=8", "Navigation App Support=Disabled",
          "Audio Boost=Disabled", "Smart Volume Control=Low", "Motion Sensor Sensitivity=Low", "VOX Phone=Enabled",
          "HD Intercom=Disabled", "Eight-way Intercom=Disabled", "Voice Prompt=Disabled", "FM Station Guide=Disabled",
          "Sidetone=Disabled", "Hushwell?=Disabled"}},
        {"5424 any",
         0x5424,
         0,
         9,
         3,
         {"Unit Language=Japanese", "Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled",
          "Concurrix?=Enabled", "Audio Source Priority=Music", "HD Voice=Disabled", "HD Intercom=Enabled",
          "VOX Sensitivity=Level 7", "Smart Volume Control=Medium", "Voice Prompt=Disabled",
          "FM Station Guide=Disabled", "Sidetone=Disabled", "Hushwell?=Enabled"}},
        {"5520 fw 1.3 (threshold)",
         0x5520,
         1,
         3,
         3,
         {"Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled", "HD Intercom=Enabled",
          "VOX Sensitivity=Level 7", "Voice Prompt=Disabled", "FM Station Guide=Disabled", "High Quality A2DP=Enabled",
          "Sidetone=Disabled", "Hushwell?=Enabled"}},
        {"3070 mode 4", 0x3070, 1, 0, 4, {"Unit Language=Japanese", "Voice Prompt=Disabled", "Sidetone=Disabled"}},
        {"3070 mode 3",
         0x3070,
         1,
         0,
         3,
         {"Unit Language=Japanese", "Voice Prompt=Disabled", "FM Station Guide=Disabled", "Sidetone=Disabled"}},
        {"6320 any",
         0x6335,
         1,
         0,
         3,
         {"Unit Language=Japanese", "VOX Phone=Enabled", "HD Voice=Disabled", "HD Intercom=Enabled",
          "Voice Prompt=Disabled", "Hushwell?=Enabled"}},
        {"5580 fw 2.6",
         0x5580,
         2,
         6,
         3,
         {"VOX Phone=Enabled", "VOX Intercom=Disabled", "Concurrix?=Enabled", "Audio Source Priority=Music",
          "HD Voice=Disabled", "HD Intercom=Enabled", "Voice Prompt=Disabled", "FM Station Guide=Disabled",
          "Sidetone=Disabled", "Hushwell?=Enabled", "Audio Boost=Enabled", "HD Speaker Accessory=Disabled",
          "Audio Equalizer=Off"}},
        {"6018 fw 1.1",
         0x6018,
         1,
         1,
         3,
         {"Routelle=Disabled", "Audio Boost=Enabled", "VOX Phone=Enabled", "VOX Intercom=Disabled",
          "HD Intercom=Enabled", "VOX Sensitivity=Level 7", "Voice Prompt=Disabled", "High Quality A2DP=Enabled",
          "Sidetone=Disabled", "Hushwell?=Enabled"}},
        {"5410 fw 1.1",
         0x5410,
         1,
         1,
         3,
         {"Audio Boost=Enabled", "Smart Volume Control=Medium", "VOX Phone=Enabled", "Blendora?=Enabled",
          "HD Voice=Disabled", "VOX Sensitivity=Level 7", "Voice Prompt=Disabled", "Sidetone=Disabled"}},
        {"6034 any",
         0x6034,
         0,
         1,
         3,
         {"Concurrix=Enabled", "Routelle=Disabled", "Auto On-Off=Disabled", "Audio Boost=Enabled", "VOX Phone=Enabled",
          "VOX Intercom=Disabled", "HD Intercom=Enabled", "VOX Sensitivity=Level 7", "Voice Prompt=Disabled",
          "Sidetone=Disabled", "Hushwell?=Enabled", "ESS STATUS=Fog Light + ESS ON", "ESS Sensitivity=Medium"}},
    };
    return cases;
}

TEST(BackupSettingRows, RowsPerLayout)
{
    // The lambda ignores the golden's code when building the archive; the code reaches the builder
    // only through ExpectLayoutRows.
    ExpectLayoutRows(Cases(), [](const LayoutGolden& g) { return Archive(g.major, g.minor); });
}

// Row counts on both sides of every firmware threshold.
TEST(BackupSettingRows, RowCountsAtThresholds)
{
    // No mode field: these fills pass no probes, so every probing model is read as mode 3.
    struct Count
    {
        int code, major, minor;
        size_t rows;
    };
    // Same-code entries bracket thresholds. 0x5520 gives 8, 9, 10 and 12 rows at 1.0, 1.1, 1.9 and
    // 2.0. 0x5510 gives 18, 22, 23 and 25 at 1.9, 2.0, 2.2 and 3.0, the largest count here and the
    // bound the fuzzer checks.
    const Count counts[] = {
        {0x4210, 1, 1, 6},  {0x4210, 1, 4, 11}, {0x4310, 0, 1, 13}, {0x2030, 0, 1, 13}, {0x4610, 0, 1, 14},
        {0x4430, 0, 1, 12}, {0x5428, 9, 9, 14}, {0x5426, 0, 1, 13}, {0x5520, 1, 0, 8},  {0x5520, 1, 1, 9},
        {0x5520, 1, 9, 10}, {0x5520, 2, 0, 12}, {0x6112, 0, 0, 12}, {0x6114, 0, 0, 8},  {0x5534, 0, 0, 12},
        {0x6310, 0, 0, 2},  {0x3080, 0, 0, 3},  {0x5526, 1, 9, 10}, {0x5526, 2, 0, 12}, {0x5720, 3, 0, 10},
        {0x5621, 1, 0, 7},  {0x5610, 1, 1, 8},  {0x5612, 2, 0, 11}, {0x5510, 1, 9, 18}, {0x5510, 2, 0, 22},
        {0x5510, 2, 2, 23}, {0x5510, 3, 0, 25}, {0x5580, 1, 9, 9},  {0x5580, 2, 5, 11}, {0x5570, 1, 3, 11},
        {0x5570, 1, 4, 13}, {0x5410, 1, 0, 7},  {0x5410, 2, 0, 12}, {0x5412, 1, 0, 12}, {0x5414, 1, 1, 13},
        {0x5420, 0, 1, 13}, {0x5418, 0, 1, 13}, {0x5416, 1, 0, 11}, {0x5416, 1, 1, 12}, {0x5416, 1, 2, 13},
        {0x6010, 1, 1, 11}, {0x6012, 1, 2, 12}, {0x6014, 1, 1, 9},  {0x6016, 1, 2, 10}, {0x6026, 0, 1, 10},
        {0x6028, 0, 1, 11}, {0x6036, 9, 0, 11}, {0x6018, 1, 0, 9},  {0x6024, 0, 1, 6},
    };
    for (const Count& c : counts) {
        const BackupSettingRows model = BuildBackupSettingRows(c.code, Archive(c.major, c.minor), 1, nullptr, 0);
        EXPECT_EQ(c.rows, model.Rows.size()) << std::hex << c.code << " at " << std::dec << c.major << "." << c.minor;
        // Also requires every value non-empty: with this archive no row of these models may fall
        // to an empty cell.
        for (const BackupSettingRow& row : model.Rows)
            EXPECT_FALSE(row.Label.IsEmpty() || row.Value.IsEmpty()) << std::hex << c.code;
    }
}

TEST(BackupSettingRows, CameraRowsOf5510)
{
    const std::vector<std::string> before20 = RowLines(BuildBackupSettingRows(0x5510, Archive(1, 0), 1, nullptr, 0));
    // ASSERT guards the fixed indexes 7 and 8 below.
    ASSERT_EQ(18u, before20.size());
    EXPECT_EQ("Photo Mode=Burst Shot", before20[7]);
    EXPECT_EQ("Video Mode=Timelapse Mode", before20[8]); // two modes only before 2.0
    const std::vector<std::string> from22 = RowLines(BuildBackupSettingRows(0x5510, Archive(2, 2), 1, nullptr, 0));
    // At 2.2 the list has 23 rows, so index 22 is its last: Auto Camera Sleep closes the list.
    ASSERT_EQ(23u, from22.size());
    EXPECT_EQ("Video Mode=Loop Recording Mode", from22[10]);
    EXPECT_EQ("Auto Camera Sleep=Disabled", from22[22]);
}

TEST(BackupSettingRows, SubPagesModelsAndProbe)
{
    ScriptedModeProbes probes(4);
    // On sub-pages 0, 2 and 3 a known 0x3070 hides the list and adds no rows; the probe answering
    // 4 is still asked each time.
    for (int kind : {0, 2, 3}) {
        const BackupSettingRows model = BuildBackupSettingRows(0x3070, Archive(1, 0), kind, &probes, 0);
        EXPECT_TRUE(model.KnownModel && model.Hide && model.Rows.empty()) << "kind " << kind;
    }
    EXPECT_EQ(3, probes.asked) << "0x3070 asks the device on every fill, also off the Basic sub-page";
    probes.asked = 0;
    // 0x3130, 0x4D10 and 0 all give an empty, unhidden, unknown-model result. The counter was
    // reset above, so a zero here proves none of them probed.
    for (int code : {0x3130, 0x4D10, 0x0000}) {
        const BackupSettingRows model = BuildBackupSettingRows(code, Archive(1, 0), 1, &probes, 0);
        EXPECT_TRUE(!model.KnownModel && !model.Hide && model.Rows.empty()) << std::hex << code;
    }
    EXPECT_EQ(0, probes.asked) << "no probe for a model that does not ask";
    // Sub-page 1 probes exactly once per fill.
    BuildBackupSettingRows(0x3070, Archive(1, 0), 1, &probes, 0);
    EXPECT_EQ(1, probes.asked);
    // Four rows match the "3070 mode 3" golden, with FM Station Guide included.
    EXPECT_EQ(4u, BuildBackupSettingRows(0x3070, Archive(1, 0), 1, nullptr, 0).Rows.size()) << "no device: mode 3";
}

TEST(BackupSettingRows, LabelsAndValuesInTheUiLanguage)
{
    // 0x6310 has two rows. UI language 1 must change row 0's value text and row 1's label against
    // language 0, so both labels and values come from the language's strings.
    const BackupSettingRows english = BuildBackupSettingRows(0x6310, Archive(1, 0), 1, nullptr, 0);
    const BackupSettingRows french = BuildBackupSettingRows(0x6310, Archive(1, 0), 1, nullptr, 1);
    ASSERT_EQ(2u, french.Rows.size());
    EXPECT_NE(std::wstring(english.Rows[0].Value.GetString()), std::wstring(french.Rows[0].Value.GetString()));
    EXPECT_NE(std::wstring(english.Rows[1].Label.GetString()), std::wstring(french.Rows[1].Label.GetString()));
}

} // namespace
