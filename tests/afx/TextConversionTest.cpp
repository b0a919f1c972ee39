/*
 * Checks the UTF-8 and ANSI conversions both ways with tables of byte strings and their wide
 * forms. Utf8Case rows are also used for ANSI cases. Malformed UTF-8 must decode to U+FFFD
 * replacement characters. The ANSI tests run only when the code page maps like Windows-1252, and
 * are skipped otherwise.
 */
#include "platform/afx/CString.h"
#include "platform/afx/CStringA.h"
#include "platform/afx/TextConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row: a label, the byte form and the expected wide form.
struct Utf8Case
{
    const char* name;
    std::string utf8;
    std::wstring wide;
};

std::wstring Wide(std::initializer_list<char32_t> codePoints)
{
    // Builds wide text from code points in the platform's own form.
    std::wstring out;
    for (char32_t cp : codePoints) {
        // Where wchar_t is 16 bits, code points above U+FFFF become a surrogate pair. For example,
        // 0x1F600 - 0x10000 = 0xF600 gives 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
        if (sizeof(wchar_t) == 2 && cp >= 0x10000) {
            out += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            // Where wchar_t is 32 bits, each code point is stored as one unit.
            out += static_cast<wchar_t>(cp);
        }
    }
    return out;
}

TEST(TextConversion, Utf8RoundTrips)
{
    // Each row is checked in both directions, so decoding and encoding must agree. The embedded
    // zero shows that lengths are not cut at a null.
    const Utf8Case cases[] = {
        {"empty", "", L""},
        {"ASCII", "Velacor 1.0", L"Velacor 1.0"},
        {"two bytes", "caf\xC3\xA9", Wide({'c', 'a', 'f', 0xE9})},
        {"three bytes", "\xE2\x82\xAC \xE3\x81\x82", Wide({0x20AC, ' ', 0x3042})},
        {"four bytes", "\xF0\x9F\x98\x80", Wide({0x1F600})},
        {"embedded zero", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(afx::Utf8ToWide(c.utf8), c.wide) << "case: " << c.name;
        EXPECT_EQ(afx::WideToUtf8(c.wide), c.utf8) << "case: " << c.name;
    }
}

TEST(TextConversion, MalformedUtf8BecomesReplacementCharacters)
{
    // The overlong row expects one replacement per byte, while a truncated sequence at the end
    // gives a single replacement.
    const Utf8Case cases[] = {
        {"stray continuation", "a\x80z", Wide({'a', 0xFFFD, 'z'})},
        {"invalid byte", "\xFF", Wide({0xFFFD})},
        {"truncated at end", "ok\xE2\x82", Wide({'o', 'k', 0xFFFD})},
        {"overlong", "\xC0\xAF", Wide({0xFFFD, 0xFFFD})},
        {"encoded surrogate", "\xED\xA0\x80", Wide({0xFFFD})},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", Wide({0xFFFD})},
        {"lead without continuation", "\xC3(", Wide({0xFFFD, '('})},
    };
    for (const Utf8Case& c : cases)
        EXPECT_EQ(afx::Utf8ToWide(c.utf8), c.wide) << "case: " << c.name;
}

TEST(TextConversion, LoneSurrogateIsWrittenAsReplacement)
{
    // A lone high surrogate is written as U+FFFD's three-byte UTF-8 form.
    EXPECT_EQ(afx::WideToUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");
}

bool AnsiIsWindows1252()
{
    // Probes two bytes whose mapping is known for Windows-1252.
    return afx::AnsiToWide("\x80\xE9") == Wide({0x20AC, 0xE9});
}

TEST(TextConversion, AnsiRoundTripsEveryByte)
{
    if (!AnsiIsWindows1252())
        GTEST_SKIP() << "the ANSI code page here is not Windows-1252";
    std::string all;
    // Starts at 1, so no zero byte enters the string.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::wstring wide = afx::AnsiToWide(all);
    // Equal sizes show that every byte maps to exactly one wide unit.
    EXPECT_EQ(wide.size(), all.size());
    EXPECT_EQ(afx::WideToAnsi(wide), all);
}

TEST(TextConversion, AnsiMapsWindows1252)
{
    if (!AnsiIsWindows1252())
        GTEST_SKIP() << "the ANSI code page here is not Windows-1252";
    const Utf8Case cases[] = {
        {"ASCII", "key=value", L"key=value"},
        {"Latin-1 letters",
         "Fran\xE7"
         "ais \xFC",
         Wide({'F', 'r', 'a', 'n', 0xE7, 'a', 'i', 's', ' ', 0xFC})},
        {"euro and quotes", "\x80\x93\x94", Wide({0x20AC, 0x201C, 0x201D})},
        {"trade mark", "\x99", Wide({0x2122})},
    };
    // The form that converts into a string of the caller's replaces what the
    // string held, longer or shorter.
    std::wstring reused = L"a longer text held before";
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(afx::AnsiToWide(c.utf8), c.wide) << "case: " << c.name;
        // The output form must overwrite the longer text left from earlier, not append to it.
        afx::AnsiToWide(c.utf8, &reused);
        EXPECT_EQ(reused, c.wide) << "case: " << c.name << " (into a string)";
        EXPECT_EQ(afx::WideToAnsi(c.wide), c.utf8) << "case: " << c.name;
    }
    // Empty input must clear the reused string.
    afx::AnsiToWide("", &reused);
    EXPECT_EQ(reused, L"") << "empty text into a string";
    // A character outside the code page is written as "?".
    EXPECT_EQ(afx::WideToAnsi(Wide({0x416, 'x'})), "?x") << "a character outside the code page";
}

TEST(TextConversion, StringClassesConvertThroughAnsi)
{
    // Builds each string class from the other, and CString from a narrow literal, through ANSI.
    EXPECT_EQ(CStringA(CString(L"HID path")), "HID path");
    EXPECT_EQ(CString(CStringA("abc")), L"abc");
    EXPECT_EQ(CString("narrow literal"), L"narrow literal");
}

} // namespace
