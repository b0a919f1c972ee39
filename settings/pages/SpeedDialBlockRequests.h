#pragma once
// The vendor-HID requests of the speed-dial write-back: one block per number.
#include "device/access/DeviceConnection.h"
#include "device/model/DeviceProfile.h"
#include "settings/pages/WriteBackRoutes.h"

// Sends the working copy's three numbers as the route's blocks ('Z' '[' '\'
// or '7' '8' '9') on the primary handle, once the route's check has passed.
// An empty number goes out as no word on the two-interface route and as one
// zero word on the others. 1 when the device took every block; stops at the
// first it did not take. 0 for the persistent-store route.
int SendSpeedDialBlocks(DeviceConnection& main, SpeedDialRoute route, const DeviceProfile& working);
