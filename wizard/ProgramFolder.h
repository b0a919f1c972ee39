#pragma once
// The folder of the program's executable, ending in a backslash: the
// configuration file, the save dialogs' first folder and the settings
// archives live in its "IMG" folder. A test points it at a folder of its own.
#include "platform/afx/CString.h"

// False when the program's own path cannot be had.
bool GetProgramFolder(CString* folder);
// The program folder + "IMG\", or "\" when the program's path cannot be had.
CString GetProgramImageFolder();
// Replaces the folder (an empty text restores the executable's).
void SetProgramFolder(const CString& folder);
