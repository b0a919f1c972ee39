#pragma once
// Factory persistent stores of the emulated DFU-library models 0x6460, 0x6480 and
// 0x6490, with the keys recognition reads and writes.

#include "emulator/EmulatedDfuDevice.h"

#include <memory>

constexpr int PS_KEY_BD_ADDRESS = 0x0001;
constexpr int PS_KEY_LMP_FEATURES = 0x00EF;
constexpr int PS_KEY_DEVICE_NAME = 0x0108;
constexpr int PS_KEY_FEATURE_WORD = 0x028E;
constexpr int PS_KEY_PRODUCT_CODE = 0x02A3;
constexpr int PS_KEY_FIRMWARE_VERSION = 0x02A4;
constexpr int PS_KEY_USB_VENDOR_ID = 0x02BE;
constexpr int PS_KEY_USB_PRODUCT_ID = 0x02BF;
constexpr int PS_KEY_USB_DFU_PRODUCT_ID = 0x02CB;
constexpr int PS_KEY_SPEED_DIAL_1 = 0x2280;
constexpr int PS_KEY_SPEED_DIAL_2 = 0x2281;
constexpr int PS_KEY_SPEED_DIAL_3 = 0x2282;

// A device of product code 0x6460, 0x6480 or 0x6490 in its factory state (normal
// mode); NULL for other codes.
std::shared_ptr<EmulatedDfuDevice> MakeDfuModel(int productCode);
