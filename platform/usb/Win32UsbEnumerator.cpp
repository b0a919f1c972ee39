#include "platform/usb/Win32UsbEnumerator.h"

#include "platform/afx/SystemLibrary.h"

#include <windows.h>
#include <setupapi.h>

namespace {

// The hardware id property is read into a buffer of this size, as the program always did.
constexpr DWORD HARDWARE_ID_BUFFER_SIZE = 256;

struct SetupApiFunctions
{
    decltype(&::SetupDiGetClassDevsA) GetClassDevs = nullptr;
    decltype(&::SetupDiEnumDeviceInfo) EnumDeviceInfo = nullptr;
    decltype(&::SetupDiGetDeviceRegistryPropertyA) GetDeviceRegistryProperty = nullptr;
    decltype(&::SetupDiDestroyDeviceInfoList) DestroyDeviceInfoList = nullptr;
};

// setupapi.dll is loaded on the first listing, not at start-up. Every pointer
// set, or all null when the library or a function is missing.
const SetupApiFunctions& SetupApi()
{
    static const SetupApiFunctions functions = [] {
        SetupApiFunctions f;
        const bool complete =
            SystemLibrary(L"setupapi.dll")
                .BindAll(f.GetClassDevs, "SetupDiGetClassDevsA", f.EnumDeviceInfo, "SetupDiEnumDeviceInfo",
                         f.GetDeviceRegistryProperty, "SetupDiGetDeviceRegistryPropertyA", f.DestroyDeviceInfoList,
                         "SetupDiDestroyDeviceInfoList");
        return complete ? f : SetupApiFunctions();
    }();
    return functions;
}

} // namespace

bool Win32UsbEnumerator::EnumerateHardwareIds(std::vector<std::string>* hardwareIds)
{
    hardwareIds->clear();
    const SetupApiFunctions& setup = SetupApi();
    if (setup.GetClassDevs == nullptr)
        return false;
    HDEVINFO set = setup.GetClassDevs(nullptr, "USB", nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return false;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof(device);
    for (DWORD index = 0; setup.EnumDeviceInfo(set, index, &device); ++index) {
        char buffer[HARDWARE_ID_BUFFER_SIZE + 1] = {};
        if (!setup.GetDeviceRegistryProperty(set, &device, SPDRP_HARDWAREID, nullptr, reinterpret_cast<BYTE*>(buffer),
                                             HARDWARE_ID_BUFFER_SIZE, nullptr))
            continue;
        // The property is a list of zero-terminated strings; the first is the full id.
        hardwareIds->push_back(std::string(buffer));
    }
    setup.DestroyDeviceInfoList(set);
    return true;
}
