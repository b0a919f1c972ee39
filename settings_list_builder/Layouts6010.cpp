// The layouts of product codes 0x6010 to 0x6036 (every even code).
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts6010 = LayoutFamily{"0x6010", nullptr, 0, nullptr, 0};
