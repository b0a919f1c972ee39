// The layouts of product codes 0x5424, 0x5428 and 0x5426.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5424 = LayoutFamily{"0x5424", nullptr, 0, nullptr, 0};
