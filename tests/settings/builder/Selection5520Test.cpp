// 0x5520 steps through four layouts at 1.1, 1.3 and 2.0; 0x5526 splits at
// 2.0; the other codes of the family have one layout each.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"5520 1.0", 0x5520, 1, 0, 0, 0, {}, {}, "0x5520 A", 8, 0, 0},
    {"5520 1.1", 0x5520, 1, 1, 0, 0, {}, {}, "0x5520 B", 9, 0, 0},
    {"5520 1.2 build 9", 0x5520, 1, 2, 3, 9, {}, {}, "0x5520 B", 9, 0, 0},
    {"5520 1.3", 0x5520, 1, 3, 0, 0, {}, {}, "0x5520 C", 10, 0, 0},
    {"5520 1.10", 0x5520, 1, 10, 0, 0, {}, {}, "0x5520 C", 10, 0, 0},
    {"5520 2.0", 0x5520, 2, 0, 0, 0, {}, {}, "0x5520 D", 12, 0, 0},
    {"5526 1.9", 0x5526, 1, 9, 0, 0, {}, {}, "0x5520 C", 10, 0, 0},
    {"5526 2.0", 0x5526, 2, 0, 0, 0, {}, {}, "0x5520 D", 12, 0, 0},
    {"6112 0.0", 0x6112, 0, 0, 0, 0, {}, {}, "0x5520 D", 12, 0, 0},
    {"6114 3.0", 0x6114, 3, 0, 0, 0, {}, {}, "0x5520 E", 8, 0, 0},
    {"5534 1.0", 0x5534, 1, 0, 0, 0, {}, {}, "0x5520 F", 12, 0, 0},
    {"5720 2.0", 0x5720, 2, 0, 0, 0, {}, {}, "0x5520 C", 10, 0, 0},
};

TEST(Selection5520, FirmwareThresholdsChooseTheLayout)
{
    ExpectSelections(kCases);
}

} // namespace
