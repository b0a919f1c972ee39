// The change test of the settings pages: which setting groups of a model are
// compared between the device values and a page's working copy.
#include "device/model/DeviceProfile.h"
#include "device/model/ModelTable.h"

namespace {

enum class Check {
    End,
    FeatureWord,
    Basic,
    Camera,
    Vox,
    SmartVolume,
    AutoStartRecording,
    RadioSettings, // RadioTransmitGain and AudioChannelTimeout (0x5210)
    Fm, // FM block with all ten presets, when asked for
    Fm6, // FM block with presets 1-6 only, when asked for
};

// One compared item; a condition other than Any makes it count only while it
// holds for the record's firmware.
struct CheckItem
{
    Check What = Check::End;
    Condition When = condition::Any();
};

constexpr int MAX_CHECKS = 6;

struct LayoutChecks
{
    SettingsLayout Layout;
    CheckItem Checks[MAX_CHECKS];
};

constexpr CheckItem F{Check::FeatureWord};
constexpr CheckItem B{Check::Basic};
constexpr CheckItem CAM{Check::Camera};
constexpr CheckItem V{Check::Vox};
constexpr CheckItem SV{Check::SmartVolume};
constexpr CheckItem FM{Check::Fm};
constexpr CheckItem FM6{Check::Fm6};

constexpr CheckItem From(Check what, int major, int minor)
{
    return CheckItem{what, condition::From(major, minor)};
}

// The compared groups of each layout, in the order they are tested.
constexpr LayoutChecks kLayouts[] = {
    {SettingsLayout::FeatureBasicVoxFm6, {F, B, V, FM6}},
    {SettingsLayout::FeatureVox, {F, V}},
    {SettingsLayout::BasicFm, {B, FM}},
    {SettingsLayout::Basic, {B}},
    {SettingsLayout::Radio, {CheckItem{Check::RadioSettings}}},
    {SettingsLayout::FeatureSmartVolumeVox, {F, SV, V}},
    {SettingsLayout::FeatureSmartVolumeVoxFm, {F, SV, V, FM}},
    {SettingsLayout::FeatureVoxBasicSmartVolumeFm, {F, V, B, SV, FM}},
    {SettingsLayout::FeatureBasic, {F, B}},
    {SettingsLayout::FeatureBasicFm, {F, B, FM}},
    {SettingsLayout::FeatureVoxFm, {F, V, FM}},
    {SettingsLayout::FeatureSmartVolumeVoxFrom1_1Fm, {F, SV, From(Check::Vox, 1, 1), FM}},
    {SettingsLayout::FeatureVoxFrom1_1Fm, {F, From(Check::Vox, 1, 1), FM}},
    {SettingsLayout::FeatureBasicFrom1_4Fm, {F, From(Check::Basic, 1, 4), FM}},
    {SettingsLayout::FeatureBasicFrom2_6Fm, {F, From(Check::Basic, 2, 6), FM}},
    {SettingsLayout::FeatureCameraFm, {F, CAM, FM}},
    {SettingsLayout::FeatureAutoStartRecordingFm, {F, CheckItem{Check::AutoStartRecording}, FM}},
    {SettingsLayout::FeatureFm, {F, FM}},
    {SettingsLayout::Feature, {F}},
};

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
    return SameSlots(a, b, SLOT_FM_REGION, 4) && SameSlots(a, b, SLOT_FM_PRESET_FIRST, presetCount)
        && SameSlots(a, b, SLOT_FM_RDS, 1);
}

bool ItemDiffers(const DeviceProfile& mine, const DeviceProfile& other, Check what, int withFm)
{
    switch (what) {
    case Check::FeatureWord: return mine.PackFeatureWord() != other.PackFeatureWord();
    case Check::Basic: return mine.CompareBasicWords(other) != 0;
    case Check::Camera: return mine.CompareCameraWords(other) != 0;
    case Check::Vox: return mine.CompareVoxSensitivityWords(other) != 0;
    case Check::SmartVolume: return mine.CompareSmartVolumeWords(other) != 0;
    case Check::AutoStartRecording: return mine.IsAutoStartRecordingOn() != other.IsAutoStartRecordingOn();
    case Check::RadioSettings:
        return mine.RadioTransmitGain != other.RadioTransmitGain
            || mine.AudioChannelTimeout != other.AudioChannelTimeout;
    case Check::Fm: return withFm != 0 && !SameFmBlock(mine, other, FM_PRESET_COUNT);
    case Check::Fm6: return withFm != 0 && !SameFmBlock(mine, other, 6);
    case Check::End: break;
    }
    return false;
}

} // namespace

int DeviceProfile::SettingsDiffer(const DeviceProfile& other, int withFm) const
{
    const SettingsLayout layout = Model(ProductCode).Settings;
    ConditionContext context = FirmwareContext(Firmware.Major, Firmware.Minor);
    context.Firmware = Firmware;
    for (const LayoutChecks& row : kLayouts) {
        if (row.Layout != layout)
            continue;
        for (const CheckItem& item : row.Checks) {
            if (item.What == Check::End)
                break;
            if (!item.When.Holds(context))
                continue;
            if (ItemDiffers(*this, other, item.What, withFm))
                return 1;
        }
        return 0;
    }
    return 0;
}
