/*
 * Validates the trailing 16-byte DFU suffix of an image and reads its little-endian fields; the
 * CRC check covers everything up to the stored CRC, the suffix's own first twelve bytes included.
 */
#include "platform/dfu/DfuFileSuffix.h"

namespace {

uint16_t ReadWord(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

} // namespace

uint32_t DfuSuffixCrc(const uint8_t* data, size_t size)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

bool ParseDfuFileSuffix(const uint8_t* data, size_t size, DfuFileSuffix* suffix)
{
    if (data == nullptr || size < DFU_SUFFIX_SIZE)
        return false;
    const uint8_t* s = data + size - DFU_SUFFIX_SIZE;
    if (s[8] != 'U' || s[9] != 'F' || s[10] != 'D' || s[11] != DFU_SUFFIX_SIZE)
        return false;
    int version = ReadWord(s + 6);
    if (version != 0x0100 && version != 0x011A)
        return false;
    uint32_t stored = static_cast<uint32_t>(s[12]) | (static_cast<uint32_t>(s[13]) << 8)
        | (static_cast<uint32_t>(s[14]) << 16) | (static_cast<uint32_t>(s[15]) << 24);
    // size - 4 leaves out only the stored CRC itself, so a 100-byte file is checked over its first
    // 96 bytes.
    if (DfuSuffixCrc(data, size - 4) != stored)
        return false;
    if (suffix != nullptr) {
        suffix->Device = ReadWord(s);
        suffix->ProductId = ReadWord(s + 2);
        suffix->VendorId = ReadWord(s + 4);
        suffix->DfuVersion = version;
        suffix->Crc = stored;
    }
    return true;
}
