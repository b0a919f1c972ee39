/*
 * Computes MD5 digests. Md5Init seeds the four state words and zeroes the 64-bit bit count,
 * Md5Update keeps partial input in the context's 64-byte buffer and runs full blocks through
 * TransformBlocks, and Md5Final appends the padding and the bit length, writes the state out least
 * significant byte first and wipes the context. Calls go Init, any number of Updates, then Final,
 * and a context needs Init again after Final.
 */
#include "device/model/Md5.h"

#include <cstddef>
#include <cstring>

namespace {

// Only a compiler that reports big-endian byte order makes this false; every other build is taken
// as little-endian, where Md5ByteOrder does nothing.
constexpr bool IsLittleEndian()
{
#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return false;
#else
    return true;
#endif
}

// The shift counts used below run from 4 to 23, never 0, so neither shift reaches 32 bits.
inline std::uint32_t RotateLeft(std::uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

// The four auxiliary functions of RFC 1321 (F and G in their cheaper forms).
inline std::uint32_t F(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return z ^ (x & (y ^ z));
}
inline std::uint32_t G(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return y ^ (z & (x ^ y));
}
inline std::uint32_t H(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return x ^ y ^ z;
}
inline std::uint32_t I(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return y ^ (x | ~z);
}

// Adds the round function, message word and constant to a, rotates the sum, then adds b; the call
// sites rotate the register order so that each step updates the next register.
#define MD5_STEP(f, a, b, c, d, x, t, s)                                                                               \
    a += f(b, c, d) + (x) + (t);                                                                                       \
    a = RotateLeft(a, s) + b

// Processes `blocks` consecutive 64-byte blocks from `data`.
void TransformBlocks(std::uint32_t state[4], const unsigned char* data, std::size_t blocks)
{
    std::uint32_t x[16];
    for (; blocks > 0; --blocks, data += 64) {
        // memcpy avoids an unaligned word read from data; the words are then put into host order,
        // since each block is read as little-endian words.
        std::memcpy(x, data, 64);
        Md5ByteOrder(x, 16);
        std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];

        MD5_STEP(F, a, b, c, d, x[0], 0xd76aa478, 7);
        MD5_STEP(F, d, a, b, c, x[1], 0xe8c7b756, 12);
        MD5_STEP(F, c, d, a, b, x[2], 0x242070db, 17);
        MD5_STEP(F, b, c, d, a, x[3], 0xc1bdceee, 22);
        MD5_STEP(F, a, b, c, d, x[4], 0xf57c0faf, 7);
        MD5_STEP(F, d, a, b, c, x[5], 0x4787c62a, 12);
        MD5_STEP(F, c, d, a, b, x[6], 0xa8304613, 17);
        MD5_STEP(F, b, c, d, a, x[7], 0xfd469501, 22);
        MD5_STEP(F, a, b, c, d, x[8], 0x698098d8, 7);
        MD5_STEP(F, d, a, b, c, x[9], 0x8b44f7af, 12);
        MD5_STEP(F, c, d, a, b, x[10], 0xffff5bb1, 17);
        MD5_STEP(F, b, c, d, a, x[11], 0x895cd7be, 22);
        MD5_STEP(F, a, b, c, d, x[12], 0x6b901122, 7);
        MD5_STEP(F, d, a, b, c, x[13], 0xfd987193, 12);
        MD5_STEP(F, c, d, a, b, x[14], 0xa679438e, 17);
        MD5_STEP(F, b, c, d, a, x[15], 0x49b40821, 22);

        MD5_STEP(G, a, b, c, d, x[1], 0xf61e2562, 5);
        MD5_STEP(G, d, a, b, c, x[6], 0xc040b340, 9);
        MD5_STEP(G, c, d, a, b, x[11], 0x265e5a51, 14);
        MD5_STEP(G, b, c, d, a, x[0], 0xe9b6c7aa, 20);
        MD5_STEP(G, a, b, c, d, x[5], 0xd62f105d, 5);
        MD5_STEP(G, d, a, b, c, x[10], 0x02441453, 9);
        MD5_STEP(G, c, d, a, b, x[15], 0xd8a1e681, 14);
        MD5_STEP(G, b, c, d, a, x[4], 0xe7d3fbc8, 20);
        MD5_STEP(G, a, b, c, d, x[9], 0x21e1cde6, 5);
        MD5_STEP(G, d, a, b, c, x[14], 0xc33707d6, 9);
        MD5_STEP(G, c, d, a, b, x[3], 0xf4d50d87, 14);
        MD5_STEP(G, b, c, d, a, x[8], 0x455a14ed, 20);
        MD5_STEP(G, a, b, c, d, x[13], 0xa9e3e905, 5);
        MD5_STEP(G, d, a, b, c, x[2], 0xfcefa3f8, 9);
        MD5_STEP(G, c, d, a, b, x[7], 0x676f02d9, 14);
        MD5_STEP(G, b, c, d, a, x[12], 0x8d2a4c8a, 20);

        MD5_STEP(H, a, b, c, d, x[5], 0xfffa3942, 4);
        MD5_STEP(H, d, a, b, c, x[8], 0x8771f681, 11);
        MD5_STEP(H, c, d, a, b, x[11], 0x6d9d6122, 16);
        MD5_STEP(H, b, c, d, a, x[14], 0xfde5380c, 23);
        MD5_STEP(H, a, b, c, d, x[1], 0xa4beea44, 4);
        MD5_STEP(H, d, a, b, c, x[4], 0x4bdecfa9, 11);
        MD5_STEP(H, c, d, a, b, x[7], 0xf6bb4b60, 16);
        MD5_STEP(H, b, c, d, a, x[10], 0xbebfbc70, 23);
        MD5_STEP(H, a, b, c, d, x[13], 0x289b7ec6, 4);
        MD5_STEP(H, d, a, b, c, x[0], 0xeaa127fa, 11);
        MD5_STEP(H, c, d, a, b, x[3], 0xd4ef3085, 16);
        MD5_STEP(H, b, c, d, a, x[6], 0x04881d05, 23);
        MD5_STEP(H, a, b, c, d, x[9], 0xd9d4d039, 4);
        MD5_STEP(H, d, a, b, c, x[12], 0xe6db99e5, 11);
        MD5_STEP(H, c, d, a, b, x[15], 0x1fa27cf8, 16);
        MD5_STEP(H, b, c, d, a, x[2], 0xc4ac5665, 23);

        MD5_STEP(I, a, b, c, d, x[0], 0xf4292244, 6);
        MD5_STEP(I, d, a, b, c, x[7], 0x432aff97, 10);
        MD5_STEP(I, c, d, a, b, x[14], 0xab9423a7, 15);
        MD5_STEP(I, b, c, d, a, x[5], 0xfc93a039, 21);
        MD5_STEP(I, a, b, c, d, x[12], 0x655b59c3, 6);
        MD5_STEP(I, d, a, b, c, x[3], 0x8f0ccc92, 10);
        MD5_STEP(I, c, d, a, b, x[10], 0xffeff47d, 15);
        MD5_STEP(I, b, c, d, a, x[1], 0x85845dd1, 21);
        MD5_STEP(I, a, b, c, d, x[8], 0x6fa87e4f, 6);
        MD5_STEP(I, d, a, b, c, x[15], 0xfe2ce6e0, 10);
        MD5_STEP(I, c, d, a, b, x[6], 0xa3014314, 15);
        MD5_STEP(I, b, c, d, a, x[13], 0x4e0811a1, 21);
        MD5_STEP(I, a, b, c, d, x[4], 0xf7537e82, 6);
        MD5_STEP(I, d, a, b, c, x[11], 0xbd3af235, 10);
        MD5_STEP(I, c, d, a, b, x[2], 0x2ad7d2bb, 15);
        MD5_STEP(I, b, c, d, a, x[9], 0xeb86d391, 21);

        // The block's result is added to the state it started from, so each block's output depends
        // on all earlier blocks.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
}

#undef MD5_STEP

// Bytes already waiting in the buffer, from the bit count.
unsigned BufferedBytes(const Md5Context* ctx)
{
    // BitCount[0] holds the low 32 bits of the length in bits, so 100 bytes hashed gives 800 bits,
    // 800 >> 3 = 100, and 100 & 63 = 36 bytes waiting.
    return (ctx->BitCount[0] >> 3) & 0x3F;
}

void AddToBitCount(Md5Context* ctx, unsigned length)
{
    // A wrap of the low word carries one into the high word, and length >> 29 adds the top three
    // bits that length << 3 drops.
    const std::uint32_t low = ctx->BitCount[0];
    ctx->BitCount[0] = low + (static_cast<std::uint32_t>(length) << 3);
    if (ctx->BitCount[0] < low)
        ++ctx->BitCount[1];
    ctx->BitCount[1] += static_cast<std::uint32_t>(length) >> 29;
}

} // namespace

void Md5ByteOrder(std::uint32_t* words, unsigned count)
{
    if (IsLittleEndian())
        return;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&words[i]);
        words[i] = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8)
            | (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    }
}

