// The 0x3030 family: no firmware test; 0x3032 and 0x3050 ask the mode probe
// once per build, and a failed probe counts as mode 3.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"3030", 0x3030, 1, 0, 0, 0, {}, {4}, "0x3030 A", 3, 0, 0},
    {"3060 9.9", 0x3060, 9, 9, 0, 0, {}, {4}, "0x3030 A", 3, 0, 0},
    {"3040 0.0", 0x3040, 0, 0, 0, 0, {}, {4}, "0x3030 A", 3, 0, 0},
    {"3032 mode 4", 0x3032, 1, 0, 0, 0, {}, {4}, "0x3030 B", 2, 0, 1},
    {"3032 mode 3", 0x3032, 1, 0, 0, 0, {}, {3}, "0x3030 A", 3, 0, 1},
    {"3032 probe fails", 0x3032, 1, 0, 0, 0, {}, {}, "0x3030 A", 3, 0, 1},
    {"3050 mode 4", 0x3050, 2, 0, 0, 0, {}, {4}, "0x3030 B", 2, 0, 1},
    {"3050 mode 4 then 3", 0x3050, 2, 0, 0, 0, {}, {4, 3}, "0x3030 B", 2, 0, 1},
    {"3050 mode 3", 0x3050, 2, 0, 0, 0, {}, {3}, "0x3030 A", 3, 0, 1},
};

TEST(Selection3030, ModeProbeDropsFmStationGuide)
{
    ExpectSelections(kCases);
}

} // namespace
