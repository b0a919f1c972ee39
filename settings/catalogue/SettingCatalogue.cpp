// The table of every descriptor: each one named in Settings.h is listed here once.
#include "settings/catalogue/SettingCatalogue.h"

#include "settings/catalogue/Settings.h"

#include <cstring>

namespace {

// The table holds the addresses of the named descriptors, not copies, so a pointer taken from it
// compares equal to &setting::X used anywhere else. The order here is the order in which
// AllSettings hands the descriptors out and in which FindSetting searches them. A descriptor left
// out of this table still works through its name, but sweeps never see it and FindSetting never
// finds it.
const SettingDescriptor* const kSettings[] = {
    &setting::HandsfreeVox,
    &setting::IntercomVox,
    &setting::VoicePrompt,
    &setting::Edr,
    &setting::HighQualityA2dp,
    &setting::Sidetone,
    &setting::Hushwell,
    &setting::AudioBoost,
    &setting::AutoStartRecording,
    &setting::HdIntercom,
    &setting::FmStationGuide,
    &setting::HdVoice,
    &setting::AudioSourcePriority,
    &setting::ConcurrixTm,
    &setting::Concurrix,
    &setting::Blendora,
    &setting::Routelle,
    &setting::AutoOnOff,
    &setting::VoxSensitivityWord1,
    &setting::SmartVolumeControl,
    &setting::VoxPhoneInWord2,
    &setting::SidetoneInWord2,
    &setting::ConcurrixTmInWord2,
    &setting::VoicePromptInWord2,
    &setting::NavigationAppSupportInWord2,
    &setting::BlendoraVolumeManagementInWord2,
    &setting::HushwellInWord2,
    &setting::AudioBoostInWord2,
    &setting::EightWayIntercomInWord2,
    &setting::FmStationGuideInWord2,
    &setting::HdIntercomInWord2,
    &setting::VoiceCommandInWord2,
    &setting::HdSpeakerAccessoryInWord1,
    &setting::HdSpeakerAccessoryInWord4,
    &setting::WhiteLedAlwaysOnInWord4,
    &setting::VoxPhoneInWord0Bits,
    &setting::VoxIntercomInWord0Bits,
    &setting::VoicePromptInWord0Bits,
    &setting::HighQualityA2dpInWord0Bits,
    &setting::SidetoneInWord0Bits,
    &setting::HushwellInWord0Bits,
    &setting::AudioBoostInWord0Bits,
    &setting::HdIntercomInWord0Bits,
    &setting::FmStationGuideInWord0Bits,
    &setting::HdVoiceInWord0Bits,
    &setting::EdrInWord0Bits,
    &setting::GuestModeInWord0Bits,
    &setting::BlendoraVolumeManagementInWord1Bits,
    &setting::BlendoraVolumeManagementOffInWord1Bits,
    &setting::BlendoraVolumeManagementInWord1Bit10,
    &setting::VoiceCommandInWord1Bits,
    &setting::BluetoothIntercomConcurrixInWord1Bits,
    &setting::AdvancedFeaturesInWord1Bits,
    &setting::HdSpeakerAccessoryInWord1Bits,
    &setting::HdSpeakerAccessoryInWord3Bits,
    &setting::HdVoiceInWord3Bits,
    &setting::IntercomBlendoraSensitivityLevels10,
    &setting::IntercomBlendoraSensitivityLevels5,
    &setting::IntercomBlendoraSensitivityBits11To13Levels5,
    &setting::MicrophoneSensitivityLevels5,
    &setting::VoxSensitivityFromIntercomBlendoraLevels5,
    &setting::VoxSensitivityLevels5,
    &setting::VoxSensitivityLowMediumHigh,
    &setting::VoxSensitivityInWord1Levels5,
    &setting::MotionSensorSensitivity,
    &setting::SmartVolumeControlInWord1,
    &setting::SmartVolumeControlInWord2,
    &setting::SmartVolumeControlInWord16,
    &setting::AudioEqualizerInWord3,
    &setting::AudioEqualizerBits11To13,
    &setting::AudioEqualizerInWord1,
    &setting::AudioEqualizerInWord1Bits4To6,
    &setting::AudioEqualizerInWord4,
    &setting::UnitLanguageInWord1,
    &setting::UnitLanguageInWord1Bits4To7,
    &setting::UnitLanguageInWord3,
    &setting::UnitLanguageInWord3WithoutRussian,
    &setting::HeadsetLanguageInWord1,
    &setting::ChannelSetting,
    &setting::Channel,
    &setting::Volume,
    &setting::EssStatus,
    &setting::EssSensitivity,
    &setting::PhotoMode,
    &setting::VideoModeTwoModes,
    &setting::VideoModeThreeModes,
    &setting::VideoResolution,
    &setting::TimelapseInterval,
    &setting::VideoTaggingInterval,
    &setting::LoopRecordingInterval,
    &setting::VideoMicrophoneGain,
    &setting::DateCaption,
    &setting::SpeakerSoundRecording,
    &setting::RecordMusic,
    &setting::RecordFmRadio,
    &setting::RecordIntercom,
    &setting::RecordPhone,
    &setting::AutoCameraSleep,
};

} // namespace

SettingDescriptors AllSettings()
{
    // The count comes from the array's size at compile time, so adding an entry needs no other
    // change. Rows points into the static table and stays valid for the whole run of the program.
    return SettingDescriptors{kSettings, static_cast<int>(sizeof kSettings / sizeof kSettings[0])};
}

const SettingDescriptor* FindSetting(const char* id)
{
    // This is a linear scan over the whole table. Ids are compared by content, so any string with
    // the same characters matches, not only the descriptor's own Id pointer.
    for (const SettingDescriptor* setting : kSettings) {
        // If two descriptors shared an id, the one listed first would always be returned.
        if (std::strcmp(setting->Id, id) == 0)
            return setting;
    }
    // An unknown id, including one that differs only in letter case, gives nullptr, because strcmp
    // is case-sensitive.
    return nullptr;
}
