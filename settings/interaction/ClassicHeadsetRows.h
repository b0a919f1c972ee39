#pragma once
// The four rows that the older headsets 0x4D16, 0x4D06 and 0x4D86 name for
// the settings list although their page shows its classic layout: VOX Phone,
// EDR (whose help box offers a mail to support), High Quality A2DP and
// Sidetone, all bits of word 0.
#include "settings/builder/SettingsLayout.h"

bool IsClassicHeadset(int productCode);
const Layout& ClassicHeadsetLayout();
// The EDR row.
constexpr int CLASSIC_EDR_ROW = 1;
