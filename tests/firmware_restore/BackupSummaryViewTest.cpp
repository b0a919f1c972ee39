// What the restore page shows of an archive: the header, the Basic pairs of
// each model group by firmware, the speed-dial, FM and radio views, and which
// pairs (or the backup list) each family leaves visible.
#include <gtest/gtest.h>

#include <string>

#include "firmware_restore/BackupSummaryView.h"
#include "platform/afx/CTime.h"
#include "texts/Wordings.h"

namespace {

// Builds a profile that sets only the product code and the firmware's major and minor number.
// Every other field keeps what `DeviceProfile`'s default construction gives it, so each test sets
// just the fields it checks.
DeviceProfile Archived(int code, int major, int minor)
{
    DeviceProfile p;
    p.ProductCode = code;
    p.Firmware.Major = major;
    p.Firmware.Minor = minor;
    return p;
}

// "label=value" of the written pairs, "-" for a pair not written.
std::wstring Pairs(const BackupSummaryView& view)
{
    std::wstring out;
    // Each pair adds "label=value;" when written and "-;" when not, so a row of six pairs always
    // gives six segments. For example, "VOX Phone:=Enabled;-;" means the first pair was written
    // and the second was not.
    for (const BackupPairText& pair : view.Pairs)
        out += pair.Written ? std::wstring(pair.Label.GetString()) + L"=" + pair.Value.GetString() + L";" : L"-;";
    return out;
}

std::string Shown(const RestorePageRows& rows)
{
    std::string out;
    // Adds one character per entry of `PairShown`, then "+list" when the backup list is shown. For
    // example, a list model on Basic gives "000000+list".
    for (bool shown : rows.PairShown)
        out += shown ? '1' : '0';
    return out + (rows.ListShown ? "+list" : "");
}

TEST(BackupSummaryView, BasicPairsFollowGroupAndFirmware)
{
    struct Case
    {
        int Code;
        int Major;
        int Minor;
        const wchar_t* Pairs;
        const char* Rows;
    };
    // Across the 0x4D10 cases the pairs change with firmware. At 3.9 there are three. 4.0 adds
    // PLC. 4.1 also adds High Quality A2DP and Microphone Boosting. 4.2 drops PLC. 5.0 puts
    // Sidetone before Microphone Boosting.
    const Case cases[] = {
        // EDR is stored as 0 = on for every model and firmware, so a stored 1 reads "Disabled" before 4.0 too.
        {0x4D10, 3, 9, L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;-;-;-;",
         "111000"},
        {0x4D10, 4, 0,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;PLC (Packet Loss "
         L"Concealment):=Enabled;-;-;",
         "111100"},
        {0x4D10, 4, 1,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;PLC (Packet Loss "
         L"Concealment):=Enabled;High Quality A2DP:=Disabled;Microphone Boosting:=Enabled;",
         "111111"},
        {0x4D10, 4, 2,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;High Quality "
         L"A2DP:=Disabled;Microphone Boosting:=Enabled;-;",
         "111110"},
        {0x4D10, 5, 0,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;High Quality "
         L"A2DP:=Disabled;Sidetone:=Enabled;Microphone Boosting:=Enabled;",
         "111111"},
        {0x4D20, 4, 1,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;PLC (Packet Loss "
         L"Concealment):=Enabled;High Quality A2DP:=Disabled;-;",
         "111110"},
        {0x5020, 4, 1,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;PLC (Packet Loss "
         L"Concealment):=Enabled;High Quality A2DP:=Disabled;-;",
         "111110"},
        {0x5070, 5, 0,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;High Quality "
         L"A2DP:=Disabled;-;-;",
         "111100"},
        {0x2020, 1, 0,
         L"VOX Phone:=Enabled;VOX Intercom:=Disabled;EDR (Enhanced Data Rate):=Disabled;High Quality "
         L"A2DP:=Disabled;Sidetone:=Enabled;-;",
         "111110"},
        {0x4120, 1, 0,
         L"EDR (Enhanced Data Rate):=Disabled;High Quality A2DP:=Disabled;Sidetone:=Enabled;Hushwell™:=Enabled;Auto "
         L"Gain Control:=Disabled;-;",
         "111110"},
        {0x3020, 1, 0, L"-;-;-;-;-;-;", "000000"},
    };
    for (const Case& c : cases) {
        DeviceProfile p = Archived(c.Code, c.Major, c.Minor);
        // Every case reads the same stored values, so only code and firmware change the text.
        // HandsfreeVox 1 reads Enabled and IntercomVox 0 reads Disabled. BitpoolRate 0 reads High
        // Quality A2DP Disabled. MicrophoneBoost 2 and Sidetone 1 read Enabled. AutoGainControl 1
        // reads Disabled.
        p.HandsfreeVox = 1;
        p.IntercomVox = 0;
        p.Edr = 1;
        p.Plc = 1;
        p.BitpoolRate = 0;
        p.MicrophoneBoost = 2;
        p.Sidetone = 1;
        p.Hushwell = 2; // only 1 reads "Disabled"
        p.AutoGainControl = 1;
        // The third argument picks the sub-page kind: 1 Basic, 2 Speed Dial, 3 FM. The fourth
        // picks the version-label form. The fifth is the language.
        const BackupSummaryView view = ComputeBackupInformation(c.Code, p, 1, 0, 0);
        // The code is streamed in hex and the firmware in decimal, so a failure names its case,
        // for example "4d10 4.1".
        EXPECT_EQ(Pairs(view), c.Pairs) << std::hex << c.Code << std::dec << " " << c.Major << "." << c.Minor;
        EXPECT_EQ(Shown(ComputeRestorePageRows(c.Code, p, 1)), c.Rows)
            << std::hex << c.Code << std::dec << " " << c.Major << "." << c.Minor;
    }
}

// The EDR pair follows the stored sense (0 = on) on both sides of 4.0, for
// every code of the groups whose EDR pair changes at 4.0.
TEST(BackupSummaryView, EdrPairReadsZeroAsOnAtEveryFirmware)
{
    const int codes[] = {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060,
                         0x5061, 0x5030, 0x5080, 0x5040, 0x5050, 0x5020, 0x5070};
    // These versions lie on both sides of 4.0, where the other pairs of these groups change. Index
    // 2 must still be EDR.
    const int versions[][2] = {{1, 0}, {3, 9}, {4, 0}, {4, 2}};
    for (int code : codes) {
        for (const auto& v : versions) {
            for (int edr : {0, 1}) {
                DeviceProfile p = Archived(code, v[0], v[1]);
                p.Edr = edr;
                const BackupSummaryView view = ComputeBackupInformation(code, p, 1, 0, 0);
                // EDR stays at index 2 for every code and version here, whatever pairs follow it.
                EXPECT_STREQ(view.Pairs[2].Label.GetString(), L"EDR (Enhanced Data Rate):")
                    << std::hex << code << std::dec << " " << v[0] << "." << v[1];
                EXPECT_STREQ(view.Pairs[2].Value.GetString(), edr == 0 ? L"Enabled" : L"Disabled")
                    << std::hex << code << std::dec << " " << v[0] << "." << v[1] << " Edr " << edr;
            }
        }
    }
}

TEST(BackupSummaryView, HeaderFormsOfVersionAndDate)
{
    DeviceProfile p = Archived(0x6461, 1, 1);
    // This is 3 February 2014. Language 0 writes it month first ("02/03/2014"), and language 2
    // writes it day first with dots.
    p.ArchiveTime = CTime(2014, 2, 3, 14, 5, 9).GetTime();
    // Version form 0 keeps label and value apart, with the label not centred.
    const BackupSummaryView plain = ComputeBackupInformation(0x6461, p, 2, 0, 0);
    EXPECT_STREQ(plain.Title.GetString(), L"Backup Firmware Information");
    EXPECT_STREQ(plain.VersionLabel.GetString(), L"Version:");
    EXPECT_FALSE(plain.VersionLabelCentred);
    EXPECT_STREQ(plain.VersionValue.GetString(), L"v1.1");
    EXPECT_STREQ(plain.DateLabel.GetString(), L"Date:");
    EXPECT_STREQ(plain.DateValue.GetString(), L"02/03/2014 14:05:09");
    EXPECT_STREQ(ComputeBackupInformation(0x6461, p, 2, 0, 2).DateValue.GetString(), L"03.02.2014 14:05:09");

    // Version form 2 folds the version into the label and centres it.
    const BackupSummaryView choice = ComputeBackupInformation(0x6461, p, 2, 2, 0);
    EXPECT_TRUE(choice.VersionLabelCentred);
    EXPECT_STREQ(choice.VersionLabel.GetString(), L"Version: v1.1");

    DeviceProfile camera = Archived(0x3020, 1, 0);
    camera.Firmware.Type = 5;
    camera.Firmware.Build = 2;
    EXPECT_STREQ(ComputeBackupInformation(0x3020, camera, 0, 0, 0).VersionValue.GetString(), L"v5.2.1.0");
    EXPECT_STREQ(ComputeBackupInformation(0x3020, camera, 0, 2, 0).VersionLabel.GetString(), L"Version: v5.2.1.0");
    // This model shows Major.Minor.Build as a separate value, but the folded label drops the
    // build. Build 3 gives "v1.0.3" and "Version: v1.0".
    DeviceProfile dual = Archived(0x5346, 1, 0);
    dual.Firmware.Build = 3;
    EXPECT_STREQ(ComputeBackupInformation(0x5346, dual, 0, 0, 0).VersionValue.GetString(), L"v1.0.3");
    EXPECT_STREQ(ComputeBackupInformation(0x5346, dual, 0, 2, 0).VersionLabel.GetString(), L"Version: v1.0");
}

TEST(BackupSummaryView, SpeedDialViewOfTheAcceptedModels)
{
    for (int code : {0x6460, 0x6461, 0x6480, 0x6481, 0x6490, 0x6491}) {
        DeviceProfile p = Archived(code, 1, 1);
        // Only the first slot is filled; the other two of the three shown slots read "Empty".
        p.SpeedDial[0] = L"0123456789";
        const BackupSummaryView view = ComputeBackupInformation(code, p, 2, 0, 0);
        EXPECT_EQ(Pairs(view), L"Speed Dial 1:=0123456789;Speed Dial 2:=Empty;Speed Dial 3:=Empty;-;-;-;")
            << std::hex << code;
        EXPECT_EQ(Shown(ComputeRestorePageRows(code, p, 2)), "111000") << std::hex << code;
    }
}

TEST(BackupSummaryView, FmViewSpacing)
{
    DeviceProfile p = Archived(0x4D10, 4, 2);
    // Region 4 reads "Europe". Presets are stored in hundredths of a MHz, so 8750 reads 87.5 MHz
    // and 10790 reads 107.9 MHz.
    p.Values[SLOT_FM_REGION] = 4;
    p.Values[SLOT_FM_PRESET_FIRST] = 8750;
    p.Values[SLOT_FM_PRESET_FIRST + 1] = 10000;
    p.Values[SLOT_FM_PRESET_FIRST + 9] = 10790;
    p.Values[SLOT_FM_RDS] = 1;
    // Each of pairs 0–4 holds two presets. The label holds the odd one after 26 spaces, and the
    // value holds the even one with its number padded to two places. So preset 10 is pair 4's
    // value, and the unset preset 3 reads "Empty". Pair 5 holds RDS AF.
    const BackupSummaryView view = ComputeBackupInformation(0x4D10, p, 3, 0, 0);
    EXPECT_TRUE(view.PairLabelsLeftAligned);
    EXPECT_STREQ(view.DateLabel.GetString(), L"Radio Region:");
    EXPECT_STREQ(view.DateValue.GetString(), L"Europe");
    EXPECT_EQ(std::wstring(view.Pairs[0].Label.GetString()), std::wstring(26, L' ') + L"1:   87.5 MHz");
    EXPECT_EQ(std::wstring(view.Pairs[0].Value.GetString()), L" 2: 100.0 MHz");
    EXPECT_EQ(std::wstring(view.Pairs[1].Label.GetString()), std::wstring(26, L' ') + L"3: Empty");
    EXPECT_EQ(std::wstring(view.Pairs[4].Value.GetString()), L"10: 107.9 MHz");
    EXPECT_STREQ(view.Pairs[5].Label.GetString(), L"RDS AF (Alternative Frequencies):");
    EXPECT_STREQ(view.Pairs[5].Value.GetString(), L"Enabled");
    // A region the archive reader would have mended never reads past the table.
    p.Values[SLOT_FM_REGION] = 9;
    EXPECT_STREQ(ComputeBackupInformation(0x4D10, p, 3, 0, 0).DateValue.GetString(), L"Japan");
}

TEST(BackupSummaryView, ViewsBySubPageKind)
{
    struct Case
    {
        const char* Name;
        int Code;
        int Kind;
        const wchar_t* Pairs;
        const char* Rows;
    };
    // A family can show rows it writes nothing into: 0x4040 on Speed Dial shows all six but writes
    // none. 0x6020 on FM shows pairs 0–2 and 5.
    const Case cases[] = {
        {"0x5210 radio rows on any sub-page", 0x5210, 2,
         L"Radio Transmit Gain:=Medium;Audio Channel Timeout :=30 seconds;-;-;-;-;", "110000"},
        {"0x4020 keeps its pairs on FM", 0x4020, 3,
         L"VOX Phone:=Disabled;EDR (Enhanced Data Rate):=Enabled;High Quality A2DP:=Disabled;-;-;-;", "111000"},
        {"0x4040 writes nothing on Speed Dial", 0x4040, 2, L"-;-;-;-;-;-;", "111111"},
        {"list model on Basic", 0x4210, 1, L"-;-;-;-;-;-;", "000000+list"},
        {"0x6020 FM hides 4-5", 0x6020, 3, L"-;-;-;-;-;-;", "111001"},
        {"unknown code", 0x1234, 1, L"-;-;-;-;-;-;", "000000"},
    };
    for (const Case& c : cases) {
        DeviceProfile p = Archived(c.Code, 1, 0);
        // Gain 15 reads "Medium" and timeout 30 reads "30 seconds". The label "Audio Channel
        // Timeout " keeps its trailing space.
        p.RadioTransmitGain = 15;
        p.AudioChannelTimeout = 30;
        const BackupSummaryView view = ComputeBackupInformation(c.Code, p, c.Kind, 0, 0);
        EXPECT_EQ(Pairs(view), c.Pairs) << c.Name;
        EXPECT_EQ(Shown(ComputeRestorePageRows(c.Code, p, c.Kind)), c.Rows) << c.Name;
    }
}

TEST(BackupSummaryView, EveryLanguageWritesEveryView)
{
    DeviceProfile p = Archived(0x4D10, 5, 0);
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        // Indexed by kind, with index 0 unused. At 5.0, 0x4D10 writes 6 pairs on Basic, 3 on Speed
        // Dial and 6 on FM.
        const int pairsOfKind[] = {0, 6, 3, 6};
        for (int kind = 1; kind <= 3; ++kind) {
            // Version form 2 and each language in turn; every written pair must have text in both
            // label and value.
            const BackupSummaryView view = ComputeBackupInformation(0x4D10, p, kind, 2, lang);
            EXPECT_FALSE(view.Title.IsEmpty()) << "lang " << lang;
            int written = 0;
            for (const BackupPairText& pair : view.Pairs) {
                // Unwritten pairs are skipped, so a language that leaves a written pair's text
                // empty is caught, but an unwritten pair's text is not checked.
                if (!pair.Written)
                    continue;
                ++written;
                EXPECT_FALSE(pair.Label.IsEmpty()) << "lang " << lang << " kind " << kind;
                EXPECT_FALSE(pair.Value.IsEmpty()) << "lang " << lang << " kind " << kind;
            }
            EXPECT_EQ(written, pairsOfKind[kind]) << "lang " << lang << " kind " << kind;
        }
    }
}

} // namespace
