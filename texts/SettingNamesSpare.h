// Setting and option names that the text set carries although no page shows
// them at present; kept so that the set stays complete.
// Every array holds one wording per UI language index, 0 English to 12 Polish;
// a language without a wording of its own holds the English text, so reading an
// element never falls back at run time. The arrays are constant-initialised and
// never written, so any thread may read them.
#pragma once
#include "texts/Wordings.h"

extern const wchar_t* const SettingNameEdr[LANGUAGE_COUNT];
extern const wchar_t* const SettingNamePresets[LANGUAGE_COUNT];
extern const wchar_t* const UiLayerNameNormal[LANGUAGE_COUNT];
extern const wchar_t* const UiLayerNameAdvance[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameChannelSelect[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameMicGain[LANGUAGE_COUNT];

// Intercom channel counted from 0: "CH 0 (Common)", then "CH 1" to "CH 5";
// language-major like the other item tables (element L * K + k).
constexpr int OptionNameChannelFrom0Count = 6;
extern const wchar_t* const OptionNameChannelFrom0[LANGUAGE_COUNT * OptionNameChannelFrom0Count];
