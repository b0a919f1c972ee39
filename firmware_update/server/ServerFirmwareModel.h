#pragma once
// The device as the server's "Firmware" list sees it: the key of its lines
// and whether the list's latest version is newer than its firmware. A 0x5060
// unit of one production batch has its own key and is always offered the
// update; the batch is read from the device itself.
#include "device/model/DeviceProfile.h"
#include "platform/afx/CString.h"

// The model's internal id; for 0x5060 the id of its batch, or empty when the
// device cannot be asked (then no line of the list matches).
CString FirmwareListKey(int productCode);

// 1 when the server's version is newer than the device's (IsServerFirmwareNewer),
// or for a 0x5060 of the batch; 0 for a 0x5060 that cannot be asked.
int CheckNewerFirmware(const DeviceProfile& device, int productCode, const int latest[4]);
