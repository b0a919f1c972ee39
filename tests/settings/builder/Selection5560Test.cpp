// The one-row codes never look at the firmware; 0x5410 splits at 1.1 and
// 2.0.
#include "tests/settings/builder/SelectionCases.h"

namespace {

// 0x5410 gets C up to 1.0, D from 1.1 to 1.9 and E from 2.0 on. The other codes keep one one-row
// layout whatever the firmware: 0x5560 and 0x5562 share A, and 0x5564 and 0x4050 share B.
const SelectionCase kCases[] = {
    {"5560 0.0", 0x5560, 0, 0, 0, 0, {}, {}, "0x5560 A", 1, 0, 0},
    {"5562 3.0", 0x5562, 3, 0, 0, 0, {}, {}, "0x5560 A", 1, 0, 0},
    {"5564 1.0", 0x5564, 1, 0, 0, 0, {}, {}, "0x5560 B", 1, 0, 0},
    {"4050 9.9", 0x4050, 9, 9, 0, 0, {}, {}, "0x5560 B", 1, 0, 0},
    {"5410 1.0", 0x5410, 1, 0, 0, 0, {}, {}, "0x5560 C", 7, 0, 0},
    {"5410 1.1", 0x5410, 1, 1, 0, 0, {}, {}, "0x5560 D", 8, 0, 0},
    {"5410 1.9", 0x5410, 1, 9, 0, 0, {}, {}, "0x5560 D", 8, 0, 0},
    {"5410 2.0", 0x5410, 2, 0, 0, 0, {}, {}, "0x5560 E", 12, 0, 0},
};

TEST(Selection5560, FirmwareThresholdsChooseTheLayout)
{
    ExpectSelections(kCases);
}

} // namespace
