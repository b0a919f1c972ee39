/*
 * Checks the MD5 routines against the RFC 1321 test suite and against themselves. Md5Of feeds a
 * buffer to Md5Update in one call or in fixed pieces, and Hex turns the 16-byte digest into 32
 * lowercase hex characters for comparison. Other tests check that split, zero-length and
 * single-block feeding reach the same state, and on non-Windows hosts a multi-megabyte buffer is
 * compared with the md5sum command. Each context goes through Md5Init, any number of Md5Update
 * calls and one Md5Final.
 */
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#ifndef _WIN32
#include <stdlib.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "device/model/Md5.h"

namespace {

std::string Hex(const unsigned char digest[16])
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 15];
    }
    return text;
}

// A piece of 0 means one Md5Update call with the whole length, zero included; otherwise chunks of
// piece bytes with a shorter last one, e.g. length 10 and piece 4 give 4, 4 and 2.
std::string Md5Of(const void* data, std::size_t length, std::size_t piece)
{
    Md5Context ctx;
    Md5Init(&ctx);
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    if (piece == 0) {
        Md5Update(&ctx, bytes, static_cast<unsigned>(length));
        done = length;
    }
    while (done < length) {
        const std::size_t n = length - done < piece ? length - done : piece;
        Md5Update(&ctx, bytes + done, static_cast<unsigned>(n));
        done += n;
    }
    unsigned char digest[16];
    Md5Final(digest, &ctx);
    return Hex(digest);
}

// Deterministic bytes (xorshift32), the same on every run and platform.
std::vector<unsigned char> TestData(std::size_t length)
{
    std::vector<unsigned char> data(length);
    std::uint32_t x = 0x2545F491u;
    for (std::size_t i = 0; i < length; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = static_cast<unsigned char>(x >> 24);
    }
    return data;
}

struct RfcCase
{
    const char* Message;
    const char* Digest;
};

TEST(Md5, Rfc1321TestSuite)
{
    const RfcCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const RfcCase& c : cases)
        EXPECT_EQ(Md5Of(c.Message, std::strlen(c.Message), 0), c.Digest) << '"' << c.Message << '"';
}

TEST(Md5, PiecesGiveTheSameDigestAsOneCall)
{
    // Lengths around the padding boundaries (55, 56, 63, 64, 119, 120) and some blocks.
    const std::size_t lengths[] = {0, 1, 55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 1000, 4099};
    const std::size_t pieces[] = {1, 63, 64, 65, 7};
    for (std::size_t length : lengths) {
        const std::vector<unsigned char> data = TestData(length);
        const std::string whole = Md5Of(data.data(), data.size(), 0);
        for (std::size_t piece : pieces)
            EXPECT_EQ(Md5Of(data.data(), data.size(), piece), whole) << "length " << length << " piece " << piece;
    }
}

TEST(Md5, ZeroLengthUpdatesChangeNothing)
{
    const std::vector<unsigned char> data = TestData(200);
    Md5Context ctx;
    Md5Init(&ctx);
    Md5Update(&ctx, data.data(), 100);
    Md5Update(&ctx, nullptr, 0);
    Md5Update(&ctx, data.data() + 100, 100);
    Md5Update(&ctx, data.data(), 0);
    unsigned char digest[16];
    Md5Final(digest, &ctx);
    EXPECT_EQ(Hex(digest), Md5Of(data.data(), data.size(), 0));
}

// Comparing State before Md5Final shows that 64 bytes through Md5Update have already run one
// transform rather than waiting in the buffer; Md5ByteOrder puts the copied words into the order
// Md5Transform takes.
TEST(Md5, TransformOfOneBlockMatchesUpdate)
{
    const std::vector<unsigned char> data = TestData(64);
    std::uint32_t words[16];
    std::memcpy(words, data.data(), 64);
    Md5ByteOrder(words, 16);

    Md5Context viaTransform;
    Md5Init(&viaTransform);
    Md5Transform(&viaTransform, words);

    Md5Context viaUpdate;
    Md5Init(&viaUpdate);
    Md5Update(&viaUpdate, data.data(), 64);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(viaTransform.State[i], viaUpdate.State[i]) << "chaining value " << i;
}

#ifndef _WIN32
// The host's md5sum is the reference for a firmware-sized input.
TEST(Md5, MultiMegabyteInputMatchesHostMd5sum)
{
    const std::vector<unsigned char> data = TestData(5 * 1024 * 1024 + 37);
    // mkstemp replaces the trailing XXXXXX in place, so path then names the real file for md5sum
    // and for remove.
    char path[] = "/tmp/velacor-md5-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    FILE* file = fdopen(fd, "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(data.data(), 1, data.size(), file), data.size());
    std::fclose(file);

    const std::string command = std::string("md5sum ") + path;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[128] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = pclose(pipe);
    // The file is removed before the ASSERTs, which return from the test on failure and would
    // otherwise leave it behind.
    std::remove(path);
    ASSERT_TRUE(read);
    ASSERT_EQ(status, 0);

    // md5sum prints the 32 hex digits first on its line, so those first 32 characters are the
    // digest.
    const std::string expected(line, 32);
    EXPECT_EQ(Md5Of(data.data(), data.size(), 0), expected);
    // 65539-byte pieces do not divide into 64-byte blocks, so piece boundaries fall inside blocks,
    // and the length 5 MiB plus 37 leaves a partial final block.
    EXPECT_EQ(Md5Of(data.data(), data.size(), 65536 + 3), expected);
}
#endif

} // namespace
