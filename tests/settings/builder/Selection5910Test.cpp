// 0x5910 and 0x5920 split at 1.1.
#include "tests/settings/builder/SelectionCases.h"

namespace {

// Each row gives the name, code, firmware major, minor, type and build, the scripted state and
// mode answers, the expected layout name, the row count and the expected probe calls. 0x5920
// expects 0x5910's own layouts.
const SelectionCase kCases[] = {
    {"5910 1.0", 0x5910, 1, 0, 0, 0, {}, {}, "0x5910 A", 8, 0, 0},
    {"5910 1.1", 0x5910, 1, 1, 0, 0, {}, {}, "0x5910 B", 9, 0, 0},
    {"5920 1.0", 0x5920, 1, 0, 0, 0, {}, {}, "0x5910 A", 8, 0, 0},
    {"5920 1.1", 0x5920, 1, 1, 0, 0, {}, {}, "0x5910 B", 9, 0, 0},
};

TEST(Selection5910, FirmwareThresholdsChooseTheLayout)
{
    // ExpectSelections checks the layout chosen, the probe call counts and the row count of a full
    // build.
    ExpectSelections(kCases);
}

} // namespace
