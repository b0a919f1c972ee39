#pragma once
// The COM port of the first FTDI USB-serial converter, read through the
// vendor's D2XX library, which is loaded at run time and called by export
// ordinal (its names differ between releases; the ordinals do not).
#include <string>

// The library the program loads; tests name a stand-in of their own.
constexpr wchar_t FTDI_LIBRARY_NAME[] = L"FTD2XX.dll";

// Export ordinals of the three functions used.
constexpr int FTDI_OPEN_BY_INDEX = 1; // (device index, handle out) -> status
constexpr int FTDI_CLOSE = 2; // (handle) -> status
constexpr int FTDI_GET_COM_PORT = 80; // (handle, long port out) -> status

enum class FtdiPortResult {
    Read, // *port holds the number the library gave
    NoLibrary, // the library or one of its functions is missing
    OpenFailed, // no converter: the open by index returned a non-zero status
    PortFailed, // the converter was opened (and closed again) but gave no port
};

// Opens device 0, reads its port and closes it again whenever the open
// succeeded. library: a name (searched in the program's folder and the
// system's, never the current directory) or a full path.
FtdiPortResult ReadFtdiComPort(const std::wstring& library, long* port);
