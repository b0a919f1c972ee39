#pragma once
// Row lists that two families of packed-word headsets show alike: the rows of
// 0x3132 and its relatives, which 0x3170 shows as well, and the two oldest
// lists of 0x3110, which 0x3112, 0x3114 and 0x3127 show as well.
#include "settings/builder/SettingsLayout.h"

constexpr int PACKED_HEADSET_ROW_COUNT = 15;
extern const RowRecipe kPackedHeadsetRows[PACKED_HEADSET_ROW_COUNT];

// Before Bluetooth Intercom Concurrix: Audio Boost to Voice Command.
constexpr int GUEST_MODE_HEADSET_ROW_COUNT = 15;
extern const RowRecipe kGuestModeHeadsetRows[GUEST_MODE_HEADSET_ROW_COUNT];

// The same with Bluetooth Intercom Concurrix, which disables HD Intercom.
constexpr int PACKED_CONCURRIX_HEADSET_ROW_COUNT = 16;
extern const RowRecipe kPackedConcurrixHeadsetRows[PACKED_CONCURRIX_HEADSET_ROW_COUNT];
