#pragma once
#include "platform/afx/CString.h"

// strftime pattern of a date and time in the language given. The settings
// archive always writes and reads the English one (index 0), by fixed
// character positions, so it must stay "%m/%d/%Y %H:%M:%S".
CString GetTextDateTimeFormat(int lang);
