/*
 * Interprets a printf-style pattern against the typed arguments captured by MakeFormatArg and
 * returns the result as a wide string. FormatPattern builds a fresh Formatter for each call. Run
 * walks the pattern and copies literal text; for each placeholder it parses flags, width,
 * precision and size prefix into a Spec, takes the next argument and passes both to Convert.
 * Convert checks the argument's kind against the conversion and dispatches to Integer, Character,
 * Text, Real or Pointer, which append to m_out, mostly through Pad. Arguments are consumed
 * strictly left to right through Next, including those taken by '*' fields.
 */
#include "platform/afx/FormatArg.h"

#include "platform/afx/TextConversion.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace afx {
namespace {

// Widths and precisions beyond this are cut down: no text of the program
// needs more, and a pattern must not make the formatter allocate gigabytes.
constexpr int kMaxField = 4096;

// Everything parsed from one placeholder; Run fills it, then Convert and the writers only read it.
struct Spec
{
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alternate = false;
    int width = 0;
    int precision = -1; // -1: none given
    int sizeBits = 0; // 0: the argument's own size
    // Set by an 'h' prefix; Character then reads the argument as an 8-bit ANSI character.
    bool narrowChar = false;
    // The letter after the size prefix, from which Convert chooses the writer.
    wchar_t conversion = 0;
};

// Holds the state of one run; it is meant for a single Run, since m_next and m_out are never
// reset.
class Formatter
{
public:
    Formatter(const FormatArg* args, std::size_t count) : m_args(args), m_count(count) {}

    std::wstring Run(const wchar_t* pattern);

private:
    // Hands out arguments left to right; once all count are used it returns nullptr, which Convert
    // prints as the mismatch marker.
    const FormatArg* Next() { return m_next < m_count ? &m_args[m_next++] : nullptr; }
    static void ReadFlags(const wchar_t*& p, Spec& spec);
    bool ReadNumber(const wchar_t*& p, int& value);
    static void ReadSize(const wchar_t*& p, Spec& spec);
    void Convert(const Spec& spec, const FormatArg* arg);
    void Pad(const Spec& spec, const std::wstring& body, bool zeroAllowed, std::size_t signLength);
    void Integer(const Spec& spec, const FormatArg& arg);
    void Character(const Spec& spec, const FormatArg& arg);
    void Text(const Spec& spec, const FormatArg& arg);
    void Real(const Spec& spec, const FormatArg& arg);
    void Pointer(const Spec& spec, const FormatArg& arg);

    const FormatArg* m_args;
    std::size_t m_count;
    // Index of the next unused argument, shared by '*' fields and conversions.
    std::size_t m_next = 0;
    bool m_failed = false; // a '*' of the current placeholder had no integer argument
    std::wstring m_out;
};

// Flags may repeat and come in any order; the loop stops at the first other character and leaves p
// on it.
void Formatter::ReadFlags(const wchar_t*& p, Spec& spec)
{
    for (;; ++p) {
        switch (*p) {
        case L'-': spec.left = true; break;
        case L'+': spec.plus = true; break;
        case L' ': spec.space = true; break;
        case L'0': spec.zero = true; break;
        case L'#': spec.alternate = true; break;
        default: return;
        }
    }
}

// A field number: decimal digits or '*' taking an integer argument; false when
// there is neither. A '*' whose argument is missing or no integer marks the
// placeholder as failed.
bool Formatter::ReadNumber(const wchar_t*& p, int& value)
{
    if (*p == L'*') {
        ++p;
        const FormatArg* arg = Next();
        if (!arg || arg->kind != FormatArg::Kind::Integer) {
            m_failed = true;
            value = 0;
            // Still reports a field as given; the zero value does no harm because the failed
            // placeholder prints the marker.
            return true;
        }
        // An unsigned argument is first capped at 0x7FFFFFFF so a huge value cannot turn negative
        // as long long; both kinds are then clamped to -4096..4096.
        const long long v = arg->isSigned ? static_cast<long long>(arg->bits)
                                          : static_cast<long long>(std::min(arg->bits, 0x7FFFFFFFull));
        value = static_cast<int>(
            std::max(-static_cast<long long>(kMaxField), std::min(v, static_cast<long long>(kMaxField))));
        return true;
    }
    if (*p < L'0' || *p > L'9')
        return false;
    long long v = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p)
        v = std::min(v * 10 + (*p - L'0'), static_cast<long long>(kMaxField));
    value = static_cast<int>(v);
    return true;
}

