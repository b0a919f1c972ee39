// The main dialog's two header lines when it has no normal-mode device to
// name. Each pair is one phrase broken over two lines at the place its
// language needs, so line 1 need not translate the English line 1.
// One wording per UI language index, 0 English to 12 Polish; a language
// without a wording of its own holds the English text.
#pragma once
#include "texts/Wordings.h"

// No device recognised: line 1 and line 2.
extern const wchar_t* const HeaderTextNoDevice[LANGUAGE_COUNT];
extern const wchar_t* const HeaderTextRecognized[LANGUAGE_COUNT];
// Device in firmware-management mode: line 1 and line 2.
extern const wchar_t* const HeaderTextFirmware[LANGUAGE_COUNT];
extern const wchar_t* const HeaderTextManagement[LANGUAGE_COUNT];
