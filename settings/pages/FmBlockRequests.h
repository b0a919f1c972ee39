#pragma once
// The vendor-HID requests of the FM presets' write-back: the FM block in the
// form and on the handle the model's route takes, and its commit.
#include "device/access/DeviceConnection.h"
#include "device/model/DeviceProfile.h"

// Sends the working copy's FM block to a device whose check has passed, as
// the product code's vendor-HID route sends it. 1 when the device took every
// request; 0 at the first it did not take, and for a code whose route is
// the persistent store.
int SendFmBlocks(DeviceConnection& main, int productCode, const DeviceProfile& working);
