// The 0x3128 family: 0x3128, 0x3124, 0x3126 and 0x3144 ask the mode probe
// once per build (a failed probe counts as 3); 0x3152 and 0x3150 ask nothing.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"3128 mode 4", 0x3128, 1, 0, 0, 0, {}, {4}, "0x3128 A", 4, 0, 1},
    {"3128 mode 3", 0x3128, 1, 0, 0, 0, {}, {3}, "0x3128 B", 5, 0, 1},
    {"3128 probe fails", 0x3128, 1, 0, 0, 0, {}, {}, "0x3128 B", 5, 0, 1},
    {"3124 mode 4", 0x3124, 2, 0, 0, 0, {}, {4}, "0x3128 C", 4, 0, 1},
    {"3124 mode 3", 0x3124, 2, 0, 0, 0, {}, {3}, "0x3128 D", 5, 0, 1},
    {"3126 mode 4", 0x3126, 0, 0, 0, 0, {}, {4}, "0x3128 C", 4, 0, 1},
    {"3126 probe fails", 0x3126, 0, 0, 0, 0, {}, {}, "0x3128 D", 5, 0, 1},
    {"3152", 0x3152, 1, 0, 0, 0, {}, {3}, "0x3128 C", 4, 0, 0},
    {"3144 mode 4", 0x3144, 1, 0, 0, 0, {}, {4}, "0x3128 C", 4, 0, 1},
    {"3144 mode 3", 0x3144, 1, 0, 0, 0, {}, {3}, "0x3128 D", 5, 0, 1},
    {"3150", 0x3150, 1, 0, 0, 0, {}, {4}, "0x3128 E", 3, 0, 0},
};

TEST(Selection3128, ModeProbeLeavesOutFmStationGuide)
{
    ExpectSelections(kCases);
}

} // namespace
