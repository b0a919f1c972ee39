#pragma once
// CRC-16/XMODEM (polynomial 0x1021, initial value 0, most significant bit
// first, no final XOR), with which the boot loaders check each block and the
// whole image. Check value over "123456789": 0x31C3.
#include <array>
#include <cstdint>

// Entry i: the remainder of i << 8 divided by the polynomial.
extern const std::array<uint16_t, 256> Crc16Table;

// The CRC of count bytes from initial value 0; 0 for a count of 0 or less.
uint16_t Crc16Ccitt(const void* data, int count);

// Continues crc over count more bytes: feeding an image block by block from 0
// gives Crc16Ccitt of the whole. A count of 0 returns crc; a negative count 0.
uint16_t Crc16CcittUpdate(uint16_t crc, const void* data, int count);
