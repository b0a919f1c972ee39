/*
 * Maps single characters between upper and lower case by fixed code-point ranges, with no locale
 * or library call. Most ranges move by a constant offset; Latin Extended-A alternates upper and
 * lower codes, and the two helpers pick the case from parity within each run. Any code outside the
 * listed ranges is returned unchanged.
 */
#include "platform/afx/CharCase.h"

namespace afx {
namespace {

// Latin Extended-A pairs an upper-case letter with the lower-case one after it,
// starting on an even code in some runs and an odd one in others.
bool IsLatinExtAUpper(unsigned c)
{
    if (c >= 0x100 && c <= 0x12F)
        return c % 2 == 0;
    if (c >= 0x132 && c <= 0x137)
        return c % 2 == 0;
    // In this run the parity flips: 0x139 is upper and 0x13A its lower partner.
    if (c >= 0x139 && c <= 0x148)
        return c % 2 == 1;
    if (c >= 0x14A && c <= 0x177)
        return c % 2 == 0;
    if (c >= 0x179 && c <= 0x17E)
        return c % 2 == 1;
    return false;
}

bool IsLatinExtALower(unsigned c)
{
    // Each lower run starts one code after its upper run, so c - 1 in ToUpperChar lands on the
    // partner: 0x101 gives 0x100.
    if (c >= 0x101 && c <= 0x12F)
        return c % 2 == 1;
    if (c >= 0x133 && c <= 0x137)
        return c % 2 == 1;
    if (c >= 0x13A && c <= 0x148)
        return c % 2 == 0;
    if (c >= 0x14B && c <= 0x177)
        return c % 2 == 1;
    if (c >= 0x17A && c <= 0x17E)
        return c % 2 == 0;
    return false;
}

} // namespace

wchar_t ToUpperChar(wchar_t ch)
{
    const unsigned c = static_cast<unsigned>(ch);
    if (c >= 'a' && c <= 'z')
        return static_cast<wchar_t>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return static_cast<wchar_t>(c - 32);
    // The only Latin-1 lower code mapped outside Latin-1; ToLowerChar maps 0x178 back to 0xFF.
    if (c == 0xFF)
        return static_cast<wchar_t>(0x178);
    if (IsLatinExtALower(c))
        return static_cast<wchar_t>(c - 1);
    // 0x3C2 is left unchanged, and ToLowerChar skips 0x3A2 in the same way.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return static_cast<wchar_t>(c - 32);
    if (c >= 0x430 && c <= 0x44F)
        return static_cast<wchar_t>(c - 32);
    // This block lies 80 codes above its upper partners: 0x450 - 80 = 0x400, the range ToLowerChar
    // adds 80 back to.
    if (c >= 0x450 && c <= 0x45F)
        return static_cast<wchar_t>(c - 80);
    return ch;
}

wchar_t ToLowerChar(wchar_t ch)
{
    const unsigned c = static_cast<unsigned>(ch);
    if (c >= 'A' && c <= 'Z')
        return static_cast<wchar_t>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<wchar_t>(c + 32);
    if (c == 0x178)
        return static_cast<wchar_t>(0xFF);
    if (IsLatinExtAUpper(c))
        return static_cast<wchar_t>(c + 1);
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return static_cast<wchar_t>(c + 32);
    if (c >= 0x410 && c <= 0x42F)
        return static_cast<wchar_t>(c + 32);
    if (c >= 0x400 && c <= 0x40F)
        return static_cast<wchar_t>(c + 80);
    return ch;
}

} // namespace afx
