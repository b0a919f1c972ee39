#pragma once
// The three short notes among the rows of the general settings page's
// classic layout. Same language rules as the help texts.
#include "platform/afx/CString.h"

// Centred note under the EDR row.
CString GetTextEdrNote(int language);
// Centred note that changes take effect after a restart.
CString GetTextRestartNote(int language);
// Label beside the audio channel timeout edit: "%s (3 ~ 60)" with the word
// for seconds (GetTextSeconds) of the language.
CString GetTextTimeoutRange(int language);
