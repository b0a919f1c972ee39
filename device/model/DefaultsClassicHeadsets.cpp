// Factory defaults of the older headsets and intercoms, whose general settings
// travel in the FeatureWord.
#include "device/model/DefaultsTable.h"

namespace defaults {
namespace {

constexpr Row kRows[] = {
    {Codes({0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030}), Any(),
     Set({{HandsfreeVox, 1}, {Edr, 0}, {BitpoolRate, 1}}), Slots({}), NoFm},
    {Codes({0x2020}), Below(1, 1),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}), Slots({}), NoFm},
    {Codes({0x2020}), From(1, 1),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}, {Hushwell, 0}}), Slots({}),
     NoFm},
    {Codes({0x2120, 0x4021, 0x6430}), Any(), Set({{HandsfreeVox, 1}}), Slots({}), NoFm},
    {Codes({0x4040}), Any(),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}, {Hushwell, 0}}), Slots({}),
     NoFm},
    {Codes({0x4110, 0x4111, 0x4112, 0x4113}), Any(),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}}), Slots({}), NoFm},
    {Codes({0x4120}), Any(),
     Set({{HandsfreeVox, 1},
          {IntercomVox, 0},
          {Edr, 0},
          {BitpoolRate, 1},
          {Sidetone, 0},
          {Hushwell, 0},
          {AutoGainControl, 0}}),
     Slots({}), NoFm},

    {Codes({0x4D05, 0x4D35, 0x4D55}), Below(1, 2), Set({{HandsfreeVox, 1}, {Edr, 0}, {Plc, 1}}), Slots({}), NoFm},
    {Codes({0x4D05, 0x4D35, 0x4D55}), Band(1, 2, 2, 0), Set({{HandsfreeVox, 1}, {Edr, 0}, {BitpoolRate, 1}}), Slots({}),
     NoFm},
    {Codes({0x4D05, 0x4D35, 0x4D55}), From(2, 0), Set({{HandsfreeVox, 1}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}),
     Slots({}), NoFm},

    {Codes({0x4D10, 0x4D30, 0x4D40}), Below(4, 0), Set({{HandsfreeVox, 0}, {IntercomVox, 0}, {Edr, 0}}), Slots({}),
     NoFm},
    {Codes({0x4D10, 0x4D30, 0x4D40}), Band(4, 0, 4, 1), Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {Plc, 1}}),
     Slots({}), NoFm},
    {Codes({0x4D10, 0x4D30, 0x4D40}), Band(4, 1, 4, 2),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {Plc, 1}, {BitpoolRate, 1}, {MicrophoneBoost, 1}}), Slots({}),
     NoFm},
    {Codes({0x4D10, 0x4D30, 0x4D40}), Band(4, 2, 5, 0),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {MicrophoneBoost, 1}}), Slots({}), NoFm},
    {Codes({0x4D10, 0x4D30, 0x4D40}), From(5, 0),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {MicrophoneBoost, 1}, {Sidetone, 0}}),
     Slots({}), NoFm},

    {Codes({0x4D15, 0x4D45, 0x4D65}), Below(1, 2), Set({{HandsfreeVox, 1}, {Edr, 0}, {Plc, 1}}), Slots({}), Fm(0, 0)},
    {Codes({0x4D15, 0x4D45, 0x4D65}), Band(1, 2, 2, 0), Set({{HandsfreeVox, 1}, {Edr, 0}, {BitpoolRate, 1}}), Slots({}),
     Fm(0, 0)},
    {Codes({0x4D15, 0x4D45, 0x4D65}), From(2, 0), Set({{HandsfreeVox, 1}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}),
     Slots({}), Fm(0, 0)},

    {Codes({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}), Below(4, 0),
     Set({{HandsfreeVox, 0}, {IntercomVox, 0}, {Edr, 0}}), Slots({}), NoFm},
    {Codes({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}), Band(4, 0, 4, 1),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {Plc, 1}}), Slots({}), NoFm},
    {Codes({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}), Band(4, 1, 4, 2),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {Plc, 1}, {BitpoolRate, 1}}), Slots({}), NoFm},
    {Codes({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}), Band(4, 2, 5, 0),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}}), Slots({}), NoFm},
    {Codes({0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061, 0x5070, 0x5080}), From(5, 0),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}), Slots({}), NoFm},

    {Codes({0x4D21}), Any(), Set({{Sidetone, 1}}), Slots({}), NoFm},
    {Codes({0x4D75, 0x5011}), Any(),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}), Slots({}), NoFm},
    {Codes({0x4D85}), Any(), Set({{HandsfreeVox, 1}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}), Slots({}), Fm(0, 0)},

    {Codes({0x5040, 0x5050}), Below(4, 0), Set({{HandsfreeVox, 0}, {IntercomVox, 0}, {Edr, 0}}), Slots({}), Fm(0, 0)},
    {Codes({0x5040, 0x5050}), Band(4, 0, 4, 1), Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {Plc, 1}}),
     Slots({}), Fm(0, 0)},
    {Codes({0x5040, 0x5050}), Band(4, 1, 4, 2),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {Plc, 1}, {BitpoolRate, 1}}), Slots({}), Fm(0, 0)},
    {Codes({0x5040, 0x5050}), Band(4, 2, 5, 0), Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}}),
     Slots({}), Fm(0, 0)},
    {Codes({0x5040, 0x5050}), From(5, 0),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}), Slots({}), Fm(0, 0)},

    {Codes({0x5210}), Any(), Set({{RadioTransmitGain, 15}, {AudioChannelTimeout, 5}}), Slots({}), NoFm},
    {Codes({0x6000}), Any(), Set({{HandsfreeVox, 1}, {Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}}), Slots({}), NoFm},
    {Codes({0x6110, 0x6111, 0x6120, 0x6121}), Any(), Set({{Edr, 0}, {BitpoolRate, 1}, {Sidetone, 0}, {Hushwell, 0}}),
     Slots({}), NoFm},
    {Codes({0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}), Any(), Set({{HandsfreeVox, 1}, {Edr, 0}}),
     Slots({}), NoFm},
};

} // namespace

// Returns a view of kRows rather than a copy. Rows points at the static array, which lives for the
// whole program, so the Table stays valid after return and is read-only through const Row*. Row
// order is kept, and the first-match rule within a product code depends on it: 0x2020 picks
// Below(1, 1) or From(1, 1) by position as well as by version. This is also the only file whose
// rows set RadioTransmitGain (15, which the field's note calls Medium) and AudioChannelTimeout (5
// seconds), both for 0x5210 alone.
Table ClassicHeadsetDefaults()
{
    // The count is computed by sizeof at compile time (35 rows here), so adding or removing a row
    // needs no other edit. An empty array would not compile, so the count is never zero.
    return Table{kRows, sizeof kRows / sizeof kRows[0]};
}

} // namespace defaults
