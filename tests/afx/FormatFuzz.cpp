// Fuzzes CString::Format with arbitrary patterns (texts of other languages,
// and results formatted again) against every kind of argument.
#include "platform/afx/CString.h"
#include "platform/afx/CStringA.h"
#include "platform/afx/TextConversion.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Decodes the input from UTF-8 and uses it as a Format pattern. No result is checked, so only a
// crash or a sanitizer report counts as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring pattern = afx::Utf8ToWide(std::string(reinterpret_cast<const char*>(data), size));
    const CStringA narrow("narrow");
    const wchar_t* nullWide = nullptr;

    CString s;
    s.Format(pattern.c_str());
    // Passes one argument of each kind, including a null wide pointer, so each conversion in the
    // pattern meets both matching and mismatched types.
    s.Format(pattern.c_str(), L"text", 42, narrow, 3.5, -7LL, L'x', nullWide, 0xFFFFFFFFu);
    CString again;
    // The first result becomes the pattern here, so placeholders that the formatting produced get
    // formatted again.
    again.Format(s, CString(L"second"), static_cast<unsigned char>(0xE4));

    // Typed arguments decided by the input itself.
    afx::FormatArg args[8];
    // Each of the first eight bytes picks an argument kind by its value mod 5. For example, byte 7
    // gives case 2, the wide text.
    for (std::size_t i = 0; i < 8 && i < size; ++i) {
        switch (data[i] % 5) {
        case 0: args[i] = afx::MakeFormatArg(static_cast<int>(data[i]) - 128); break;
        case 1: args[i] = afx::MakeFormatArg(static_cast<double>(data[i]) / 3.0); break;
        case 2: args[i] = afx::MakeFormatArg(L"wide"); break;
        case 3: args[i] = afx::MakeFormatArg("bytes\xE9"); break;
        default: args[i] = afx::MakeFormatArg(static_cast<long long>(data[i]) << 40); break;
        }
    }
    // Passes only as many arguments as were filled: a 3-byte input gives 3 of the 8.
    afx::FormatPattern(pattern.c_str(), args, size < 8 ? size : 8);

    CStringA a;
    // The raw bytes, not decoded, serve as a narrow pattern.
    a.Format(std::string(reinterpret_cast<const char*>(data), size).c_str(), "n", 1);
    return 0;
}
