// The layouts of product codes 0x5610, 0x5611, 0x5612, 0x5620 and 0x5621.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5610 = LayoutFamily{"0x5610", nullptr, 0, nullptr, 0};
