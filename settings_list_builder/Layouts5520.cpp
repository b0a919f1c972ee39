// The layouts of product codes 0x5520, 0x5526, 0x5534, 0x5720, 0x6112 and 0x6114.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5520 = LayoutFamily{"0x5520", nullptr, 0, nullptr, 0};
