// The diagnostic log's text from given facts (both presets): golden text for
// one and two version blocks, the Windows names, and failed queries.
#include <gtest/gtest.h>

#include "app/DiagnosticLogText.h"
#include "device/model/DeviceProfile.h"

namespace {

// Shared facts: Windows 10.0 build 19045, 64-bit Windows with a 32-bit program, and two USB
// hardware IDs. Each test changes only what it checks.
DiagnosticLogFacts Facts(const DeviceProfile* profile)
{
    DiagnosticLogFacts f;
    f.StatusText = L"Press NEXT to proceed.";
    f.TargetProduct = 0x4D10;
    f.Profile = profile;
    f.Windows.Known = true;
    f.Windows.Major = 10;
    f.Windows.Minor = 0;
    f.Windows.Build = 19045;
    f.Windows.ServicePack = L"";
    f.Windows.Windows64Bit = true;
    f.Windows.Program64Bit = false;
    f.UsbListed = true;
    f.UsbHardwareIds = {"USB\\VID_3A8E&PID_6461&REV_0100", "USB\\VID_1D6B&PID_0002&REV_0515"};
    return f;
}

TEST(DiagnosticLogText, NoDeviceSingleBlockGolden)
{
    const DeviceProfile none;
    // Target 0x4D10 prints as four upper-case hex digits and an unset USB status as 0000. Build
    // 19045 prints as Windows10 with OS Version 11, and the hardware IDs print one per line under
    // their heading.
    EXPECT_EQ(BuildDiagnosticLogText(Facts(&none)),
              L"[Manager Information]\nStatus: Press NEXT to proceed.\nVersion: 1.1\n\n"
              L"[Device Information]\nRecognized: 0\nTarget Device: 4D10\nUSB Status: 0000\n"
              L"Recognized Device: 0000\nBD Address: \nHardwareVersion: \nDevice Name: \n"
              L"Device Version: 0.0\nSecondary Version Type: 0\nSecondary Version: 0\n\n"
              L"[Windows Information]\nOS: Windows10\nOS Version: 11\nMajor Version: 10\nMinor Version: 0\n"
              L"Build Number: 19045\nCSD Version: \nWindows: 64bits\nApp Installed: 32bit\n\n"
              L"[USB Information]\nUSB\\VID_3A8E&PID_6461&REV_0100\nUSB\\VID_1D6B&PID_0002&REV_0515\n");
}

TEST(DiagnosticLogText, TwoInterfaceModelHasTwoBlocks)
{
    // Product 0x4310 gives blocks numbered 01 and 02 from the two module quads. {2, 1, 1, 3}
    // prints as version 2.1, secondary type 1 and secondary version 3.
    DeviceProfile p;
    p.ProductCode = 0x4310;
    p.Module1Firmware = {2, 1, 1, 3};
    p.Module2Firmware = {1, 4, 0, 0};
    p.DeviceName = L"Dual";
    DiagnosticLogFacts f = Facts(&p);
    f.Recognized = 1;
    f.UsbStatus = 0x4310;
    const std::wstring text = BuildDiagnosticLogText(f);
    // On failure the text is narrowed character by character so it can appear in the message.
    EXPECT_NE(text.find(L"Recognized Device: 4310\nBD Address: \nHardwareVersion: \nDevice Name: Dual\n"
                        L"Device Version 01: 2.1\nSecondary Version Type 01: 1\nSecondary Version 01: 3\n"
                        L"Device Version 02: 1.4\nSecondary Version Type 02: 0\nSecondary Version 02: 0\n\n"
                        L"[Windows Information]\n"),
              std::wstring::npos)
        << std::string(text.begin(), text.end());
}

TEST(DiagnosticLogText, FailedQueriesSayFailed)
{
    const DeviceProfile none;
    DiagnosticLogFacts f = Facts(&none);
    // With both queries failed, the text ends with the Windows heading and one failure line for
    // each query, and no USB heading follows.
    f.Windows.Known = false;
    f.UsbListed = false;
    const std::wstring text = BuildDiagnosticLogText(f);
    const std::wstring tail = L"[Windows Information]\nFailed to get information\nFailed to get information\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(DiagnosticLogText, WindowsNamesAndBitness)
{
    struct Case
    {
        int Platform, Major, Minor, Build;
        const wchar_t* Name;
        int Code;
    };
    const Case cases[] = {
        {1, 4, 0, 950, L"Windows95", 1},     {1, 4, 10, 1998, L"Windows98", 2},
        {1, 4, 90, 3000, L"WindowsME", 3},   {2, 4, 0, 1381, L"WindowsNT", 4},
        {2, 5, 0, 2195, L"Windows2000", 5},  {2, 5, 1, 2600, L"WindowsXP", 6},
        {2, 6, 0, 6002, L"WindowsVista", 7}, {2, 6, 1, 7601, L"Windows7", 8},
        {2, 6, 2, 9200, L"Windows8", 9},     {2, 6, 3, 9600, L"Windows8.1", 10},
        {2, 10, 0, 19045, L"Windows10", 11}, {2, 10, 0, 22631, L"Windows11", 12},
        {2, 11, 0, 30000, L"???", 0},        {3, 10, 0, 1, L"???", 0},
    };
    for (const Case& c : cases) {
        const WindowsName name = NameWindowsVersion(c.Platform, c.Major, c.Minor, c.Build);
        EXPECT_EQ(std::wstring(name.Name), c.Name) << c.Major << "." << c.Minor << "." << c.Build;
        EXPECT_EQ(name.Code, c.Code) << c.Major << "." << c.Minor << "." << c.Build;
    }
    const DeviceProfile none;
    DiagnosticLogFacts f = Facts(&none);
    // Windows bitness and program bitness print independently of each other.
    f.Windows.Windows64Bit = false;
    EXPECT_NE(BuildDiagnosticLogText(f).find(L"Windows: 32bits\nApp Installed: 32bit\n"), std::wstring::npos);
    f.Windows.Windows64Bit = true;
    f.Windows.Program64Bit = true;
    EXPECT_NE(BuildDiagnosticLogText(f).find(L"Windows: 64bits\nApp Installed: 64bit\n"), std::wstring::npos);
}

TEST(DiagnosticLogText, FileBytesAndName)
{
    // Each LF becomes CR LF in the file bytes.
    EXPECT_EQ(EncodeDiagnosticLog(L"a\nb\n"), "a\r\nb\r\n");
    // The name is the time's digits from year to second, then _DiagnosticLog.qanrtlog.
    EXPECT_EQ(DiagnosticLogFileName(CTime(2024, 1, 31, 15, 45, 2)), CString(L"20240131154502_DiagnosticLog.qanrtlog"));
}

} // namespace
