#include "firmware_update/NewerFirmwareRule.h"

#include "device/model/ProductCodeSet.h"
#include "device/model/VersionQuad.h"

namespace {

constexpr int CAMERA_PRODUCT = 0x3020;

// Models whose plain versions are offered an update when the server names a
// fourth number, and whose three-part versions compare that number with the build.
constexpr auto FOURTH_NUMBER_MODELS =
    MakeCodeSet<31>({0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132,
                     0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3170,
                     0x3320, 0x4D06, 0x4D16, 0x4D86, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510});

} // namespace

int IsServerFirmwareNewer(const DeviceProfile& device, int productCode, const int latest[4])
{
    if (productCode == CAMERA_PRODUCT)
        return device.CompareFirmwareVersion(latest[0], latest[1], latest[2], latest[3]) < 0 ? 1 : 0;
    const int cmp = device.CompareFirmwareMajorMinor(latest[0], latest[1]);
    const int type = device.Firmware.Type;
    if (type == VERSION_TYPE_RELEASE_CANDIDATE)
        return cmp <= 0 ? 1 : 0;
    if (cmp != 0)
        return cmp < 0 ? 1 : 0;
    if (FOURTH_NUMBER_MODELS.Contains(productCode) && type != VERSION_TYPE_THREE_PART)
        return latest[3] > 0 ? 1 : 0;
    return device.Firmware.Build < latest[3] ? 1 : 0;
}
