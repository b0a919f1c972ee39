#pragma once
// The connection to the device the user works with, as far as the scans and
// probes need it: open HID handles, the target product code, the layout mode
// and the recognised device's profile. The main dialog's shared state derives
// from it; tests and workers give the scans a plain DeviceConnection.

#include "device/model/DeviceProfile.h"

#include <windows.h>

struct DeviceConnection
{
    // Open vendor-HID handles of the device's first and second command interface; NULL when none.
    HANDLE PrimaryHidHandle = nullptr;
    HANDLE SecondaryHidHandle = nullptr;
    // Product code the user works with: 0 none, 0x4D10 after NEXT on WELCOME, the recognised code after recognition.
    int TargetProduct = 0;
    // Layout mode 3 or 4 of some vendor-HID models (ProbeHidDeviceMode).
    int HidDeviceMode = 0;
    // USB product id of the recognised device; 0x8000 and above: firmware-management mode; 0 none.
    int UsbStatus = 0;
    // Identity, versions and settings of the recognised device.
    DeviceProfile MainProfile;
};
