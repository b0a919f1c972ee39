#pragma once
// Factory settings of the emulated vendor-HID models. Each model is a table row;
// other families add their rows (and blocks) here.

#include "emulator/EmulatedHidDevice.h"

#include <memory>

// Block 4 word 0 with the factory flags: VOX Phone, High Quality A2DP, Audio Boost
// off-flag, HD Intercom and FM Station Guide (bits 0, 5, 10, 11, 12).
constexpr uint16_t FACTORY_FEATURE_WORD = 0x1C21;
// FM block magic of these models.
constexpr uint16_t FM_MAGIC = 0x66E9;

// A device of product id 0x6461, 0x6481 or 0x6491 in its factory state: name block
// 0x3C, version, address, block 4 (4 words), FM block 0x15 (15 words) and the
// speed-dial blocks 0x37 to 0x39 (20 words each, empty). NULL for other ids.
std::shared_ptr<EmulatedHidDevice> MakeVendorHidModel(int productId);

// The display name a model reports in its name block.
const char* VendorHidModelName(int productId);
