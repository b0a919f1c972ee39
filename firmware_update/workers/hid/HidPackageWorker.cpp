/*
 * Sends every image of the package's descriptor table in order, each to the primary or secondary
 * handle its target names. It then polls the primary handle until the device is ready and resets
 * the primary interface only when it took a reset-bearing image.
 */
#include "firmware_update/workers/hid/HidPackageWorker.h"

#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"

bool HidPackageWorker::Transfer()
{
    bool primaryUsed = false;
    for (int i = 0; i < Package.ImageCount(); ++i) {
        PackageImage image;
        Package.Image(Table(), i, &image);
        const bool toPrimary = image.Target == TARGET_PRIMARY || image.Target == TARGET_PRIMARY_NO_RESET;
        // TARGET_PRIMARY_NO_RESET goes to the primary handle but does not set primaryUsed; for
        // example, images for PRIMARY_NO_RESET and SECONDARY lead to no reset.
        primaryUsed = primaryUsed || image.Target == TARGET_PRIMARY;
        HANDLE* handle = toPrimary ? Host.PrimaryHandle() : Host.SecondaryHandle();
        // Only the low byte of the image id is sent, so 0x123 goes as 0x23.
        switch (SendImage(handle, image, static_cast<BYTE>(image.ImageId & 0xFF), false)) {
        // A failure to begin carries an empty step code, unlike the other three steps.
        case ImageStep::Begin: return Fail(L"");
        case ImageStep::Write: return Fail(L"[9][0]");
        case ImageStep::Reply: return Fail(L"[9][1]");
        case ImageStep::End: return Fail(L"[9][2]");
        case ImageStep::Done: break;
        }
    }
    if (!PollUntilSet(Host.PrimaryHandle(), HID_CMD_GET_READY, READY_POLL_PAUSE_MS))
        return Fail(L"[9][4]", 1);
    if (primaryUsed && !Command(Host.PrimaryHandle(), HID_CMD_RESET))
        return Fail(L"[9][3]", 1);
    Pause(RESTART_WAIT_MS); // the device is flashed whether or not the page still waits
    return true;
}

// The procedure's entry (UpdateProcedureTable).
void HidPackageUpdateThread(const UpdateWorkerContext& context)
{
    JobWorkerHost host(context);
    HidPackageWorker(host).Run();
}
