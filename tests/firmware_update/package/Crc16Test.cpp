// CRC-16/XMODEM: the standard check value, table entries, continuation, and
// a block as the boot loaders send it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "firmware_update/package/Crc16.h"

namespace {

// Bit by bit, straight from the polynomial, to check the table-driven code against.
uint16_t BitwiseCrc(const std::vector<uint8_t>& bytes)
{
    unsigned crc = 0;
    for (uint8_t b : bytes) {
        crc ^= static_cast<unsigned>(b) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
        crc &= 0xFFFF;
    }
    return static_cast<uint16_t>(crc);
}

TEST(Crc16Test, KnownValues)
{
    const char* digits = "123456789";
    EXPECT_EQ(Crc16Ccitt(digits, 9), 0x31C3);
    const uint8_t zero = 0;
    EXPECT_EQ(Crc16Ccitt(&zero, 1), 0x0000);
    EXPECT_EQ(Crc16Ccitt(digits, 0), 0);
    EXPECT_EQ(Crc16Ccitt(digits, -1), 0);
    const uint8_t ff = 0xFF;
    EXPECT_EQ(Crc16Ccitt(&ff, 1), 0x1EF0);

    EXPECT_EQ(Crc16Table[0], 0x0000);
    EXPECT_EQ(Crc16Table[1], 0x1021);
    EXPECT_EQ(Crc16Table[2], 0x2042);
    EXPECT_EQ(Crc16Table[255], 0x1EF0);
}

TEST(Crc16Test, UpdateContinuesAndHandlesCounts)
{
    EXPECT_EQ(Crc16CcittUpdate(0x1234, "x", 0), 0x1234);
    EXPECT_EQ(Crc16CcittUpdate(0x1234, "x", -5), 0);
    std::vector<uint8_t> data(1000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * 7 + (i >> 3));
    const uint16_t whole = Crc16Ccitt(data.data(), static_cast<int>(data.size()));
    for (int split : {0, 1, 61, 500, 999, 1000}) {
        uint16_t crc = Crc16CcittUpdate(0, data.data(), split);
        crc = Crc16CcittUpdate(crc, data.data() + split, static_cast<int>(data.size()) - split);
        EXPECT_EQ(crc, whole) << "split at " << split;
    }
}

TEST(Crc16Test, LoaderBlockMatchesBitwiseReference)
{
    // A 61-byte block of a boot-loader image, as one 65-byte report carries it.
    std::vector<uint8_t> block(61);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<uint8_t>(0xA5 ^ (i * 29));
    EXPECT_EQ(Crc16Ccitt(block.data(), 61), BitwiseCrc(block));
    for (unsigned i = 0; i < 256; ++i)
        EXPECT_EQ(Crc16Table[i], BitwiseCrc({static_cast<uint8_t>(i)})) << "entry " << i;
}

} // namespace
