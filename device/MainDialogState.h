#pragma once
// The main dialog's shared state as far as device access uses it. The main
// dialog (CUpdaterDlg) derives from this and adds the rest of its state; the
// scans, probes and downloads take it by reference, so they run without a window
// (tests give them a plain MainDialogState).

#include "device/DeviceProfile.h"
#include "device/DownloadProgress.h"

#include <windows.h>

struct MainDialogState : DownloadProgress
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