void Formatter::ReadSize(const wchar_t*& p, Spec& spec)
{
    switch (*p) {
    case L'h':
        ++p;
        // 'h' also makes %hc an 8-bit character.
        spec.narrowChar = true;
        spec.sizeBits = 16;
        if (*p == L'h') {
            ++p;
            spec.sizeBits = 8;
        }
        return;
    case L'l':
        ++p;
        if (*p == L'l') {
            ++p;
            spec.sizeBits = 64;
        }
        return;
    case L'I':
        if (p[1] == L'6' && p[2] == L'4') {
            p += 3;
            spec.sizeBits = 64;
        } else if (p[1] == L'3' && p[2] == L'2') {
            p += 3;
            spec.sizeBits = 32;
        } else {
            ++p;
        }
        return;
    case L'j':
        ++p;
        spec.sizeBits = 64;
        return;
    case L'L':
    case L'w':
    case L'z':
    case L't': ++p; return;
    default: return;
    }
}

std::wstring Formatter::Run(const wchar_t* pattern)
{
    if (!pattern)
        return m_out;
    const wchar_t* p = pattern;
    while (*p) {
        if (*p != L'%') {
            m_out += *p++;
            continue;
        }
        const wchar_t* start = p++;
        if (*p == L'%') {
            m_out += L'%';
            ++p;
            continue;
        }
        Spec spec;
        m_failed = false;
        ReadFlags(p, spec);
        // A negative '*' width means left-justify, as in printf: %*d with -5 gives width 5 with
        // spec.left set.
        if (ReadNumber(p, spec.width) && spec.width < 0) {
            spec.left = true;
            spec.width = -spec.width;
        }
        if (*p == L'.') {
            ++p;
            int precision = 0;
            ReadNumber(p, precision);
            // A negative '*' precision counts as none given; a lone '.' leaves precision 0.
            spec.precision = precision < 0 ? -1 : precision;
        }
        ReadSize(p, spec);
        spec.conversion = *p;
        // 'n' is accepted here so it takes an argument, but Convert never writes through it.
        if (!*p || !std::wcschr(L"diuoxXcCsSpeEfFgGaAn", *p)) {
            // Not a placeholder: keep the text as written.
            m_out.append(start, static_cast<std::size_t>(p - start));
            continue;
        }
        ++p;
        // The conversion's own argument is taken even when a '*' failed, so later placeholders
        // keep their positions.
        const FormatArg* arg = Next();
        if (m_failed)
            arg = nullptr;
        Convert(spec, arg);
    }
    return m_out;
}

void Formatter::Convert(const Spec& spec, const FormatArg* arg)
{
    using Kind = FormatArg::Kind;
    const wchar_t c = spec.conversion;
    // c and C need an integer, s and S take either text kind, p a pointer and the floating
    // conversions a real; an int passed to %f therefore prints the marker.
    const Kind want = std::wcschr(L"diuoxXcC", c) ? Kind::Integer
        : (c == L's' || c == L'S')                ? Kind::WideText
        : c == L'p'                               ? Kind::Pointer
        : c == L'n'                               ? Kind::None // never writes through a pointer
                                                  : Kind::Real;
    const bool isText = arg && (arg->kind == Kind::WideText || arg->kind == Kind::NarrowText);
    // Kind::None, used for %n, always ends here.
    if (!arg || want == Kind::None || (want == Kind::WideText ? !isText : arg->kind != want)) {
        m_out += FormatMismatchMarker;
        return;
    }
    switch (want) {
    case Kind::Integer:
        if (c == L'c' || c == L'C')
            Character(spec, *arg);
        else
            Integer(spec, *arg);
        break;
    case Kind::WideText: Text(spec, *arg); break;
    case Kind::Pointer: Pointer(spec, *arg); break;
    default: Real(spec, *arg); break;
    }
}

