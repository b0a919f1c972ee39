#pragma once
// The MD5 message digest (RFC 1321) with the usual three-call interface:
// Md5Init, any number of Md5Update calls, Md5Final.
#include <cstdint>

struct Md5Context
{
    std::uint32_t State[4]; // chaining values A, B, C, D
    std::uint32_t BitCount[2]; // message length in bits, low half first
    unsigned char Buffer[64]; // bytes of a block not yet processed
};

void Md5Init(Md5Context* ctx);
void Md5Update(Md5Context* ctx, const void* data, unsigned length);
// Pads, processes the last block(s) and writes A, B, C, D least significant
// byte first. Initialise the context again before another message.
void Md5Final(unsigned char digest[16], Md5Context* ctx);

// The compression function of one 64-byte block of 16 little-endian words.
void Md5Transform(Md5Context* ctx, const std::uint32_t block[16]);
// Converts count words between the processor's order and little-endian
// (nothing to do on a little-endian processor).
void Md5ByteOrder(std::uint32_t* words, unsigned count);
