#pragma once
// The caption of a DEVICE SETTING sub-page kind (SUB_PAGE_* of the model
// catalogue) in a UI language.
#include "platform/afx/CString.h"

// Empty for another kind or a language outside 0..12.
CString GetSubPageCaption(int kind, int language);
