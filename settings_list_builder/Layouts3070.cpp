// The layouts of product codes 0x3070, 0x3080, 0x6310, 0x6320, 0x6330 and 0x6335.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts3070 = LayoutFamily{"0x3070", nullptr, 0, nullptr, 0};
