// The general settings of DeviceProfile and the whole feature words.
#include "settings/catalogue/DescriptorBuilders.h"
#include "settings/catalogue/Settings.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"

#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"
#include "texts/OptionNames.h"
#include "texts/SettingNames.h"
#include "texts/CameraSettingNames.h"

namespace setting {

namespace {

// Two items stored with no offset: 0 is Intercom, 1 is Music.
const ItemRun kIntercomMusic[] = {TextItem(OptionNameIntercom), TextItem(OptionNameMusic)};

} // namespace

// VALUE_FIELD names a DeviceProfile field, WordAccess a slot and VALUE_GETTER a getter pair; in
// this list only Handsfree VOX, Intercom VOX, Voice Prompt, EDR and Audio Boost carry the trailing
// wide-string key.
const SettingDescriptor HandsfreeVox = CheckBox("handsfree_vox", SettingNameVoxPhone, VALUE_FIELD(HandsfreeVox),
                                                Polarity::Normal, GetHelpTextVoxPhone, L"keyHandsfreeVOX");
const SettingDescriptor IntercomVox = CheckBox("intercom_vox", SettingNameVoxIntercom, VALUE_FIELD(IntercomVox),
                                               Polarity::Normal, GetHelpTextVoxIntercom, L"keyIntercomVOX");
// Voice Prompt, EDR, Hushwell, Audio Boost and Auto Start Recording are the Inverted checkboxes in
// this list.
const SettingDescriptor VoicePrompt = CheckBox("voice_prompt", SettingNameVoicePrompt, VALUE_FIELD(VoicePrompt),
                                               Polarity::Inverted, GetHelpTextVoicePrompt, L"keyVoicePrompt");
// No help-text function; nullptr fills its place so the key can follow.
const SettingDescriptor Edr =
    CheckBox("edr", SettingNameEdrLong, VALUE_FIELD(Edr), Polarity::Inverted, nullptr, L"keyEDR");
// A checkbox over the BitpoolRate field, so a click writes that field as 0 or 1.
const SettingDescriptor HighQualityA2dp =
    CheckBox("high_quality_a2dp", SettingNameHighQualityA2dp, VALUE_FIELD(BitpoolRate), Polarity::Normal,
             GetHelpTextHighQualityA2dp);
const SettingDescriptor Sidetone =
    CheckBox("sidetone", SettingNameSidetone, VALUE_FIELD(Sidetone), Polarity::Normal, GetHelpTextSidetone);
const SettingDescriptor Hushwell =
    CheckBox("hushwell", SettingNameHushwell, VALUE_FIELD(Hushwell), Polarity::Inverted, GetHelpTextHushwell);
const SettingDescriptor AudioBoost = CheckBox("audio_boost", SettingNameAudioBoost, WordAccess(SLOT_AUDIO_BOOST),
                                              Polarity::Inverted, GetHelpTextAudioBoost, L"keyAudioBoost");
const SettingDescriptor AutoStartRecording =
    CheckBox("auto_start_recording", SettingNameAutoStartRecording, WordAccess(SLOT_AUTO_START_RECORDING),
             Polarity::Inverted, GetHelpTextAutoStartRecording);
const SettingDescriptor HdIntercom = CheckBox("hd_intercom", SettingNameHdIntercom, WordAccess(SLOT_HD_INTERCOM),
                                              Polarity::Normal, GetHelpTextHdIntercom);
const SettingDescriptor FmStationGuide =
    CheckBox("fm_station_guide", SettingNameFmStationGuide, WordAccess(SLOT_FM_STATION_GUIDE), Polarity::Normal,
             GetHelpTextFmStationGuide);
const SettingDescriptor HdVoice =
    CheckBox("hd_voice", SettingNameHdVoice, WordAccess(SLOT_HD_VOICE), Polarity::Normal, GetHelpTextHdVoice);
const SettingDescriptor AudioSourcePriority =
    ComboBox("audio_source_priority", SettingNameAudioSourcePriority, Items(kIntercomMusic),
             WordAccess(SLOT_AUDIO_SOURCE_PRIORITY), Plus(0), GetHelpTextAudioSourcePriority);
// Concurrix TM, Concurrix and Blendora all address SLOT_BLENDORA and differ only in label and help
// text, so writing any one changes what the other two read, and disable rules matched by
// SameStorage treat them as one master.
const SettingDescriptor ConcurrixTm = CheckBox("concurrix_tm", SettingNameConcurrixTm, WordAccess(SLOT_BLENDORA),
                                               Polarity::Normal, GetHelpTextConcurrixNoInterruption);
const SettingDescriptor Concurrix =
    CheckBox("concurrix", SettingNameConcurrix, WordAccess(SLOT_BLENDORA), Polarity::Normal, GetHelpTextConcurrixPlain);
const SettingDescriptor Blendora = CheckBox("blendora", SettingNameBlendora, WordAccess(SLOT_BLENDORA),
                                            Polarity::Normal, GetHelpTextBlendoraWithRadio);
const SettingDescriptor Routelle =
    CheckBox("routelle", SettingNameRoutelle, WordAccess(SLOT_ROUTELLE), Polarity::Normal, GetHelpTextRoutelle);
const SettingDescriptor AutoOnOff =
    CheckBox("auto_on_off", SettingNameAutoOnOff, WordAccess(SLOT_AUTO_ON_OFF), Polarity::Normal, GetHelpTextAutoOnOff);

// Built field by field rather than through a builder: a Number cell with no combo items, 5 in the
// field after them, three bits of basic word 1 from bit 0 (room for 0 to 7), no index map, and a
// number backup format.
const SettingDescriptor VoxSensitivityWord1{"vox_sensitivity_word1",
                                            SettingNameVoxSensitivity,
                                            GetHelpTextVoxSensitivityDefault3,
                                            CellKind::Number,
                                            ComboItems{},
                                            5,
                                            BitsAccess(SLOT_BASIC_WORD_1, 0, 3),
                                            IndexMap{},
                                            Polarity::Normal,
                                            nullptr,
                                            BackupFormat::Number};
// Same shape with 3 in that field, over the GetSmartVolumeControl pair that
// SmartVolumeControlInWord1 also uses, so the number and the combo edit one value.
const SettingDescriptor SmartVolumeControl{"smart_volume_control",
                                           SettingNameSmartVolumeControl,
                                           GetHelpTextSmartVolumeControl,
                                           CellKind::Number,
                                           ComboItems{},
                                           3,
                                           VALUE_GETTER(GetSmartVolumeControl, SetSmartVolumeControl),
                                           IndexMap{},
                                           Polarity::Normal,
                                           nullptr,
                                           BackupFormat::Number};

} // namespace setting
