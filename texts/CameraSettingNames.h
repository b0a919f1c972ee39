// Names of a camera's settings and of their values, in the order of the
// camera's rows in the settings list; each setting is followed by its choices.
// `SettingNameVideoMode` is both the row's name and its first choice; the
// choices of Video Microphone Gain are those of `OptionNameLowMediumHigh`.
// Every array holds one wording per UI language index, 0 English to 12 Polish;
// a language without a wording of its own holds the English text, so reading an
// element never falls back at run time. The arrays are constant-initialised and
// never written, so any thread may read them.
#pragma once
#include "texts/Wordings.h"

extern const wchar_t* const SettingNamePhotoMode[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameSingleShot[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameBurstShot[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVideoMode[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameTimelapseMode[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameLoopRecordingMode[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVideoResolution[LANGUAGE_COUNT];
extern const wchar_t* const OptionName1080p30[LANGUAGE_COUNT];
extern const wchar_t* const OptionName720p60[LANGUAGE_COUNT];
extern const wchar_t* const OptionName720p30[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameTimelapseInterval[LANGUAGE_COUNT];
extern const wchar_t* const OptionName1Sec[LANGUAGE_COUNT];
extern const wchar_t* const OptionName10Secs[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVideoTaggingInterval[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameLoopRecordingInterval[LANGUAGE_COUNT];
extern const wchar_t* const OptionName1Min[LANGUAGE_COUNT];
extern const wchar_t* const OptionName3Mins[LANGUAGE_COUNT];
extern const wchar_t* const OptionName5Mins[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameVideoMicrophoneGain[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameDateCaption[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameSpeakerSoundRecording[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameSourceMusic[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameSourceFmRadio[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameSourceIntercom[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameSourcePhone[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAutoCameraSleep[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameAutoStartRecording[LANGUAGE_COUNT];
