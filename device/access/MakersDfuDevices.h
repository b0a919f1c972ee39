#pragma once
// The maker's devices among the names the DFU library lists: those whose path
// carries the maker's vendor id and one of DFU_USB_PIDS.

#include "platform/dfu/CStringListX.h"
#include "platform/dfu/CStringX.h"

#include <vector>

struct MakersDfuDevice
{
    CStringX Name;
    CStringX Path; // as DFUTransportUSB::PathInternal gives it
    int ProductId = 0;
};

// In list order; other devices are left out.
std::vector<MakersDfuDevice> ListMakersDfuDevices(const CStringListX& names);
