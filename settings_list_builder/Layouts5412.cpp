// The layouts of product codes 0x5412, 0x5414, 0x5416, 0x5418 and 0x5420.
// Their rows are not entered yet: until then these codes build no rows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings_list_builder/LayoutFamilies.h"

const LayoutFamily kLayouts5412 = LayoutFamily{"0x5412", nullptr, 0, nullptr, 0};
