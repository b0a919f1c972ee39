/*
 * Compares the list's latest version with the device's firmware: all four numbers for the camera,
 * and for other products a.b first, then the fourth number.
 */
#include "firmware_update/server/NewerFirmwareRule.h"

#include "device/model/ModelTable.h"
#include "device/model/VersionQuad.h"

namespace {

constexpr int CAMERA_PRODUCT = 0x3020;

} // namespace

int IsServerFirmwareNewer(const DeviceProfile& device, int productCode, const int latest[4])
{
    if (productCode == CAMERA_PRODUCT)
        return device.CompareFirmwareVersion(latest[0], latest[1], latest[2], latest[3]) < 0 ? 1 : 0;
    const int cmp = device.CompareFirmwareMajorMinor(latest[0], latest[1]);
    const int type = device.Firmware.Type;
    // A release candidate is also offered the same a.b: cmp 0 still returns 1.
    if (type == VERSION_TYPE_RELEASE_CANDIDATE)
        return cmp <= 0 ? 1 : 0;
    if (cmp != 0)
        return cmp < 0 ? 1 : 0;
    // These models' plain versions take any non-zero fourth number as a newer build.
    if (Model(productCode).FourthNumberIsBuild() && type != VERSION_TYPE_THREE_PART)
        return latest[3] > 0 ? 1 : 0;
    return device.Firmware.Build < latest[3] ? 1 : 0;
}
