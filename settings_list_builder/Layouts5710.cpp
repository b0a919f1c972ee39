// The layouts of product codes 0x5710 and 0x5623.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5710 = LayoutFamily{"0x5710", nullptr, 0, nullptr, 0};
