// A typed FM frequency is whatever the user puts into a preset edit.
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/model/FmPresetBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring text;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    const int units = ParseTypedFmFrequency(text.c_str());
    // Always on the 100 kHz grid, or the out-of-band marker.
    if (units != -1 && units % 10 != 0)
        __builtin_trap();
    return 0;
}
