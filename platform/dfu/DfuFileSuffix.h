#pragma once
// The DFU file suffix: the last 16 bytes of a DFU image (device, product and vendor
// ids, DFU version, the signature "UFD", the suffix length and a CRC-32 of the whole
// file but its last four bytes).

#include <cstddef>
#include <cstdint>

struct DfuFileSuffix
{
    int Device = 0;
    int ProductId = 0;
    int VendorId = 0;
    int DfuVersion = 0;
    uint32_t Crc = 0;
};

constexpr size_t DFU_SUFFIX_SIZE = 16;

// True, with the suffix's fields, when data ends in a valid suffix; any bytes are accepted as input.
bool ParseDfuFileSuffix(const uint8_t* data, size_t size, DfuFileSuffix* suffix);

// The CRC the suffix carries: CRC-32 (reflected, polynomial 0xEDB88320), start
// 0xFFFFFFFF, no final complement.
uint32_t DfuSuffixCrc(const uint8_t* data, size_t size);
