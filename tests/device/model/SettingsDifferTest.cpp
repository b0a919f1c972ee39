/*
 * Checks DeviceProfile::SettingsDiffer against a table of product codes, each carrying the setting
 * groups its change test must compare. For every code, every firmware in kFirmwares and every
 * entry of kChanges, a zeroed record is copied, the change is applied to the copy, and the result
 * must be 1 exactly when the change's groups meet the groups active at that firmware. ActiveGroups
 * turns the version-gated flags into their plain group before that test. A second test scans every
 * 16-bit code missing from the table and expects no difference. Edge cases pin the preset range,
 * models without FM, the VOX gate and the record the gate is read from.
 */
#include <map>

#include <gtest/gtest.h>

#include "device/model/DeviceProfile.h"
#include "tests/device/model/ProfileFields.h"

namespace {

// What the change test of a model compares.
enum : unsigned {
    FEATURE = 1u << 0,
    BASIC = 1u << 1,
    CAMERA = 1u << 2,
    VOX = 1u << 3,
    SMART_VOLUME = 1u << 4,
    AUTO_START = 1u << 5,
    RADIO = 1u << 6,
    FM = 1u << 7,
    FM6 = 1u << 8,
    // The three _FROM_ flags are never matched against SeenBy directly. ActiveGroups strips them
    // and adds VOX or BASIC once the firmware reaches 1.1, 1.4 or 2.6.
    VOX_FROM_1_1 = 1u << 9,
    BASIC_FROM_1_4 = 1u << 10,
    BASIC_FROM_2_6 = 1u << 11,
};

// One table entry: Code is set as the record's ProductCode, and Compared holds the group flags
// that model is expected to compare.
struct DifferRow
{
    int Code;
    unsigned Compared;
};

// Transcribed from the change-test table.
const DifferRow kRows[] = {
    {0x6010, FEATURE | BASIC | VOX | FM6},
    {0x6012, FEATURE | BASIC | VOX | FM6},
    {0x6014, FEATURE | BASIC | VOX | FM6},
    {0x6016, FEATURE | BASIC | VOX | FM6},
    {0x6018, FEATURE | BASIC | VOX | FM6},
    {0x6026, FEATURE | BASIC | VOX | FM6},
    {0x6028, FEATURE | BASIC | VOX | FM6},
    {0x6030, FEATURE | BASIC | VOX | FM6},
    {0x6032, FEATURE | BASIC | VOX | FM6},
    {0x6034, FEATURE | BASIC | VOX | FM6},
    {0x6036, FEATURE | BASIC | VOX | FM6},
    {0x6020, FEATURE | VOX},
    {0x6022, FEATURE | VOX},
    {0x6024, FEATURE | VOX},
    {0x2030, BASIC | FM},
    {0x3110, BASIC | FM},
    {0x3112, BASIC | FM},
    {0x3114, BASIC | FM},
    {0x3116, BASIC | FM},
    {0x3118, BASIC | FM},
    {0x3124, BASIC | FM},
    {0x3126, BASIC | FM},
    {0x3127, BASIC | FM},
    {0x3128, BASIC | FM},
    {0x3130, BASIC | FM},
    {0x3132, BASIC | FM},
    {0x3134, BASIC | FM},
    {0x3140, BASIC | FM},
    {0x3142, BASIC | FM},
    {0x3144, BASIC | FM},
    {0x3146, BASIC | FM},
    {0x3148, BASIC | FM},
    {0x3150, BASIC | FM},
    {0x3152, BASIC | FM},
    {0x3154, BASIC | FM},
    {0x3156, BASIC | FM},
    {0x3170, BASIC | FM},
    {0x3310, BASIC | FM},
    {0x3320, BASIC | FM},
    {0x3330, BASIC | FM},
    {0x4210, BASIC | FM},
    {0x4310, BASIC | FM},
    {0x4330, BASIC | FM},
    {0x4350, BASIC | FM},
    {0x4410, BASIC | FM},
    {0x4430, BASIC | FM},
    {0x4510, BASIC | FM},
    {0x4530, BASIC | FM},
    {0x4610, BASIC | FM},
    {0x4D06, BASIC | FM},
    {0x4D16, BASIC | FM},
    {0x4D86, BASIC | FM},
    {0x6500, BASIC | FM},
    {0x6510, BASIC | FM},
    {0x3500, BASIC},
    {0x3540, BASIC},
    {0x3560, BASIC},
    {0x3570, BASIC},
    {0x5210, RADIO},
    {0x5410, FEATURE | SMART_VOLUME | VOX},
    {0x5412, FEATURE | SMART_VOLUME | VOX | FM},
    {0x5414, FEATURE | SMART_VOLUME | VOX | FM},
    {0x5416, FEATURE | SMART_VOLUME | VOX | FM},
    {0x5418, FEATURE | SMART_VOLUME | VOX | FM},
    {0x5420, FEATURE | SMART_VOLUME | VOX | FM},
    {0x5424, FEATURE | SMART_VOLUME | BASIC | VOX | FM},
    {0x5426, FEATURE | SMART_VOLUME | BASIC | VOX | FM},
    {0x5428, FEATURE | SMART_VOLUME | BASIC | VOX | FM},
    {0x4050, FEATURE | BASIC},
    {0x5564, FEATURE | BASIC},
    {0x6310, FEATURE | BASIC},
    {0x6320, FEATURE | BASIC},
    {0x6330, FEATURE | BASIC},
    {0x6335, FEATURE | BASIC},
    {0x3070, FEATURE | BASIC | FM},
    {0x3080, FEATURE | BASIC | FM},
    {0x5534, FEATURE | BASIC | FM},
    {0x5520, FEATURE | VOX | FM},
    {0x5526, FEATURE | VOX | FM},
    {0x5720, FEATURE | VOX | FM},
    {0x6112, FEATURE | VOX | FM},
    {0x6114, FEATURE | VOX | FM},
    {0x6400, FEATURE | VOX | FM},
    {0x5622, VOX_FROM_1_1 | FEATURE | SMART_VOLUME | FM},
    {0x5624, VOX_FROM_1_1 | FEATURE | SMART_VOLUME | FM},
    {0x5623, VOX_FROM_1_1 | FEATURE | FM},
    {0x5570, BASIC_FROM_1_4 | FEATURE | FM},
    {0x5580, BASIC_FROM_2_6 | FEATURE | FM},
    {0x5510, FEATURE | CAMERA | FM},
    {0x5576, AUTO_START | FEATURE | FM},
    {0x3030, FEATURE | FM},
    {0x3032, FEATURE | FM},
    {0x3040, FEATURE | FM},
    {0x3050, FEATURE | FM},
    {0x3060, FEATURE | FM},
    {0x4D15, FEATURE | FM},
    {0x4D45, FEATURE | FM},
    {0x4D65, FEATURE | FM},
    {0x4D85, FEATURE | FM},
    {0x5040, FEATURE | FM},
    {0x5050, FEATURE | FM},
    {0x5522, FEATURE | FM},
    {0x5524, FEATURE | FM},
    {0x5530, FEATURE | FM},
    {0x5532, FEATURE | FM},
    {0x5536, FEATURE | FM},
    {0x5550, FEATURE | FM},
    {0x5560, FEATURE | FM},
    {0x5562, FEATURE | FM},
    {0x5610, FEATURE | FM},
    {0x5611, FEATURE | FM},
    {0x5612, FEATURE | FM},
    {0x5620, FEATURE | FM},
    {0x5621, FEATURE | FM},
    {0x5710, FEATURE | FM},
    {0x5910, FEATURE | FM},
    {0x5920, FEATURE | FM},
    {0x6210, FEATURE | FM},
    {0x2010, FEATURE},
    {0x2011, FEATURE},
    {0x2020, FEATURE},
    {0x2110, FEATURE},
    {0x2120, FEATURE},
    {0x2210, FEATURE},
    {0x2310, FEATURE},
    {0x4010, FEATURE},
    {0x4020, FEATURE},
    {0x4021, FEATURE},
    {0x4030, FEATURE},
    {0x4040, FEATURE},
    {0x4110, FEATURE},
    {0x4111, FEATURE},
    {0x4112, FEATURE},
    {0x4113, FEATURE},
    {0x4120, FEATURE},
    {0x4D05, FEATURE},
    {0x4D10, FEATURE},
    {0x4D20, FEATURE},
    {0x4D21, FEATURE},
    {0x4D30, FEATURE},
    {0x4D35, FEATURE},
    {0x4D40, FEATURE},
    {0x4D50, FEATURE},
    {0x4D55, FEATURE},
    {0x4D75, FEATURE},
    {0x5010, FEATURE},
    {0x5011, FEATURE},
    {0x5020, FEATURE},
    {0x5030, FEATURE},
    {0x5060, FEATURE},
    {0x5061, FEATURE},
    {0x5070, FEATURE},
    {0x5080, FEATURE},
    {0x6000, FEATURE},
    {0x6110, FEATURE},
    {0x6111, FEATURE},
    {0x6120, FEATURE},
    {0x6121, FEATURE},
    {0x6420, FEATURE},
    {0x6430, FEATURE},
    {0x6440, FEATURE},
    {0x6450, FEATURE},
    {0x6460, FEATURE},
    {0x6470, FEATURE},
    {0x6480, FEATURE},
    {0x6490, FEATURE},
};

// One change made to the working copy, and the groups that can see it.
struct Change
{
    // Shown in the failure message so a failing expectation names the change.
    const char* Name;
    // Edits the working copy in place; the captureless lambdas in kChanges convert to this plain
    // function pointer.
    void (*Apply)(DeviceProfile&);
    // Groups whose models must report the change; 0 means no model in the table may report it.
    unsigned SeenBy;
    // Passed as SettingsDiffer's second argument. Only the two "without FM" entries pass 0, and
    // with SeenBy 0 they expect no difference even on FM models.
    int WithFm;
};

// FM preset 7 and preset 10 are seen by FM but not by FM6, so FM6 models compare presets 1 to 6
// only (slots 38 to 43). Slot 30, speed dial and the name, address and archive time entries are
// seen by no group.
const Change kChanges[] = {
    {"general setting (FeatureWord bit 0)", [](DeviceProfile& p) { p.HandsfreeVox ^= 1; }, FEATURE, 1},
    {"basic word 5", [](DeviceProfile& p) { p.Values[5] += 1; }, BASIC | BASIC_FROM_1_4 | BASIC_FROM_2_6, 1},
    {"camera word 11", [](DeviceProfile& p) { p.Values[11] += 1; }, CAMERA, 1},
    {"VOX word 15", [](DeviceProfile& p) { p.Values[15] += 1; }, VOX | VOX_FROM_1_1, 1},
    {"smart volume word 17", [](DeviceProfile& p) { p.Values[17] += 1; }, SMART_VOLUME, 1},
    {"auto start recording", [](DeviceProfile& p) { p.Values[19] = p.Values[19] ? 0 : 1; }, AUTO_START, 1},
    {"radio transmit gain", [](DeviceProfile& p) { p.RadioTransmitGain += 1; }, RADIO, 1},
    {"audio channel timeout", [](DeviceProfile& p) { p.AudioChannelTimeout += 1; }, RADIO, 1},
    {"FM region", [](DeviceProfile& p) { p.Values[34] += 1; }, FM | FM6, 1},
    {"FM magic", [](DeviceProfile& p) { p.Values[35] += 1; }, FM | FM6, 1},
    {"FM current frequency", [](DeviceProfile& p) { p.Values[36] += 10; }, FM | FM6, 1},
    {"FM current preset", [](DeviceProfile& p) { p.Values[37] += 1; }, FM | FM6, 1},
    {"FM preset 1", [](DeviceProfile& p) { p.Values[38] += 10; }, FM | FM6, 1},
    {"FM preset 6", [](DeviceProfile& p) { p.Values[43] += 10; }, FM | FM6, 1},
    {"FM preset 7", [](DeviceProfile& p) { p.Values[44] += 10; }, FM, 1},
    {"FM preset 10", [](DeviceProfile& p) { p.Values[47] += 10; }, FM, 1},
    {"FM RDS", [](DeviceProfile& p) { p.Values[48] ^= 1; }, FM | FM6, 1},
    {"FM preset 1 without FM", [](DeviceProfile& p) { p.Values[38] += 10; }, 0, 0},
    {"FM region without FM", [](DeviceProfile& p) { p.Values[34] += 1; }, 0, 0},
    {"reserved slot 30", [](DeviceProfile& p) { p.Values[30] += 1; }, 0, 1},
    {"speed dial", [](DeviceProfile& p) { p.SpeedDial[1] = L"123"; }, 0, 1},
    {"name, address and archive time",
     [](DeviceProfile& p) {
         // Three fields outside the settings are changed together; no listed model may report
         // them.
         p.DeviceName = L"x";
         p.BdAddressText = L"y";
         p.ArchiveTime += 5;
     },
     0, 1},
};

// Builds the device-side record: the given code, firmware major.minor with Type and Build 0, and
// every slot zeroed. The changes that add to a slot then start from a known value, and the toggles
// on slot 19 and HandsfreeVox flip away from it.
DeviceProfile DeviceValues(int code, int major, int minor)
{
    DeviceProfile p;
    p.ProductCode = code;
    p.Firmware = VersionQuad{major, minor, 0, 0};
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot)
        p.Values[slot] = 0;
    return p;
}

