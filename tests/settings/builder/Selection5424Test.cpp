// 0x5424 and 0x5428 show the Unit Language row at every firmware; 0x5426
// never does.
#include "tests/settings/builder/SelectionCases.h"

namespace {

const SelectionCase kCases[] = {
    {"5424 0.0", 0x5424, 0, 0, 0, 0, {}, {}, "0x5424 A", 14, 0, 0},
    {"5424 9.9", 0x5424, 9, 9, 0, 0, {}, {}, "0x5424 A", 14, 0, 0},
    {"5428 1.0", 0x5428, 1, 0, 0, 0, {}, {}, "0x5424 A", 14, 0, 0},
    {"5426 0.0", 0x5426, 0, 0, 0, 0, {}, {}, "0x5424 B", 13, 0, 0},
    {"5426 5.0", 0x5426, 5, 0, 0, 0, {}, {}, "0x5424 B", 13, 0, 0},
};

TEST(Selection5424, EveryFirmwareGetsTheCodesLayout)
{
    ExpectSelections(kCases);
}

} // namespace
