// The LAP reader and the batch tests take a device's address text: any bytes.
#include "recognition/ProductionBatch.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CString lap;
    for (size_t i = 0; i + 1 < size; i += 2)
        lap.AppendChar(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    ParseLapText(lap);
    for (int target : {0x4D05, 0x4D10, 0x6110, 0x5060, 0x4210}) {
        IsLaterProductionBatch(lap, target);
        MatchesAddressBatch5060(lap, target);
        MatchesAddressBatch4210(lap, target);
    }
    return 0;
}
