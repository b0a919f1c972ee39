// The emulated DFU device reads the version line of whatever image the demo's
// server or a test flashes: any bytes must leave its version key whole.
#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuModels.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto device = MakeDfuModel(0x6480);
    device->SetAdoptImageVersion(true);
    std::vector<uint8_t> image(data, data + size);
    AppendDfuSuffix(image, 0x6480);
    device->Reconfigure();
    device->Download(image);
    device->Manifest();
    if (device->Key(PS_KEY_FIRMWARE_VERSION).size() != 4)
        __builtin_trap();
    return 0;
}
