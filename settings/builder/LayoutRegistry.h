#pragma once
// Every layout family of the settings list, and the product codes that the
// builder knows but gives no rows.
#include "settings/builder/SettingsLayout.h"

struct LayoutFamilies
{
    const LayoutFamily* const* Families;
    int Count;
};

LayoutFamilies AllLayoutFamilies();

struct ProductCodes
{
    const int* Codes;
    int Count;
};

// The codes that build no rows whatever the firmware.
ProductCodes RowlessProductCodes();
bool IsRowlessProductCode(int productCode);
