// 0x6210 splits at 2.0; 0x6400 has one layout.
#include "tests/settings/builder/SelectionCases.h"

namespace {

// 0x6210 gets A up to 1.9 and B from 2.0. 0x6400 gets C both at 0.0 and at 2.0, so firmware never
// matters for it.
const SelectionCase kCases[] = {
    {"6210 1.9", 0x6210, 1, 9, 0, 0, {}, {}, "0x6210 A", 8, 0, 0},
    {"6210 2.0", 0x6210, 2, 0, 0, 0, {}, {}, "0x6210 B", 10, 0, 0},
    {"6400 0.0", 0x6400, 0, 0, 0, 0, {}, {}, "0x6210 C", 11, 0, 0},
    {"6400 2.0", 0x6400, 2, 0, 0, 0, {}, {}, "0x6210 C", 11, 0, 0},
};

TEST(Selection6210, FirmwareThresholdsChooseTheLayout)
{
    // Layout name, probe calls and built row count are checked per case.
    ExpectSelections(kCases);
}

} // namespace
