#pragma once
// Whether the server's latest version (FirmwareListSelection::LatestVersion)
// is newer than the firmware a device runs. Portable.
#include "device/model/DeviceProfile.h"

// 1 when newer, else 0. Product code 0x5060 is judged by the last rule here;
// the update page first asks the device itself (its production batch).
int IsServerFirmwareNewer(const DeviceProfile& device, int productCode, const int latest[4]);
