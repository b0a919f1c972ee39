// The WinINet functions the download classes call, from wininet.dll loaded on
// the first download instead of at start-up. Windows build only.
#pragma once

#include <windows.h>
#include <wininet.h>

struct WinInetFunctions
{
    decltype(&::InternetOpenW) Open = nullptr;
    decltype(&::InternetOpenUrlW) OpenUrl = nullptr;
    decltype(&::InternetSetOptionW) SetOption = nullptr;
    decltype(&::InternetReadFile) ReadFile = nullptr;
    decltype(&::HttpQueryInfoW) QueryInfo = nullptr;
    decltype(&::InternetCloseHandle) CloseHandle = nullptr;
    // False when the library or one of the functions is missing; then every
    // pointer is null and no session can be opened.
    bool Complete = false;
};

// Loads the library on the first call (once, whichever thread calls first).
const WinInetFunctions& WinInet();
