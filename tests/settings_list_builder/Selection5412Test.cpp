// 0x5412 and 0x5414 split at 1.1; 0x5416 at 1.1 and 1.2; 0x5418 and 0x5420
// never look at the firmware.
#include "tests/settings_list_builder/SelectionCases.h"

namespace {

// Each threshold is checked on both sides. 0x5416 moves from C to A at 1.1 and from A to B at 1.2,
// then stays B at 2.0. The first 0x5412 row sets type 2 and build 9, and still expects A, so
// neither lifts 1.0 past 1.1.
const SelectionCase kCases[] = {
    {"5412 1.0 build 9", 0x5412, 1, 0, 2, 9, {}, {}, "0x5412 A", 12, 0, 0},
    {"5412 1.1", 0x5412, 1, 1, 0, 0, {}, {}, "0x5412 B", 13, 0, 0},
    {"5414 1.0", 0x5414, 1, 0, 0, 0, {}, {}, "0x5412 A", 12, 0, 0},
    {"5414 1.1", 0x5414, 1, 1, 0, 0, {}, {}, "0x5412 B", 13, 0, 0},
    {"5420 0.9", 0x5420, 0, 9, 0, 0, {}, {}, "0x5412 B", 13, 0, 0},
    {"5418 0.9", 0x5418, 0, 9, 0, 0, {}, {}, "0x5412 B", 13, 0, 0},
    {"5416 1.0", 0x5416, 1, 0, 0, 0, {}, {}, "0x5412 C", 11, 0, 0},
    {"5416 1.1", 0x5416, 1, 1, 0, 0, {}, {}, "0x5412 A", 12, 0, 0},
    {"5416 1.2", 0x5416, 1, 2, 0, 0, {}, {}, "0x5412 B", 13, 0, 0},
    {"5416 2.0", 0x5416, 2, 0, 0, 0, {}, {}, "0x5412 B", 13, 0, 0},
};

TEST(Selection5412, FirmwareThresholdsChooseTheLayout)
{
    ExpectSelections(kCases);
}

} // namespace
