#include "firmware_restore/BackupArchiveText.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>
#include <string_view>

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
    std::wstring_view Prefix;
    int Count;
    int FirstSlot;
};

constexpr int SPEED_DIAL_TEXT = -1;

// What CString::Trim takes off both ends of a key and of a value.
bool IsArchiveBlank(wchar_t c)
{
    return c == L' ' || (c >= L'\t' && c <= L'\r');
}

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
int NumberedKeySlot(std::wstring_view key, const NumberedKey& numbered)
{
    const size_t prefixLength = numbered.Prefix.size();
    if (key.size() != prefixLength + 2)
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
bool StoreNumberedKey(std::wstring_view key, std::wstring_view value, DeviceProfile& profile)
{
    for (const NumberedKey& numbered : NUMBERED_KEYS) {
        if (key.size() < numbered.Prefix.size() || key.substr(0, numbered.Prefix.size()) != numbered.Prefix)
            continue;
        const int number = NumberedKeySlot(key, numbered);
        if (number == 0)
            return false;
        const CString text(value.data(), static_cast<int>(value.size()));
        if (numbered.FirstSlot == SPEED_DIAL_TEXT)
            profile.SpeedDial[number - 1] = text;
        else
            profile.Values[numbered.FirstSlot + number - 1] = ReadArchiveInt(text);
        return true;
    }
    return false;
}

// `text` without the blanks CString::Trim removes at either end.
std::wstring_view TrimmedField(std::wstring_view text)
{
    size_t first = 0;
    size_t end = text.size();
    while (first < end && IsArchiveBlank(text[first]))
        ++first;
    while (end > first && IsArchiveBlank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

} // namespace

// Most lines of a large archive name no key: they are looked at in place, and
// only a value that is stored is copied.
bool ApplyBackupArchiveLine(std::wstring_view line, DeviceProfile& profile)
{
    size_t equals = 0;
    while (equals < line.size() && line[equals] != L'=')
        ++equals;
    if (equals == line.size() || equals == 0)
        return false;
    const std::wstring_view key = TrimmedField(line.substr(0, equals));
    const std::wstring_view value = TrimmedField(line.substr(equals + 1));
    for (const ExactKey& exact : EXACT_KEYS) {
        if (key == exact.Name) {
            StoreExactKey(exact, CString(value.data(), static_cast<int>(value.size())), profile);
            return true;
        }
    }
    return StoreNumberedKey(key, value, profile);
}

void KeepArchivedFmRegionInRange(DeviceProfile& profile)
{
    int& region = profile.Values[SLOT_FM_REGION];
    if (region < 0 || region > 5)
        region = 0;
}

int ApplyBackupArchiveText(const CString& text, DeviceProfile& profile)
{
    // The archive's lines end like those of the server's lists (a line feed;
    // empty lines name no key). The text ends at a zero character.
    std::wstring_view lines(text.StdString());
    lines = lines.substr(0, lines.find(L'\0'));
    int stored = 0;
    size_t start = 0;
    while (start < lines.size()) {
        if (lines[start] == L'\n') {
            ++start;
            continue;
        }
        const size_t feed = std::min(lines.find(L'\n', start), lines.size());
        if (feed > start && ApplyBackupArchiveLine(lines.substr(start, feed - start), profile))
            ++stored;
        start = feed + 1;
    }
    KeepArchivedFmRegionInRange(profile);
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