// The firmware versions at which each gated group is judged.
struct Firmware
{
    // The gates are judged as Major * 100 + Minor, so Minor is assumed to stay below 100.
    int Major;
    int Minor;
};

const Firmware kFirmwares[] = {{1, 0}, {1, 1}, {1, 3}, {1, 4}, {2, 5}, {2, 6}};

// Example: 0x5580 at 2.5 gives v = 205, below 206, so only FEATURE and FM stay active. At 2.6, v =
// 206 and BASIC is added, so "basic word 5" becomes visible.
unsigned ActiveGroups(unsigned compared, const Firmware& fw)
{
    const int v = fw.Major * 100 + fw.Minor;
    unsigned active = compared & ~(VOX_FROM_1_1 | BASIC_FROM_1_4 | BASIC_FROM_2_6);
    if ((compared & VOX_FROM_1_1) && v >= 101)
        active |= VOX;
    if ((compared & BASIC_FROM_1_4) && v >= 104)
        active |= BASIC;
    if ((compared & BASIC_FROM_2_6) && v >= 206)
        active |= BASIC;
    return active;
}

TEST(SettingsDiffer, EveryModelComparesExactlyItsGroups)
{
    for (const DifferRow& row : kRows) {
        for (const Firmware& fw : kFirmwares) {
            const unsigned active = ActiveGroups(row.Compared, fw);
            for (const Change& change : kChanges) {
                // A fresh pair for each change, so that only one change at a time separates the
                // two records.
                const DeviceProfile device = DeviceValues(row.Code, fw.Major, fw.Minor);
                DeviceProfile working = device;
                change.Apply(working);
                // Expected is 1 as soon as any one of the change's groups is active for this model
                // and firmware.
                const int expected = (change.SeenBy & active) != 0 ? 1 : 0;
                // Called on the unchanged record with the edited copy as argument.
                EXPECT_EQ(device.SettingsDiffer(working, change.WithFm), expected)
                    << std::hex << "code 0x" << row.Code << std::dec << " firmware " << fw.Major << "." << fw.Minor
                    << ": " << change.Name;
                // A record compared with itself must never differ, even with the FM argument set.
                EXPECT_EQ(device.SettingsDiffer(device, 1), 0) << std::hex << "code 0x" << row.Code;
            }
        }
    }
}

