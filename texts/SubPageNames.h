// Names of the DEVICE SETTING sub-pages (kinds 1 Basic, 2 Speed Dial,
// 3 FM Radio) and the caption of the button that lists them all.
// One wording per UI language index, 0 English to 12 Polish; a language
// without a wording of its own holds the English text. Constant-initialised
// and never written.
#pragma once
#include "texts/Wordings.h"

extern const wchar_t* const SubPageNameBasic[LANGUAGE_COUNT];
// Also the word before the number in "%s %d" / "%s %d:" speed-dial labels.
extern const wchar_t* const SubPageNameSpeedDial[LANGUAGE_COUNT];
extern const wchar_t* const SubPageNameFmRadio[LANGUAGE_COUNT];
extern const wchar_t* const SubPageNameMore[LANGUAGE_COUNT];
