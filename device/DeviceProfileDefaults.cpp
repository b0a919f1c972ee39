// Applying the per-model factory defaults to a DeviceProfile.
#include "device/DefaultsTable.h"
#include "device/DeviceProfile.h"
#include "device/VersionCompare.h"

namespace {

using defaults::FirmwareCondition;
using defaults::Row;
using defaults::Table;

constexpr int FM_REGION_MODEL_4210 = 0x4210;

// Judges a row's firmware condition. FourPartBelow ignores major and minor and compares the
// profile's own four-part firmware, holding only when that compares below the row's Quad. Band
// uses major and minor against a half-open range, at or above From and below Below as
// CompareVersion2 orders them, and a negative bound major leaves that side open.
bool ConditionHolds(const FirmwareCondition& condition, const DeviceProfile& profile, int major, int minor)
{
    switch (condition.What) {
    case FirmwareCondition::AnyFirmware:
        return true;
    case FirmwareCondition::FourPartBelow: {
        const VersionQuad& fw = profile.Firmware;
        return CompareVersion4(fw.Major, fw.Minor, fw.Type, fw.Build, condition.Quad[0], condition.Quad[1],
                               condition.Quad[2], condition.Quad[3], 0) < 0;
    }
    case FirmwareCondition::Band:
        if (condition.FromMajor >= 0 && CompareVersion2(major, minor, condition.FromMajor, condition.FromMinor) < 0)
            return false;
        if (condition.BelowMajor >= 0 && CompareVersion2(major, minor, condition.BelowMajor, condition.BelowMinor) >= 0)
            return false;
        return true;
    }
    return false;
}

// Returns the first matching row, searching the four tables in this order and each table from its
// first row, so earlier tables and earlier rows take precedence; nullptr when no row fits.
const Row* FindDefaultsRow(const DeviceProfile& profile, int productCode, int major, int minor)
{
    const Table tables[] = {
        defaults::ClassicHeadsetDefaults(),
        defaults::BasicWordModelDefaults(),
        defaults::FeatureModelDefaults(),
        defaults::CompactModelDefaults(),
    };
    for (const Table& table : tables) {
        for (std::size_t i = 0; i < table.Count; ++i) {
            const Row& row = table.Rows[i];
            if (row.Codes.Contains(productCode) && ConditionHolds(row.Firmware, profile, major, minor))
                return &row;
        }
    }
    return nullptr;
}

// Maps a general-setting index to its profile field. The list's order must match the order of
// GeneralSettings.Value in the defaults rows, and field must lie in 0 to GENERAL_COUNT-1, as
// ApplyRow's loop keeps it.
int* GeneralSetting(DeviceProfile& profile, int field)
{
    int* const fields[defaults::GENERAL_COUNT] = {
        &profile.HandsfreeVox, &profile.IntercomVox, &profile.Edr, &profile.VoicePrompt,
        &profile.Plc, &profile.BitpoolRate, &profile.MicrophoneBoost, &profile.Sidetone,
        &profile.Hushwell, &profile.AutoGainControl, &profile.RadioTransmitGain, &profile.AudioChannelTimeout,
    };
    return fields[field];
}

void ApplyRow(DeviceProfile& profile, const Row& row)
{
    for (int field = 0; field < defaults::GENERAL_COUNT; ++field) {
        if (row.GeneralSettings.Value[field] != defaults::KEEP)
            *GeneralSetting(profile, field) = row.GeneralSettings.Value[field];
    }
    // Value slots are written after the general settings and before the FM block, so the block's
    // slots win over a value slot naming the same index.
    for (int i = 0; i < row.ValueSlots.Count; ++i)
        profile.Values[row.ValueSlots.Slot[i].Field] = row.ValueSlots.Slot[i].Value;
    if (row.FmBlock.Apply) {
        profile.Values[SLOT_FM_REGION] = row.FmBlock.Region;
        profile.Values[SLOT_FM_MAGIC] = FM_MAGIC_DEFAULT;
        profile.Values[SLOT_FM_CURRENT_FREQUENCY] = 0;
        profile.Values[SLOT_FM_CURRENT_PRESET] = 0;
        // Only the row's PresetCount presets are cleared; later preset slots keep what they held.
        for (int i = 0; i < row.FmBlock.PresetCount; ++i)
            profile.Values[SLOT_FM_PRESET_FIRST + i] = 0;
        profile.Values[SLOT_FM_RDS] = row.FmBlock.Rds;
    }
}

} // namespace

void DeviceProfile::ApplyDefaults(int productCode, int major, int minor)
{
    // Slots 0 to 15 are zeroed before any row applies, so a code no table lists ends with them all
    // at zero and its speed dials empty.
    for (int slot = 0; slot <= 9; ++slot)
        Values[slot] = 0;
    Values[14] = 0;
    Values[15] = 0;
    for (int slot = 10; slot <= 13; ++slot)
        Values[slot] = 0;
    if (const Row* row = FindDefaultsRow(*this, productCode, major, minor))
        ApplyRow(*this, *row);
    ApplySpeedDialDefaults(productCode, major, minor);
}

void DeviceProfile::ApplyFmDefaults(int productCode, int major, int minor)
{
    // Region 1 needs code 0x4210 and CompareVersion2 not putting the firmware below 1.1; every
    // other code gets region 0.
    const bool secondRegion = productCode == FM_REGION_MODEL_4210 && CompareVersion2(major, minor, 1, 1) >= 0;
    Values[SLOT_FM_REGION] = secondRegion ? 1 : 0;
    // Unlike ApplyRow, every preset slot is cleared here.
    for (int i = 0; i < FM_PRESET_COUNT; ++i)
        Values[SLOT_FM_PRESET_FIRST + i] = 0;
    Values[SLOT_FM_RDS] = 0;
}

// The arguments go unused: every speed-dial entry becomes an empty string.
void DeviceProfile::ApplySpeedDialDefaults(int /*productCode*/, int /*major*/, int /*minor*/)
{
    for (CString& number : SpeedDial)
        number = CString();
}
