// The layouts of product codes 0x5580, 0x5570 and 0x5576.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5580 = LayoutFamily{"0x5580", nullptr, 0, nullptr, 0};
