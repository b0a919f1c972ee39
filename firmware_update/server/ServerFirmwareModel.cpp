/*
 * Only for 0x5060 do both functions ask the device, through ReadFirstDfuDeviceLap, and both treat
 * a failed read as no offer: an empty key, or 0.
 */
#include "firmware_update/server/ServerFirmwareModel.h"

#include "device/model/ModelCatalogue.h"
#include "firmware_update/server/DfuAddressProbe.h"
#include "firmware_update/server/NewerFirmwareRule.h"
#include "recognition/ProductionBatch.h"

namespace {

constexpr int BATCH_PRODUCT = 0x5060;
constexpr int BATCH_MODEL = 0x5011; // the list's key for units of the batch
constexpr int INTERNAL_ID = 1;

} // namespace

CString FirmwareListKey(int productCode)
{
    if (productCode != BATCH_PRODUCT)
        return GetModelName(productCode, INTERNAL_ID);
    CString lap;
    if (!ReadFirstDfuDeviceLap(&lap))
        return CString();
    // A 0x5060 unit of the batch is keyed as 0x5011, and any other unit as 0x5060 itself.
    return GetModelName(MatchesAddressBatch5060(lap, productCode) ? BATCH_MODEL : BATCH_PRODUCT, INTERNAL_ID);
}

int CheckNewerFirmware(const DeviceProfile& device, int productCode, const int latest[4])
{
    if (productCode == BATCH_PRODUCT) {
        CString lap;
        if (!ReadFirstDfuDeviceLap(&lap))
            return 0;
        // A batch unit gets 1 here without any version comparison.
        if (MatchesAddressBatch5060(lap, productCode))
            return 1;
    }
    return IsServerFirmwareNewer(device, productCode, latest);
}
