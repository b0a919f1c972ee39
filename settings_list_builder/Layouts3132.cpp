// The layouts of product codes 0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3310, 0x3320 and 0x3330.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts3132 = LayoutFamily{"0x3132", nullptr, 0, nullptr, 0};
