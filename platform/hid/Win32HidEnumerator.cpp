#include "platform/hid/Win32HidEnumerator.h"

#include <setupapi.h>
extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
}

#include <vector>

bool Win32HidEnumerator::EnumerateInterfaces(std::vector<std::wstring>* paths)
{
    paths->clear();
    GUID hidGuid;
    HidD_GetHidGuid(&hidGuid);
    HDEVINFO set = SetupDiGetClassDevsW(&hidGuid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (set == INVALID_HANDLE_VALUE)
        return false;
    SP_DEVICE_INTERFACE_DATA data = {};
    data.cbSize = sizeof(data);
    for (DWORD index = 0; SetupDiEnumDeviceInterfaces(set, nullptr, &hidGuid, index, &data); ++index) {
        DWORD needed = 0;
        SetupDiGetDeviceInterfaceDetailW(set, &data, nullptr, 0, &needed, nullptr);
        if (needed < sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W))
            continue;
        std::vector<BYTE> buffer(needed);
        auto* detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
        detail->cbSize = sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_W);
        if (SetupDiGetDeviceInterfaceDetailW(set, &data, detail, needed, nullptr, nullptr))
            paths->push_back(detail->DevicePath);
    }
    SetupDiDestroyDeviceInfoList(set);
    return true;
}

bool Win32HidEnumerator::GetAttributes(HANDLE handle, const std::wstring&, HidAttributes* attributes)
{
    HIDD_ATTRIBUTES raw = {};
    raw.Size = sizeof(raw);
    if (!HidD_GetAttributes(handle, &raw))
        return false;
    attributes->VendorID = raw.VendorID;
    attributes->ProductID = raw.ProductID;
    attributes->VersionNumber = raw.VersionNumber;
    return true;
}

bool Win32HidEnumerator::GetCapabilities(HANDLE handle, const std::wstring&, HidCapabilities* caps)
{
    PHIDP_PREPARSED_DATA preparsed = nullptr;
    if (!HidD_GetPreparsedData(handle, &preparsed))
        return false;
    HIDP_CAPS raw = {};
    bool ok = HidP_GetCaps(preparsed, &raw) == HIDP_STATUS_SUCCESS;
    HidD_FreePreparsedData(preparsed);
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
    HidD_FlushQueue(handle);
}
