#pragma once
// DEFAULT on the general settings page: before the model's defaults replace
// the working copy, some models keep words of the device's own values (their
// channel, equalizer or sensor settings are not reset by DEFAULT). Portable.
#include "device/model/DeviceProfile.h"

// Adjusts `defaults` for the target product code; `device` holds the device's
// values and its firmware version.
void AdjustGeneralDefaults(DeviceProfile& defaults, const DeviceProfile& device, int productCode);
