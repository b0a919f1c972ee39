/*
 * Builds and sends the vendor-HID requests of the settings write-backs and confirms the connected
 * device is the recognised one. A block request is laid out low byte first and then passed through
 * SwapRequestWords. A commit reuses that same buffer, so it must follow BuildWriteBlockRequest on
 * it. The version check scans for the device, then reads versions over the main handles.
 */
#include "settings/pages/SettingBlockRequests.h"

#include <cstring>

#include "device/access/HidChannel.h"
#include "device/access/HidDeviceScan.h"
#include "device/access/HidWordOrder.h"
#include "device/model/VersionCompare.h"

void BuildWriteBlockRequest(BYTE request[HID_REQUEST_SIZE], int block, const WORD* words, int count)
{
    // Clamps count to 0..HID_REQUEST_MAX_WORDS, e.g. -3 becomes 0, so the loop never overruns the
    // buffer.
    if (count < 0)
        count = 0;
    if (count > HID_REQUEST_MAX_WORDS)
        count = HID_REQUEST_MAX_WORDS;
    std::memset(request, 0, HID_REQUEST_SIZE);
    request[0] = HID_REPORT_ID;
    request[1] = HID_CMD_WRITE_BLOCK;
    request[2] = static_cast<BYTE>(block);
    request[3] = static_cast<BYTE>(count);
    for (int i = 0; i < count; ++i) {
        // Word i goes to bytes 4+2i (low) and 5+2i (high), so 0x1234 at i=0 gives 34 12 before the
        // swap.
        request[4 + 2 * i] = static_cast<BYTE>(words[i] & 0xFF);
        request[5 + 2 * i] = static_cast<BYTE>(words[i] >> 8);
    }
    SwapRequestWords(request);
}

void TurnIntoCommitRequest(BYTE request[HID_REQUEST_SIZE], int block)
{
    // Only the command and block id change; the count at byte 3 and the already-swapped words
    // stay, and the second swap turns them back.
    request[1] = HID_CMD_COMMIT_BLOCK;
    request[2] = static_cast<BYTE>(block);
    SwapRequestWords(request);
}

int SendSettingRequest(HANDLE* handle, const BYTE request[HID_REQUEST_SIZE])
{
    BYTE reply[HID_REPLY_SIZE] = {};
    // The reply is discarded; only whether the transaction succeeded is returned.
    return HidTransact(handle, request, reply);
}

int DeviceReportsNormalMode(DeviceConnection& main)
{
    BYTE request[HID_REQUEST_SIZE] = {};
    request[0] = HID_REPORT_ID;
    request[1] = HID_CMD_QUERY_MODE;
    BYTE reply[HID_REPLY_SIZE] = {};
    // Both conditions are needed: a failed transaction gives 0, and byte 3 of the reply must be 0.
    return HidTransact(&main.PrimaryHidHandle, request, reply) && reply[3] == 0 ? 1 : 0;
}

namespace {

VersionQuad ReadVersion(HANDLE* handle)
{
    BYTE request[HID_REQUEST_SIZE] = {};
    request[0] = HID_REPORT_ID;
    request[1] = HID_CMD_GET_VERSION;
    BYTE reply[HID_REPLY_SIZE] = {};
    if (!HidTransact(handle, request, reply))
        return VersionQuad{1, 0, 0, 0};
    return VersionQuad{reply[3], reply[4], reply[5], reply[6]};
}

bool VersionIs(HANDLE* handle, const VersionQuad& reference)
{
    const VersionQuad read = ReadVersion(handle);
    return CompareVersion4(reference.Major, reference.Minor, reference.Type, reference.Build, read.Major, read.Minor,
                           read.Type, read.Build, 0)
        == 0;
}

} // namespace

int VerifyHidDeviceVersion(DeviceConnection& main, const VersionQuad& primaryReference,
                           const VersionQuad* secondaryReference)
{
    int productId = 0;
    HANDLE scanned[2] = {nullptr, nullptr};
    // The scan's handles are closed whatever it found, before the result is checked.
    const int found = ScanHidDevice(main, 0, &productId, scanned);
    // The scan only tells which device is there; the transfers use the main handles.
    for (HANDLE handle : scanned) {
        if (handle != nullptr)
            ::CloseHandle(handle);
    }
    if (!found || productId != main.TargetProduct)
        return 0;
    if (!VersionIs(&main.PrimaryHidHandle, primaryReference))
        return 0;
    // The secondary interface is checked only when a reference is given.
    if (secondaryReference != nullptr && !VersionIs(&main.SecondaryHidHandle, *secondaryReference))
        return 0;
    return 1;
}
