#pragma once
// Row lists that several headset families show unchanged, each the whole of
// one layout. A family wraps one in its own MakeLayout so that the layout
// keeps the family's name.
#include "settings/builder/SettingsLayout.h"

// Audio Boost, the two VOX switches, HD Intercom, Voice Prompt, High Quality
// A2DP, Sidetone and Hushwell.
extern const RowRecipe kHeadsetRows[8];
// The same with FM Station Guide after Voice Prompt.
extern const RowRecipe kHeadsetRowsWithFmGuide[9];
// The Concurrix generation: Concurrix and the three rows it disables in place
// of HD Intercom, then Voice Prompt, FM Station Guide, Sidetone and Hushwell;
// no High Quality A2DP.
extern const RowRecipe kConcurrixHeadsetRows[11];
