// The model identity check of a DFU image on any bytes: the first two bytes
// choose the recognised code and the target among the identity rules' codes.
#include "firmware_update/dfu/DfuImageChecks.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr int CODES[] = {0x6460, 0x6480, 0x6490, 0x4D10, 0x4D45, 0x4D65, 0x5050, 0x5010,
                         0x5060, 0x5020, 0x5030, 0x4D05, 0x4D50, 0x3020, 0x1234, 0x5011};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int record = CODES[data[0] % (sizeof(CODES) / sizeof(CODES[0]))];
    const int target = CODES[data[1] % (sizeof(CODES) / sizeof(CODES[0]))];
    MatchDfuImageIdentity(data + 2, size - 2, record, target, [] { return CString(L"333000"); });
    return 0;
}
