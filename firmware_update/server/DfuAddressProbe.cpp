/*
 * Opens the DFU library's USB transport and enumerates its devices. It reads the Bluetooth address
 * key from the first device with the maker's vendor id and a DFU product id.
 */
#include "firmware_update/server/DfuAddressProbe.h"

#include <string>

#include "device/access/DevicePathIds.h"
#include "device/access/UsbPresenceProbe.h"
#include "device/model/PsKeys.h"
#include "device/model/VendorIds.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/Device.h"

namespace {

constexpr int ADDRESS_LENGTH = 8;

bool ReadLap(const CStringX& path, CString* lap)
{
    Device::Canonicalise(path, true);
    DFUTransportCOM transport;
    // A failed connection or read returns false and leaves lap untouched.
    if (!static_cast<bool>(DFURequestsUSB::ConnectDevice(path, transport)))
        return false;
    unsigned char address[ADDRESS_LENGTH] = {};
    int actual = 0;
    if (!static_cast<bool>(transport.BCCMDGetPS(PS_KEY_BD_ADDRESS, address, ADDRESS_LENGTH, &actual)))
        return false;
    lap->Format(L"%02X%02X%02X", address[0], address[3], address[2]);
    return true;
}

} // namespace

bool ReadFirstDfuDeviceLap(CString* lap)
{
    DFUTransportUSB::init();
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    bool read = false;
    for (CStringListX::Position pos = names.GetHeadPosition(); pos != nullptr;) {
        const CStringX path = DFUTransportUSB::PathInternal(names.GetNext(pos));
        const DeviceIds ids = ParseDfuPathIds(std::wstring(path.GetBuffer(), path.GetLength()));
        if (ids.VendorId != VELACOR_VENDOR_ID || !IsDfuUsbPid(ids.ProductId))
            continue;
        read = ReadLap(path, lap);
        // Only the first matching device is tried; a failed read there is not retried on later
        // devices.
        break;
    }
    // Reached on every path after init, so the transport is closed again.
    DFUTransportUSB::deinit();
    return read;
}
