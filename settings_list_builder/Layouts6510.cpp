// The layouts of product codes 0x6510, 0x6500 and 0x3170.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts6510 = LayoutFamily{"0x6510", nullptr, 0, nullptr, 0};
