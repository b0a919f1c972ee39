#pragma once
// The wizard's steps; the DEVICE SETTING step has three sub-pages (5, 6, 7).

constexpr int STEP_NONE = 0;
constexpr int STEP_WELCOME = 1;
constexpr int STEP_DEVICE_RECOGNITION = 2;
constexpr int STEP_FIRMWARE_UPDATE = 3;
constexpr int STEP_FIRMWARE_RESTORE = 4;
constexpr int STEP_DEVICE_SETTING = 5;
constexpr int STEP_FM_PRESETS = 6;
constexpr int STEP_SPEED_DIAL = 7;

// USB status words from here up mean firmware-management (boot) mode.
constexpr int USB_STATUS_MANAGEMENT_MODE = 0x8000;

// The product code NEXT on WELCOME works with.
constexpr int DEFAULT_TARGET_PRODUCT = 0x4D10;
