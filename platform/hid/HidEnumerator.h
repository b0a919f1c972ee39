#pragma once
// The seam through which the program finds HID interfaces: the paths of the
// present interfaces of the HID class, and each interface's attributes and
// capabilities. Opening, reading, writing and closing stay plain Win32 file
// I/O on the path handed out here.
//
// The shipped program uses Win32HidEnumerator (SetupAPI + HID.DLL); the tests and
// the demo install the emulator's enumerator, whose paths name message-mode pipes.

#include <windows.h>

#include <string>
#include <vector>

struct HidAttributes
{
    USHORT VendorID = 0;
    USHORT ProductID = 0;
    USHORT VersionNumber = 0;
};

struct HidCapabilities
{
    USHORT Usage = 0;
    USHORT UsagePage = 0;
    USHORT InputReportByteLength = 0;
    USHORT OutputReportByteLength = 0;
};

class HidEnumerator
{
public:
    virtual ~HidEnumerator() = default;

    // Device paths of the present interfaces of the HID class, in enumeration order.
    // False when the device list cannot be had at all.
    virtual bool EnumerateInterfaces(std::vector<std::wstring>* paths) = 0;

    // HidD_GetAttributes on a handle opened on path.
    virtual bool GetAttributes(HANDLE handle, const std::wstring& path, HidAttributes* attributes) = 0;

    // HidD_GetPreparsedData + HidP_GetCaps (+ HidD_FreePreparsedData) on a handle opened on path.
    virtual bool GetCapabilities(HANDLE handle, const std::wstring& path, HidCapabilities* caps) = 0;

    // HidD_FlushQueue: drops input reports that arrived and were not read
    // (late replies of a transaction that timed out).
    virtual void FlushInput(HANDLE handle) = 0;

    // The enumerator in force; the Win32 one unless another was installed.
    static HidEnumerator& Current();
    // Installs an enumerator (NULL restores the Win32 one). The caller keeps ownership.
    static void Install(HidEnumerator* enumerator);
};
