/*
 * Sends each image in the package's descriptor table to the handle its target names. Afterwards it
 * resets the primary and secondary interfaces that received a reset-bearing image. Every failure,
 * in an image or in a reset, ends the job with an empty step code.
 */
#include "firmware_update/workers/hid/TwoInterfacePackageWorker.h"

#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"

bool TwoInterfacePackageWorker::HeaderAccepted() const
{
    // Header code 0 accepts any device; otherwise it must equal the target product.
    return Package.ProductCode() == 0 || Package.ProductCode() == Host.TargetProduct();
}

bool TwoInterfacePackageWorker::Transfer()
{
    bool primaryUsed = false;
    bool secondaryUsed = false;
    for (int i = 0; i < Package.ImageCount(); ++i) {
        PackageImage image;
        Package.Image(Table(), i, &image);
        const bool toPrimary = image.Target == TARGET_PRIMARY || image.Target == TARGET_PRIMARY_NO_RESET;
        primaryUsed = primaryUsed || image.Target == TARGET_PRIMARY;
        // Only TARGET_SECONDARY marks the secondary for a reset; PRIMARY_NO_RESET images mark
        // neither interface.
        secondaryUsed = secondaryUsed || image.Target == TARGET_SECONDARY;
        HANDLE* handle = toPrimary ? Host.PrimaryHandle() : Host.SecondaryHandle();
        if (SendImage(handle, image, static_cast<BYTE>(image.ImageId & 0xFF), false) != ImageStep::Done)
            return Fail(L"");
    }
    if (primaryUsed && !Command(Host.PrimaryHandle(), HID_CMD_RESET))
        return Fail(L"");
    // This reset runs only after the primary's reset, when there is one, has succeeded.
    if (secondaryUsed && !Command(Host.SecondaryHandle(), HID_CMD_RESET))
        return Fail(L"");
    return true;
}

void TwoInterfacePackageWorker::BeforeSuccessEnd()
{
    // The pause runs only on the success path, before the job ends.
    Pause(SETTLE_WAIT_MS);
}

// The procedure's entry (UpdateProcedureTable).
void TwoInterfacePackageUpdateThread(const UpdateWorkerContext& context)
{
    // The host must outlive Run, which reaches the device and the job through it.
    JobWorkerHost host(context);
    TwoInterfacePackageWorker(host).Run();
}
