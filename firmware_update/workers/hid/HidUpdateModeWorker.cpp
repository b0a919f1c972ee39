/*
 * Flashes image 0 on a handle of its own after closing the host's handles. It reopens the device
 * once before the image and once after the reset, then sends the update-done command. For the
 * three hold-button models it first polls until the device reports ready and finally polls the
 * mode, each time with the host's final-wait state set for the poll and cleared after it.
 */
#include "firmware_update/workers/hid/HidUpdateModeWorker.h"

#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"

#include "platform/afx/Clock.h"

namespace {

// Models that ask the user to hold a button: before the transfer until the
// device says it is ready, and after it until it reports its new mode.
constexpr int HOLD_KEY_CODES[] = {0x4D16, 0x4D06, 0x4D86};
constexpr unsigned HOLD_KEY_POLL_PAUSE_MS = 1000;

// Plain table lookup, so 0x4D06 matches and any code not listed gets the normal flow.
bool WantsHeldKey(int productCode)
{
    for (int code : HOLD_KEY_CODES)
        if (code == productCode)
            return true;
    return false;
}

} // namespace

bool HidUpdateModeWorker::Transfer()
{
    const int product = Host.TargetProduct();
    const bool heldKey = WantsHeldKey(product);
    if (heldKey) {
        // Set only while the ready poll waits on the user; the following SetFinalWait(0, 0) runs
        // only when the poll succeeds.
        Host.SetFinalWait(1, 1);
        if (!PollUntilSet(Host.PrimaryHandle(), HID_CMD_GET_READY, HOLD_KEY_POLL_PAUSE_MS))
            return Fail(L"[8][qb]", 1);
        Host.SetFinalWait(0, 0);
        Command(Host.PrimaryHandle(), HID_CMD_ENTER_UPDATE_MODE); // its answer does not matter
    }
    // From here the host's handles are closed, and every command goes through own, which closes
    // its handle when the function returns.
    Host.CloseHidHandles();

    OwnedHidHandle own;
    own.Reset(Reopen(product, FIRST_REOPEN_SLEEP_MS, REOPEN_TRIES));
    if (!own.IsOpen())
        return Fail(L"[10][qb]", 1);
    PackageImage image;
    Package.Image(Table(), 0, &image);
    switch (SendImage(own.Get(), image, 0, true)) {
    case ImageStep::Begin: return Fail(L"[0][qb]");
    case ImageStep::Write: return Fail(L"[1][qb]");
    case ImageStep::Reply: return Fail(L"[2][qb]");
    case ImageStep::End: return Fail(L"[3][qb]");
    case ImageStep::Done: break;
    }
    if (!Command(own.Get(), HID_CMD_RESET))
        return Fail(L"[4][qb]", 1);
    own.Close();

    // The second reopen waits longer before its first try than the first reopen did, while the
    // device restarts into its new firmware.
    own.Reset(Reopen(product, SECOND_REOPEN_SLEEP_MS, REOPEN_TRIES));
    if (!own.IsOpen())
        return Fail(L"[5][qb]", 1);
    if (!Command(own.Get(), HID_CMD_UPDATE_DONE))
        return Fail(L"[6][qb]");
    if (heldKey) {
        Host.SetFinalWait(1, 0);
        // This poll asks for the mode and passes the extra true flag, unlike the ready poll before
        // the transfer.
        if (!PollUntilSet(own.Get(), HID_CMD_QUERY_MODE, HOLD_KEY_POLL_PAUSE_MS, true))
            return Fail(L"[7][qb]");
        Host.SetFinalWait(0, 0);
    }
    return true;
}

// The procedure's entry (UpdateProcedureTable).
void HidUpdateModeThread(const UpdateWorkerContext& context)
{
    JobWorkerHost host(context);
    HidUpdateModeWorker(host).Run();
}
