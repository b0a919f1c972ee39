#pragma once
// Texts of the new-firmware question: the question itself and the labels of
// the current and the new version, in the language given (English for an
// index outside 1..12). The labels end in "v"; the version follows them.
#include "platform/afx/CString.h"

CString GetTextNewFirmwareQuestion(int lang);
CString GetTextCurrentVersionLabel(int lang);
CString GetTextNewVersionLabel(int lang);
