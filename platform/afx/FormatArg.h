// The machinery behind CString::Format: every argument is captured with its
// type, and the pattern is then interpreted against those typed values, so a
// wrong or missing argument can never make the formatter read past what the
// caller passed (it prints FormatMismatchMarker instead).
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

class CString;
class CStringA;

namespace afx {

// What a placeholder prints when its argument is missing or of the wrong kind.
constexpr const wchar_t* FormatMismatchMarker = L"<?>";

struct FormatArg
{
    enum class Kind : unsigned char { None, Integer, Real, WideText, NarrowText, Pointer };

    Kind kind = Kind::None;
    bool isSigned = false;
    unsigned char bytes = 0; // size of the integer argument
    unsigned long long bits = 0; // integer value, sign-extended when isSigned
    double real = 0.0;
    const wchar_t* wide = nullptr; // text arguments; nullptr prints "(null)"
    const char* narrow = nullptr; // 8-bit text in the ANSI code page
    std::size_t length = 0; // length of text arguments when knownLength
    bool knownLength = false;
    const void* pointer = nullptr;
};

template <class> inline constexpr bool kUnsupportedFormatArg = false;

FormatArg MakeFormatArg(const CString& text);
FormatArg MakeFormatArg(const CStringA& text);
FormatArg MakeFormatArg(const std::wstring& text);
FormatArg MakeFormatArg(const std::string& text);

template <class T> FormatArg MakeFormatArg(const T& value)
{
    using U = std::decay_t<T>;
    FormatArg arg;
    if constexpr (std::is_integral_v<U>) {
        arg.kind = FormatArg::Kind::Integer;
        arg.isSigned = std::is_signed_v<U>;
        arg.bytes = sizeof(U);
        arg.bits = arg.isSigned ? static_cast<unsigned long long>(static_cast<long long>(value))
                                : static_cast<unsigned long long>(value);
    } else if constexpr (std::is_enum_v<U>) {
        return MakeFormatArg(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_floating_point_v<U>) {
        arg.kind = FormatArg::Kind::Real;
        arg.real = static_cast<double>(value);
    } else if constexpr (std::is_same_v<U, const wchar_t*> || std::is_same_v<U, wchar_t*>) {
        arg.kind = FormatArg::Kind::WideText;
        arg.wide = value;
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        arg.kind = FormatArg::Kind::NarrowText;
        arg.narrow = value;
    } else if constexpr (std::is_null_pointer_v<U>) {
        arg.kind = FormatArg::Kind::Pointer;
    } else if constexpr (std::is_pointer_v<U>) {
        arg.kind = FormatArg::Kind::Pointer;
        arg.pointer = reinterpret_cast<const void*>(value);
    } else {
        static_assert(kUnsupportedFormatArg<T>, "Format: this argument type cannot be formatted");
    }
    return arg;
}

// printf rules over typed arguments: flags "-+ 0#", width and precision
// (digits or '*'), the size prefixes h hh l ll L I I32 I64 w z j t, and the
// conversions d i u o x X c C s S p e E f F g G a A and "%%". Arguments are
// taken in order; surplus ones are ignored. An unknown conversion is copied
// as it stands, so a text with a stray percent sign survives.
std::wstring FormatPattern(const wchar_t* pattern, const FormatArg* args, std::size_t count);

} // namespace afx
