/*
 * Reads a vendor-HID device's name and firmware versions into a DeviceProfile through a
 * HidRecognitionLink. ReadHidFirmwareVersions picks a path from the model's version group. A path
 * uses one interface, two interfaces, or a loader. A loader is reached by sending an enter
 * command, pausing, and retrying the open under the model's loader product id. Every failed
 * version read leaves the 1.0 fallback in place of the decoded quad. For the dual-module and
 * 0x4210 groups, Firmware ends as the older of the two modules. Both loader paths close the loader
 * and hide the wait cursor before returning.
 */
#include "recognition/HidRecognitionIdentity.h"

#include "device/access/HidWordOrder.h"
#include "device/model/ModelCatalogue.h"
#include "recognition/HidRecognitionReplies.h"
#include "recognition/HidRecognitionRequests.h"
#include "recognition/HidRecognitionTables.h"

#include <cstring>

namespace {

// GET_VERSION on one interface into one version record; the fallback when it fails.
bool ReadVersion(HidRecognitionLink& link, int iface, bool dualLayout, VersionQuad* version, int* extra)
{
    BYTE reply[HID_REPLY_SIZE];
    bool ok = SendHidCommand(link, iface, HID_CMD_GET_VERSION, reply);
    // On failure the record is still filled, so callers see 1.0 rather than stale fields. For the
    // dual layout, the fallback type is the same three-part type its decoder always writes.
    if (!ok)
        SetFallbackVersion(dualLayout ? VERSION_TYPE_THREE_PART : VERSION_TYPE_PLAIN, version, extra);
    else if (dualLayout)
        DecodeDualModuleVersion(reply, version, extra);
    else
        DecodeHidVersion(reply, version, extra);
    return ok;
}

// The current version and module 1 both come from interface 1.
bool ReadPrimaryVersion(HidRecognitionLink& link, bool dualLayout, DeviceProfile& profile)
{
    bool ok = ReadVersion(link, HID_INTERFACE_PRIMARY, dualLayout, &profile.Firmware, &profile.FirmwareExtra);
    // Module 1 copies interface 1's answer before TakeOlderModule runs, so it keeps that answer
    // even when Firmware is later replaced by module 2's.
    profile.Module1Firmware = profile.Firmware;
    profile.Module1Extra = profile.FirmwareExtra;
    return ok;
}

bool ReadDualModuleVersions(HidRecognitionLink& link, DeviceProfile& profile)
{
    BYTE reply[HID_REPLY_SIZE];
    // The DUAL_OPEN results are ignored; each interface is opened right before its own version
    // read.
    SendHidCommand(link, HID_INTERFACE_PRIMARY, HID_CMD_DUAL_OPEN, reply);
    bool ok = ReadPrimaryVersion(link, true, profile);
    SendHidCommand(link, HID_INTERFACE_SECONDARY, HID_CMD_DUAL_OPEN, reply);
    // With |= the step succeeds when either module answered.
    ok |= ReadVersion(link, HID_INTERFACE_SECONDARY, true, &profile.Module2Firmware, &profile.Module2Extra);
    return ok;
}

// Module 2 of the 0x3110 group answers from its boot loader.
bool ReadBootLoaderVersions(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    link.ShowWaitCursor(true);
    bool ok = ReadPrimaryVersion(link, false, profile);
    BYTE reply[HID_REPLY_SIZE];
    // The enter command's result is not checked; the pause and the open attempts decide whether
    // the loader is reached.
    SendHidCommand(link, HID_INTERFACE_PRIMARY, HID_CMD_ENTER_BOOTLOADER, reply);
    link.Pause(HID_LOADER_ENTRY_PAUSE_MS);
    bool loaderOk = false;
    // Twenty attempts with 500 ms after each failure can add about 10 seconds to the 2-second
    // entry pause.
    if (OpenHidLoader(link, LoaderProductIdOf(productCode), HID_BOOTLOADER_RETRY_PAUSE_MS)) {
        BYTE request[HID_REQUEST_SIZE];
        BuildHidRequest(request, HID_CMD_GET_VERSION);
        // The buffer still holds the enter command's reply, so it is cleared before the loader
        // answers into it.
        std::memset(reply, 0, sizeof(reply));
        loaderOk = link.LoaderTransact(request, reply);
    }
    if (loaderOk)
        DecodeHidVersion(reply, &profile.Module2Firmware, &profile.Module2Extra);
    else
        SetFallbackVersion(VERSION_TYPE_PLAIN, &profile.Module2Firmware, &profile.Module2Extra);
    link.CloseLoader();
    link.ShowWaitCursor(false);
    // Only interface 1's read decides the result; a loader failure shows only as module 2's
    // fallback version.
    return ok;
}

// The loader of the 0x6510 group speaks on the 65-byte channel, after a null request.
bool ReadLoaderShortVersion(HidRecognitionLink& link, DeviceProfile& profile)
{
    BYTE request[HID_SHORT_REPORT_SIZE] = {HID_REPORT_ID, HID_CMD_NULL};
    BYTE reply[HID_SHORT_REPORT_SIZE] = {};
    // The null request's result is ignored; only the GET_VERSION that follows decides success.
    link.LoaderTransactShort(request, reply);
    request[1] = HID_CMD_GET_VERSION;
    std::memset(reply, 0, sizeof(reply));
    if (!link.LoaderTransactShort(request, reply))
        return false;
    DecodeHidVersion(reply, &profile.Module2Firmware, &profile.Module2Extra);
    return true;
}

bool ReadLoaderVersions(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    link.ShowWaitCursor(true);
    bool ok = ReadPrimaryVersion(link, false, profile);
    BYTE reply[HID_REPLY_SIZE];
    SendHidCommand(link, HID_INTERFACE_PRIMARY, HID_CMD_ENTER_LOADER_MODE, reply);
    link.Pause(HID_LOADER_ENTRY_PAUSE_MS);
    // The short-circuit runs the version read only on an open loader, and a failure of either
    // leaves module 2 at the fallback. At 1000 ms per failed attempt, the open can take about 20
    // seconds.
    bool loaderOk = OpenHidLoader(link, LoaderProductIdOf(productCode), HID_LOADER_RETRY_PAUSE_MS)
        && ReadLoaderShortVersion(link, profile);
    if (!loaderOk)
        SetFallbackVersion(VERSION_TYPE_PLAIN, &profile.Module2Firmware, &profile.Module2Extra);
    link.CloseLoader();
    link.ShowWaitCursor(false);
    return ok;
}

// Two-module models run at the older module's version.
void TakeOlderModule(DeviceProfile& profile)
{
    const VersionQuad& second = profile.Module2Firmware;
    // A positive comparison against module 2's quad replaces Firmware, with its extra number, by
    // module 2's. Equal or negative results keep interface 1's version.
    if (profile.CompareFirmwareVersion(second.Major, second.Minor, second.Type, second.Build) > 0) {
        profile.Firmware = second;
        profile.FirmwareExtra = profile.Module2Extra;
    }
}

} // namespace

