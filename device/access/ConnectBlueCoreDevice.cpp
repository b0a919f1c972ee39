/*
 * Writes settings to the recognised DFU-library device through the caller's callback. First the
 * USB probe must still show the expected product id, one device or two for the pair model. Then
 * the library's USB transport is opened and the listed devices are walked, each connected over
 * BCCMD. Each device is checked against the main profile's product code and firmware version
 * before the writes run. The transport is closed before the outcome is returned, and a run that
 * wrote fewer devices than the model has is a failure.
 */
#include "device/access/ConnectBlueCoreDevice.h"

#include "device/access/BlueCoreFirmwareVersion.h"
#include "device/access/MakersDfuDevices.h"
#include "device/access/PsKeyAccess.h"
#include "device/access/UsbPresenceProbe.h"
#include "device/model/PsKeys.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/Device.h"

namespace {

constexpr int PAIR_PRODUCT = 0x5310;
// A device whose product-code key cannot be read is taken for this model.
constexpr int UNREADABLE_CODE_MODEL = 0x4D10;

// The pair model is two devices, and both must be found and written for success.
int DevicesOfModel(int targetProduct)
{
    return targetProduct == PAIR_PRODUCT ? 2 : 1;
}

// Every probed id must equal usbStatus; for the pair model two ids must both match.
bool UsbShowsTheDevice(int targetProduct, int usbStatus)
{
    int ids[2] = {};
    const int found = ProbeUsbPids(ids, 2);
    if (targetProduct == PAIR_PRODUCT)
        return found >= 2 && ids[0] == usbStatus && ids[1] == usbStatus;
    return found >= 1 && ids[0] == usbStatus;
}

bool IsTheRecognisedDevice(DFUTransportCOM& device, const DeviceProfile& mainProfile)
{
    int code = UNREADABLE_CODE_MODEL;
    ReadPsWord(device, PS_KEY_PRODUCT_CODE, &code);
    if (code != mainProfile.ProductCode)
        return false;
    // The version is read with the code just read, so the fallback follows the device's own code;
    // all four version parts must equal the profile's.
    const VersionQuad v = ReadBlueCoreFirmwareVersion(device, code);
    return mainProfile.CompareFirmwareVersion(v.Major, v.Minor, v.Type, v.Build) == 0;
}

} // namespace

BlueCoreOutcome ConnectBlueCoreDevice(int targetProduct, int usbStatus, const DeviceProfile& mainProfile,
                                      const BlueCoreWrites& writes)
{
    if (!UsbShowsTheDevice(targetProduct, usbStatus))
        return BlueCoreOutcome::Mismatch;

    // Paired with the deinit below; nothing returns between them, so the transport is always
    // closed.
    DFUTransportUSB::init();
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    const int limit = DevicesOfModel(targetProduct);
    int counted = 0;
    int written = 0;
    BlueCoreOutcome outcome = BlueCoreOutcome::Finished;
    for (const MakersDfuDevice& found : ListMakersDfuDevices(names)) {
        // Counts listed devices, connected or not, so at most limit of them are tried.
        if (++counted > limit)
            break;
        Device::Canonicalise(found.Path, true);
        DFUTransportCOM device;
        // A device that cannot be connected is skipped here; the written < limit check turns it
        // into Failure.
        if (!DFURequestsUSB::ConnectDevice(found.Path, device))
            continue;
        if (!IsTheRecognisedDevice(device, mainProfile)) {
            outcome = BlueCoreOutcome::Mismatch;
            // Stops at the first mismatch; devices already written stay written.
            break;
        }
        if (!writes(device)) {
            outcome = BlueCoreOutcome::Failure;
            break;
        }
        ++written;
    }
    DFUTransportUSB::deinit();
    // A device that is listed but cannot be connected has not been written:
    // that is no success.
    if (outcome == BlueCoreOutcome::Finished && written < limit)
        outcome = BlueCoreOutcome::Failure;
    return outcome;
}
