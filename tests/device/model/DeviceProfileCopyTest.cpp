/*
 * Checks DeviceProfile's record rules: a default record is all zeros and empty, CopyProfile copies
 * every field except a fixed skip list (plus the version fields unless asked), and the group
 * comparisons return a signed difference. It also checks that the reset methods copy from a source
 * with versions and then apply group defaults, and that the FM region default depends on product
 * code and firmware. The FillDistinct and DifferingFields helpers let each check compare whole
 * records field by field, by name.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "device/model/DeviceProfile.h"
#include "tests/device/model/ProfileFields.h"

namespace {

TEST(DeviceProfile, NewRecordIsZeroAndEmpty)
{
    DeviceProfile zero;
    DeviceProfile filled;
    FillDistinct(filled, 1);
    // Assigning a fresh record over a filled one must clear every field, so the diff against a
    // never-filled record is empty.
    filled = DeviceProfile();
    EXPECT_EQ(JoinNames(DifferingFields(filled, zero)), "(none)");
    EXPECT_EQ(zero.ProductCode, 0);
    EXPECT_EQ(zero.ArchiveTime, 0);
    EXPECT_EQ(zero.Values[48], 0);
    EXPECT_TRUE(zero.SpeedDial[2].IsEmpty());
}

// CopyProfile leaves these fields untouched whatever its flag is.
const std::set<std::string> kNeverCopied = {
    "HardwareVersionText", "BdAddressRaw",         "FirmwareExtra",        "Module1Extra",
    "Module2Extra",        "HardwareVersionMajor", "HardwareVersionMinor",
};

// These version fields are copied only when the flag is non-zero.
const std::set<std::string> kVersions = {
    "Firmware.Major",        "Firmware.Minor",        "Firmware.Type",        "Firmware.Build",
    "Module1Firmware.Major", "Module1Firmware.Minor", "Module1Firmware.Type", "Module1Firmware.Build",
    "Module2Firmware.Major", "Module2Firmware.Minor", "Module2Firmware.Type", "Module2Firmware.Build",
};

struct CopyCase
{
    const char* Name;
    // An int rather than a bool, so a negative value can be tried as the flag.
    int WithVersions;
    bool VersionsCopied;
};

TEST(DeviceProfile, CopyProfileLeavesExactlyTheFieldsItSkips)
{
    const CopyCase cases[] = {
        {"without versions", 0, false},
        {"with versions", 1, true},
        {"any non-zero means with versions", -5, true},
    };
    for (const CopyCase& c : cases) {
        DeviceProfile src, dst, before;
        FillDistinct(src, 1000);
        FillDistinct(dst, 5000);
        // Filled with the same seed as dst, so it keeps a snapshot of dst's values before the
        // copy.
        FillDistinct(before, 5000);
        dst.CopyProfile(src, c.WithVersions);

        std::set<std::string> expectedKept = kNeverCopied;
        if (!c.VersionsCopied)
            expectedKept.insert(kVersions.begin(), kVersions.end());
        // Every field now equals either the source (copied) or the old value (kept).
        for (const std::string& name : DifferingFields(dst, src))
            EXPECT_TRUE(expectedKept.count(name)) << c.Name << ": " << name << " was not copied";
        for (const std::string& name : DifferingFields(dst, before))
            EXPECT_FALSE(expectedKept.count(name)) << c.Name << ": " << name << " was overwritten";
        // Every field that differs between src and before must either be copied (now differs from
        // before) or kept; e.g. with N such fields and K kept, dst differs from before in exactly
        // N minus K fields.
        EXPECT_EQ(DifferingFields(dst, before).size() + expectedKept.size(), DifferingFields(src, before).size())
            << c.Name;
    }
}

TEST(DeviceProfile, GroupComparisonsReturnSignedDifferenceAtFirstSlot)
{
    struct Case
    {
        const char* Name;
        // A pointer to a member lets one loop drive all four comparison methods.
        int (DeviceProfile::*Compare)(const DeviceProfile&) const;
        int First;
        int Count;
    };
    // Slot ranges: basic 0–9, camera 10–13, VOX 14–15, smart volume 16–17.
    const Case cases[] = {
        {"basic", &DeviceProfile::CompareBasicWords, 0, 10},
        {"camera", &DeviceProfile::CompareCameraWords, 10, 4},
        {"VOX", &DeviceProfile::CompareVoxSensitivityWords, 14, 2},
        {"smart volume", &DeviceProfile::CompareSmartVolumeWords, 16, 2},
    };
    for (const Case& c : cases) {
        DeviceProfile a, b;
        FillDistinct(a, 7);
        FillDistinct(b, 7);
        // Slots outside the group never count.
        for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot) {
            // Bumping every slot outside the group must still compare equal.
            if (slot < c.First || slot >= c.First + c.Count)
                b.Values[slot] += 1;
        }
        EXPECT_EQ((a.*c.Compare)(b), 0) << c.Name;
        // Last slot differs, then an earlier one: the earlier decides.
        a.Values[c.First + c.Count - 1] = 100;
        b.Values[c.First + c.Count - 1] = 1;
        // With only the last slot differing, the result is a minus b: 100 − 1 = 99.
        EXPECT_EQ((a.*c.Compare)(b), 99) << c.Name;
        a.Values[c.First] = 5;
        b.Values[c.First] = 9;
        // The first slot's 5 − 9 = −4 wins over the later +99, and swapping the operands flips the
        // sign.
        EXPECT_EQ((a.*c.Compare)(b), -4) << c.Name;
        EXPECT_EQ((b.*c.Compare)(a), 4) << c.Name;
    }
    // Zeroed records with one differing slot, so no other slot can affect the result.
    DeviceProfile a, b;
    a.Values[3] = 5;
    b.Values[3] = 9;
    EXPECT_EQ(a.CompareBasicWords(b), -4) << "slot 3 holding 5 against 9";
}

TEST(DeviceProfile, GroupResetsCopyWithVersionsThenApplyTheirDefaults)
{
    DeviceProfile from;
    FillDistinct(from, 300);
    from.ProductCode = 0x4210;
    // Code 0x4210 at firmware 1.1 is a case where the FM region default comes out as 1.
    from.Firmware = VersionQuad{1, 1, 0, 0};

    DeviceProfile general;
    FillDistinct(general, 900);
    general.ResetGeneralToDefaults(from);
    EXPECT_EQ(general.Firmware.Minor, 1) << "versions are copied";
    EXPECT_EQ(general.Values[2], 0xEC00);
    EXPECT_EQ(general.Values[3], 3);
    EXPECT_EQ(general.Values[SLOT_FM_REGION], 1);
    EXPECT_TRUE(general.SpeedDial[0].IsEmpty()) << "ApplyDefaults ends with the speed-dial defaults";
    // Slot 20 has no general default here, so it keeps the value copied from the source.
    EXPECT_EQ(general.Values[20], from.Values[20]);

    DeviceProfile fm;
    // fm starts all zero, so any slot expected to equal the source must have been copied.
    fm.ResetFmToDefaults(from);
    EXPECT_EQ(fm.Values[SLOT_FM_REGION], 1);
    EXPECT_EQ(fm.Values[SLOT_FM_MAGIC], from.Values[SLOT_FM_MAGIC]);
    EXPECT_EQ(fm.Values[SLOT_FM_CURRENT_FREQUENCY], from.Values[SLOT_FM_CURRENT_FREQUENCY]);
    EXPECT_EQ(fm.Values[SLOT_FM_CURRENT_PRESET], from.Values[SLOT_FM_CURRENT_PRESET]);
    for (int slot = SLOT_FM_PRESET_FIRST; slot <= SLOT_FM_RDS; ++slot)
        EXPECT_EQ(fm.Values[slot], 0) << "slot " << slot;
    EXPECT_EQ(fm.Values[0], from.Values[0]) << "the FM reset leaves the device words";
    EXPECT_EQ(fm.SpeedDial[1], from.SpeedDial[1]);

    DeviceProfile dial;
    dial.ResetSpeedDialToDefaults(from);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dial.SpeedDial[i].IsEmpty()) << "speed dial " << i;
    EXPECT_EQ(dial.Values[0], from.Values[0]);
    // The speed-dial reset leaves the other fields copied from the source.
    EXPECT_EQ(dial.HandsfreeVox, from.HandsfreeVox);
}

TEST(DeviceProfile, FmDefaultsRegionByModelAndFirmware)
{
    struct Case
    {
        const char* Name;
        int Code;
        int Major;
        int Minor;
        int Region;
    };
    const Case cases[] = {
        {"0x4210 at 1.0", 0x4210, 1, 0, 0},
        {"0x4210 at 1.1", 0x4210, 1, 1, 1},
        {"0x4210 at 2.0", 0x4210, 2, 0, 1},
        {"another model at 1.1", 0x4310, 1, 1, 0},
    };
    for (const Case& c : cases) {
        DeviceProfile p;
        // Prefilling with non-zero values shows that the region slot is overwritten and not left
        // from before.
        FillDistinct(p, 40);
        p.ApplyFmDefaults(c.Code, c.Major, c.Minor);
        EXPECT_EQ(p.Values[SLOT_FM_REGION], c.Region) << c.Name;
    }
}

} // namespace
