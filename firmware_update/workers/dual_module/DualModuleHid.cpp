/*
 * Finds the dual-module device's command interfaces and opens them into the caller's handle slots.
 * Each enumerated HID path is opened briefly to check the vendor, one of the two product ids and
 * the vendor usage. FindDualModuleHidPaths keeps matches in enumeration order and skips paths too
 * long for the buffers. OpenDualModuleHid empties both slots before it searches.
 */
#include "firmware_update/workers/dual_module/DualModuleHid.h"

#include <string>
#include <vector>

#include "device/access/HidChannel.h"
#include "device/model/VendorIds.h"
#include "platform/hid/HidEnumerator.h"

namespace {

constexpr int DUAL_MODULE_PRODUCT_IDS[] = {0x5345, 0x5346};

// Capabilities are asked only when the vendor and product id already match. The handle is closed
// whatever the result.
bool IsDualModuleInterface(const std::wstring& path)
{
    HANDLE handle = OpenHidPath(path.c_str());
    if (handle == nullptr)
        return false;
    HidEnumerator& hid = HidEnumerator::Current();
    HidAttributes attributes;
    HidCapabilities caps;
    bool match = hid.GetAttributes(handle, path, &attributes) && attributes.VendorID == VELACOR_VENDOR_ID;
    bool idMatches = false;
    for (int id : DUAL_MODULE_PRODUCT_IDS)
        idMatches = idMatches || attributes.ProductID == id;
    match = match && idMatches && hid.GetCapabilities(handle, path, &caps) && caps.UsagePage == HID_USAGE_PAGE_VENDOR
        && caps.Usage == HID_USAGE_VENDOR;
    ::CloseHandle(handle);
    return match;
}

// Both null and INVALID_HANDLE_VALUE count as empty; the slot is always left null.
void CloseSlot(HANDLE* slot)
{
    if (*slot != nullptr && *slot != INVALID_HANDLE_VALUE)
        ::CloseHandle(*slot);
    *slot = nullptr;
}

} // namespace

int FindDualModuleHidPaths(wchar_t* path1, wchar_t* path2, int maxLength, int n)
{
    std::vector<std::wstring> paths;
    if (n <= 0 || !HidEnumerator::Current().EnumerateInterfaces(&paths))
        return 0;
    // This is the smaller of the caller's length and DUAL_MODULE_PATH_SIZE. A path needs size plus
    // 1 characters for its terminator, so its size must stay below the limit.
    const int limit = maxLength < DUAL_MODULE_PATH_SIZE ? maxLength : DUAL_MODULE_PATH_SIZE;
    int kept = 0;
    for (const std::wstring& path : paths) {
        // At most two paths are kept whatever n is, since there are only two output buffers.
        if (kept >= n || kept >= 2)
            break;
        if (path.empty() || static_cast<int>(path.size()) >= limit || !IsDualModuleInterface(path))
            continue;
        wchar_t* out = kept == 0 ? path1 : path2;
        path.copy(out, path.size());
        out[path.size()] = L'\0';
        ++kept;
    }
    return kept;
}

bool OpenDualModuleHid(HANDLE* first, HANDLE* second, int n)
{
    CloseSlot(first);
    CloseSlot(second);
    wchar_t path1[DUAL_MODULE_PATH_SIZE] = {};
    wchar_t path2[DUAL_MODULE_PATH_SIZE] = {};
    // An n above 2 never succeeds, because at most 2 paths are returned.
    if (n < 1 || FindDualModuleHidPaths(path1, path2, DUAL_MODULE_PATH_SIZE, n) < n)
        return false;
    *first = OpenHidPath(path1);
    if (n == 2)
        *second = OpenHidPath(path2);
    return *first != nullptr && (n != 2 || *second != nullptr);
}
