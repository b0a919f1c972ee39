// The FM presets page's own texts: its two messages for a typed frequency
// and the RDS AF help, in the language given (English for an index outside
// 1..12).
#pragma once
#include "platform/afx/CString.h"

// A pattern with the region's lowest and highest frequency in MHz ("%0.1f" twice).
CString GetTextPresetRange(int lang);
CString GetTextPresetInvalid(int lang);
CString GetHelpTextRdsAf(int lang);
