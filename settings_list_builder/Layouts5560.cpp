// The layouts of product codes 0x5560, 0x5562, 0x5564, 0x4050 and 0x5410.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5560 = LayoutFamily{"0x5560", nullptr, 0, nullptr, 0};
