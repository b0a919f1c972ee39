#pragma once
// The dual-module update's outside programs in the tests: the flash loader
// stand-in and the recording FTDI library stand-in, which the test's CMake
// file names; the Windows build reaches the build tree through Wine's drive
// of the root.
#include <string>

#ifndef VELACOR_STANDIN_TOOL
#error "VELACOR_STANDIN_TOOL names the flash loader stand-in"
#endif
#ifndef VELACOR_STANDIN_FTDI
#error "VELACOR_STANDIN_FTDI names the recording FTDI library stand-in"
#endif

inline std::wstring StandInPath(const char* unixPath)
{
    const std::string text = std::string("Z:") + unixPath;
    return std::wstring(text.begin(), text.end());
}

inline std::wstring FlashToolStandIn()
{
    return StandInPath(VELACOR_STANDIN_TOOL);
}

inline std::wstring FtdiStandIn()
{
    return StandInPath(VELACOR_STANDIN_FTDI);
}