void Md5Init(Md5Context* ctx)
{
    ctx->State[0] = 0x67452301;
    ctx->State[1] = 0xefcdab89;
    ctx->State[2] = 0x98badcfe;
    ctx->State[3] = 0x10325476;
    ctx->BitCount[0] = 0;
    ctx->BitCount[1] = 0;
}

// One block of 16 host-order words goes straight into State; BitCount and Buffer are left alone,
// so Md5Final's length does not count this block.
void Md5Transform(Md5Context* ctx, const std::uint32_t block[16])
{
    unsigned char bytes[64];
    std::uint32_t words[16];
    std::memcpy(words, block, sizeof words);
    // TransformBlocks reads little-endian bytes; give it the words in that order.
    Md5ByteOrder(words, 16);
    std::memcpy(bytes, words, sizeof bytes);
    TransformBlocks(ctx->State, bytes, 1);
}

void Md5Update(Md5Context* ctx, const void* data, unsigned length)
{
    if (length == 0)
        return;
    const unsigned char* input = static_cast<const unsigned char*>(data);
    // This is taken before AddToBitCount, which changes what BufferedBytes returns.
    const unsigned buffered = BufferedBytes(ctx);
    AddToBitCount(ctx, length);

    unsigned used = 0;
    // With 36 bytes buffered and 100 new, 28 bytes fill the buffer and run as one block, then 72
    // remain: one whole block runs straight from input and 8 bytes are buffered.
    if (buffered != 0) {
        const unsigned room = 64 - buffered;
        if (length < room) {
            std::memcpy(ctx->Buffer + buffered, input, length);
            return;
        }
        std::memcpy(ctx->Buffer + buffered, input, room);
        TransformBlocks(ctx->State, ctx->Buffer, 1);
        used = room;
    }
    const unsigned wholeBlocks = (length - used) / 64;
    TransformBlocks(ctx->State, input + used, wholeBlocks);
    used += wholeBlocks * 64;
    if (used < length)
        std::memcpy(ctx->Buffer, input + used, length - used);
}

void Md5Final(unsigned char digest[16], Md5Context* ctx)
{
    unsigned char lengthBytes[8];
    for (int i = 0; i < 4; ++i) {
        // The count is captured before padding because the two Md5Update calls below add to it.
        lengthBytes[i] = static_cast<unsigned char>(ctx->BitCount[0] >> (8 * i));
        lengthBytes[4 + i] = static_cast<unsigned char>(ctx->BitCount[1] >> (8 * i));
    }
    static const unsigned char padding[64] = {0x80};
    const unsigned buffered = BufferedBytes(ctx);
    // Padding leaves the data 8 bytes short of a block end and is always at least the one 0x80
    // byte: 36 buffered gives 20, 55 gives 1, and 56 gives 64.
    const unsigned padLength = buffered < 56 ? 56 - buffered : 120 - buffered;
    Md5Update(ctx, padding, padLength);
    Md5Update(ctx, lengthBytes, 8);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<unsigned char>(ctx->State[i] >> (8 * j));
    }
    // Wipes state, count and buffer so no trace of the input stays in the context.
    std::memset(ctx, 0, sizeof *ctx);
}
