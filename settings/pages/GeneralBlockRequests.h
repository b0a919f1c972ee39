#pragma once
// The vendor-HID requests of the general settings' write-back: the setting
// blocks of a model's route and their commits, sent in order.
#include "device/access/DeviceConnection.h"
#include "device/access/HidReports.h"
#include "settings/pages/GeneralWriteBackRoutes.h"

// The block write of one setting block: its counted words high byte first,
// any further placed words low byte first behind them, every other byte 0.
void BuildGeneralBlockRequest(BYTE request[HID_REQUEST_SIZE], const GeneralBlockWrite& write);

// Sends the route's blocks on its handle, each block's commit (when it has
// one) on the primary handle right after it. 1 when the device took every
// request; stops at the first it did not take.
int SendGeneralBlocks(DeviceConnection& main, const GeneralHidRoute& route);
