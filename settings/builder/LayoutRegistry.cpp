#include "settings/builder/LayoutRegistry.h"

#include "settings/builder/LayoutFamilies.h"

namespace {

// In the order the product codes are dispatched; a code is on the lines of one family only.
const LayoutFamily* const kFamilies[] = {
    &kLayouts4210, &kLayouts5424, &kLayouts5520, &kLayouts3070, &kLayouts5610, &kLayouts5510,
    &kLayouts5580, &kLayouts5530, &kLayouts3560, &kLayouts3110, &kLayouts3112, &kLayouts3128,
    &kLayouts6510, &kLayouts3132, &kLayouts3116, &kLayouts5710, &kLayouts5622, &kLayouts3030,
    &kLayouts6210, &kLayouts5910, &kLayouts5560, &kLayouts5412, &kLayouts6010,
};

// The product codes that the builder knows without rows, a few groups to a line.
const int kRowless[] = {
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D21, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080, 0x5040, 0x5050, //
    0x6000, 0x4D75, 0x5011, 0x5020, 0x5070, 0x4040, 0x2020, //
    0x6110, 0x6111, 0x6120, 0x6121, //
    0x4110, 0x4111, 0x4112, 0x4113, 0x4120, //
    0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430, //
    0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65, 0x4D85, //
    0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010, //
    0x5210, 0x3130,
};

} // namespace

LayoutFamilies AllLayoutFamilies()
{
    return LayoutFamilies{kFamilies, static_cast<int>(sizeof kFamilies / sizeof kFamilies[0])};
}

ProductCodes RowlessProductCodes()
{
    return ProductCodes{kRowless, static_cast<int>(sizeof kRowless / sizeof kRowless[0])};
}

bool IsRowlessProductCode(int productCode)
{
    for (int code : kRowless) {
        if (code == productCode)
            return true;
    }
    return false;
}
