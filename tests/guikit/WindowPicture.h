// Pictures of real windows for the test run's record: a window as it drew
// itself, saved by the program's own saver as a 24-bit BMP in the build's
// "screens" folder.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

#include <string>

namespace guitest {

// Lets the window take its pending messages, redraws it and saves it as
// screens/<name> under the build folder (VELACOR_BINARY_DIR, else the working
// folder); the file's size in bytes, or 0 when it could not be saved.
long SaveWindowPicture(HWND window, const std::string& name);

} // namespace guitest
