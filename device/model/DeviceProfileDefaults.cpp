// Applying the per-model factory defaults to a DeviceProfile.
#include "device/model/DefaultsTable.h"
#include "device/model/DeviceProfile.h"
#include "device/model/ModelTable.h"
#include "device/model/VersionCompare.h"

namespace {

using defaults::Row;
using defaults::Table;

constexpr int FM_REGION_MODEL_4210 = 0x4210;

// DefaultsFamily::None and any value the switch misses give an empty table, so no row is found and
// ApplyDefaults only zeroes words and clears speed dials.
Table FamilyTable(DefaultsFamily family)
{
    switch (family) {
    case DefaultsFamily::ClassicHeadset: return defaults::ClassicHeadsetDefaults();
    case DefaultsFamily::BasicWord: return defaults::BasicWordModelDefaults();
    case DefaultsFamily::Feature: return defaults::FeatureModelDefaults();
    case DefaultsFamily::Compact: return defaults::CompactModelDefaults();
    case DefaultsFamily::None: break;
    }
    return Table{nullptr, 0};
}

// The first row of the model's family table that names the code and whose condition holds.
const Row* FindDefaultsRow(const DeviceProfile& profile, int productCode, int major, int minor)
{
    const Table table = FamilyTable(Model(productCode).Defaults);
    ConditionContext context = FirmwareContext(major, minor);
    context.Firmware = profile.Firmware;
    // Rows are tried in table order, and the first whose codes and firmware condition both match
    // wins, so a narrower row must come before a broader one for the same code.
    for (std::size_t i = 0; i < table.Count; ++i) {
        const Row& row = table.Rows[i];
        if (row.Codes.Contains(productCode) && row.Firmware.Holds(context))
            return &row;
    }
    return nullptr;
}

static_assert(defaults::GENERAL_COUNT == GENERAL_SETTING_COUNT, "one default per general setting");

void ApplyRow(DeviceProfile& profile, const Row& row)
{
    for (int field = 0; field < defaults::GENERAL_COUNT; ++field) {
        // A row entry of defaults::KEEP leaves that general setting as it was; every other entry
        // overwrites it.
        if (row.GeneralSettings.Value[field] != defaults::KEEP)
            profile.GeneralSetting(field) = row.GeneralSettings.Value[field];
    }
    for (int i = 0; i < row.ValueSlots.Count; ++i)
        profile.Values[row.ValueSlots.Slot[i].Field] = row.ValueSlots.Slot[i].Value;
    // Only the row's PresetCount presets are zeroed; any preset slots past them keep their
    // previous values.
    if (row.FmBlock.Apply) {
        profile.Values[SLOT_FM_REGION] = row.FmBlock.Region;
        profile.Values[SLOT_FM_MAGIC] = FM_MAGIC_DEFAULT;
        profile.Values[SLOT_FM_CURRENT_FREQUENCY] = 0;
        profile.Values[SLOT_FM_CURRENT_PRESET] = 0;
        for (int i = 0; i < row.FmBlock.PresetCount; ++i)
            profile.Values[SLOT_FM_PRESET_FIRST + i] = 0;
        profile.Values[SLOT_FM_RDS] = row.FmBlock.Rds;
    }
}

} // namespace

void DeviceProfile::ApplyDefaults(int productCode, int major, int minor)
{
    // Zeroing first means a model with no matching row ends with its basic, VOX and camera words
    // at 0, while general settings and FM slots keep what they had.
    for (int slot = SLOT_BASIC_WORD_FIRST; slot <= SLOT_BASIC_WORD_LAST; ++slot)
        Values[slot] = 0;
    Values[SLOT_VOX_SENSITIVITY] = 0;
    Values[SLOT_VOX_SENSITIVITY_SECOND] = 0;
    for (int slot = SLOT_CAMERA_WORD_0; slot <= SLOT_CAMERA_WORD_3; ++slot)
        Values[slot] = 0;
    if (const Row* row = FindDefaultsRow(*this, productCode, major, minor))
        ApplyRow(*this, *row);
    ApplySpeedDialDefaults(productCode, major, minor);
}

void DeviceProfile::ApplyFmDefaults(int productCode, int major, int minor)
{
    // Region 1 is chosen only for model 0x4210 when CompareVersion2 puts the firmware at or after
    // 1.1. Unlike ApplyRow, this leaves the magic, current frequency and current preset alone.
    const bool secondRegion = productCode == FM_REGION_MODEL_4210 && CompareVersion2(major, minor, 1, 1) >= 0;
    Values[SLOT_FM_REGION] = secondRegion ? 1 : 0;
    for (int i = 0; i < FM_PRESET_COUNT; ++i)
        Values[SLOT_FM_PRESET_FIRST + i] = 0;
    Values[SLOT_FM_RDS] = 0;
}

void DeviceProfile::ApplySpeedDialDefaults(int /*productCode*/, int /*major*/, int /*minor*/)
{
    // Product code and version are ignored: every speed dial of every model is emptied.
    for (CString& number : SpeedDial)
        number = CString();
}
