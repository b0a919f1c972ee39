#include "platform/usb/Win32UsbEnumerator.h"

#include "platform/usb/SetupApiFunctions.h"

namespace {

// The hardware id property is read into a buffer of this size, as the program always did.
constexpr DWORD HARDWARE_ID_BUFFER_SIZE = 256;

} // namespace

bool Win32UsbEnumerator::EnumerateHardwareIds(std::vector<std::string>* hardwareIds)
{
    hardwareIds->clear();
    const SetupApiFunctions& setup = SetupApi();
    if (!setup.Complete)
        return false;
    HDEVINFO set = setup.GetClassDevsA(nullptr, "USB", nullptr, DIGCF_ALLCLASSES | DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return false;
    SP_DEVINFO_DATA device = {};
    device.cbSize = sizeof(device);
    for (DWORD index = 0; setup.EnumDeviceInfo(set, index, &device); ++index) {
        char buffer[HARDWARE_ID_BUFFER_SIZE + 1] = {};
        if (!setup.GetDeviceRegistryPropertyA(set, &device, SPDRP_HARDWAREID, nullptr, reinterpret_cast<BYTE*>(buffer),
                                              HARDWARE_ID_BUFFER_SIZE, nullptr))
            continue;
        // The property is a list of zero-terminated strings; the first is the full id.
        hardwareIds->push_back(std::string(buffer));
    }
    setup.DestroyDeviceInfoList(set);
    return true;
}
