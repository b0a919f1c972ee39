// The change test of the settings pages: which setting groups of a model are
// compared between the device values and a page's working copy.
#include "device/DeviceProfile.h"
#include "device/ProductCodeSet.h"

namespace {

// The kinds of compared setting groups; End closes a row's list.
enum class Check
{
    End,
    FeatureWord,
    Basic,
    Camera,
    Vox,
    SmartVolume,
    AutoStartRecording,
    RadioSettings,  // RadioTransmitGain and AudioChannelTimeout (0x5210)
    Fm,             // FM block with all ten presets, when asked for
    Fm6,            // FM block with presets 1-6 only, when asked for
};

// One compared item; a non-negative gate makes it count only from that firmware on.
struct CheckItem
{
    // The defaults End and -1 make the unfilled trailing entries of a row end its list, with no
    // gate.
    Check What = Check::End;
    int GateMajor = -1;
    int GateMinor = -1;
};

// The longest row has five items, so each row's list ends at an End entry or at the array's end.
constexpr int MAX_CHECKS = 6;

struct DifferRow
{
    // The capacity of 48 equals the largest row, the FeatureWord-only row.
    ProductCodeSet<48> Codes;
    CheckItem Checks[MAX_CHECKS];
};

constexpr auto Codes = MakeCodeSet<48>;
// Ungated items, compared at every firmware version.
constexpr CheckItem F{Check::FeatureWord};
constexpr CheckItem B{Check::Basic};
constexpr CheckItem CAM{Check::Camera};
constexpr CheckItem V{Check::Vox};
constexpr CheckItem SV{Check::SmartVolume};
constexpr CheckItem FM{Check::Fm};
constexpr CheckItem FM6{Check::Fm6};

// An item that is compared only when the device firmware is at least major.minor.
constexpr CheckItem From(Check what, int major, int minor)
{
    return CheckItem{what, major, minor};
}

// In the order the program has always tested them.
constexpr DifferRow kDifferRows[] = {
    {Codes({0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}),
     {F, B, V, FM6}},
    {Codes({0x6020, 0x6022, 0x6024}), {F, V}},
    {Codes({0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128,
            0x3130, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152,
            0x3154, 0x3156, 0x3170, 0x3310, 0x3320, 0x3330, 0x4210, 0x4310, 0x4330, 0x4350,
            0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D86, 0x6500, 0x6510}),
     {B, FM}},
    {Codes({0x3500, 0x3540, 0x3560, 0x3570}), {B}},
    {Codes({0x5210}), {CheckItem{Check::RadioSettings}}},
    {Codes({0x5410}), {F, SV, V}},
    {Codes({0x5412, 0x5414, 0x5416, 0x5418, 0x5420}), {F, SV, V, FM}},
    {Codes({0x5424, 0x5426, 0x5428}), {F, V, B, SV, FM}},
    {Codes({0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335}), {F, B}},
    {Codes({0x3070, 0x3080, 0x5534}), {F, B, FM}},
    {Codes({0x5520, 0x5526, 0x5720, 0x6112, 0x6114, 0x6400}), {F, V, FM}},
    {Codes({0x5622, 0x5624}), {F, SV, From(Check::Vox, 1, 1), FM}},
    {Codes({0x5623}), {F, From(Check::Vox, 1, 1), FM}},
    {Codes({0x5570}), {F, From(Check::Basic, 1, 4), FM}},
    {Codes({0x5580}), {F, From(Check::Basic, 2, 6), FM}},
    {Codes({0x5510}), {F, CAM, FM}},
    {Codes({0x5576}), {F, CheckItem{Check::AutoStartRecording}, FM}},
    {Codes({0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040,
            0x5050, 0x5522, 0x5524, 0x5530, 0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5610,
            0x5611, 0x5612, 0x5620, 0x5621, 0x5710, 0x5910, 0x5920, 0x6210}),
     {F, FM}},
    {Codes({0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021,
            0x4030, 0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D20,
            0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D50, 0x4D55, 0x4D75, 0x5010, 0x5011, 0x5020,
            0x5030, 0x5060, 0x5061, 0x5070, 0x5080, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121,
            0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}),
     {F}},
};

// Compares count consecutive Values entries from first; a count of 0 gives true.
bool SameSlots(const DeviceProfile& a, const DeviceProfile& b, int first, int count)
{
    for (int slot = first; slot < first + count; ++slot) {
        if (a.Values[slot] != b.Values[slot])
            return false;
    }
    return true;
}

// Region, magic, current frequency, current preset, the presets, then RDS.
bool SameFmBlock(const DeviceProfile& a, const DeviceProfile& b, int presetCount)
{
    // Presets past presetCount are not compared, so Fm6 ignores presets 7 to 10.
    return SameSlots(a, b, SLOT_FM_REGION, 4)
        && SameSlots(a, b, SLOT_FM_PRESET_FIRST, presetCount)
        && SameSlots(a, b, SLOT_FM_RDS, 1);
}

// True when the given group differs between the two profiles; End, or an unknown value, gives
// false.
bool ItemDiffers(const DeviceProfile& mine, const DeviceProfile& other, Check what, int withFm)
{
    switch (what) {
    case Check::FeatureWord:
        return mine.PackFeatureWord() != other.PackFeatureWord();
    case Check::Basic:
        // The Compare methods give nonzero on a difference; only zero against nonzero matters
        // here.
        return mine.CompareBasicWords(other) != 0;
    case Check::Camera:
        return mine.CompareCameraWords(other) != 0;
    case Check::Vox:
        return mine.CompareVoxSensitivityWords(other) != 0;
    case Check::SmartVolume:
        return mine.CompareSmartVolumeWords(other) != 0;
    case Check::AutoStartRecording:
        return mine.IsAutoStartRecordingOn() != other.IsAutoStartRecordingOn();
    case Check::RadioSettings:
        return mine.RadioTransmitGain != other.RadioTransmitGain
            || mine.AudioChannelTimeout != other.AudioChannelTimeout;
    case Check::Fm:
        // withFm 0 skips the FM block, so FM changes alone never mark the page changed.
        return withFm != 0 && !SameFmBlock(mine, other, FM_PRESET_COUNT);
    case Check::Fm6:
        return withFm != 0 && !SameFmBlock(mine, other, 6);
    case Check::End:
        break;
    }
    return false;
}

} // namespace

// Only the first row containing ProductCode is used, and its items are checked in order. The
// result is 1 at the first differing item, or 0 when none differs or the code is in no row.
int DeviceProfile::SettingsDiffer(const DeviceProfile& other, int withFm) const
{
    for (const DifferRow& row : kDifferRows) {
        if (!row.Codes.Contains(ProductCode))
            continue;
        for (const CheckItem& item : row.Checks) {
            if (item.What == Check::End)
                break;
            // A gated item is skipped while the firmware is below its gate; for 0x5570, Basic is
            // compared from 1.4 on, not at 1.3.
            if (item.GateMajor >= 0 && CompareFirmwareMajorMinor(item.GateMajor, item.GateMinor) < 0)
                continue;
            if (ItemDiffers(*this, other, item.What, withFm))
                return 1;
        }
        // A matched row with no difference ends the search; later rows are never consulted.
        return 0;
    }
    return 0;
}
