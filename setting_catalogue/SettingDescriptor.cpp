/*
 * Reads and writes one setting's value in a DeviceProfile. The anonymous helpers reach the raw
 * storage chosen by the descriptor's ValueSource. ReadSetting and WriteSetting apply the polarity
 * on top of that, so inversion happens in one place.
 */
#include "setting_catalogue/SettingDescriptor.h"

namespace {

unsigned MaskOf(const ValueAccess& access)
{
    // Example: Width 3 and Shift 4 give (8 - 1) << 4 = 0x70, which is bits 4 to 6.
    return ((1u << access.Width) - 1u) << access.Shift;
}

int ReadStored(const ValueAccess& access, const DeviceProfile& profile)
{
    switch (access.Source) {
    case ValueSource::Field: return profile.*access.Field;
    case ValueSource::Word: return profile.Values[access.Slot];
    case ValueSource::WordMask:
        // Masking before the shift keeps the neighbouring bits of the same slot out of the value.
        return static_cast<int>((static_cast<unsigned>(profile.Values[access.Slot]) & MaskOf(access)) >> access.Shift);
    case ValueSource::Accessors: return (profile.*access.Get)();
    }
    // Reached only when Source holds a value outside the enum.
    return 0;
}

void WriteStored(const ValueAccess& access, DeviceProfile& profile, int value)
{
    switch (access.Source) {
    case ValueSource::Field: profile.*access.Field = value; return;
    case ValueSource::Word: profile.Values[access.Slot] = value; return;
    case ValueSource::WordMask: {
        const unsigned mask = MaskOf(access);
        const unsigned word = static_cast<unsigned>(profile.Values[access.Slot]);
        profile.Values[access.Slot] =
            static_cast<int>((word & ~mask) | ((static_cast<unsigned>(value) << access.Shift) & mask));
        return;
    }
    case ValueSource::Accessors: (profile.*access.Set)(value); return;
    }
}

} // namespace

int ReadSetting(const SettingDescriptor& setting, const DeviceProfile& profile)
{
    const int stored = ReadStored(setting.Value, profile);
    // Any non-zero stored value reads as 0 and a stored 0 reads as 1, so a stored 5 shows as
    // disabled.
    if (setting.Sense == Polarity::Inverted)
        return stored != 0 ? 0 : 1;
    return stored;
}

void WriteSetting(const SettingDescriptor& setting, DeviceProfile& profile, int value)
{
    // Any non-zero shown value is stored as 0 and 0 is stored as 1, so a value written through an
    // inverted setting always ends as 0 or 1.
    if (setting.Sense == Polarity::Inverted)
        value = value != 0 ? 0 : 1;
    WriteStored(setting.Value, profile, value);
}
