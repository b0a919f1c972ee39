#include "firmware_update/workers/hid/VersionGatedPackageWorker.h"

#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"

#include "device/access/HidWordOrder.h"
#include "device/model/VersionCompare.h"
#include "firmware_update/package/ImageNameVersion.h"
#include "texts/UpdateTexts.h"

namespace {

// Hardware variants that need at least this firmware.
constexpr int GATED_VARIANTS[] = {16, 27};
constexpr int MINIMUM_MAJOR = 1;
constexpr int MINIMUM_MINOR = 7;
constexpr int MINIMUM_THIRD = 5;
// Header product codes a package for this model may carry.
constexpr int ACCEPTED_HEADER_CODES[] = {0, 0x4210, 0x4220};

} // namespace

int VersionGatedPackageWorker::ReadVariantValue()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        BYTE reply[HID_REPLY_SIZE] = {};
        if (Command(Host.PrimaryHandle(), HID_CMD_READ_BLOCK, HID_BLOCK_VARIANT, reply)) {
            // The count byte is the device's: the swap stays within the reply whatever it says.
            SwapReplyWords(reply);
            return reply[5];
        }
    }
    return 0;
}

bool VersionGatedPackageWorker::BeforePackage()
{
    (void)CountFileBytes(Host.FirmwarePath());
    variant_ = ReadVariantValue();
    bool gated = false;
    for (int value : GATED_VARIANTS)
        gated = gated || value == variant_;
    if (!gated)
        return true;
    const ImageNameVersion version = ReadImageNameVersion(Host.FirmwarePath());
    if (!version.Present
        || CompareVersion3(version.Major, version.Minor, version.Third, MINIMUM_MAJOR, MINIMUM_MINOR, MINIMUM_THIRD)
            >= 0)
        return true;
    return FailWith(GetTextFirmwareNotSupported, L".[0]", false);
}

bool VersionGatedPackageWorker::HeaderAccepted() const
{
    for (int code : ACCEPTED_HEADER_CODES)
        if (Package.ProductCode() == code)
            return true;
    return false;
}

// The procedure's entry (UpdateProcedureTable).
void VersionGatedPackageUpdateThread(const UpdateWorkerContext& context)
{
    JobWorkerHost host(context);
    VersionGatedPackageWorker(host).Run();
}
