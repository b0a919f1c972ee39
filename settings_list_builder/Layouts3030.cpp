// The layouts of product codes 0x3030, 0x3032, 0x3050, 0x3060 and 0x3040.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts3030 = LayoutFamily{"0x3030", nullptr, 0, nullptr, 0};
