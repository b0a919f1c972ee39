// Factory defaults of the models that keep their settings in the basic
// setting words (Values[0..9]).
#include "device/model/DefaultsTable.h"

namespace defaults {
namespace {

// Each row pairs model codes with a Condition and the values to place in the basic setting slots.
// A code may appear in several rows whose firmware conditions do not overlap. For example, 0x4210
// is split into below 1.1, 1.1 up to 1.2, 1.2 up to 1.5, 1.5 up to 1.6, and from 1.6, so firmware
// 1.4 gets word 2 = 0xED80 and word 3 = 3. For 0x3500, Below(2, 2) sets no slot, while From(2, 2)
// sets word 0 to 1.
constexpr Row kRows[] = {
    {Codes({0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}), Any(), Set({}),
     Slots({{SLOT_BASIC_WORD_0, 5}, {SLOT_BASIC_WORD_1, 3}, {SLOT_BASIC_WORD_2, 0xED21}, {SLOT_BASIC_WORD_3, 2}}),
     Fm(0, 0)},
    {Codes({0x3110}), Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 0x1C21}, {SLOT_BASIC_WORD_1, 0x0583}}), Fm(0, 0)},
    {Codes({0x3112, 0x3114}), Any(), Set({}),
     Slots({{SLOT_BASIC_WORD_0, 0x1C21}, {SLOT_BASIC_WORD_1, 0x0583}, {SLOT_BASIC_WORD_2, 0x0066}}), Fm(0, 0)},
    {Codes({0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3144, 0x3146, 0x3148, 0x3152,
            0x3154, 0x3156, 0x3170, 0x3310, 0x3320, 0x3330}),
     Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 0x1C21}, {SLOT_BASIC_WORD_1, 0x0583}}), Fm(0, 0)},
    {Codes({0x3140}), Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 0x1821}, {SLOT_BASIC_WORD_1, 0x0583}}), Fm(0, 0)},
    {Codes({0x3142}), Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 0x1D21}, {SLOT_BASIC_WORD_1, 0x0183}}), Fm(0, 0)},
    {Codes({0x3150}), Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 0x1C21}}), Fm(0, 0)},
    {Codes({0x3500}), Below(2, 2), Set({}), Slots({}), NoFm},
    {Codes({0x3500}), From(2, 2), Set({}), Slots({{SLOT_BASIC_WORD_0, 1}}), NoFm},
    {Codes({0x3540, 0x3570}), Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 1}}), NoFm},
    {Codes({0x3560}), Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 1}, {SLOT_BASIC_WORD_1, 10}}), NoFm},
    {Codes({0x4210}), Below(1, 1), Set({}),
     Slots({{SLOT_BASIC_WORD_0, 5}, {SLOT_BASIC_WORD_1, 3}, {SLOT_BASIC_WORD_2, 0xEC00}}), Fm(0, 0)},
    {Codes({0x4210}), Band(1, 1, 1, 2), Set({}),
     Slots({{SLOT_BASIC_WORD_0, 5}, {SLOT_BASIC_WORD_1, 3}, {SLOT_BASIC_WORD_2, 0xEC00}, {SLOT_BASIC_WORD_3, 3}}),
     Fm(1, 0)},
    {Codes({0x4210}), Band(1, 2, 1, 5), Set({}),
     Slots({{SLOT_BASIC_WORD_0, 5}, {SLOT_BASIC_WORD_1, 3}, {SLOT_BASIC_WORD_2, 0xED80}, {SLOT_BASIC_WORD_3, 3}}),
     Fm(1, 0)},
    {Codes({0x4210}), Band(1, 5, 1, 6), Set({}),
     Slots({{SLOT_BASIC_WORD_0, 5}, {SLOT_BASIC_WORD_1, 3}, {SLOT_BASIC_WORD_2, 0xEDA0}, {SLOT_BASIC_WORD_3, 3}}),
     Fm(1, 0)},
    {Codes({0x4210}), From(1, 6), Set({}),
     Slots({{SLOT_BASIC_WORD_0, 5}, {SLOT_BASIC_WORD_1, 3}, {SLOT_BASIC_WORD_2, 0xED20}, {SLOT_BASIC_WORD_3, 2}}),
     Fm(1, 0)},
    {Codes({0x6500, 0x6510}), Any(), Set({}), Slots({{SLOT_BASIC_WORD_0, 0x1C21}, {SLOT_BASIC_WORD_1, 0x1980}}),
     Fm(0, 0)},
};

} // namespace

// The row count comes from the array size, so a row added to kRows is included without a separate
// count. The table points into static storage and stays valid for the whole run.
Table BasicWordModelDefaults()
{
    return Table{kRows, sizeof kRows / sizeof kRows[0]};
}

} // namespace defaults
