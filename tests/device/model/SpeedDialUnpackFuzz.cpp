// Speed-dial values come from the device's persistent store.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/model/SpeedDialStrings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    BYTE value[2 * SPEED_DIAL_UNITS] = {};
    // Longer input is cut to the buffer and shorter input is zero-padded. The unpacked length must
    // match the string, stay within SPEED_DIAL_UNITS, and pack back as two bytes per character.
    std::memcpy(value, data, size < sizeof value ? size : sizeof value);
    CString out;
    const int length = UnpackNarrowString20(out, value);
    if (length != out.GetLength() || length > SPEED_DIAL_UNITS)
        __builtin_trap();
    WORD units[SPEED_DIAL_UNITS];
    if (PackWideString20(units, out) != 2 * length)
        __builtin_trap();
    return 0;
}
