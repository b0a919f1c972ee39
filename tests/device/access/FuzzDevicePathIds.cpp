// Device paths and hardware ids come from the system: any bytes must parse safely.
#include "device/access/DevicePathIds.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    ParseHidPathIds(text.c_str());
    DeviceIds ids;
    ParseUsbHardwareIds(text.c_str(), &ids);
    std::wstring wide(text.begin(), text.end());
    ParseDfuPathIds(wide);
    return 0;
}