// Writes body within the field width. zeroAllowed pads with '0' after the
// first signLength characters (sign or "0x") instead of blanks in front.
void Formatter::Pad(const Spec& spec, const std::wstring& body, bool zeroAllowed, std::size_t signLength)
{
    // A width of 0 never pads, since every body is at least that long.
    const std::size_t width = static_cast<std::size_t>(spec.width);
    if (body.size() >= width) {
        m_out += body;
    } else if (spec.left) {
        m_out += body;
        m_out.append(width - body.size(), L' ');
    } else if (spec.zero && zeroAllowed) {
        m_out.append(body, 0, signLength);
        m_out.append(width - body.size(), L'0');
        m_out.append(body, signLength, std::wstring::npos);
    } else {
        m_out.append(width - body.size(), L' ');
        m_out += body;
    }
}

void Formatter::Integer(const Spec& spec, const FormatArg& arg)
{
    const wchar_t c = spec.conversion;
    // An explicit size prefix overrides the argument's own size; the mask keeps only that many low
    // bits.
    const int bits = spec.sizeBits ? spec.sizeBits : arg.bytes * 8;
    const unsigned long long mask = bits >= 64 ? ~0ull : (1ull << bits) - 1;
    // Signed arguments are stored sign-extended, so %u with int -1 masks to 32 bits and prints
    // 4294967295.
    unsigned long long magnitude = arg.bits & mask;
    bool negative = false;
    if (c == L'd' || c == L'i') {
        // Read the bits as a signed number of the field's size, as printf does.
        const unsigned long long signBit = 1ull << (bits - 1);
        if (magnitude & signBit) {
            negative = true;
            // Two's complement negation within the field: %hhd with 200 masks to 0xC8, finds sign
            // bit 0x80 set and yields magnitude 0x38, printed as -56.
            magnitude = (~magnitude & mask) + 1;
            if (bits >= 64 && magnitude == 0)
                magnitude = signBit;
        }
    }
    const unsigned base = (c == L'x' || c == L'X') ? 16 : c == L'o' ? 8 : 10;
    const wchar_t* digitSet = c == L'X' ? L"0123456789ABCDEF" : L"0123456789abcdef";
    std::wstring digits;
    // Digits are built least significant first and reversed later; a zero magnitude yields no
    // digits here.
    for (unsigned long long v = magnitude; v; v /= base)
        digits += digitSet[v % base];
    // The precision is the minimum digit count; with precision 0 and value 0 nothing is printed,
    // as in printf.
    const std::size_t minDigits = spec.precision < 0 ? 1 : static_cast<std::size_t>(spec.precision);
    while (digits.size() < minDigits)
        digits += L'0';
    // '#' with octal ensures a leading zero without doubling one the precision already produced.
    if (base == 8 && spec.alternate && (digits.empty() || digits.back() != L'0'))
        digits += L'0';
    std::reverse(digits.begin(), digits.end());

    std::wstring prefix;
    if (c == L'd' || c == L'i') {
        if (negative)
            prefix = L"-";
        else if (spec.plus)
            prefix = L"+";
        else if (spec.space)
            prefix = L" ";
    } else if (base == 16 && spec.alternate && magnitude != 0) {
        // Only a nonzero value gets the prefix: %#x prints "0xff" for 255 and "0" for 0.
        prefix = c == L'X' ? L"0X" : L"0x";
    }
    // Zero padding is allowed only without a precision and goes after the sign or 0x prefix.
    Pad(spec, prefix + digits, spec.precision < 0, prefix.size());
}

