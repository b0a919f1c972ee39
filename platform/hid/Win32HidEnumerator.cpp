/*
 * Lists HID interface paths and reads attributes, capabilities and queue flushes through pointers
 * bound from hid.dll and setupapi.dll on first use. Hid binds all six functions once; a failed
 * bind leaves all of them null, so checking one pointer tells whether the others exist. The path
 * argument of the handle methods is not used here; the handle alone identifies the device.
 */
#include "platform/hid/Win32HidEnumerator.h"

#include "platform/afx/SystemLibrary.h"
#include "platform/usb/SetupApiFunctions.h"

extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
}

#include <vector>

// setupapi.dll and hid.dll are loaded on the first scan, not at start-up.
// A missing library or function makes the call fail as a failed scan does.
namespace {

struct HidFunctions
{
    decltype(&::HidD_GetHidGuid) GetHidGuid = nullptr;
    decltype(&::HidD_GetAttributes) GetAttributes = nullptr;
    decltype(&::HidD_GetPreparsedData) GetPreparsedData = nullptr;
    decltype(&::HidP_GetCaps) GetCaps = nullptr;
    decltype(&::HidD_FreePreparsedData) FreePreparsedData = nullptr;
    decltype(&::HidD_FlushQueue) FlushQueue = nullptr;
};

// Every pointer set, or all null.
const HidFunctions& Hid()
{
    static const HidFunctions functions = [] {
        HidFunctions f;
        const bool complete =
            SystemLibrary(L"hid.dll")
                .BindAll(f.GetHidGuid, "HidD_GetHidGuid", f.GetAttributes, "HidD_GetAttributes", f.GetPreparsedData,
                         "HidD_GetPreparsedData", f.GetCaps, "HidP_GetCaps", f.FreePreparsedData,
                         "HidD_FreePreparsedData", f.FlushQueue, "HidD_FlushQueue");
        // Returning a default struct on any missing function keeps the all-or-nothing rule the
        // methods rely on.
        return complete ? f : HidFunctions();
    }();
    return functions;
}

} // namespace

bool Win32HidEnumerator::EnumerateInterfaces(std::vector<std::wstring>* paths)
{
    // Cleared first, so a false return always leaves an empty list.
    paths->clear();
    const SetupApiFunctions& setup = SetupApi();
    const HidFunctions& hid = Hid();
    if (!setup.Complete || hid.GetHidGuid == nullptr)
        return false;
    GUID hidGuid;
    hid.GetHidGuid(&hidGuid);
    HDEVINFO set = setup.GetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE)
        return false;
    SP_DEVICE_INTERFACE_DATA data = {};
    data.cbSize = sizeof(data);
    // Stops at the first index EnumDeviceInterfaces rejects, which includes the end of the list.
    for (DWORD index = 0; setup.EnumDeviceInterfaces(set, nullptr, &hidGuid, index, &data); ++index) {
        DWORD needed = 0;
        // This first call passes no buffer only to learn the size the detail needs; its failure is
        // expected.
        setup.GetDeviceInterfaceDetailW(set, &data, nullptr, 0, &needed, nullptr);
        if (needed < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W))
            continue;
        std::vector<BYTE> buffer(needed);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        // cbSize must be the fixed struct size, not the buffer size; the path follows in the rest
        // of the buffer.
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        if (setup.GetDeviceInterfaceDetailW(set, &data, detail, needed, nullptr, nullptr))
            paths->push_back(detail->DevicePath);
    }
    setup.DestroyDeviceInfoList(set);
    return true;
}

bool Win32HidEnumerator::GetAttributes(HANDLE handle, const std::wstring&, HidAttributes* attributes)
{
    HIDD_ATTRIBUTES raw = {};
    // Size must be set before the call for HidD_GetAttributes to accept the struct.
    raw.Size = sizeof(raw);
    if (Hid().GetAttributes == nullptr || !Hid().GetAttributes(handle, &raw))
        return false;
    attributes->VendorID = raw.VendorID;
    attributes->ProductID = raw.ProductID;
    attributes->VersionNumber = raw.VersionNumber;
    return true;
}

bool Win32HidEnumerator::GetCapabilities(HANDLE handle, const std::wstring&, HidCapabilities* caps)
{
    const HidFunctions& hid = Hid();
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (hid.GetPreparsedData == nullptr || !hid.GetPreparsedData(handle, &preparsed))
        return false;
    HIDP_CAPS raw = {};
    // GetCaps needs no null check: GetPreparsedData being bound means every HID pointer is.
    bool ok = hid.GetCaps(preparsed, &raw) == HIDP_STATUS_SUCCESS;
    // The preparsed data is freed whether or not GetCaps succeeded.
    hid.FreePreparsedData(preparsed);
    if (!ok)
        return false;
    caps->Usage = raw.Usage;
    caps->UsagePage = raw.UsagePage;
    caps->InputReportByteLength = raw.InputReportByteLength;
    caps->OutputReportByteLength = raw.OutputReportByteLength;
    return true;
}

void Win32HidEnumerator::FlushInput(HANDLE handle)
{
    // Without hid.dll the flush is silently skipped.
    if (Hid().FlushQueue != nullptr)
        Hid().FlushQueue(handle);
}
