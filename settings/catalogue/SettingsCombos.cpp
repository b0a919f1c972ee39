// Settings shown as combos: levels, volumes, languages, equalizers, channels.
#include "settings/catalogue/DescriptorBuilders.h"
#include "settings/catalogue/Settings.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"

#include "texts/OptionNames.h"
#include "texts/SettingNames.h"

namespace setting {

namespace {

// Table sizes passed with each TableRun alongside its first entry and run length.
constexpr int kLevels = OptionNameLevelCount;
constexpr int kLmh = OptionNameLowMediumHighCount;
constexpr int kLanguages = OptionNameVoiceLanguageCount;

// TableRun takes a table, its size, a first entry and a count, so kLevels10 lists entries 0 to 9
// and kLevels5 the first five.
const ItemRun kLevels10[] = {TableRun(OptionNameLevel, kLevels, 0, 10)};
const ItemRun kLevels5[] = {TableRun(OptionNameLevel, kLevels, 0, 5)};
const ItemRun kLowMediumHigh[] = {TableRun(OptionNameLowMediumHigh, kLmh, 0, 3)};
// Disable, then the Low entry (0) and the High entry (2), skipping Medium: three items in all.
const ItemRun kDisableLowHigh[] = {DisableWordItem(), TableRun(OptionNameLowMediumHigh, kLmh, 0, 1),
                                   TableRun(OptionNameLowMediumHigh, kLmh, 2, 1)};
// Four items: Disable, then Low, Medium and High.
const ItemRun kDisableLowMediumHigh[] = {DisableWordItem(), TableRun(OptionNameLowMediumHigh, kLmh, 0, 3)};
const ItemRun kEqualizer[] = {TextItem(OptionNameOff), TextItem(OptionNameBalance), TextItem(OptionNameBassBoost),
                              TextItem(OptionNameMidBoost), TextItem(OptionNameTrebleBoost)};
// Entries 0 to 10, eleven languages; entry 11 is left out, as the UnitLanguageInWord3 comment
// tells.
const ItemRun kLanguagesToFinnish[] = {TableRun(OptionNameVoiceLanguage, kLanguages, 0, 11)};
// Entries 0 to 5, then 7 to 11: eleven items with entry 6 skipped and entry 11 included.
const ItemRun kLanguagesWithoutRussian[] = {TableRun(OptionNameVoiceLanguage, kLanguages, 0, 6),
                                            TableRun(OptionNameVoiceLanguage, kLanguages, 7, 5)};
const ItemRun kChannelsFrom1[] = {TableRun(OptionNameChannelFrom1, OptionNameChannelFrom1Count, 0, 9)};
// Nine names built from the Channel name and numbered from 1, where kChannelsFrom1 takes nine
// entries of a ready-made table.
const ItemRun kNamedChannels[] = {NumberedNameRun(SettingNameChannel, 1, 9)};
// Five plain numbers, starting at 1.
const ItemRun kVolumes[] = {NumbersRun(1, 5)};
const ItemRun kEss[] = {TextItem(OptionNameEssOn), TextItem(OptionNamePositionLightEssOn),
                        TextItem(OptionNameFogLightEssOn), TextItem(OptionNameEssOff)};

} // namespace

// GETTER(X) passes GetX and SetX to VALUE_GETTER.
#define GETTER(name) VALUE_GETTER(Get##name, Set##name)

// The only From(10) mapping in this list; the 5-level variants below use Plus(-1) with the first
// five table entries instead.
const SettingDescriptor IntercomBlendoraSensitivityLevels10 =
    ComboBox("intercom_blendora_sensitivity_levels10", SettingNameIntercomBlendoraSensitivity, Items(kLevels10),
             GETTER(IntercomBlendoraSensitivityInWord0), From(10), GetHelpTextIntercomBlendoraSensitivity10);
const SettingDescriptor IntercomBlendoraSensitivityLevels5 =
    ComboBox("intercom_blendora_sensitivity_levels5", SettingNameIntercomBlendoraSensitivity, Items(kLevels5),
             GETTER(IntercomBlendoraSensitivity), Plus(-1), GetHelpTextIntercomBlendoraSensitivity5);
const SettingDescriptor IntercomBlendoraSensitivityBits11To13Levels5 = ComboBox(
    "intercom_blendora_sensitivity_bits11to13_levels5", SettingNameIntercomBlendoraSensitivity, Items(kLevels5),
    GETTER(IntercomBlendoraSensitivityBits11To13), Plus(-1), GetHelpTextIntercomBlendoraSensitivity5);
const SettingDescriptor MicrophoneSensitivityLevels5 =
    ComboBox("microphone_sensitivity_levels5", SettingNameMicrophoneSensitivity, Items(kLevels5),
             GETTER(IntercomBlendoraSensitivity), Plus(-1), GetHelpTextMicrophoneSensitivity);
// Vox Sensitivity shown over the IntercomBlendoraSensitivity getter pair, with the same five
// levels and -1 offset as that setting's own 5-level combo.
const SettingDescriptor VoxSensitivityFromIntercomBlendoraLevels5 =
    ComboBox("vox_sensitivity_intercom_blendora_levels5", SettingNameVoxSensitivity, Items(kLevels5),
             GETTER(IntercomBlendoraSensitivity), Plus(-1), GetHelpTextVoxSensitivityDefault3);
const SettingDescriptor VoxSensitivityLevels5 =
    ComboBox("vox_sensitivity_levels5", SettingNameVoxSensitivity, Items(kLevels5), GETTER(VoxSensitivity), Plus(-1),
             GetHelpTextVoxSensitivityDefault3);
// Same getter and offset as the 5-level Vox combo but only three items, so it can show three
// stored values instead of five.
const SettingDescriptor VoxSensitivityLowMediumHigh =
    ComboBox("vox_sensitivity_low_medium_high", SettingNameVoxSensitivity, Items(kLowMediumHigh),
             GETTER(VoxSensitivity), Plus(-1), GetHelpTextVoxSensitivityLowMediumHigh);
const SettingDescriptor VoxSensitivityInWord1Levels5 =
    ComboBox("vox_sensitivity_word1_levels5", SettingNameVoxSensitivity, Items(kLevels5), GETTER(VoxSensitivityInWord1),
             Plus(-1), GetHelpTextVoxSensitivityDefault3);
// Three items (Disable, Low, High) with a -1 offset between stored value and item index.
const SettingDescriptor MotionSensorSensitivity =
    ComboBox("motion_sensor_sensitivity", SettingNameMotionSensorSensitivity, Items(kDisableLowHigh),
             GETTER(MotionSensorSensitivity), Plus(-1), GetHelpTextMotionSensorSensitivity);
// The three Smart Volume Control combos differ only in getter pair and key; four items with no
// offset cover stored 0 to 3, the value 3 the numeric SmartVolumeControl descriptor also carries.
const SettingDescriptor SmartVolumeControlInWord1 =
    ComboBox("smart_volume_control_word1", SettingNameSmartVolumeControl, Items(kDisableLowMediumHigh),
             GETTER(SmartVolumeControl), Plus(0), GetHelpTextSmartVolumeControl);
const SettingDescriptor SmartVolumeControlInWord2 =
    ComboBox("smart_volume_control_word2", SettingNameSmartVolumeControl, Items(kDisableLowMediumHigh),
             GETTER(SmartVolumeControlInWord2), Plus(0), GetHelpTextSmartVolumeControl);
const SettingDescriptor SmartVolumeControlInWord16 =
    ComboBox("smart_volume_control_word16", SettingNameSmartVolumeControl, Items(kDisableLowMediumHigh),
             GETTER(SmartVolumeControlInWord16), Plus(0), GetHelpTextSmartVolumeControl);
// Five items, Off first, stored 0 to 4 with no offset; the equalizer variants below differ only in
// which getter pair they read.
const SettingDescriptor AudioEqualizerInWord3 =
    ComboBox("audio_equalizer_word3", SettingNameAudioEqualizer, Items(kEqualizer), GETTER(AudioEqualizer), Plus(0),
             GetHelpTextAudioEqualizer);
const SettingDescriptor AudioEqualizerBits11To13 =
    ComboBox("audio_equalizer_bits11to13", SettingNameAudioEqualizer, Items(kEqualizer),
             GETTER(AudioEqualizerBits11To13), Plus(0), GetHelpTextAudioEqualizer);
const SettingDescriptor AudioEqualizerInWord1 =
    ComboBox("audio_equalizer_word1", SettingNameAudioEqualizer, Items(kEqualizer), GETTER(AudioEqualizerInWord1),
             Plus(0), GetHelpTextAudioEqualizer);
const SettingDescriptor AudioEqualizerInWord1Bits4To6 =
    ComboBox("audio_equalizer_word1_bits4to6", SettingNameAudioEqualizer, Items(kEqualizer),
             GETTER(AudioEqualizerInWord1Bits4To6), Plus(0), GetHelpTextAudioEqualizer);
const SettingDescriptor AudioEqualizerInWord4 =
    ComboBox("audio_equalizer_word4", SettingNameAudioEqualizer, Items(kEqualizer), GETTER(AudioEqualizerInWord4),
             Plus(0), GetHelpTextAudioEqualizer);
const SettingDescriptor UnitLanguageInWord1 =
    ComboBox("unit_language_word1", SettingNameUnitLanguage, Items(kLanguagesToFinnish), GETTER(UnitLanguageInWord1),
             Plus(0), GetHelpTextUnitLanguage);
const SettingDescriptor UnitLanguageInWord1Bits4To7 =
    ComboBox("unit_language_word1_bits4to7", SettingNameUnitLanguage, Items(kLanguagesToFinnish),
             GETTER(UnitLanguageInWord1Bits4To7), Plus(0), GetHelpTextUnitLanguage);
// The getter reads up to 11, Czech, which these models do not offer: a device
// set to it shows no language and keeps it until the user picks one.
const SettingDescriptor UnitLanguageInWord3 =
    ComboBox("unit_language_word3", SettingNameUnitLanguage, Items(kLanguagesToFinnish), GETTER(UnitLanguage), Plus(0),
             GetHelpTextUnitLanguage);
// Shares the UnitLanguage getter pair with the combo above; only the item list differs, leaving
// entry 6 out.
const SettingDescriptor UnitLanguageInWord3WithoutRussian =
    ComboBox("unit_language_word3_without_russian", SettingNameUnitLanguage, Items(kLanguagesWithoutRussian),
             GETTER(UnitLanguage), Plus(0), GetHelpTextUnitLanguage);
// Unit Language under another label and help text: the same word-1 getter pair and items as
// UnitLanguageInWord1, so both edit one value.
const SettingDescriptor HeadsetLanguageInWord1 =
    ComboBox("headset_language_word1", SettingNameHeadsetLanguage, Items(kLanguagesToFinnish),
             GETTER(UnitLanguageInWord1), Plus(0), GetHelpTextHeadsetLanguage);
// Nine ready-made channel names with a -1 offset, the same offset the named-channel combo below
// uses.
const SettingDescriptor ChannelSetting = ComboBox("channel_setting", SettingNameChannelSetting, Items(kChannelsFrom1),
                                                  GETTER(ChannelSetting), Plus(-1), GetHelpTextChannelSetting);
const SettingDescriptor Channel = ComboBox("channel", SettingNameChannel, Items(kNamedChannels),
                                           GETTER(IntercomBlendoraSensitivityInWord0), Plus(-1));
// No help text; five numbers with an offset of -8 between stored value and item index.
const SettingDescriptor Volume = ComboBox("volume", SettingNameVolume, Items(kVolumes), GETTER(Volume), Plus(-8));
// Four ESS modes, the three On variants first and Off last; with no offset, stored 3 is Off.
const SettingDescriptor EssStatus =
    ComboBox("ess_status", SettingNameEssStatus, Items(kEss), GETTER(EssStatus), Plus(0), GetHelpTextEssStatus);
// Low, Medium and High with a -1 offset, as in the three-item Vox Sensitivity combo.
const SettingDescriptor EssSensitivity = ComboBox("ess_sensitivity", SettingNameEssSensitivity, Items(kLowMediumHigh),
                                                  GETTER(EssSensitivity), Plus(-1), GetHelpTextEssSensitivity);

#undef GETTER

} // namespace setting
