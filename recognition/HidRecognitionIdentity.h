#pragma once
// Identification of a vendor-HID device: its name and the firmware versions of
// its one or two modules, read into the record being built.
#include "device/model/DeviceProfile.h"
#include "recognition/HidRecognitionLink.h"

// Attempts to find a loader that re-enumerates, and the pauses around them.
constexpr int HID_LOADER_OPEN_ATTEMPTS = 20;
constexpr unsigned HID_LOADER_ENTRY_PAUSE_MS = 2000;
constexpr unsigned HID_BOOTLOADER_RETRY_PAUSE_MS = 500;
constexpr unsigned HID_LOADER_RETRY_PAUSE_MS = 1000;

// Name step: reads the name (or takes the model's fixed name); true when the name request succeeded.
bool ReadHidDeviceName(HidRecognitionLink& link, int productCode, DeviceProfile& profile);

// Version step: Firmware, Module1Firmware and, for two-module models, Module2Firmware;
// true when any version request to the device's own interfaces succeeded.
bool ReadHidFirmwareVersions(HidRecognitionLink& link, int productCode, DeviceProfile& profile);

// Opens the loader of productId, pausing pauseMs after each failed attempt.
bool OpenHidLoader(HidRecognitionLink& link, int productId, unsigned pauseMs);
