/*
 * Checks CString::Format and CStringA::Format against tables of patterns and expected texts. Each
 * case wraps its call in a lambda built on the F helpers. Each table loop compares the result with
 * the expected wide text and names the case that fails. The tables cover printf conversions,
 * flags, widths and argument kinds, then wrong or missing arguments, which the tests expect to
 * print the marker "<?>". Further tests format a result again, format a string into itself, bound
 * huge widths and use narrow strings.
 */
#include "platform/afx/CString.h"
#include "platform/afx/CStringA.h"
#include "platform/afx/TextConversion.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// One table row: a label for failure messages, the call that produces the text, and the text it
// must equal.
struct FormatCase
{
    const char* name;
    std::function<CString()> run;
    const wchar_t* expected;
};

// Builds a fresh CString, so each case starts from an empty string.
CString F(const wchar_t* pattern)
{
    CString s;
    s.Format(pattern);
    return s;
}

// Passes any argument pack to Format by const reference.
template <class... A> CString F(const wchar_t* pattern, const A&... args)
{
    CString s;
    s.Format(pattern, args...);
    return s;
}

TEST(Format, TableOfCases)
{
    const CString name(L"FIRMWARE UPDATE");
    const CStringA narrow("ORBIS");
    const wchar_t* wideNull = nullptr;
    const char* narrowNull = nullptr;
    // Some lambdas capture name, narrow and the null pointers by reference, so these locals must
    // outlive the loop below. Worked values from the table: -1 read by %u is 4294967295; 70000
    // read by %hu keeps 70000 - 65536 = 4464; 0x1FF read by %02hhX keeps the low byte, FF.
    const FormatCase cases[] = {
        {"plain text", [] { return F(L"no placeholder"); }, L"no placeholder"},
        {"percent escape", [] { return F(L"100%% done"); }, L"100% done"},
        {"string first (Japanese order)", [&] { return F(L"%sの後に", name); }, L"FIRMWARE UPDATEの後に"},
        {"string last", [&] { return F(L"Ready for %s", name); }, L"Ready for FIRMWARE UPDATE"},
        {"two strings", [] { return F(L"%s and %s", L"A", L"B"); }, L"A and B"},
        {"number then string", [] { return F(L"%d: %s", 7, L"x"); }, L"7: x"},
        {"string then number", [] { return F(L"%s: %d", L"x", 7); }, L"x: 7"},
        {"negative", [] { return F(L"%d", -42); }, L"-42"},
        {"int min", [] { return F(L"%d", INT_MIN); }, L"-2147483648"},
        {"unsigned", [] { return F(L"%u", 4000000000u); }, L"4000000000"},
        {"unsigned of negative int", [] { return F(L"%u", -1); }, L"4294967295"},
        {"hex upper 2", [] { return F(L"%02X", 0x5); }, L"05"},
        {"hex upper 4", [] { return F(L"%04X", 0x6460); }, L"6460"},
        {"hex lower 4", [] { return F(L"%04x", 0xAB); }, L"00ab"},
        {"hex of byte", [] { return F(L"%02X", static_cast<unsigned char>(0xE4)); }, L"E4"},
        {"hex of negative char", [] { return F(L"%02X", static_cast<signed char>(-1)); }, L"FF"},
        {"hex of negative int", [] { return F(L"%X", -1); }, L"FFFFFFFF"},
        {"hex byte with hh", [] { return F(L"%02hhX", 0x1FF); }, L"FF"},
        {"hex alternate", [] { return F(L"%#x", 255); }, L"0xff"},
        {"width 1 digit", [] { return F(L"%1d", 5); }, L"5"},
        {"width 1 wider value", [] { return F(L"%1d", 123); }, L"123"},
        {"width right", [] { return F(L"[%5d]", 42); }, L"[   42]"},
        {"width left", [] { return F(L"[%-5d]", 42); }, L"[42   ]"},
        {"zero pad negative", [] { return F(L"%05d", -42); }, L"-0042"},
        {"plus flag", [] { return F(L"%+d", 3); }, L"+3"},
        {"space flag", [] { return F(L"% d", 3); }, L" 3"},
        {"precision digits", [] { return F(L"%.3d", 7); }, L"007"},
        {"star width", [] { return F(L"[%*d]", 4, 7); }, L"[   7]"},
        {"star negative width", [] { return F(L"[%*d]", -4, 7); }, L"[7   ]"},
        {"long long", [] { return F(L"%lld", -9000000000LL); }, L"-9000000000"},
        {"I64 hex", [] { return F(L"%I64X", 0x123456789ABULL); }, L"123456789AB"},
        {"64-bit value without prefix", [] { return F(L"%d", 9000000000LL); }, L"9000000000"},
        {"short truncation", [] { return F(L"%hu", 70000); }, L"4464"},
        {"string width", [] { return F(L"[%6s]", L"ab"); }, L"[    ab]"},
        {"string left width", [] { return F(L"[%-6s]", L"ab"); }, L"[ab    ]"},
        {"string precision", [] { return F(L"%.2s", L"abcdef"); }, L"ab"},
        {"narrow pointer arg", [] { return F(L"%s", "narrow"); }, L"narrow"},
        {"CStringA arg", [&] { return F(L"<%s>", narrow); }, L"<ORBIS>"},
        {"capital S narrow", [] { return F(L"%S", "abc"); }, L"abc"},
        {"ls wide", [] { return F(L"%ls", L"abc"); }, L"abc"},
        {"hs narrow", [] { return F(L"%hs", "abc"); }, L"abc"},
        {"null wide", [&] { return F(L"%s", wideNull); }, L"(null)"},
        {"null narrow", [&] { return F(L"%s", narrowNull); }, L"(null)"},
        {"wide char", [] { return F(L"%c:\\", L'E'); }, L"E:\\"},
        {"int as char", [] { return F(L"%c", 65); }, L"A"},
        {"char width", [] { return F(L"[%3c]", L'x'); }, L"[  x]"},
        {"float fixed", [] { return F(L"%.2f", 3.14159); }, L"3.14"},
        {"float width", [] { return F(L"%6.1f", 2.26); }, L"   2.3"},
        {"float g", [] { return F(L"%g", 0.5); }, L"0.5"},
        {"non-ASCII text arg", [] { return F(L"«%s»", L"Français"); }, L"«Français»"},
        {"unknown conversion kept", [] { return F(L"50%y", 1); }, L"50%y"},
        {"trailing percent kept", [] { return F(L"50%"); }, L"50%"},
        {"surplus arguments ignored", [] { return F(L"no placeholder", L"extra", 5); }, L"no placeholder"},
        {"null pattern", [] { return F(nullptr); }, L""},
        {"enum arg",
         [] {
             // A plain enum converts to int, so %d accepts it.
             enum E { kSeven = 7 };
             return F(L"%d", kSeven);
         },
         L"7"},
        {"bool arg", [] { return F(L"%d", true); }, L"1"},
        {"embedded percent in argument is not expanded", [] { return F(L"%s", L"%d%s"); }, L"%d%s"},
    };
    // EXPECT_EQ does not stop the test, so every case runs even after an earlier one fails.
    for (const FormatCase& c : cases) {
        EXPECT_EQ(c.run(), CString(c.expected)) << "case: " << c.name;
    }
}

