/*
 * Finds the maker's vendor-HID interfaces among the paths HidEnumerator lists, taking each path's
 * ids from its narrowed text and opening matching interfaces with OpenHidPath. ScanHidDevice keeps
 * the first accepted interface whose capabilities report the vendor usage page and usage, and
 * closes each handle it rejects. ScanDualInterfaceHidDevice fills the primary slot and then the
 * secondary slot of a two-interface device, and reads each interface's firmware version into
 * main.MainProfile.
 */
#include "device/access/HidDeviceScan.h"

#include "device/access/DevicePathIds.h"
#include "device/access/HidChannel.h"
#include "device/model/VendorIds.h"
#include "platform/hid/HidEnumerator.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int PATH_BUFFER_SIZE = 260;

template <size_t N> bool IsOneOf(int productId, const int (&ids)[N])
{
    return std::find(std::begin(ids), std::end(ids), productId) != std::end(ids);
}

// The ids as the scans read them: from the path's 8-bit text in a 260-byte buffer.
DeviceIds IdsOfPath(const std::wstring& path)
{
    char narrow[PATH_BUFFER_SIZE] = {};
    // The conversion may write at most 259 bytes, so the last byte stays 0 as a terminator. The
    // text is then copied with a trailing newline into a second 260-byte buffer, and vsnprintf
    // cuts it short if it is too long.
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, narrow, PATH_BUFFER_SIZE - 1, nullptr, nullptr);
    char buffer[PATH_BUFFER_SIZE] = {};
    FormatPathBuffer(buffer, "%s\n", narrow);
    return ParseHidPathIds(buffer);
}

bool HasVendorCollection(HANDLE handle, const std::wstring& path, bool* readable)
{
    HidCapabilities caps;
    *readable = HidEnumerator::Current().GetCapabilities(handle, path, &caps);
    // An interface whose capabilities cannot be read counts as having no vendor collection, and
    // *readable tells the two cases apart.
    return *readable && caps.UsagePage == HID_USAGE_PAGE_VENDOR && caps.Usage == HID_USAGE_VENDOR;
}

// The version of one interface of a two-interface device, or 1.0 type 2 build 0
// when it cannot be read (always for 0xD340, which is not asked).
void ReadDualVersion(HANDLE* handle, int productId, VersionQuad* version, int* extra)
{
    *version = VersionQuad{1, 0, VERSION_TYPE_THREE_PART, 0};
    *extra = 0;
    if (productId == 0xD340)
        return;
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
    BYTE reply[HID_REPLY_SIZE] = {};
    // In the version reply, bytes 3 and 4 are the first two parts, byte 5 is the build and byte 6
    // is the extra value. A failed transaction keeps the 1.0 default.
    if (HidTransact(handle, request, reply)) {
        *version = VersionQuad{reply[3], reply[4], VERSION_TYPE_THREE_PART, reply[5]};
        *extra = reply[6];
    }
    // The dual-open command is sent whether or not the version was read, and its result is not
    // checked. The reply buffer is reused as scratch.
    BYTE open[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_DUAL_OPEN};
    HidTransact(handle, open, reply);
}

} // namespace

int FormatPathBuffer(char* buffer, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // vsnprintf stores at most 259 characters plus the terminator and returns the length the full
    // text would have had, so a result of 260 or more means the text was cut. The buffer must hold
    // 260 bytes.
    int written = vsnprintf(buffer, PATH_BUFFER_SIZE, format, args);
    va_end(args);
    return written;
}

int ScanHidDevice(DeviceConnection& main, int toMain, int* outProductId, HANDLE handles[2])
{
    std::vector<std::wstring> paths;
    if (!HidEnumerator::Current().EnumerateInterfaces(&paths))
        return 0;
    // toMain chooses the slots: either the connection's own handles, or the caller's array, which
    // leaves main untouched.
    HANDLE* primary = toMain ? &main.PrimaryHidHandle : &handles[0];
    HANDLE* secondary = toMain ? &main.SecondaryHidHandle : &handles[1];
    for (const std::wstring& path : paths) {
        DeviceIds ids = IdsOfPath(path);
        if (ids.VendorId != VELACOR_VENDOR_ID || !IsOneOf(ids.ProductId, HID_SCAN_PRODUCT_IDS))
            continue;
        HANDLE handle = OpenHidPath(path.c_str());
        if (handle == nullptr)
            continue;
        bool readable = false;
        if (!HasVendorCollection(handle, path, &readable)) {
            CloseHandle(handle);
            continue;
        }
        // A rescan opens a new handle, so the one kept before is closed unless it is this very
        // handle.
        if (*primary != nullptr && *primary != handle)
            CloseHandle(*primary); // a handle left from an earlier scan would otherwise leak
        *primary = handle;
        // Success needs an empty secondary slot, and only then is the product id stored in
        // TargetProduct or *outProductId.
        if (*primary != nullptr && *secondary == nullptr) {
            if (toMain)
                main.TargetProduct = ids.ProductId;
            else if (outProductId != nullptr)
                *outProductId = ids.ProductId;
            return 1;
        }
    }
    return 0;
}

int ScanDualInterfaceHidDevice(DeviceConnection& main, int, int, int)
{
    std::vector<std::wstring> paths;
    if (!HidEnumerator::Current().EnumerateInterfaces(&paths))
        return 0;
    DeviceProfile& profile = main.MainProfile;
    for (const std::wstring& path : paths) {
        DeviceIds ids = IdsOfPath(path);
        if (ids.VendorId != VELACOR_VENDOR_ID || !IsOneOf(ids.ProductId, HID_DUAL_PRODUCT_IDS))
            continue;
        HANDLE handle = OpenHidPath(path.c_str());
        if (handle == nullptr)
            continue;
        // If PrimaryHidHandle is already set on entry, the first matching interface goes straight
        // to the secondary slot and completes the pair. Otherwise the primary's version is also
        // recorded as module 1's.
        if (main.PrimaryHidHandle == nullptr) {
            main.PrimaryHidHandle = handle;
            ReadDualVersion(&main.PrimaryHidHandle, ids.ProductId, &profile.Firmware, &profile.FirmwareExtra);
            profile.Module1Firmware = profile.Firmware;
            profile.Module1Extra = profile.FirmwareExtra;
        } else {
            if (main.SecondaryHidHandle != nullptr)
                CloseHandle(main.SecondaryHidHandle); // replaced; would otherwise leak
            main.SecondaryHidHandle = handle;
            ReadDualVersion(&main.SecondaryHidHandle, ids.ProductId, &profile.Module2Firmware, &profile.Module2Extra);
        }
        if (main.PrimaryHidHandle != nullptr && main.SecondaryHidHandle != nullptr)
            return 1;
    }
    return 0;
}
