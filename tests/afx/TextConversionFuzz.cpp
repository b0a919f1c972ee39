// Fuzzes the UTF-8 and ANSI conversions with arbitrary bytes (server lists,
// configuration and archive files are outside input).
#include "platform/afx/TextConversion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // Decoding is stable: what came out of UTF-8 goes through again unchanged.
    const std::wstring wide = afx::Utf8ToWide(bytes);
    if (afx::Utf8ToWide(afx::WideToUtf8(wide)) != wide)
        std::abort();

    // Every byte of the ANSI code page survives a round trip.
    if (afx::WideToAnsi(afx::AnsiToWide(bytes)) != bytes)
        std::abort();
    return 0;
}
