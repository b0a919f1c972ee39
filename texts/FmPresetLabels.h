// Labels of the FM presets page and of the restore page's archived FM and
// date fields, and the names of the FM regions.
// One wording per UI language index, 0 English to 12 Polish; a language
// without a wording of its own holds the English text. Constant-initialised
// and never written.
#pragma once
#include "texts/Wordings.h"

extern const wchar_t* const SettingNameFmRadioPresets[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameRegion[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameRdsAf[LANGUAGE_COUNT];
extern const wchar_t* const SettingNameRadioRegion[LANGUAGE_COUNT];
// Shown for an empty FM preset or an empty speed-dial number.
extern const wchar_t* const OptionNameEmpty[LANGUAGE_COUNT];
extern const wchar_t* const LabelDate[LANGUAGE_COUNT];

// FM region names, item k naming region value k: Worldwide, Americas, Asia,
// Australia, Europe, Japan. Language-major: element L * K + k.
constexpr int OptionNameFmRegionCount = 6;
extern const wchar_t* const OptionNameFmRegion[LANGUAGE_COUNT * OptionNameFmRegionCount];
