// The five codes of the 0x5610 family share one selection, split at 1.1 and 2.0.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"5610 1.0", 0x5610, 1, 0, 0, 0, {}, {}, "0x5610 A", 7, 0, 0},
    {"5611 1.1", 0x5611, 1, 1, 0, 0, {}, {}, "0x5610 B", 8, 0, 0},
    {"5612 1.10", 0x5612, 1, 10, 0, 0, {}, {}, "0x5610 B", 8, 0, 0},
    {"5620 1.9", 0x5620, 1, 9, 0, 0, {}, {}, "0x5610 B", 8, 0, 0},
    {"5620 2.0", 0x5620, 2, 0, 0, 0, {}, {}, "0x5610 C", 11, 0, 0},
    {"5621 0.9", 0x5621, 0, 9, 0, 0, {}, {}, "0x5610 A", 7, 0, 0},
    {"5621 2.0", 0x5621, 2, 0, 0, 0, {}, {}, "0x5610 C", 11, 0, 0},
};

TEST(Selection5610, FirmwareThresholdsChooseTheLayout)
{
    ExpectSelections(kCases);
}

} // namespace
