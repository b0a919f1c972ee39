// The descriptors, one per setting and value location.
#include "setting_catalogue/SettingCatalogue.h"

#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"
#include "texts/SettingNames.h"

#include <cstring>

namespace {

// An empty item set for cells that have no list.
constexpr SettingItems kNoItems{};

constexpr ValueAccess FieldOf(int DeviceProfile::*field)
{
    // A field setting has slot -1 and no shift, width or accessors, so only the member pointer
    // locates its value.
    return ValueAccess{ValueSource::Field, field, -1, 0, 0, nullptr, nullptr};
}

constexpr ValueAccess WordOf(int slot)
{
    return ValueAccess{ValueSource::Word, nullptr, slot, 0, 0, nullptr, nullptr};
}

// Selects width bits starting at bit shift of the word in slot. BitsOf(SLOT_BASIC_WORD_1, 0, 3)
// covers the lowest three bits, which hold values 0 to 7.
constexpr ValueAccess BitsOf(int slot, int shift, int width)
{
    return ValueAccess{ValueSource::WordMask, nullptr, slot, shift, width, nullptr, nullptr};
}

// Used for values reached through a DeviceProfile getter and setter pair rather than a field or
// slot.
constexpr ValueAccess PairOf(int (DeviceProfile::*get)() const, void (DeviceProfile::*set)(int))
{
    return ValueAccess{ValueSource::Accessors, nullptr, -1, 0, 0, get, set};
}

// Each row gives the id that FindSetting matches, the name and help text functions, the cell kind,
// its items, a number, where the value lives, its polarity, the backup key and the backup format.
// The Number rows have no backup key.
const SettingDescriptor kSettings[] = {
    {"handsfree_vox", SettingNameVoxPhone, GetHelpTextVoxPhone, CellKind::EnableDisable, kNoItems, 1,
     FieldOf(&DeviceProfile::HandsfreeVox), Polarity::Normal, L"keyHandsfreeVOX", BackupFormat::EnableDisable},
    {"intercom_vox", SettingNameVoxIntercom, GetHelpTextVoxIntercom, CellKind::EnableDisable, kNoItems, 1,
     FieldOf(&DeviceProfile::IntercomVox), Polarity::Normal, L"keyIntercomVOX", BackupFormat::EnableDisable},
    {"voice_prompt", SettingNameVoicePrompt, GetHelpTextVoicePrompt, CellKind::EnableDisable, kNoItems, 1,
     FieldOf(&DeviceProfile::VoicePrompt), Polarity::Inverted, L"keyVoicePrompt", BackupFormat::EnableDisable},
    {"edr", SettingNameEdrLong, nullptr, CellKind::EnableDisable, kNoItems, 1, FieldOf(&DeviceProfile::Edr),
     Polarity::Inverted, L"keyEDR", BackupFormat::EnableDisable},
    {"audio_boost", SettingNameAudioBoost, GetHelpTextAudioBoost, CellKind::EnableDisable, kNoItems, 1,
     WordOf(SLOT_AUDIO_BOOST), Polarity::Inverted, L"keyAudioBoost", BackupFormat::EnableDisable},
    {"vox_sensitivity_word1", SettingNameVoxSensitivity, GetHelpTextVoxSensitivityDefault3, CellKind::Number, kNoItems,
     5, BitsOf(SLOT_BASIC_WORD_1, 0, 3), Polarity::Normal, nullptr, BackupFormat::Number},
    {"smart_volume_control", SettingNameSmartVolumeControl, GetHelpTextSmartVolumeControl, CellKind::Number, kNoItems,
     3, PairOf(&DeviceProfile::GetSmartVolumeControl, &DeviceProfile::SetSmartVolumeControl), Polarity::Normal, nullptr,
     BackupFormat::Number},
};

} // namespace

SettingDescriptors AllSettings()
{
    // The count comes from the array size, which is seven for the rows shown, so rows can be added
    // without changing this.
    return SettingDescriptors{kSettings, static_cast<int>(sizeof kSettings / sizeof kSettings[0])};
}

const SettingDescriptor* FindSetting(const char* id)
{
    // A linear search by exact, case-sensitive strcmp. The first matching row wins, nullptr is
    // returned when none matches, and id must not be null.
    for (const SettingDescriptor& setting : kSettings) {
        if (std::strcmp(setting.Id, id) == 0)
            return &setting;
    }
    return nullptr;
}
