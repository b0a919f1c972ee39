#include "device/model/FmPresetBlock.h"

#include <cwctype>

int PackFmPresetBlock(const DeviceProfile& profile, bool sixPresets, int magic, std::uint16_t words[FM_BLOCK_WORDS])
{
    const int presets = sixPresets ? FM_SIX_PRESETS : FM_PRESET_COUNT;
    int n = 0;
    auto put = [&](int value) { words[n++] = static_cast<std::uint16_t>(value & 0xFFFF); };
    put(magic);
    put(profile.Values[SLOT_FM_CURRENT_FREQUENCY]);
    put(profile.Values[SLOT_FM_CURRENT_PRESET]);
    for (int i = 0; i < presets; ++i)
        put(profile.Values[SLOT_FM_PRESET_FIRST + i]);
    put(profile.Values[SLOT_FM_RDS]);
    put(profile.Values[SLOT_FM_REGION]);
    for (int i = n; i < FM_BLOCK_WORDS; ++i)
        words[i] = 0;
    return n;
}

namespace {

// The largest number of MHz kept exactly enough; anything above is out of every band.
constexpr double MHZ_LIMIT = 1.0e6;

// The leading decimal number of text: spaces, a sign, digits, a point, digits.
// No exponent, no "inf" or "nan": a frequency is typed as plain digits.
bool LeadingNumber(const wchar_t* text, double* number)
{
    while (*text != L'\0' && std::iswspace(*text))
        ++text;
    const bool negative = *text == L'-';
    if (*text == L'-' || *text == L'+')
        ++text;
    double value = 0.0;
    bool digits = false;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        digits = true;
        if (value < MHZ_LIMIT * 10)
            value = value * 10 + (*text - L'0');
    }
    if (*text == L'.') {
        double scale = 0.1;
        for (++text; *text >= L'0' && *text <= L'9'; ++text, scale /= 10) {
            digits = true;
            value += (*text - L'0') * scale;
        }
    }
    *number = negative ? -value : value;
    return digits;
}

} // namespace

int ParseTypedFmFrequency(const wchar_t* text)
{
    double number = 0.0;
    if (text == nullptr || !LeadingNumber(text, &number))
        return 0;
    if (number > MHZ_LIMIT || number < -MHZ_LIMIT)
        return -1;
    const float megahertz = static_cast<float>(number);
    const float units = megahertz * 100.0f;
    int v = static_cast<int>(units);
    const int c = v % 10;
    v -= c;
    if (c >= 5)
        v += 10;
    return v;
}
