// 0x5580 splits at 2.0 and 2.6, 0x5570 at 1.4; 0x5576 has one layout. The
// choice asks no probe: 0x5570's probe belongs to the rows of its layout D.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"5580 1.9", 0x5580, 1, 9, 0, 0, {}, {}, "0x5580 A", 9, 0, 0},
    {"5580 2.0", 0x5580, 2, 0, 0, 0, {}, {}, "0x5580 B", 11, 0, 0},
    {"5580 2.5", 0x5580, 2, 5, 0, 0, {}, {}, "0x5580 B", 11, 0, 0},
    {"5580 2.6", 0x5580, 2, 6, 0, 0, {}, {}, "0x5580 C", 13, 0, 0},
    {"5580 3.0", 0x5580, 3, 0, 0, 0, {}, {}, "0x5580 C", 13, 0, 0},
    {"5570 1.3", 0x5570, 1, 3, 0, 0, {2, 2}, {}, "0x5580 B", 11, 0, 0},
    {"5570 1.4", 0x5570, 1, 4, 0, 0, {2, 2, 2, 2}, {}, "0x5580 D", 13, 0, 0},
    {"5576 0.0", 0x5576, 0, 0, 0, 0, {}, {}, "0x5580 E", 12, 0, 0},
    {"5576 9.0", 0x5576, 9, 0, 0, 0, {}, {}, "0x5580 E", 12, 0, 0},
};

TEST(Selection5580, FirmwareThresholdsChooseTheLayout)
{
    ExpectSelections(kCases);
}

} // namespace
