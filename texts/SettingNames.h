// Names of the headset and intercom settings, as the settings pages, the
// settings list, the help boxes and the backup views label them.
// Every array holds one wording per UI language index, 0 English to 12 Polish;
// a language without a wording of its own holds the English text, so reading an
// element never falls back at run time. The arrays are constant-initialised and
// never written, so any thread may read them.
#pragma once
#include "texts/Wordings.h"

extern const wchar_t* const SettingNameVoxIntercom[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVoxPhone[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVoxSensitivity[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameEdrLong[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVoicePrompt[LANGUAGE_COUNT];
extern const wchar_t* const SettingNamePlc[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameHighQualityA2dp[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameMicrophoneBoosting[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameSidetone[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameHushwell[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameWhiteLedAlwaysOn[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAutoGainControl[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameRadioTransmitGain[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAudioChannelTimeout[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAudioBoost[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameHdSpeakerAccessory[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAudioEqualizer[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameMotionSensorSensitivity[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameConcurrixTm[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameConcurrix[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameBluetoothIntercomConcurrix[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameIntercomBlendoraSensitivity[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameBlendora[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameBlendoraVolumeManagement[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameMicrophoneSensitivity[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAdvancedFeatures[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameNavigationAppSupport[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameHdIntercom[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameEightWayIntercom[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameSmartVolumeControl[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameFmStationGuide[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameHdVoice[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAudioSourcePriority[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAutoOnOff[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameRoutelle[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameGuestMode[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVoiceCommand[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameHeadsetLanguage[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameUnitLanguage[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameChannelSetting[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameChannel[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVolume[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameEssStatus[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameEssSensitivity[LANGUAGE_COUNT];