bool OpenHidLoader(HidRecognitionLink& link, int productId, unsigned pauseMs)
{
    // A pause follows every failed attempt, the last included, so a failed open costs
    // HID_LOADER_OPEN_ATTEMPTS pauses.
    for (int attempt = 0; attempt < HID_LOADER_OPEN_ATTEMPTS; ++attempt) {
        if (link.OpenLoader(productId))
            return true;
        link.Pause(pauseMs);
    }
    return false;
}

bool ReadHidDeviceName(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    const HidNameRequest& row = NameRequestOf(productCode);
    // Block 0 marks the table's fixed-name row, which holds only 0x5345. It gets the fixed name
    // and returns false without sending any request.
    if (row.Block == 0) {
        profile.DeviceName = HID_FIXED_NAME_5345;
        return false;
    }
    BYTE reply[HID_REPLY_SIZE];
    bool ok = ReadHidBlock(link, row.Interface, row.Block, 0, reply);
    // A successful reply with no words still yields no name. The catalogue name is used for
    // vendor-HID codes and an empty string otherwise, while the result stays true.
    if (ok && HidReplyWordCount(reply) >= 1)
        profile.DeviceName = DecodeHidName(reply);
    else
        profile.DeviceName = IsHidProductCode(productCode) ? GetModelName(productCode, 0) : CString();
    return ok;
}

bool ReadHidFirmwareVersions(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    bool ok = false;
    switch (VersionGroupOf(productCode)) {
    case HidVersionGroup::DualModule:
        ok = ReadDualModuleVersions(link, profile);
        TakeOlderModule(profile);
        break;
    case HidVersionGroup::BootLoader3110: ok = ReadBootLoaderVersions(link, productCode, profile); break;
    case HidVersionGroup::UpdateMode:
        link.ShowWaitCursor(true);
        ok = ReadPrimaryVersion(link, false, profile);
        link.ShowWaitCursor(false);
        break;
    case HidVersionGroup::Loader6510: ok = ReadLoaderVersions(link, productCode, profile); break;
    case HidVersionGroup::TwoInterface4210:
        ok = ReadPrimaryVersion(link, false, profile);
        // The 0x4210 group reads module 2 on interface 2 with the plain layout; either interface
        // answering makes the step succeed.
        ok |= ReadVersion(link, HID_INTERFACE_SECONDARY, false, &profile.Module2Firmware, &profile.Module2Extra);
        TakeOlderModule(profile);
        break;
    case HidVersionGroup::Single: ok = ReadPrimaryVersion(link, false, profile); break;
    }
    return ok;
}
