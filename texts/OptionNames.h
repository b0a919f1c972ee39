// Names of the values of headset and intercom settings: the items of the
// settings list's combo cells and the archived values of the backup views.
// Every array holds one wording per UI language index, 0 English to 12 Polish;
// a language without a wording of its own holds the English text, so reading an
// element never falls back at run time. The arrays are constant-initialised and
// never written, so any thread may read them.
//
// An item table holds K items per language, language-major: element L * K + k
// is item k in language L (the English items first, then the French ones, ...).
// Within one language the items of a table are all different, since the
// settings list drops the item equal to the current value and a duplicate
// would shift every index after it.
#pragma once
#include "texts/Wordings.h"

// Low, Medium, High.
constexpr int OptionNameLowMediumHighCount = 3;
extern const wchar_t* const OptionNameLowMediumHigh[LANGUAGE_COUNT * OptionNameLowMediumHighCount];

// "Level 1" to "Level 10".
constexpr int OptionNameLevelCount = 10;
extern const wchar_t* const OptionNameLevel[LANGUAGE_COUNT * OptionNameLevelCount];

// Intercom channel: "CH 1 (Common)", then "CH 2" to "CH 9".
constexpr int OptionNameChannelFrom1Count = 9;
extern const wchar_t* const OptionNameChannelFrom1[LANGUAGE_COUNT * OptionNameChannelFrom1Count];

// The device's voice-prompt languages in the device's own order (English,
// French, Spanish, Italian, German, Dutch, Russian, Chinese, Korean, Japanese,
// Finnish, Czech), named in the user's language. Not the UI language order.
constexpr int OptionNameVoiceLanguageCount = 12;
extern const wchar_t* const OptionNameVoiceLanguage[LANGUAGE_COUNT * OptionNameVoiceLanguageCount];

// Audio Equalizer values 0 to 4.
extern const wchar_t* const OptionNameOff[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameBalance[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameBassBoost[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameMidBoost[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameTrebleBoost[LANGUAGE_COUNT];

// Audio Source Priority values.
extern const wchar_t* const OptionNameMusic[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameIntercom[LANGUAGE_COUNT];

// ESS STATUS values 0 to 3.
extern const wchar_t* const OptionNameEssOn[LANGUAGE_COUNT];
extern const wchar_t* const OptionNamePositionLightEssOn[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameFogLightEssOn[LANGUAGE_COUNT];
extern const wchar_t* const OptionNameEssOff[LANGUAGE_COUNT];