void Formatter::Character(const Spec& spec, const FormatArg& arg)
{
    std::wstring body;
    // An 8-bit char argument is a character of the ANSI code page.
    if (spec.conversion == L'C' || spec.narrowChar || arg.bytes == 1) {
        const char byte = static_cast<char>(arg.bits & 0xFF);
        body = AnsiToWide(std::string_view(&byte, 1));
    } else {
        // The mask matches wchar_t: 16 bits where it has two bytes, 21 bits otherwise, with values
        // past U+10FFFF replaced by U+FFFD.
        const unsigned long long mask = sizeof(wchar_t) == 2 ? 0xFFFF : 0x1FFFFF;
        unsigned long long code = arg.bits & mask;
        if (code > 0x10FFFF)
            code = 0xFFFD;
        body.assign(1, static_cast<wchar_t>(code));
    }
    Pad(spec, body, false, 0);
}

void Formatter::Text(const Spec& spec, const FormatArg& arg)
{
    // The precision bounds how many characters are read and kept; none given means unlimited.
    const std::size_t limit = spec.precision < 0 ? std::wstring::npos : static_cast<std::size_t>(spec.precision);
    std::wstring body;
    if (arg.kind == FormatArg::Kind::WideText) {
        if (!arg.wide) {
            body = L"(null)";
        } else {
            // Never look further than the precision allows: the text need not be terminated then.
            std::size_t length = arg.knownLength ? arg.length : 0;
            if (!arg.knownLength) {
                while (length < limit && arg.wide[length])
                    ++length;
            }
            body.assign(arg.wide, std::min(length, limit));
        }
    } else {
        if (!arg.narrow) {
            body = L"(null)";
        } else {
            std::size_t length = arg.knownLength ? arg.length : 0;
            if (!arg.knownLength) {
                while (length < limit && arg.narrow[length])
                    ++length;
            }
            body = AnsiToWide(std::string_view(arg.narrow, std::min(length, limit)));
        }
    }
    // This also cuts "(null)" by the precision: %.3s with a null pointer prints "(nu".
    if (body.size() > limit)
        body.resize(limit);
    Pad(spec, body, false, 0);
}

void Formatter::Real(const Spec& spec, const FormatArg& arg)
{
    // Rebuilds a narrow printf pattern from the Spec and lets snprintf do padding and rounding, so
    // Pad is not used; the size prefix is left out, so snprintf always reads a double.
    std::string format = "%";
    if (spec.left)
        format += '-';
    if (spec.plus)
        format += '+';
    if (spec.space)
        format += ' ';
    if (spec.zero)
        format += '0';
    if (spec.alternate)
        format += '#';
    // ReadNumber has already clamped width and precision to 4096, which bounds the buffer.
    format += std::to_string(spec.width);
    if (spec.precision >= 0)
        format += "." + std::to_string(spec.precision);
    format += static_cast<char>(spec.conversion);
    // The first call only measures; a result of zero or less appends nothing.
    const int needed = std::snprintf(nullptr, 0, format.c_str(), arg.real);
    if (needed <= 0)
        return;
    // One extra byte for the terminator snprintf writes.
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), arg.real);
    m_out += AnsiToWide(std::string_view(buffer.data(), static_cast<std::size_t>(needed)));
}

void Formatter::Pointer(const Spec& spec, const FormatArg& arg)
{
    // Upper-case hex digits over the pointer's full width, without "0x".
    unsigned long long value = reinterpret_cast<std::uintptr_t>(arg.pointer);
    // Two hex digits per byte fix the width: 16 on a 64-bit build, so 0x1234 prints as
    // 0000000000001234.
    std::wstring digits(sizeof(void*) * 2, L'0');
    // Fills from the right, shifting four bits per digit.
    for (std::size_t i = digits.size(); i > 0; value >>= 4)
        digits[--i] = L"0123456789ABCDEF"[value & 0xF];
    Pad(spec, digits, false, 0);
}

} // namespace

std::wstring FormatPattern(const wchar_t* pattern, const FormatArg* args, std::size_t count)
{
    // A fresh Formatter per call; a null pattern yields an empty string.
    return Formatter(args, count).Run(pattern);
}

} // namespace afx
