/*
 * Builds the byte-wise lookup table once and runs the table-driven CRC over a buffer, either from
 * zero or continuing from an earlier value.
 */
#include "firmware_update/package/Crc16.h"

namespace {

constexpr uint16_t POLYNOMIAL = 0x1021;

constexpr std::array<uint16_t, 256> MakeTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        // The byte moves into the high half and is divided bit by bit: when the top bit is set it
        // shifts out and the polynomial is XORed in.
        unsigned crc = i << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? ((crc << 1) ^ POLYNOMIAL) : (crc << 1);
        table[i] = static_cast<uint16_t>(crc & 0xFFFF);
    }
    return table;
}

} // namespace

// Computed at compile time.
const std::array<uint16_t, 256> Crc16Table = MakeTable();

uint16_t Crc16CcittUpdate(uint16_t crc, const void* data, int count)
{
    if (count < 0)
        return 0;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    unsigned value = crc;
    for (int i = 0; i < count; ++i)
        value = ((value << 8) & 0xFFFF) ^ Crc16Table[((value >> 8) ^ bytes[i]) & 0xFF];
    return static_cast<uint16_t>(value);
}

uint16_t Crc16Ccitt(const void* data, int count)
{
    return count <= 0 ? 0 : Crc16CcittUpdate(0, data, count);
}
