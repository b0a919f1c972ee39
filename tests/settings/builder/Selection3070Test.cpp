// The models led by the Unit Language combo of word 1: no firmware test;
// 0x3070 asks the mode probe once per build, and a failed probe counts as 3.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"6310", 0x6310, 1, 0, 0, 0, {}, {4}, "0x3070 A", 2, 0, 0},
    {"3080", 0x3080, 0, 0, 0, 0, {}, {3}, "0x3070 B", 3, 0, 0},
    {"3070 mode 4", 0x3070, 1, 0, 0, 0, {}, {4}, "0x3070 B", 3, 0, 1},
    {"3070 mode 3", 0x3070, 1, 0, 0, 0, {}, {3}, "0x3070 C", 4, 0, 1},
    {"3070 probe fails", 0x3070, 9, 9, 0, 0, {}, {}, "0x3070 C", 4, 0, 1},
    {"6320", 0x6320, 1, 0, 0, 0, {}, {}, "0x3070 D", 6, 0, 0},
    {"6335 5.5", 0x6335, 5, 5, 0, 0, {}, {}, "0x3070 D", 6, 0, 0},
    {"6330 0.1", 0x6330, 0, 1, 0, 0, {}, {}, "0x3070 D", 6, 0, 0},
};

TEST(Selection3070, ModeProbeChoosesOn3070Only)
{
    ExpectSelections(kCases);
}

} // namespace
