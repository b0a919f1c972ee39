/*
 * Sends the switch command, closes both host handles, sleeps through the restart and scans again.
 * It then accepts the device only if it reports the same four-part firmware version that
 * recognition stored.
 */
#include "firmware_update/workers/hid/SwitchToUpdateMode.h"

#include "device/access/HidChannel.h"
#include "device/access/HidDeviceScan.h"
#include "device/model/VersionCompare.h"
#include "platform/afx/Clock.h"

namespace {

void CloseBoth(DeviceConnection& main)
{
    for (HANDLE* handle : {&main.PrimaryHidHandle, &main.SecondaryHidHandle}) {
        if (*handle != nullptr && *handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(*handle);
        *handle = nullptr;
    }
}

} // namespace

bool SwitchToUpdateMode(DeviceConnection& main)
{
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_SWITCH_TO_UPDATE};
    BYTE reply[HID_REPLY_SIZE] = {};
    // Its result is ignored, because the handles are closed and the device rescanned in any case.
    HidTransact(&main.PrimaryHidHandle, request, reply);
    CloseBoth(main);
    Clock::Sleep(SWITCH_RESTART_WAIT_MS);
    if (!ScanHidDevice(main, 1, nullptr, nullptr))
        return false;

    BYTE version[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
    int major = 1, minor = 0, type = 0, build = 0;
    if (HidTransact(&main.PrimaryHidHandle, version, reply)) {
        major = reply[3];
        minor = reply[4];
        type = reply[5];
        build = reply[6];
    }
    const VersionQuad& known = main.MainProfile.Firmware;
    // Only an exact match of all four parts gives true.
    return CompareVersion4(known.Major, known.Minor, known.Type, known.Build, major, minor, type, build, false) == 0;
}
