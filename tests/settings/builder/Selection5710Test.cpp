// 0x5710 splits at 1.2; 0x5623 at 1.1 and 2.0, its oldest list being the
// older 0x5710's.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"5710 1.1", 0x5710, 1, 1, 0, 0, {}, {}, "0x5710 A", 8, 0, 0},
    {"5710 1.2", 0x5710, 1, 2, 0, 0, {}, {}, "0x5710 B", 9, 0, 0},
    {"5710 4.0", 0x5710, 4, 0, 0, 0, {}, {}, "0x5710 B", 9, 0, 0},
    {"5623 1.0", 0x5623, 1, 0, 0, 0, {}, {}, "0x5710 A", 8, 0, 0},
    {"5623 1.1", 0x5623, 1, 1, 0, 0, {}, {}, "0x5710 C", 9, 0, 0},
    {"5623 1.9", 0x5623, 1, 9, 0, 0, {}, {}, "0x5710 C", 9, 0, 0},
    {"5623 2.0", 0x5623, 2, 0, 0, 0, {}, {}, "0x5710 D", 11, 0, 0},
};

TEST(Selection5710, FirmwareThresholdsChooseTheLayout)
{
    ExpectSelections(kCases);
}

} // namespace
