#pragma once
// The program's name and copyright line; the same in every language.
#include "platform/afx/CString.h"

CString GetTextProductName();
CString GetTextCopyright();
