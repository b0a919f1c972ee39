#include "firmware_restore/BackupArchiveText.h"

#include <climits>
#include <cwchar>
#include <string>
#include <string_view>

#include "device/download/ServerListFormat.h"
#include "device/model/VersionCompare.h"
#include "platform/afx/CTime.h"

namespace {

enum class ArchiveField {
    ManagerVersion,
    ProductCode,
    DeviceName,
    FirmwareVersion,
    FirmwareType,
    FirmwareBuild,
    DateArchived,
    Int,
    Slot,
};

struct ExactKey
{
    std::wstring_view Name; // its length is known: most keys differ from it in length
    ArchiveField Field;
    int DeviceProfile::*Member; // for ArchiveField::Int
    int Slot; // for ArchiveField::Slot
};

// The plain keys, in the order the reader tries them.
const ExactKey EXACT_KEYS[] = {
    {L"keyManagerVersion", ArchiveField::ManagerVersion, nullptr, 0},
    {L"keyDeviceRecognized", ArchiveField::ProductCode, nullptr, 0},
    {L"keyDeviceName", ArchiveField::DeviceName, nullptr, 0},
    {L"keyDeviceVersion", ArchiveField::FirmwareVersion, nullptr, 0},
    {L"keyDeviceSecondaryVersionType", ArchiveField::FirmwareType, nullptr, 0},
    {L"keyDeviceSecondaryVersion", ArchiveField::FirmwareBuild, nullptr, 0},
    {L"keyDateArchived", ArchiveField::DateArchived, nullptr, 0},
    {L"keyIntercomVOX", ArchiveField::Int, &DeviceProfile::IntercomVox, 0},
    {L"keyHandsfreeVOX", ArchiveField::Int, &DeviceProfile::HandsfreeVox, 0},
    {L"keyEDR", ArchiveField::Int, &DeviceProfile::Edr, 0},
    {L"keyVoicePrompt", ArchiveField::Int, &DeviceProfile::VoicePrompt, 0},
    {L"keyPLC", ArchiveField::Int, &DeviceProfile::Plc, 0},
    {L"keyBitpoolRate", ArchiveField::Int, &DeviceProfile::BitpoolRate, 0},
    {L"keyMicrophoneBoost", ArchiveField::Int, &DeviceProfile::MicrophoneBoost, 0},
    {L"keySidetone", ArchiveField::Int, &DeviceProfile::Sidetone, 0},
    {L"keyHushwell", ArchiveField::Int, &DeviceProfile::Hushwell, 0},
    {L"keyAutoGainControl", ArchiveField::Int, &DeviceProfile::AutoGainControl, 0},
    {L"keyRadioTransmitGain", ArchiveField::Int, &DeviceProfile::RadioTransmitGain, 0},
    {L"keyAudioChannelTimeout", ArchiveField::Int, &DeviceProfile::AudioChannelTimeout, 0},
    {L"keyFMRadioMagicCode", ArchiveField::Slot, nullptr, SLOT_FM_MAGIC},
    {L"keyFMRadioCurrentFrequency", ArchiveField::Slot, nullptr, SLOT_FM_CURRENT_FREQUENCY},
    {L"keyFMRadioCurrentPreset", ArchiveField::Slot, nullptr, SLOT_FM_CURRENT_PRESET},
    {L"keyFMRadioRDS", ArchiveField::Slot, nullptr, SLOT_FM_RDS},
    {L"keyFMRadioRegion", ArchiveField::Slot, nullptr, SLOT_FM_REGION},
    {L"keyAudioBoost", ArchiveField::Slot, nullptr, SLOT_AUDIO_BOOST},
    {L"keyAutoStartRecording", ArchiveField::Slot, nullptr, SLOT_AUTO_START_RECORDING},
    {L"keyHDIntercom", ArchiveField::Slot, nullptr, SLOT_HD_INTERCOM},
    {L"keyFMStationGuide", ArchiveField::Slot, nullptr, SLOT_FM_STATION_GUIDE},
    {L"keyHDVoice", ArchiveField::Slot, nullptr, SLOT_HD_VOICE},
    {L"keyAudioSourcePriority", ArchiveField::Slot, nullptr, SLOT_AUDIO_SOURCE_PRIORITY},
    {L"keyBlendora", ArchiveField::Slot, nullptr, SLOT_BLENDORA},
    {L"keyRoutelle", ArchiveField::Slot, nullptr, SLOT_ROUTELLE},
    {L"keyAutoOnOff", ArchiveField::Slot, nullptr, SLOT_AUTO_ON_OFF},
};

// Keys numbered 01.. as their last two characters; number n lands in slot
// FirstSlot + n - 1. The speed dials (FirstSlot -1) take the value as text.
struct NumberedKey
{
    const wchar_t* Prefix;
    int Count;
    int FirstSlot;
};

constexpr int SPEED_DIAL_TEXT = -1;

const NumberedKey NUMBERED_KEYS[] = {
    {L"keyBasicSetting86N", 10, SLOT_BASIC_WORD_FIRST},
    {L"keyBasicSetting42WVOXSensitivity", 2, SLOT_VOX_SENSITIVITY},
    {L"keyBasicSettingNF2SmartVolumeControl", 2, SLOT_SMART_VOLUME},
    {L"keyBasicSetting42QCamera", 2, SLOT_CAMERA_WORD_FIRST},
    {L"keyFMRadioPreset", FM_PRESET_COUNT, SLOT_FM_PRESET_FIRST},
    {L"keySpeedDial", PROFILE_SPEED_DIAL_COUNT, SPEED_DIAL_TEXT},
};

// Models whose older firmware cannot be put back: an archive below the floor
// counts as no archive.
struct RestoreFloor
{
    int ProductCode;
    int Major;
    int Minor;
};

const RestoreFloor RESTORE_FLOORS[] = {
    {0x4D35, 1, 2}, {0x4D30, 4, 2}, {0x4D40, 4, 2}, {0x5060, 4, 2}, {0x5061, 4, 2}, {0x5070, 4, 2}, {0x5080, 4, 2},
};

// Like the C library's wide-string-to-int: leading blanks, a sign, digits up
// to the first non-digit; none gives 0. Out-of-range numbers saturate.
int ReadArchiveInt(const wchar_t* text)
{
    const long value = std::wcstol(text, nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int ReadDateField(const CString& value, int first, int count)
{
    return ReadArchiveInt(value.Mid(first, count).GetString());
}

void StoreExactKey(const ExactKey& key, const CString& value, DeviceProfile& profile)
{
    switch (key.Field) {
    case ArchiveField::ManagerVersion:
        ParseVersion2(value, &profile.ManagerVersionMajor, &profile.ManagerVersionMinor);
        break;
    case ArchiveField::ProductCode: profile.ProductCode = ReadArchiveInt(value); break;
    case ArchiveField::DeviceName: profile.DeviceName = value; break;
    case ArchiveField::FirmwareVersion: profile.ParseFirmwareVersion(value); break;
    case ArchiveField::FirmwareType: profile.Firmware.Type = ReadArchiveInt(value); break;
    case ArchiveField::FirmwareBuild: profile.Firmware.Build = ReadArchiveInt(value); break;
    case ArchiveField::DateArchived: profile.ArchiveTime = ParseBackupArchiveDate(value); break;
    case ArchiveField::Int: profile.*key.Member = ReadArchiveInt(value); break;
    case ArchiveField::Slot: profile.Values[key.Slot] = ReadArchiveInt(value); break;
    }
}

// The slot number of a numbered key: exactly two digits after the prefix,
// 1..count; 0 when the key names no slot.
int NumberedKeySlot(const CString& key, const NumberedKey& numbered)
{
    const int prefixLength = static_cast<int>(std::wcslen(numbered.Prefix));
    if (key.GetLength() != prefixLength + 2)
        return 0;
    const wchar_t tens = key[prefixLength];
    const wchar_t ones = key[prefixLength + 1];
    if (tens < L'0' || tens > L'9' || ones < L'0' || ones > L'9')
        return 0;
    const int number = (tens - L'0') * 10 + (ones - L'0');
    return number >= 1 && number <= numbered.Count ? number : 0;
}

// True when the key named a slot and its value was stored. The first prefix
// that fits decides, even for a number that names no slot.
bool StoreNumberedKey(const CString& key, const CString& value, DeviceProfile& profile)
{
    for (const NumberedKey& numbered : NUMBERED_KEYS) {
        if (key.Find(numbered.Prefix) != 0)
            continue;
        const int number = NumberedKeySlot(key, numbered);
        if (number == 0)
            return false;
        if (numbered.FirstSlot == SPEED_DIAL_TEXT)
            profile.SpeedDial[number - 1] = value;
        else
            profile.Values[numbered.FirstSlot + number - 1] = ReadArchiveInt(value);
        return true;
    }
    return false;
}

// True when the line's key is one the archive format knows and its value was stored.
bool ApplyArchiveLine(const CString& line, DeviceProfile& profile)
{
    const int equals = line.Find(L'=');
    if (equals <= 0)
        return false;
    CString key = line.Left(equals);
    key.Trim();
    CString value = line.Mid(equals + 1);
    value.Trim();
    for (const ExactKey& exact : EXACT_KEYS) {
        if (key.StdString() == exact.Name) {
            StoreExactKey(exact, value, profile);
            return true;
        }
    }
    return StoreNumberedKey(key, value, profile);
}

void KeepFmRegionInRange(DeviceProfile& profile)
{
    int& region = profile.Values[SLOT_FM_REGION];
    if (region < 0 || region > 5)
        region = 0;
}

} // namespace

int ApplyBackupArchiveText(const CString& text, DeviceProfile& profile)
{
    // The archive's lines end like those of the server's lists. The text ends
    // at a zero character; without one it is walked in place (archives of
    // megabytes are copied once, not twice).
    const std::wstring& whole = text.StdString();
    const size_t zero = whole.find(L'\0');
    const std::wstring cut = zero == std::wstring::npos ? std::wstring() : whole.substr(0, zero);
    const std::wstring& lines = zero == std::wstring::npos ? whole : cut;
    size_t pos = 0;
    std::wstring line;
    int stored = 0;
    while (TakeServerListLine(lines, &pos, &line)) {
        if (ApplyArchiveLine(CString(line), profile))
            ++stored;
    }
    KeepFmRegionInRange(profile);
    return stored;
}

std::int64_t ParseBackupArchiveDate(const CString& value)
{
    if (value.GetLength() < 19)
        return 0;
    const int month = ReadDateField(value, 0, 2);
    const int day = ReadDateField(value, 3, 2);
    const int year = ReadDateField(value, 6, 4);
    const int hour = ReadDateField(value, 11, 2);
    const int minute = ReadDateField(value, 14, 2);
    const int second = ReadDateField(value, 17, 2);
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 || minute < 0
        || minute > 59 || second < 0 || second > 59)
        return 0;
    const std::int64_t time = CTime(year, month, day, hour, minute, second).GetTime();
    return time < 0 ? 0 : time;
}

bool BackupArchiveAllowsRestore(const DeviceProfile& archived)
{
    for (const RestoreFloor& floor : RESTORE_FLOORS) {
        if (floor.ProductCode == archived.ProductCode)
            return archived.CompareFirmwareMajorMinor(floor.Major, floor.Minor) >= 0;
    }
    return true;
}
