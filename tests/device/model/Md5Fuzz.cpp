// Firmware images are hashed in pieces of any size: the digest must not depend on them.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/model/Md5.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 97;
    unsigned char whole[16], pieces[16];
    Md5Context ctx;
    Md5Init(&ctx);
    Md5Update(&ctx, data, static_cast<unsigned>(size));
    Md5Final(whole, &ctx);
    Md5Init(&ctx);
    for (std::size_t done = 0; done < size; done += piece)
        Md5Update(&ctx, data + done, static_cast<unsigned>(size - done < piece ? size - done : piece));
    Md5Final(pieces, &ctx);
    if (std::memcmp(whole, pieces, 16) != 0)
        __builtin_trap();
    return 0;
}
