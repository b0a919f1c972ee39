#pragma once
// Vendor and product ids found as text in device paths and USB hardware ids.
// The texts come from the system (or a device), so the parsers accept any bytes
// and never read past the terminating zero.

#include <string>

struct DeviceIds
{
    int VendorId = 0;
    int ProductId = 0;
};

// An HID interface path ("\\?\hid#vid_3a8e&pid_6461..."): from the sixth
// character on, the first "vid_" and the first "pid_", each followed by up to
// four hexadecimal digits. A missing part gives 0.
DeviceIds ParseHidPathIds(const char* path);

// A USB hardware id ("USB\VID_3A8E&PID_6460&REV_0100"), in any letter case:
// the hexadecimal digits after the first "VID_" and the first "PID_".
// Returns false when either is missing.
bool ParseUsbHardwareIds(const char* hardwareId, DeviceIds* ids);

// A DFU library device path: "VID_" found at an index above 0, "PID_" searched
// from four characters past it, four hexadecimal digits each (upper-cased first).
DeviceIds ParseDfuPathIds(const std::wstring& path);
