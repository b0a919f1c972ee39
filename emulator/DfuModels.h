#pragma once
// Factory persistent stores of the emulated DFU-library models 0x6460, 0x6480 and
// 0x6490, with the keys recognition reads and writes.

#include "device/model/PsKeys.h"
#include "emulator/EmulatedDfuDevice.h"

#include <memory>

// A device of product code 0x6460, 0x6480 or 0x6490 in its factory state (normal
// mode); NULL for other codes.
std::shared_ptr<EmulatedDfuDevice> MakeDfuModel(int productCode);
