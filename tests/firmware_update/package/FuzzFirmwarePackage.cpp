// A package file is outside input: whatever its bytes, the reader refuses or
// reads inside the buffer.
#include "firmware_update/package/FirmwarePackage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FirmwarePackage package;
    if (package.Assign(std::vector<uint8_t>(data, data + size)) != PackageFault::None)
        return 0;
    (void)package.HeaderText();
    (void)package.HeaderHasStrayBytes();
    for (PackageTable table : {PackageTable::Records, PackageTable::Descriptors}) {
        (void)package.CheckImages(table, 0);
        const int count = package.ImageCount();
        for (int i = 0; i < count && i < 64; ++i) {
            PackageImage image;
            if (package.Image(table, i, &image) && image.Length > 0) {
                // Touch both ends of the image, so that a wrong bound shows.
                volatile uint8_t first = image.Bytes[0];
                volatile uint8_t last = image.Bytes[image.Length - 1];
                (void)first;
                (void)last;
            }
        }
    }
    return 0;
}
