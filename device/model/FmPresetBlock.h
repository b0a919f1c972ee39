#pragma once
// The FM record as the devices store it, and the frequency a typed MHz text
// stands for.
#include <cstdint>

#include "device/model/DeviceProfile.h"

constexpr int FM_BLOCK_WORDS = 15; // magic, current frequency and preset, ten presets, RDS AF, region
constexpr int FM_BLOCK_WORDS_SIX_PRESETS = 11; // the same with six presets
constexpr int FM_SIX_PRESETS = 6;

// Fills words with the record's FM block, each word the low 16 bits of its
// value: magic, current frequency, current preset, the presets (ten, or six
// when sixPresets), RDS AF, region. Returns the word count (15 or 11). The
// magic stored in the record is not used.
int PackFmPresetBlock(const DeviceProfile& profile, bool sixPresets, int magic, std::uint16_t words[FM_BLOCK_WORDS]);

// The leading decimal number of a typed MHz text (0 when it has none) as
// single precision, times 100, truncated toward zero, then rounded to the
// 100 kHz grid with a remainder of 5 or more going up: "101.75" gives 10180,
// "101.74" 10170. A number too large for the units comes out as -1, which no
// region accepts.
int ParseTypedFmFrequency(const wchar_t* text);
