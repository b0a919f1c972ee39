// The layouts of product codes 0x5622, 0x5624, 0x5524, 0x5536 and 0x5522.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5622 = LayoutFamily{"0x5622", nullptr, 0, nullptr, 0};
