#pragma once
// The fifteen rows of the packed-word headsets (0x3132 and its relatives),
// which 0x3170 shows as well.
#include "settings_list_builder/SettingsLayout.h"

constexpr int PACKED_HEADSET_ROW_COUNT = 15;
extern const RowRecipe kPackedHeadsetRows[PACKED_HEADSET_ROW_COUNT];
