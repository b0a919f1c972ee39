/*
 * Implements copying, group resets, slot-group comparisons and firmware version queries for the
 * record. Each reset first copies the whole record from the source, versions included, and only
 * then applies that group's defaults for the source's product code and major.minor. Comparisons
 * run CompareSlots over fixed slot ranges and report the signed difference at the first slot that
 * differs. Version work is handed to the VersionCompare functions.
 */
#include "device/model/DeviceProfile.h"

#include <climits>

#include "device/model/VersionCompare.h"

namespace {

// Only this product code makes CompareFirmwareVersion pass cameraMode 1.
constexpr int CAMERA_MODE_PRODUCT_CODE = 0x3020;

// this minus other at the first differing slot of [first, first + count), else 0.
// Slots read from an archive can hold any int, so the difference is clamped
// rather than allowed to overflow; only its sign and zero-ness matter.
int CompareSlots(const int* mine, const int* theirs, int first, int count)
{
    // Slots are scanned in order and the first difference decides the result. With mine {5, 7} and
    // theirs {5, 3}, slot 1 gives 7 - 3 = 4.
    for (int slot = first; slot < first + count; ++slot) {
        if (mine[slot] != theirs[slot]) {
            const long long d = static_cast<long long>(mine[slot]) - theirs[slot];
            // With mine at INT_MAX and theirs at -1, d is INT_MAX + 1, which is returned as
            // INT_MAX.
            return d > INT_MAX ? INT_MAX : d < INT_MIN ? INT_MIN : static_cast<int>(d);
        }
    }
    // This is also the result when count is 0.
    return 0;
}

// The general settings in the record's order; the one place that lists them.
int DeviceProfile::*const GENERAL_SETTINGS[GENERAL_SETTING_COUNT] = {
    &DeviceProfile::HandsfreeVox,
    &DeviceProfile::IntercomVox,
    &DeviceProfile::Edr,
    &DeviceProfile::VoicePrompt,
    &DeviceProfile::Plc,
    &DeviceProfile::BitpoolRate,
    &DeviceProfile::MicrophoneBoost,
    &DeviceProfile::Sidetone,
    &DeviceProfile::Hushwell,
    &DeviceProfile::AutoGainControl,
    &DeviceProfile::RadioTransmitGain,
    &DeviceProfile::AudioChannelTimeout,
};

} // namespace

DeviceProfile::DeviceProfile() = default;

// Returns a reference so callers can write the setting, and index is not range-checked.
// GENERAL_SETTINGS lists fields in the same order as defaults::General, so a General value selects
// the field of the same name.
int& DeviceProfile::GeneralSetting(int index)
{
    return this->*GENERAL_SETTINGS[index];
}

void DeviceProfile::CopyProfile(const DeviceProfile& src, int withVersions)
{
    ManagerVersionMajor = src.ManagerVersionMajor;
    ManagerVersionMinor = src.ManagerVersionMinor;
    ProductCode = src.ProductCode;
    DeviceName = src.DeviceName;
    // With 0, this record keeps its own three firmware versions.
    if (withVersions != 0) {
        Firmware = src.Firmware;
        Module1Firmware = src.Module1Firmware;
        Module2Firmware = src.Module2Firmware;
    }
    BdAddressText = src.BdAddressText;
    ArchiveTime = src.ArchiveTime;
    HandsfreeVox = src.HandsfreeVox;
    IntercomVox = src.IntercomVox;
    Edr = src.Edr;
    VoicePrompt = src.VoicePrompt;
    Plc = src.Plc;
    BitpoolRate = src.BitpoolRate;
    MicrophoneBoost = src.MicrophoneBoost;
    Sidetone = src.Sidetone;
    Hushwell = src.Hushwell;
    AutoGainControl = src.AutoGainControl;
    RadioTransmitGain = src.RadioTransmitGain;
    AudioChannelTimeout = src.AudioChannelTimeout;
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot)
        Values[slot] = src.Values[slot];
    for (int i = 0; i < PROFILE_SPEED_DIAL_COUNT; ++i)
        SpeedDial[i] = src.SpeedDial[i];
}

void DeviceProfile::ResetGeneralToDefaults(const DeviceProfile& from)
{
    // The copy must come first. If defaults were applied before it, the copy would overwrite them
    // with from's values.
    CopyProfile(from, 1);
    ApplyDefaults(from.ProductCode, from.Firmware.Major, from.Firmware.Minor);
}

void DeviceProfile::ResetFmToDefaults(const DeviceProfile& from)
{
    CopyProfile(from, 1);
    ApplyFmDefaults(from.ProductCode, from.Firmware.Major, from.Firmware.Minor);
}

void DeviceProfile::ResetSpeedDialToDefaults(const DeviceProfile& from)
{
    CopyProfile(from, 1);
    ApplySpeedDialDefaults(from.ProductCode, from.Firmware.Major, from.Firmware.Minor);
}

int DeviceProfile::CompareBasicWords(const DeviceProfile& other) const
{
    // Covers the ten basic words in slots 0 to 9.
    return CompareSlots(Values, other.Values, SLOT_BASIC_WORD_FIRST, 10);
}

int DeviceProfile::CompareCameraWords(const DeviceProfile& other) const
{
    // Covers slots 10 to 13.
    return CompareSlots(Values, other.Values, SLOT_CAMERA_WORD_FIRST, 4);
}

int DeviceProfile::CompareVoxSensitivityWords(const DeviceProfile& other) const
{
    // Covers slots 14 and 15.
    return CompareSlots(Values, other.Values, SLOT_VOX_SENSITIVITY, 2);
}

int DeviceProfile::CompareSmartVolumeWords(const DeviceProfile& other) const
{
    // Covers slots 16 and 17.
    return CompareSlots(Values, other.Values, SLOT_SMART_VOLUME, 2);
}

int DeviceProfile::CompareFirmwareVersion(int major, int minor, int type, int build) const
{
    const int cameraMode = ProductCode == CAMERA_MODE_PRODUCT_CODE ? 1 : 0;
    return CompareVersion4(Firmware.Major, Firmware.Minor, Firmware.Type, Firmware.Build, major, minor, type, build,
                           cameraMode);
}

int DeviceProfile::CompareFirmwareMajorMinor(int major, int minor) const
{
    // Only Major and Minor are compared; Type and Build play no part.
    return CompareVersion2(Firmware.Major, Firmware.Minor, major, minor);
}

int DeviceProfile::ParseFirmwareVersion(const CString& text)
{
    // Passes only Firmware.Major and Firmware.Minor to be filled, and returns ParseVersion2's
    // result.
    return ParseVersion2(text, &Firmware.Major, &Firmware.Minor);
}
