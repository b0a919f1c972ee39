/*
 * Builds the diagnostic log's text from gathered facts in three sections, device, Windows and USB,
 * and encodes it as ANSI with CR LF line ends. On success, the device and Windows parts each end
 * with the header that opens the next section. NameWindowsVersion maps the reported platform and
 * version numbers to the name and number that the Windows section prints. The log's file name is
 * built from a timestamp.
 */
#include "app/DiagnosticLogText.h"

#include "app/DeviceHeader.h"
#include "app/SoftwareList.h"
#include "device/model/DeviceProfile.h"
#include "device/model/ModelTable.h"
#include "platform/afx/TextConversion.h"

namespace {

// Windows 11 still reports 10.0; its builds start here.
constexpr int FIRST_WINDOWS_11_BUILD = 22000;

// One NT version: its major and minor number, the name printed as "OS", and the number printed as
// "OS Version".
struct NamedVersion
{
    int Major;
    int Minor;
    const wchar_t* Name;
    int Code;
};

// NT versions from 5.0 on; 10.0 is told apart by its build below.
constexpr NamedVersion NT_VERSIONS[] = {
    {5, 0, L"Windows2000", 5}, {5, 1, L"WindowsXP", 6}, {5, 2, L"WindowsXP", 6},   {6, 0, L"WindowsVista", 7},
    {6, 1, L"Windows7", 8},    {6, 2, L"Windows8", 9},  {6, 3, L"Windows8.1", 10},
};

CString DevicePart(const DiagnosticLogFacts& facts)
{
    // When Profile is null, a default-constructed profile is printed instead, so the device
    // section keeps its full layout.
    static const DeviceProfile noDevice;
    const DeviceProfile& p = facts.Profile != nullptr ? *facts.Profile : noDevice;
    CString versions;
    // Two-interface models list both modules' versions under numbered labels; all other models
    // list the single firmware version.
    if (Model(p.ProductCode).TwoInterface()) {
        versions.Format(L"Device Version 01: %d.%d\nSecondary Version Type 01: %d\nSecondary Version 01: %d\n"
                        L"Device Version 02: %d.%d\nSecondary Version Type 02: %d\nSecondary Version 02: %d\n\n",
                        p.Module1Firmware.Major, p.Module1Firmware.Minor, p.Module1Firmware.Type,
                        p.Module1Firmware.Build, p.Module2Firmware.Major, p.Module2Firmware.Minor,
                        p.Module2Firmware.Type, p.Module2Firmware.Build);
    } else {
        versions.Format(L"Device Version: %d.%d\nSecondary Version Type: %d\nSecondary Version: %d\n\n",
                        p.Firmware.Major, p.Firmware.Minor, p.Firmware.Type, p.Firmware.Build);
    }
    CString text;
    text.Format(L"[Manager Information]\nStatus: %s\nVersion: %d.%d%s\n\n[Device Information]\nRecognized: %d\n"
                L"Target Device: %04X\nUSB Status: %04X\nRecognized Device: %04X\nBD Address: %s\n"
                L"HardwareVersion: %s\nDevice Name: %s\n%s[Windows Information]\n",
                facts.StatusText, MANAGER_VERSION_MAJOR, MANAGER_VERSION_MINOR, L"", facts.Recognized,
                facts.TargetProduct, facts.UsbStatus, p.ProductCode, p.BdAddressText, p.HardwareVersionText,
                p.DeviceName, versions);
    return text;
}

CString WindowsPart(const WindowsFacts& w)
{
    if (!w.Known)
        return CString(L"Failed to get information\n");
    const WindowsName name = NameWindowsVersion(w.Platform, w.Major, w.Minor, w.Build);
    CString text;
    text.Format(L"OS: %s\nOS Version: %d\nMajor Version: %d\nMinor Version: %d\nBuild Number: %d\n"
                L"CSD Version: %s\nWindows: %s\nApp Installed: %s\n\n[USB Information]\n",
                name.Name, name.Code, w.Major, w.Minor, w.Build, w.ServicePack.c_str(),
                w.Windows64Bit ? L"64bits" : L"32bits", w.Program64Bit ? L"64bit" : L"32bit");
    return text;
}

CString UsbPart(const DiagnosticLogFacts& facts)
{
    if (!facts.UsbListed)
        return CString(L"Failed to get information\n");
    CString text;
    // Each hardware id is converted from the ANSI code page and goes on its own line; an empty
    // list gives empty text.
    for (const std::string& id : facts.UsbHardwareIds)
        text += CString((afx::AnsiToWide(id) + L"\n").c_str());
    return text;
}

} // namespace

WindowsName NameWindowsVersion(int platform, int major, int minor, int build)
{
    if (platform == WINDOWS_PLATFORM_9X) {
        if (major == 4 && minor == 0)
            return {L"Windows95", 1};
        if (major == 4 && minor == 10)
            return {L"Windows98", 2};
        if (major == 4 && minor == 90)
            return {L"WindowsME", 3};
        return {L"???", 0};
    }
    if (platform != WINDOWS_PLATFORM_NT)
        return {L"???", 0};
    // Every NT version with major number 4 or lower gets the single name WindowsNT with number 4.
    if (major <= 4)
        return {L"WindowsNT", 4};
    for (const NamedVersion& v : NT_VERSIONS) {
        if (v.Major == major && v.Minor == minor)
            return {v.Name, v.Code};
    }
    // 10.0 covers both 10 and 11: build 19045 gives Windows10 (11), and build 22621 gives
    // Windows11 (12).
    if (major == 10 && minor == 0)
        return build >= FIRST_WINDOWS_11_BUILD ? WindowsName{L"Windows11", 12} : WindowsName{L"Windows10", 11};
    return {L"???", 0};
}

std::wstring BuildDiagnosticLogText(const DiagnosticLogFacts& facts)
{
    return std::wstring((DevicePart(facts) + WindowsPart(facts.Windows) + UsbPart(facts)).GetString());
}

std::string EncodeDiagnosticLog(const std::wstring& text)
{
    std::wstring crlf;
    // The reserve is only a capacity guess of one extra character per eight. More line feeds than
    // that just make the string grow.
    crlf.reserve(text.size() + text.size() / 8);
    for (wchar_t c : text) {
        // Every LF gets a CR put before it: "a\nb" becomes "a\r\nb".
        if (c == L'\n')
            crlf += L'\r';
        crlf += c;
    }
    return afx::WideToAnsi(crlf);
}

CString DiagnosticLogFileName(const CTime& now)
{
    CString name;
    // The time becomes 14 digits (year, month, day, hour, minute, second) ahead of
    // "_DiagnosticLog.qanrtlog", so the file names sort by time.
    name.Format(L"%s_DiagnosticLog.qanrtlog", now.Format(L"%Y%m%d%H%M%S"));
    return name;
}
