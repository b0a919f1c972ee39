#pragma once
// Questions asked of a vendor-HID device over main.PrimaryHidHandle that decide
// pictures, sub-pages and settings layouts. Every failure folds into the default answer.

#include "device/access/DeviceConnection.h"

// 4 or 3: the HID device mode that recognition keeps in HidDeviceMode.
int ProbeHidDeviceMode(DeviceConnection& main);

// 0, 1 or 2 for product codes 0x4210, 0x3110 and 0x5570; 0 for every other code.
int ProbeHidDeviceState(DeviceConnection& main);

// The device variant byte (block 5, low byte of word 0); 0 when it cannot be read.
int QueryHidDeviceVariant(DeviceConnection& main);