TEST(SettingsDiffer, UnlistedModelsNeverDiffer)
{
    // Only membership is used, so the bool value plays no part.
    std::map<int, bool> listed;
    for (const DifferRow& row : kRows)
        listed[row.Code] = true;
    DeviceProfile working;
    // FillDistinct makes the working copy differ from every zeroed device in nearly every field.
    FillDistinct(working, 77);
    // Runs over all 65536 codes with firmware 9.9, which passes every gate. ASSERT stops at the
    // first failure rather than reporting thousands.
    for (int code = 0; code <= 0xFFFF; ++code) {
        if (listed.count(code))
            continue;
        const DeviceProfile device = DeviceValues(code, 9, 9);
        ASSERT_EQ(device.SettingsDiffer(working, 1), 0) << std::hex << "code 0x" << code;
    }
}

TEST(SettingsDiffer, EdgeCases)
{
    DeviceProfile device = DeviceValues(0x6010, 1, 0);
    DeviceProfile working = device;
    // Slots 44 to 47 are FM presets 7 to 10, which FM6 models such as 0x6010 leave out.
    for (int slot = 44; slot <= 47; ++slot)
        working.Values[slot] = 9000;
    EXPECT_EQ(device.SettingsDiffer(working, 1), 0) << "0x6010 ignores presets 7-10";
    // Both records get the code, so that the code is the only thing that changes between the two
    // expectations.
    device.ProductCode = working.ProductCode = 0x4210;
    EXPECT_EQ(device.SettingsDiffer(working, 1), 1) << "0x4210 compares all ten presets";

    device = DeviceValues(0x6020, 1, 0);
    working = device;
    // Slots 34 to 48 cover every FM value (region through RDS); 0x6020 is listed with FEATURE and
    // VOX only.
    for (int slot = 34; slot <= 48; ++slot)
        working.Values[slot] = 1234;
    EXPECT_EQ(device.SettingsDiffer(working, 1), 0) << "0x6020 has no FM";

    device = DeviceValues(0x5622, 1, 0);
    working = device;
    // Slot 14 is the first VOX sensitivity word, and 0x5622 compares VOX only from firmware 1.1.
    working.Values[14] = 4;
    EXPECT_EQ(device.SettingsDiffer(working, 0), 0) << "0x5622 at 1.0 ignores VOX";
    // Both records move to 1.1 so that the gate passes whichever record it is read from.
    device.Firmware.Minor = working.Firmware.Minor = 1;
    EXPECT_EQ(device.SettingsDiffer(working, 0), 1) << "0x5622 at 1.1 compares VOX";

    // The firmware test is made on the device values, not on the working copy.
    device = DeviceValues(0x5622, 1, 0);
    // Only the copy carries 1.1, which would pass the gate. The expected 0 shows that the copy's
    // firmware is ignored.
    working = DeviceValues(0x5622, 1, 1);
    working.Values[14] = 4;
    EXPECT_EQ(device.SettingsDiffer(working, 0), 0) << "gate judged on this record";
}

} // namespace
