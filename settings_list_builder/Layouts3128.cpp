// The layouts of product codes 0x3128, 0x3124, 0x3126, 0x3152, 0x3144 and 0x3150.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts3128 = LayoutFamily{"0x3128", nullptr, 0, nullptr, 0};
