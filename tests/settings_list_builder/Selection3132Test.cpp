// The packed-word headsets: the product code alone chooses, whatever the
// firmware, and no probe is asked.
#include "tests/settings_list_builder/SelectionCases.h"

namespace {

// The firmware spans 0.0 to 9.9 without moving the choice: 0x3132 at 0.0 and 0x3134 at 9.9 both
// expect "0x3132 A" with 15 rows. The rows that queue probe answers ({1} and {4}) still end in two
// zeros, so no probe may be asked.
const SelectionCase kCases[] = {
    {"3132 0.0", 0x3132, 0, 0, 0, 0, {1}, {4}, "0x3132 A", 15, 0, 0},
    {"3134 9.9", 0x3134, 9, 9, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3156", 0x3156, 1, 0, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3148", 0x3148, 1, 0, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3154", 0x3154, 2, 1, 0, 0, {}, {}, "0x3132 A", 15, 0, 0},
    {"3320", 0x3320, 1, 0, 0, 0, {}, {}, "0x3132 B", 16, 0, 0},
    {"3310", 0x3310, 1, 0, 0, 0, {}, {}, "0x3132 C", 17, 0, 0},
    {"3330 5.0", 0x3330, 5, 0, 0, 0, {}, {}, "0x3132 C", 17, 0, 0},
    {"6510", 0x6510, 1, 0, 0, 0, {1}, {4}, "0x6510 A", 7, 0, 0},
    {"6500 0.1", 0x6500, 0, 1, 0, 0, {}, {}, "0x6510 A", 7, 0, 0},
    {"3170", 0x3170, 1, 0, 0, 0, {}, {}, "0x6510 B", 15, 0, 0},
};

// Several product codes share one layout name, so each code's own row is the only proof that it
// reaches that layout.
TEST(Selection3132, CodeAloneChooses)
{
    ExpectSelections(kCases);
}

} // namespace
