#pragma once
// Saves what a top-level window shows (frame included) as a 24-bit BMP file.
#include <windows.h>

#include "platform/afx/CString.h"

// False when the window cannot be read or the file cannot be written.
bool SaveWindowPicture(HWND window, const CString& path);
