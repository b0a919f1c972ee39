#pragma once
// Every setting descriptor by name. A name says what the row shows and, where
// one setting lives in more than one place, where this one reads it:
// InWord2 = a bit of Values[2] read by its DeviceProfile getter, InWord0Bits =
// a bit of a packed word read by mask, and so on. Levels5/Levels10 and the like
// name the item list when one value has more than one.
//
// Before adding a descriptor, look here for one with the same name, items and
// value; add a new one only when one of the three differs. Definitions live in
// Settings*.cpp beside this header (one file per kind of setting) and every
// descriptor is listed once in SettingCatalogue.cpp's table.
#include "settings/catalogue/SettingDescriptor.h"

namespace setting {

// General fields and whole feature words (Values[18] to Values[26]).
extern const SettingDescriptor HandsfreeVox; // VOX Phone: PhoneVOX
extern const SettingDescriptor IntercomVox; // VOX Intercom: IntercomVOX
extern const SettingDescriptor VoicePrompt; // field, non-zero = off
extern const SettingDescriptor Edr; // field, non-zero = off
extern const SettingDescriptor HighQualityA2dp; // BitpoolRate
extern const SettingDescriptor Sidetone; // field
extern const SettingDescriptor Hushwell; // field, non-zero = off
extern const SettingDescriptor AudioBoost; // Values[18], non-zero = off
extern const SettingDescriptor AutoStartRecording; // Values[19], non-zero = off
extern const SettingDescriptor HdIntercom; // Values[20]
extern const SettingDescriptor FmStationGuide; // Values[21]
extern const SettingDescriptor HdVoice; // Values[22]
extern const SettingDescriptor AudioSourcePriority; // Values[23]: Intercom, Music
extern const SettingDescriptor ConcurrixTm; // Values[24] named "Concurrix™"
extern const SettingDescriptor Concurrix; // Values[24] named "Concurrix"
extern const SettingDescriptor Blendora; // Values[24] named "Blendora™"
extern const SettingDescriptor Routelle; // Values[25]
extern const SettingDescriptor AutoOnOff; // Values[26]
extern const SettingDescriptor VoxSensitivityWord1; // number 0..5 in word 1 bits 0-2
extern const SettingDescriptor SmartVolumeControl; // number 0..3 through GetSmartVolumeControl

// Single bits read by the DeviceProfile getters (word 2 unless named).
extern const SettingDescriptor VoxPhoneInWord2;
extern const SettingDescriptor SidetoneInWord2;
extern const SettingDescriptor ConcurrixTmInWord2;
extern const SettingDescriptor VoicePromptInWord2;
extern const SettingDescriptor NavigationAppSupportInWord2;
extern const SettingDescriptor BlendoraVolumeManagementInWord2; // the Navigation App Support bit
extern const SettingDescriptor HushwellInWord2;
extern const SettingDescriptor AudioBoostInWord2;
extern const SettingDescriptor EightWayIntercomInWord2;
extern const SettingDescriptor FmStationGuideInWord2;
extern const SettingDescriptor HdIntercomInWord2;
extern const SettingDescriptor VoiceCommandInWord2;
extern const SettingDescriptor HdSpeakerAccessoryInWord1; // GetHdSpeakerAccessory, word 1 bit 9
extern const SettingDescriptor HdSpeakerAccessoryInWord4; // word 4 bit 15
extern const SettingDescriptor WhiteLedAlwaysOnInWord4; // the HD Speaker Accessory bit of word 4

// Bits of the packed words Values[0], Values[1] and Values[3], read by mask.
extern const SettingDescriptor VoxPhoneInWord0Bits; // 0x0001
extern const SettingDescriptor VoxIntercomInWord0Bits; // 0x0002
extern const SettingDescriptor VoicePromptInWord0Bits; // 0x0008, set = off
extern const SettingDescriptor EdrInWord0Bits; // 0x0004, set = off
extern const SettingDescriptor HighQualityA2dpInWord0Bits; // 0x0020
extern const SettingDescriptor SidetoneInWord0Bits; // 0x0100
extern const SettingDescriptor HushwellInWord0Bits; // 0x0200, set = off
extern const SettingDescriptor AudioBoostInWord0Bits; // 0x0400, set = off
extern const SettingDescriptor HdIntercomInWord0Bits; // 0x0800
extern const SettingDescriptor FmStationGuideInWord0Bits; // 0x1000
extern const SettingDescriptor HdVoiceInWord0Bits; // 0x2000
extern const SettingDescriptor GuestModeInWord0Bits; // 0x8000
extern const SettingDescriptor BlendoraVolumeManagementInWord1Bits; // 0x0040
extern const SettingDescriptor BlendoraVolumeManagementOffInWord1Bits; // 0x0040, set = off
extern const SettingDescriptor BlendoraVolumeManagementInWord1Bit10; // 0x0400
extern const SettingDescriptor VoiceCommandInWord1Bits; // 0x0400
extern const SettingDescriptor BluetoothIntercomConcurrixInWord1Bits; // 0x0800
extern const SettingDescriptor AdvancedFeaturesInWord1Bits; // 0x1000
extern const SettingDescriptor HdSpeakerAccessoryInWord1Bits; // 0x2000
extern const SettingDescriptor HdSpeakerAccessoryInWord3Bits; // 0x0400
extern const SettingDescriptor HdVoiceInWord3Bits; // 0x0400

// Combos of levels, volumes, languages, equalizers and channels.
extern const SettingDescriptor IntercomBlendoraSensitivityLevels10; // 10 - word 0
extern const SettingDescriptor IntercomBlendoraSensitivityLevels5; // GetIntercomBlendoraSensitivity - 1
extern const SettingDescriptor IntercomBlendoraSensitivityBits11To13Levels5;
extern const SettingDescriptor MicrophoneSensitivityLevels5; // GetIntercomBlendoraSensitivity - 1
extern const SettingDescriptor VoxSensitivityFromIntercomBlendoraLevels5; // GetIntercomBlendoraSensitivity - 1
extern const SettingDescriptor VoxSensitivityLevels5; // GetVoxSensitivity - 1
extern const SettingDescriptor VoxSensitivityLowMediumHigh; // GetVoxSensitivity - 1
extern const SettingDescriptor VoxSensitivityInWord1Levels5; // GetVoxSensitivityInWord1 - 1
extern const SettingDescriptor MotionSensorSensitivity; // Disable, Low, High: word 3 - 1
extern const SettingDescriptor SmartVolumeControlInWord1; // Disable, Low, Medium, High
extern const SettingDescriptor SmartVolumeControlInWord2;
extern const SettingDescriptor SmartVolumeControlInWord16;
extern const SettingDescriptor AudioEqualizerInWord3; // GetAudioEqualizer
extern const SettingDescriptor AudioEqualizerBits11To13;
extern const SettingDescriptor AudioEqualizerInWord1; // bits 5-8
extern const SettingDescriptor AudioEqualizerInWord1Bits4To6;
extern const SettingDescriptor AudioEqualizerInWord4;
extern const SettingDescriptor UnitLanguageInWord1; // eleven languages, English to Finnish
extern const SettingDescriptor UnitLanguageInWord1Bits4To7;
extern const SettingDescriptor UnitLanguageInWord3; // GetUnitLanguage, English to Finnish (11, Czech, selects none)
extern const SettingDescriptor UnitLanguageInWord3WithoutRussian; // English to Czech, Russian left out
extern const SettingDescriptor HeadsetLanguageInWord1;
extern const SettingDescriptor ChannelSetting; // CH 1 (Common), CH 2 .. CH 9
extern const SettingDescriptor Channel; // "Channel 1" .. "Channel 9" from word 0
extern const SettingDescriptor Volume; // "1" .. "5" from word 1 - 8
extern const SettingDescriptor EssStatus;
extern const SettingDescriptor EssSensitivity;

// The camera of the camera headset.
extern const SettingDescriptor PhotoMode;
extern const SettingDescriptor VideoModeTwoModes; // Video Mode, Timelapse Mode
extern const SettingDescriptor VideoModeThreeModes; // ... and Loop Recording Mode
extern const SettingDescriptor VideoResolution;
extern const SettingDescriptor TimelapseInterval;
extern const SettingDescriptor VideoTaggingInterval;
extern const SettingDescriptor LoopRecordingInterval;
extern const SettingDescriptor VideoMicrophoneGain;
extern const SettingDescriptor DateCaption;
extern const SettingDescriptor SpeakerSoundRecording;
extern const SettingDescriptor RecordMusic; // "▶ Music"
extern const SettingDescriptor RecordFmRadio;
extern const SettingDescriptor RecordIntercom;
extern const SettingDescriptor RecordPhone;
extern const SettingDescriptor AutoCameraSleep;

} // namespace setting
