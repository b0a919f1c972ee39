/*
 * Counts the listed USB devices whose parsed hardware id has the maker's vendor id and a product
 * id from DFU_USB_PIDS, and optionally copies those product ids into a caller array.
 */
#include "device/access/UsbPresenceProbe.h"

#include "device/access/DevicePathIds.h"
#include "device/model/VendorIds.h"
#include "platform/usb/UsbEnumerator.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

bool IsDfuUsbPid(int productId)
{
    return std::find(std::begin(DFU_USB_PIDS), std::end(DFU_USB_PIDS), productId) != std::end(DFU_USB_PIDS);
}

int ProbeUsbPids(int* pids, int maxPids)
{
    std::vector<std::string> hardwareIds;
    // A failed enumeration reports zero devices, the same as when none is present.
    if (!UsbEnumerator::Current().EnumerateHardwareIds(&hardwareIds))
        return 0;
    int count = 0;
    for (const std::string& hardwareId : hardwareIds) {
        DeviceIds ids;
        if (!ParseUsbHardwareIds(hardwareId.c_str(), &ids))
            continue;
        if (ids.VendorId != VELACOR_VENDOR_ID || !IsDfuUsbPid(ids.ProductId))
            continue;
        // With pids null or maxPids zero this only counts; extra matches are still counted, so a
        // return above maxPids shows the array was too small.
        if (pids != nullptr && count < maxPids)
            pids[count] = ids.ProductId;
        ++count;
    }
    return count;
}
