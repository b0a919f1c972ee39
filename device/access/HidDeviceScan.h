#pragma once
// Finding and opening a connected vendor-HID device.

#include "device/access/DeviceConnection.h"

// Product ids the vendor-HID scan accepts.
constexpr int HID_SCAN_PRODUCT_IDS[] = {0x6461, 0x6481, 0x6491};
// Product ids of the two-interface devices.
constexpr int HID_DUAL_PRODUCT_IDS[] = {0x5345, 0x5346, 0xD340};

// Formatted print into a 260-byte buffer (the scans copy device paths with it).
int FormatPathBuffer(char* buffer, const char* format, ...);

// 1 when a vendor-HID device of product id 0x6461, 0x6481 or 0x6491 was found and
// opened. toMain non-zero: the handle goes to main.PrimaryHidHandle and the product
// id to main.TargetProduct; toMain 0: to handles[0] and *outProductId, and main is
// not touched. Interfaces of the right ids but another usage page are skipped, and
// every handle the scan opens and does not keep is closed.
int ScanHidDevice(DeviceConnection& main, int toMain, int* outProductId, HANDLE handles[2]);

// 1 when both HID interfaces of a two-interface device (0x5345, 0x5346, 0xD340)
// are open in PrimaryHidHandle and SecondaryHidHandle; reads their firmware
// versions into main.MainProfile. With one interface found the result is 0 and
// PrimaryHidHandle stays open.
int ScanDualInterfaceHidDevice(DeviceConnection& main, int unused1, int unused2, int unused3);
