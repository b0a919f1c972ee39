#pragma once
// The text of the diagnostic log: manager and device, Windows, and the USB
// devices present, in four bracketed sections. Portable: the facts come in,
// the text goes out; the dialog and the system queries live in the main
// dialog's diagnostic-log command.
#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/afx/CTime.h"

class DeviceProfile;

constexpr int WINDOWS_PLATFORM_9X = 1; // VER_PLATFORM_WIN32_WINDOWS
constexpr int WINDOWS_PLATFORM_NT = 2; // VER_PLATFORM_WIN32_NT

// What the system reports of itself.
struct WindowsFacts
{
    bool Known = false; // false: the version query failed
    int Platform = WINDOWS_PLATFORM_NT;
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    std::wstring ServicePack;
    bool Windows64Bit = false; // the system is a 64-bit Windows
    bool Program64Bit = false; // this program is a 64-bit build
};

struct DiagnosticLogFacts
{
    CString StatusText;
    int Recognized = 0;
    int TargetProduct = 0;
    int UsbStatus = 0;
    const DeviceProfile* Profile = nullptr;
    WindowsFacts Windows;
    bool UsbListed = false; // false: the device list could not be had
    std::vector<std::string> UsbHardwareIds;
};

// The system's name and code for a version, "???" and 0 for one not known.
struct WindowsName
{
    const wchar_t* Name;
    int Code;
};
WindowsName NameWindowsVersion(int platform, int major, int minor, int build);

// The report with "\n" line ends.
std::wstring BuildDiagnosticLogText(const DiagnosticLogFacts& facts);
// The file's bytes: ANSI code page, each "\n" written as CR LF.
std::string EncodeDiagnosticLog(const std::wstring& text);
// "<YYYYmmddHHMMSS>_DiagnosticLog.qanrtlog".
CString DiagnosticLogFileName(const CTime& now);
