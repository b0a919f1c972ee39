// The layouts of product codes 0x3112, 0x3114 and 0x3127.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts3112 = LayoutFamily{"0x3112", nullptr, 0, nullptr, 0};
