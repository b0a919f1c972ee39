// The card's version text comes from the card: any bytes must read as a version.
#include "firmware_update/package/CardVersionText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)ParseCardVersion(reinterpret_cast<const char*>(data), size);
    return 0;
}
