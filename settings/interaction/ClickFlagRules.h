#pragma once
// Which column-2 clicks of a model count as a change (and so refresh the page
// and the main dialog): every row but the combo rows, also below the last row
// (All); only the rows of the layout (Range); or none at all (None).
#include "device/model/DeviceProfile.h"

enum class ClickFlagRule { All, Range, None };

ClickFlagRule ClickFlagRuleFor(int productCode, const DeviceProfile& recognised);
