/*
 * Builds DFU test images from seeded pseudo-random bytes with a space-padded identity field at
 * offset 16. Each image is closed by a DFU suffix whose CRC covers everything before it.
 */
#include "emulator/DfuImageBuilder.h"

#include "device/model/VendorIds.h"
#include "platform/dfu/DfuFileSuffix.h"

#include <algorithm>

namespace {

constexpr size_t IDENTITY_OFFSET = 16;
constexpr size_t IDENTITY_FIELD = 32;

void PushWord(std::vector<uint8_t>& bytes, int word)
{
    bytes.push_back(static_cast<uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<uint8_t>((word >> 8) & 0xFF));
}

} // namespace

void AppendDfuSuffix(std::vector<uint8_t>& bytes, int productId)
{
    PushWord(bytes, 0xFFFF); // device release: any
    PushWord(bytes, productId);
    PushWord(bytes, VELACOR_VENDOR_ID);
    PushWord(bytes, 0x0100); // bcdDFU: the suffix layout of DFU 1.0 and 1.1
    bytes.push_back('U');
    bytes.push_back('F');
    bytes.push_back('D');
    bytes.push_back(static_cast<uint8_t>(DFU_SUFFIX_SIZE));
    // The CRC covers the image and the first 12 suffix bytes, and is then appended least
    // significant byte first.
    const uint32_t crc = DfuSuffixCrc(bytes.data(), bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
}

std::vector<uint8_t> BuildDfuImage(const std::string& identity, size_t length, unsigned seed, int productId)
{
    // The length is raised to 48 so the identity field always fits; a length of 10 becomes 48.
    length = std::max(length, IDENTITY_OFFSET + IDENTITY_FIELD);
    std::vector<uint8_t> bytes(length);
    // A linear congruential sequence, so the same seed and length always give the same bytes.
    unsigned state = seed * 2654435761u + 1;
    for (uint8_t& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 16);
    }
    for (size_t i = 0; i < IDENTITY_FIELD; ++i)
        bytes[IDENTITY_OFFSET + i] = i < identity.size() ? static_cast<uint8_t>(identity[i]) : ' ';
    AppendDfuSuffix(bytes, productId);
    return bytes;
}