// A wrong or missing argument prints the marker and nothing reads past what was passed.
TEST(Format, MismatchIsHarmless)
{
    // The marker replaces only the placeholder that lacks a fitting argument. The text around it
    // and the later placeholders still come out, as in "<?> b 3".
    const FormatCase cases[] = {
        {"missing string", [] { return F(L"Ready for %s"); }, L"Ready for <?>"},
        {"missing second", [] { return F(L"%s and %s", L"A"); }, L"A and <?>"},
        {"number for string", [] { return F(L"[%s]", 12345); }, L"[<?>]"},
        {"string for number", [] { return F(L"[%d]", L"text"); }, L"[<?>]"},
        {"string for hex", [] { return F(L"%04X", CString(L"ab")); }, L"<?>"},
        {"double for int", [] { return F(L"%d", 1.5); }, L"<?>"},
        {"int for double", [] { return F(L"%f", 1); }, L"<?>"},
        {"pointer for string",
         [] {
             // Static, so the address stays valid after the lambda returns. An int pointer is not
             // accepted for %s.
             static int x;
             return F(L"%s", &x);
         },
         L"<?>"},
        {"string for char", [] { return F(L"%c", L"x"); }, L"<?>"},
        {"missing star width", [] { return F(L"[%*d]"); }, L"[<?>]"},
        {"string for star width", [] { return F(L"[%*d]", L"w", 5); }, L"[<?>]"},
        {"%n never writes",
         [] {
             // Static target for %n. The case expects the marker in place of the conversion.
             static int n;
             return F(L"ab%n", &n);
         },
         L"ab<?>"},
        {"later placeholders still filled", [] { return F(L"%d %s %d", L"a", L"b", 3); }, L"<?> b 3"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(c.run(), CString(c.expected)) << "case: " << c.name;
    }
}

// A pattern whose first formatting leaves a placeholder ("%%s") is formatted again.
TEST(Format, EightBitCharIsAnAnsiCharacter)
{
    // The expected second character comes from AnsiToWide, so the test holds under whatever ANSI
    // code page the machine uses.
    const CString expected = CString(L"a") + CString(afx::AnsiToWide("\x80"));
    // A char argument for %c is read as a byte of the ANSI code page, not as a wide code unit.
    EXPECT_EQ(F(L"%c%c", 'a', static_cast<char>(0x80)), expected);
}

TEST(Format, FormattingTwice)
{
    CString once;
    // "%%s" yields a literal "%s" for the second pass, and the "%s" at the end takes this
    // argument.
    once.Format(L"Ready for %%s. %s", L"Cannot make backup firmware");
    EXPECT_EQ(once, L"Ready for %s. Cannot make backup firmware");
    CString twice;
    // The previous result serves as the pattern.
    twice.Format(once, L"FIRMWARE UPDATE");
    EXPECT_EQ(twice, L"Ready for FIRMWARE UPDATE. Cannot make backup firmware");

    // A result without placeholder stays as it is when formatted again.
    CString again;
    // With no placeholder left, the surplus argument is ignored and the text is unchanged.
    again.Format(twice, L"surplus");
    EXPECT_EQ(again, twice);
}

TEST(Format, FormatIntoItselfAndAppend)
{
    // s is both pattern and target, so Format must read the pattern before it replaces the text.
    CString s(L"value %d");
    s.Format(s, 5);
    EXPECT_EQ(s, L"value 5");
    // AppendFormat keeps the existing text; 10 with %02X gives "0A".
    s.AppendFormat(L", hex %02X", 10);
    EXPECT_EQ(s, L"value 5, hex 0A");
}

TEST(Format, WidthAndPrecisionAreBounded)
{
    // A width of 99999999 is expected to be capped below 5000 characters, with the value still at
    // the end.
    const CString wide = F(L"%99999999d", 1);
    EXPECT_LE(wide.GetLength(), 5000);
    EXPECT_EQ(wide.Right(1), L"1");
    // The precision is capped in the same way, and the text still starts with "1.".
    const CString precise = F(L"%.99999999f", 1.0);
    EXPECT_LE(precise.GetLength(), 5000);
    EXPECT_EQ(precise.Left(2), L"1.");
}

TEST(Format, NarrowString)
{
    CStringA a;
    a.Format("%s-%04X-%d", "VID", 0x6460, 3);
    EXPECT_EQ(a, "VID-6460-3");
    // A mismatched argument in a narrow pattern also gives the marker.
    a.Format("%s", 5);
    EXPECT_EQ(a, "<?>");
}

} // namespace
