// Firmware files come from the server or the user: the suffix check must accept any bytes.
#include "platform/dfu/DfuFileSuffix.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DfuFileSuffix suffix;
    ParseDfuFileSuffix(data, size, &suffix);
    return 0;
}
