// On/off settings held in single bits: the bits of word 2 (and of words 1 and
// 4) that DeviceProfile's getters read, and the bits of the packed words 0, 1
// and 3 of the compact models, read by mask.
#include "settings/catalogue/DescriptorBuilders.h"
#include "settings/catalogue/Settings.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"

#include "texts/SettingNames.h"

namespace setting {

// Pastes the name into a DeviceProfile getter and setter pair, so BIT_GETTER(VoxPhone) hands
// GetVoxPhone and SetVoxPhone to VALUE_GETTER; it is undefined after this block, and the
// packed-word descriptors below use BitsAccess instead.
#define BIT_GETTER(name) VALUE_GETTER(Get##name, Set##name)

// Every word-2 and word-4 checkbox is Normal, including Voice Prompt, Hushwell and Audio Boost,
// which the word-0 bits below and the general descriptors store Inverted; the key suffix keeps
// each storage variant of one setting a distinct descriptor object.
const SettingDescriptor VoxPhoneInWord2 =
    CheckBox("vox_phone_word2", SettingNameVoxPhone, BIT_GETTER(VoxPhone), Polarity::Normal, GetHelpTextVoxPhone);
const SettingDescriptor SidetoneInWord2 =
    CheckBox("sidetone_word2", SettingNameSidetone, BIT_GETTER(Sidetone), Polarity::Normal, GetHelpTextSidetone);
// The Concurrix TM name and help text read through the Concurrix getter pair, so key and getter
// names need not match.
const SettingDescriptor ConcurrixTmInWord2 = CheckBox("concurrix_tm_word2", SettingNameConcurrixTm,
                                                      BIT_GETTER(Concurrix), Polarity::Normal, GetHelpTextConcurrix);
const SettingDescriptor VoicePromptInWord2 = CheckBox(
    "voice_prompt_word2", SettingNameVoicePrompt, BIT_GETTER(VoicePrompt), Polarity::Normal, GetHelpTextVoicePrompt);
const SettingDescriptor NavigationAppSupportInWord2 =
    CheckBox("navigation_app_support_word2", SettingNameNavigationAppSupport, BIT_GETTER(NavigationAppSupport),
             Polarity::Normal, GetHelpTextNavigationAppSupport);
const SettingDescriptor BlendoraVolumeManagementInWord2 =
    CheckBox("blendora_volume_management_word2", SettingNameBlendoraVolumeManagement, BIT_GETTER(NavigationAppSupport),
             Polarity::Normal, GetHelpTextBlendoraVolumeManagement);
const SettingDescriptor HushwellInWord2 =
    CheckBox("hushwell_word2", SettingNameHushwell, BIT_GETTER(Hushwell), Polarity::Normal, GetHelpTextHushwell);
const SettingDescriptor AudioBoostInWord2 = CheckBox("audio_boost_word2", SettingNameAudioBoost, BIT_GETTER(AudioBoost),
                                                     Polarity::Normal, GetHelpTextAudioBoost);
const SettingDescriptor EightWayIntercomInWord2 =
    CheckBox("eight_way_intercom_word2", SettingNameEightWayIntercom, BIT_GETTER(EightWayIntercom), Polarity::Normal,
             GetHelpTextEightWayIntercom);
const SettingDescriptor FmStationGuideInWord2 =
    CheckBox("fm_station_guide_word2", SettingNameFmStationGuide, BIT_GETTER(FmStationGuide), Polarity::Normal,
             GetHelpTextFmStationGuide);
const SettingDescriptor HdIntercomInWord2 = CheckBox("hd_intercom_word2", SettingNameHdIntercom, BIT_GETTER(HdIntercom),
                                                     Polarity::Normal, GetHelpTextHdIntercom);
const SettingDescriptor VoiceCommandInWord2 =
    CheckBox("voice_command_word2", SettingNameVoiceCommand, BIT_GETTER(VoiceCommand), Polarity::Normal,
             GetHelpTextVoiceCommand);
// ApplyCheckBoxClick picks out this descriptor, HdSpeakerAccessoryInWord4 and
// HdSpeakerAccessoryInWord3Bits by address and passes the click to SettleSpeakerAccessory, which
// takes the row above as Audio Boost and the row below as the equalizer; without a row on both
// sides it does nothing.
const SettingDescriptor HdSpeakerAccessoryInWord1 =
    CheckBox("hd_speaker_accessory_word1", SettingNameHdSpeakerAccessory, BIT_GETTER(HdSpeakerAccessory),
             Polarity::Normal, GetHelpTextHdSpeakerAccessory);
// Same name and help text as the word-1 variant, but read through the InWord4 getter pair, so the
// variant a layout lists decides the storage written.
const SettingDescriptor HdSpeakerAccessoryInWord4 =
    CheckBox("hd_speaker_accessory_word4", SettingNameHdSpeakerAccessory, BIT_GETTER(HdSpeakerAccessoryInWord4),
             Polarity::Normal, GetHelpTextHdSpeakerAccessory);
const SettingDescriptor WhiteLedAlwaysOnInWord4 =
    CheckBox("white_led_always_on_word4", SettingNameWhiteLedAlwaysOn, BIT_GETTER(HdSpeakerAccessoryInWord4),
             Polarity::Normal, GetHelpTextWhiteLedAlwaysOn);

#undef BIT_GETTER

// Short aliases for the packed-word slots; the bit descriptors below use only words 0, 1 and 3.
constexpr int W0 = SLOT_BASIC_WORD_0;
constexpr int W1 = SLOT_BASIC_WORD_1;
constexpr int W3 = SLOT_BASIC_WORD_3;

// Each BitsAccess here reads one bit of the slot, at the position given second, by mask rather
// than through a getter; word 0 bits 0 to 3, 5, 8 to 13 and 15 are claimed in this list.
const SettingDescriptor VoxPhoneInWord0Bits =
    CheckBox("vox_phone_word0_bits", SettingNameVoxPhone, BitsAccess(W0, 0, 1), Polarity::Normal, GetHelpTextVoxPhone);
const SettingDescriptor VoxIntercomInWord0Bits = CheckBox(
    "vox_intercom_word0_bits", SettingNameVoxIntercom, BitsAccess(W0, 1, 1), Polarity::Normal, GetHelpTextVoxIntercom);
// Voice Prompt sits at bit 3 and EDR at bit 2, listed out of bit order; both are Inverted, as
// their general-settings counterparts are.
const SettingDescriptor VoicePromptInWord0Bits =
    CheckBox("voice_prompt_word0_bits", SettingNameVoicePrompt, BitsAccess(W0, 3, 1), Polarity::Inverted,
             GetHelpTextVoicePrompt);
const SettingDescriptor EdrInWord0Bits = CheckBox("edr_word0_bits", SettingNameEdrLong, BitsAccess(W0, 2, 1),
                                                  Polarity::Inverted, GetHelpTextEnhancedDataRate);
const SettingDescriptor HighQualityA2dpInWord0Bits =
    CheckBox("high_quality_a2dp_word0_bits", SettingNameHighQualityA2dp, BitsAccess(W0, 5, 1), Polarity::Normal,
             GetHelpTextHighQualityA2dp);
const SettingDescriptor SidetoneInWord0Bits =
    CheckBox("sidetone_word0_bits", SettingNameSidetone, BitsAccess(W0, 8, 1), Polarity::Normal, GetHelpTextSidetone);
// Hushwell and Audio Boost are Inverted here and in the general descriptors, while their word-2
// variants are Normal.
const SettingDescriptor HushwellInWord0Bits =
    CheckBox("hushwell_word0_bits", SettingNameHushwell, BitsAccess(W0, 9, 1), Polarity::Inverted, GetHelpTextHushwell);
const SettingDescriptor AudioBoostInWord0Bits = CheckBox(
    "audio_boost_word0_bits", SettingNameAudioBoost, BitsAccess(W0, 10, 1), Polarity::Inverted, GetHelpTextAudioBoost);
// One of the three descriptors SettleConcurrixExclusion checks; see
// BluetoothIntercomConcurrixInWord1Bits.
const SettingDescriptor HdIntercomInWord0Bits = CheckBox(
    "hd_intercom_word0_bits", SettingNameHdIntercom, BitsAccess(W0, 11, 1), Polarity::Normal, GetHelpTextHdIntercom);
const SettingDescriptor FmStationGuideInWord0Bits =
    CheckBox("fm_station_guide_word0_bits", SettingNameFmStationGuide, BitsAccess(W0, 12, 1), Polarity::Normal,
             GetHelpTextFmStationGuide);
const SettingDescriptor HdVoiceInWord0Bits =
    CheckBox("hd_voice_word0_bits", SettingNameHdVoice, BitsAccess(W0, 13, 1), Polarity::Normal, GetHelpTextHdVoice);
const SettingDescriptor GuestModeInWord0Bits = CheckBox("guest_mode_word0_bits", SettingNameGuestMode,
                                                        BitsAccess(W0, 15, 1), Polarity::Normal, GetHelpTextGuestMode);
// This and the Off variant below address word 1 bit 6 with opposite polarity and the same name;
// ApplyDependentRows matches disable masters with SameStorage rather than by address, so a rule
// naming either follows clicks on the other.
const SettingDescriptor BlendoraVolumeManagementInWord1Bits =
    CheckBox("blendora_volume_management_word1_bits", SettingNameBlendoraVolumeManagement, BitsAccess(W1, 6, 1),
             Polarity::Normal, GetHelpTextBlendoraVolumeManagement);
const SettingDescriptor BlendoraVolumeManagementOffInWord1Bits =
    CheckBox("blendora_volume_management_off_word1_bits", SettingNameBlendoraVolumeManagement, BitsAccess(W1, 6, 1),
             Polarity::Inverted, GetHelpTextBlendoraVolumeManagement);
const SettingDescriptor BlendoraVolumeManagementInWord1Bit10 =
    CheckBox("blendora_volume_management_word1_bit10", SettingNameBlendoraVolumeManagement, BitsAccess(W1, 10, 1),
             Polarity::Normal, GetHelpTextBlendoraVolumeManagement);
const SettingDescriptor VoiceCommandInWord1Bits =
    CheckBox("voice_command_word1_bits", SettingNameVoiceCommand, BitsAccess(W1, 10, 1), Polarity::Normal,
             GetHelpTextVoiceCommand);
// When a layout shows this, HdIntercomInWord0Bits and HdVoiceInWord3Bits together, switching this
// on clears both of them, switching either of them on clears this one, and the host rebuilds the
// list; switching any of them off changes nothing else.
const SettingDescriptor BluetoothIntercomConcurrixInWord1Bits =
    CheckBox("bluetooth_intercom_concurrix_word1_bits", SettingNameBluetoothIntercomConcurrix, BitsAccess(W1, 11, 1),
             Polarity::Normal, GetHelpTextBluetoothIntercomConcurrix);
const SettingDescriptor AdvancedFeaturesInWord1Bits =
    CheckBox("advanced_features_word1_bits", SettingNameAdvancedFeatures, BitsAccess(W1, 12, 1), Polarity::Normal,
             GetHelpTextAdvancedFeatures);
const SettingDescriptor HdSpeakerAccessoryInWord1Bits =
    CheckBox("hd_speaker_accessory_word1_bits", SettingNameHdSpeakerAccessory, BitsAccess(W1, 13, 1), Polarity::Normal,
             GetHelpTextHdSpeakerAccessory);
// Its address sets the packed flag in SettleSpeakerAccessory: on every Enable of this row, Audio
// Boost above is written 0 and redrawn, while the word-1 and word-4 variants do so only when Audio
// Boost was on.
const SettingDescriptor HdSpeakerAccessoryInWord3Bits =
    CheckBox("hd_speaker_accessory_word3_bits", SettingNameHdSpeakerAccessory, BitsAccess(W3, 10, 1), Polarity::Normal,
             GetHelpTextHdSpeakerAccessory);
// Third member of the Concurrix exclusion set.
const SettingDescriptor HdVoiceInWord3Bits =
    CheckBox("hd_voice_word3_bits", SettingNameHdVoice, BitsAccess(W3, 10, 1), Polarity::Normal, GetHelpTextHdVoice);

} // namespace setting
