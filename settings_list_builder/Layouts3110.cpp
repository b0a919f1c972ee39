// The layouts of product codes 0x3110, 0x3146 and 0x3140.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts3110 = LayoutFamily{"0x3110", nullptr, 0, nullptr, 0};
