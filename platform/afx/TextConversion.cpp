/*
 * Converts between wide strings and 8-bit text in two encodings: the ANSI code page and UTF-8. On
 * Windows the ANSI conversions call MultiByteToWideChar and WideCharToMultiByte with CP_ACP;
 * elsewhere a 32-entry table covers bytes 0x80..0x9F and every other byte keeps its own value.
 * UTF-8 is decoded and encoded by hand in every build. Each public conversion loops over its input
 * with a reader that returns one code point and advances an index passed by reference, and a
 * writer that appends that code point. Both 16-bit and 32-bit wchar_t are handled.
 */
#include "platform/afx/TextConversion.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdint>

namespace afx {
namespace {

// Stands in for any malformed sequence, lone surrogate or value above U+10FFFF.
constexpr char32_t kReplacement = 0xFFFD;

#ifndef _WIN32
// Windows-1252 bytes 0x80..0x9F; the undefined ones map to C1 controls.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Values below 0x80 and from 0xA0 to 0xFF map to the byte of the same value. Others are looked up
// in the table by linear scan, and anything not found becomes '?'.
char ByteFromCodePoint(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == cp)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}
#endif

// Appends one code point to wide text (a surrogate pair where wchar_t is 16 bits).
void AppendCodePoint(std::wstring& out, char32_t cp)
{
    // With a 32-bit wchar_t, supplementary code points fit in one unit and skip the pair.
    if constexpr (sizeof(wchar_t) == 2) {
        if (cp >= 0x10000) {
            // Example: U+1F600 gives 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the
            // low unit is 0xDC00 + 0x200 = 0xDE00.
            cp -= 0x10000;
            out += static_cast<wchar_t>(0xD800 + (cp >> 10));
            out += static_cast<wchar_t>(0xDC00 + (cp & 0x3FF));
            return;
        }
    }
    out += static_cast<wchar_t>(cp);
}

// Reads the code point at text[i], advancing i; a lone surrogate gives U+FFFD.
char32_t NextCodePoint(std::wstring_view text, std::size_t& i)
{
    char32_t c = static_cast<char32_t>(text[i++]);
    if constexpr (sizeof(wchar_t) == 2) {
        // Keeps only the low 16 bits, so a signed wchar_t cannot sign-extend into a large value.
        c &= 0xFFFF;
        // A high surrogate at the end of the text, or one followed by a non-low unit, falls
        // through to the replacement below and consumes only itself.
        if (c >= 0xD800 && c <= 0xDBFF && i < text.size()) {
            const char32_t low = static_cast<char32_t>(text[i]) & 0xFFFF;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                ++i;
                // Example: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            }
        }
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return kReplacement;
    return c;
}

// Decodes one UTF-8 sequence at text[i]; a malformed one gives U+FFFD and
// skips only the bytes that belong to it.
char32_t NextUtf8(std::string_view text, std::size_t& i)
{
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int extra;
    char32_t cp;
    char32_t minimum;
    // Lead bytes 0xC0 and 0xC1 are excluded because they could only start overlong forms. Leads
    // above 0xF4 are excluded because they would exceed U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else
        return kReplacement;
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size())
            return kReplacement;
        const unsigned char next = static_cast<unsigned char>(text[i]);
        // A byte that is not a continuation is left unconsumed, so the next call reads it again as
        // a lead byte.
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        // Example: E2 82 AC builds 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    // Example: E0 80 80 decodes to 0, which is below 0x800, so it is overlong. ED A0 80 decodes to
    // the surrogate 0xD800. Both become U+FFFD with all three bytes consumed.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kReplacement;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // Callers pass only values from the decoders, which are at most 0x10FFFF, so four bytes always
    // suffice.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

#ifdef _WIN32
std::wstring AnsiToWide(std::string_view text)
{
    if (text.empty())
        return std::wstring();
    const int size = static_cast<int>(text.size());
    // The first call, with no buffer, only measures the output. A failure in either call yields an
    // empty string.
    const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (needed <= 0)
        return std::wstring();
    std::wstring out(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, &out[0], needed);
    return out;
}

void AnsiToWide(std::string_view text, std::wstring* out)
{
    out->clear();
    if (text.empty())
        return;
    // A byte gives at most one UTF-16 unit in every ANSI code page, so the
    // text's length is room enough; should it not be, ask for the length.
    const int size = static_cast<int>(text.size());
    // If the first attempt fails for a reason other than a short buffer, got stays at or below
    // zero and out ends up empty.
    out->resize(text.size());
    int got = MultiByteToWideChar(CP_ACP, 0, text.data(), size, &(*out)[0], size);
    if (got <= 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        const int needed = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
        out->resize(static_cast<std::size_t>(needed > 0 ? needed : 0));
        got = needed > 0 ? MultiByteToWideChar(CP_ACP, 0, text.data(), size, &(*out)[0], needed) : 0;
    }
    // Trims the string to the number of units actually written.
    out->resize(static_cast<std::size_t>(got > 0 ? got : 0));
}

std::string WideToAnsi(std::wstring_view text)
{
    if (text.empty())
        return std::string();
    const int size = static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return std::string();
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), size, &out[0], needed, nullptr, nullptr);
    return out;
}
#else
std::wstring AnsiToWide(std::string_view text)
{
    std::wstring out;
    out.reserve(text.size());
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // Only bytes 0x80..0x9F go through the table, so every byte gets a distinct wide value.
        out += static_cast<wchar_t>(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
    }
    return out;
}

void AnsiToWide(std::string_view text, std::wstring* out)
{
    out->clear();
    out->reserve(text.size());
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        *out += static_cast<wchar_t>(byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
    }
}

std::string WideToAnsi(std::wstring_view text)
{
    std::string out;
    out.reserve(text.size());
    // Reads whole code points, so a surrogate pair produces one byte: usually '?'.
    for (std::size_t i = 0; i < text.size();)
        out += ByteFromCodePoint(NextCodePoint(text, i));
    return out;
}
#endif

std::wstring Utf8ToWide(std::string_view text)
{
    std::wstring out;
    // A UTF-8 sequence never yields more wide units than it has bytes, so this reservation is
    // enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        AppendCodePoint(out, NextUtf8(text, i));
    return out;
}

std::string WideToUtf8(std::wstring_view text)
{
    std::string out;
    // One wide unit can need up to three bytes, so this reservation is only a lower bound.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        AppendUtf8(out, NextCodePoint(text, i));
    return out;
}

} // namespace afx
