#pragma once
// The dual-module device's HID commands for its CAN module: open (0x30),
// identify (0x32: reply byte 3 is non-zero on the interface that leads the
// CAN module), CAN begin (0x33) and CAN end (0x34), each answered with status
// 0. Faults are injected on the device as for any other command.
//
//   HidBlockModel model = MakeHidBlockModel(0x5345);
//   AttachDualModuleCanSide(*model.Device, 1);   // interface 1 leads the CAN module
#include "emulator/EmulatedHidDevice.h"

// leadingInterface: the interface whose identify reply has byte 3 set; -1: none.
void AttachDualModuleCanSide(EmulatedHidDevice& device, int leadingInterface);
