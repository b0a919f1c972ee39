/*
 * Runs the transfer of a camera or headset package. The constructor looks up the product's plan
 * and card names once. Transfer runs the card phase only when the product has card names, then
 * sends the HID images and restarts the device. SendImages records whether any TARGET_PRIMARY
 * image went out, and Restart reads that flag to decide whether a reset command is sent.
 * BeforeSuccessEnd sets the final wait from the same plan.
 */
#include "firmware_update/workers/camera/CameraDriveOrHidWorker.h"

#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"

namespace {

// Images from this index on stay in a camera's package: image 2 went by card.
constexpr int CAMERA_HID_IMAGES = 2;

} // namespace

CameraDriveOrHidWorker::CameraDriveOrHidWorker(FirmwareWorkerHost& host)
    : FirmwareWorker(host), Plan(PlanCameraDriveOrHid(host.TargetProduct())),
      Files(FindCameraDriveFiles(host.TargetProduct()))
{}

bool CameraDriveOrHidWorker::Transfer()
{
    // A card-phase failure has already ended the job through CardFail, so no HID image follows it;
    // a product without card names (Files null) goes straight to HID.
    if (Files != nullptr && !CardPhase())
        return false;
    if (!SendImages() || !Restart())
        return false;
    Pause(RESTART_WAIT_MS); // the device is flashed whether or not the page still waits
    return true;
}

bool CameraDriveOrHidWorker::SendImages()
{
    bool primaryUsed = false;
    // A camera with more than two images sends only images 0 and 1 here; for example, 3 images
    // give a count of 2. A headset sends every image.
    const int count =
        Files != nullptr && Package.ImageCount() > CAMERA_HID_IMAGES ? CAMERA_HID_IMAGES : Package.ImageCount();
    for (int i = 0; i < count; ++i) {
        PackageImage image;
        Package.Image(Table(), i, &image);
        const bool toPrimary = image.Target == TARGET_PRIMARY || image.Target == TARGET_PRIMARY_NO_RESET;
        // Only TARGET_PRIMARY sets the flag; TARGET_PRIMARY_NO_RESET uses the same handle but asks
        // for no later reset.
        primaryUsed = primaryUsed || image.Target == TARGET_PRIMARY;
        HANDLE* handle = toPrimary ? Host.PrimaryHandle() : Host.SecondaryHandle();
        // The low byte of the image id goes with the image; any step result other than Done fails
        // with an empty code.
        if (SendImage(handle, image, static_cast<BYTE>(image.ImageId & 0xFF), false) != ImageStep::Done)
            return Fail(L"");
    }
    // The flag is stored only after every image succeeded.
    PrimaryUsed = primaryUsed;
    return true;
}

bool CameraDriveOrHidWorker::Restart()
{
    // Plain-reset models send the reset only when a TARGET_PRIMARY image went out, then settle for
    // 500 ms either way.
    if (Plan.PlainReset) {
        if (PrimaryUsed && !Command(Host.PrimaryHandle(), HID_CMD_RESET))
            return Fail(L"", 1);
        Pause(PLAIN_RESET_SETTLE_MS);
        return true;
    }
    // The final wait's first value stays 1 through the poll and any failure, and is cleared to 0
    // only after a successful reset.
    Host.SetFinalWait(1, 0);
    // Bounded: a device that never becomes ready ends the job like a refused reset.
    if (!PollUntilSet(Host.PrimaryHandle(), HID_CMD_GET_READY, READY_POLL_PAUSE_MS))
        return Fail(L"", 1);
    // When no TARGET_PRIMARY image went out, no reset is sent and the final wait stays at 1.
    if (!PrimaryUsed)
        return true;
    if (!Command(Host.PrimaryHandle(), HID_CMD_RESET))
        return Fail(L"", 1);
    Host.SetFinalWait(0, 0);
    return true;
}

void CameraDriveOrHidWorker::BeforeSuccessEnd()
{
    Host.SetFinalWait(Plan.PlainReset ? 0 : 1, 0);
}

// The procedure's entry (UpdateProcedureTable).
void CameraDriveOrHidUpdateThread(const UpdateWorkerContext& context)
{
    JobWorkerHost host(context);
    CameraDriveOrHidWorker(host).Run();
}
