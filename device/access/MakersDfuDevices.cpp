/*
 * Walks the DFU library's name list in order, turns each name into its internal path, and parses
 * the vendor and product ids from that path. It keeps only the maker's devices that have a DFU
 * product id.
 */
#include "device/access/MakersDfuDevices.h"

#include "device/access/DevicePathIds.h"
#include "device/access/UsbPresenceProbe.h"
#include "device/model/VendorIds.h"
#include "platform/dfu/DFUTransportUSB.h"

std::vector<MakersDfuDevice> ListMakersDfuDevices(const CStringListX& names)
{
    std::vector<MakersDfuDevice> devices;
    for (CStringListX::Position pos = names.GetHeadPosition(); pos != nullptr;) {
        const CStringX& name = names.GetNext(pos);
        CStringX path = DFUTransportUSB::PathInternal(name);
        DeviceIds ids = ParseDfuPathIds(path.Text());
        if (ids.VendorId != VELACOR_VENDOR_ID || !IsDfuUsbPid(ids.ProductId))
            continue;
        devices.push_back(MakersDfuDevice{name, path, ids.ProductId});
    }
    return devices;
}
