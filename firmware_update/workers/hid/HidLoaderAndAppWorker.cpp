/*
 * Moves a device through two restarts with two images. Transfer checks the mode on the main handle
 * and switches the device into loader mode. LoaderPhase reopens the device under its loader's
 * product id, sends record 1 on the short channel, resets it and waits for the loader to come
 * back. ApplicationPhase then sends record 0 on the main handle, resets, waits for the application
 * under the target product id and reports the update as done. Each failing step returns Fail with
 * its own code, and no later step runs.
 */
#include "firmware_update/workers/hid/HidLoaderAndAppWorker.h"

#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"

// For example, product 0x6500 gives 0x6501; a code not in the table gives 0.
int UpdateLoaderProductId(int productCode)
{
    for (const LoaderProductId& row : LOADER_PRODUCT_IDS)
        if (row.ProductCode == productCode)
            return row.LoaderId;
    return 0;
}

bool HidLoaderAndAppWorker::Transfer()
{
    BYTE reply[HID_REPLY_SIZE] = {};
    if (!Command(Host.PrimaryHandle(), HID_CMD_QUERY_MODE, 0, reply))
        return Fail(L"[01][qm]", 1);
    // Only a mode reply whose byte 3 is zero lets the switch go ahead.
    if (reply[3] != 0)
        return Fail(L"[02][qm]", 1);
    if (!Command(Host.PrimaryHandle(), HID_CMD_ENTER_LOADER_MODE))
        return Fail(L"[6][qm]", 1);
    // The && short-circuits, so the application image is sent only when the loader phase
    // succeeded.
    return LoaderPhase(UpdateLoaderProductId(Host.TargetProduct())) && ApplicationPhase();
}

bool HidLoaderAndAppWorker::LoaderPhase(int loaderId)
{
    OwnedHidHandle loader;
    // Once in loader mode the device answers under the loader's product id, so it is reopened
    // under that id, not the target product.
    loader.Reset(Reopen(loaderId, LOADER_SLEEP_MS, LOADER_TRIES));
    if (!loader.IsOpen())
        return Fail(L"[7][qm]", 1);
    CommandShort(loader.Get(), HID_CMD_LOADER_HELLO); // its answer does not matter
    PackageImage image;
    Package.Image(Table(), 1, &image);
    switch (SendImage(loader.Get(), image, 0, false, Channel::Short)) {
    case ImageStep::Begin: return Fail(L"[8][qm]");
    case ImageStep::Write: return Fail(L"[9][1][qm]");
    case ImageStep::Reply: return Fail(L"[10][1][qm]");
    case ImageStep::End: return Fail(L"[11][qm]");
    case ImageStep::Done: break;
    }
    if (!CommandShort(loader.Get(), HID_CMD_RESET))
        return Fail(L"[12][qm]", 1);
    // The handle is released before the wait, because the reset loader restarts and the second
    // Reopen looks for it afresh.
    loader.Close();
    // The loader coming back shows that it took its image; the handle is not used.
    loader.Reset(Reopen(loaderId, LOADER_RESTART_SLEEP_MS, RETURN_TRIES));
    if (!loader.IsOpen())
        return Fail(L"[14][qm]", 1);
    return true;
}

bool HidLoaderAndAppWorker::ApplicationPhase()
{
    Command(Host.PrimaryHandle(), HID_CMD_LOADER_DONE); // its answer does not matter
    PackageImage image;
    Package.Image(Table(), 0, &image);
    switch (SendImage(Host.PrimaryHandle(), image, 0, true)) {
    case ImageStep::Begin: return Fail(L"[0][qm]");
    case ImageStep::Write: return Fail(L"[1][qm]");
    case ImageStep::Reply: return Fail(L"[2][qm]");
    case ImageStep::End: return Fail(L"[3][qm]");
    case ImageStep::Done: break;
    }
    if (!Command(Host.PrimaryHandle(), HID_CMD_RESET))
        return Fail(L"[4][qm]", 1);
    // The application restarts after the reset, so the host's handles are closed and a locally
    // owned handle, closed when this function returns, takes over.
    Host.CloseHidHandles();
    OwnedHidHandle application;
    application.Reset(Reopen(Host.TargetProduct(), APP_RESTART_SLEEP_MS, RETURN_TRIES));
    if (!application.IsOpen())
        return Fail(L"[5][qm]", 1);
    if (!Command(application.Get(), HID_CMD_UPDATE_DONE))
        return Fail(L"[13][qm]");
    return true;
}

// The procedure's entry (UpdateProcedureTable).
void HidLoaderAndAppUpdateThread(const UpdateWorkerContext& context)
{
    // The host wraps the context and must outlive Run, which reaches the device through it.
    JobWorkerHost host(context);
    HidLoaderAndAppWorker(host).Run();
}
