/*
 * Checks DeviceProfile::ApplyDefaults against a hand-written table of expected defaults per
 * product code and firmware band. Each case starts from a record whose general settings and value
 * slots hold known sentinels, runs ApplyDefaults, and has ExpectDefaults build the expected record
 * from the row: slots 0-15 zeroed, the row's general settings and slot values written, the FM
 * block expanded when the row gives one, and the three speed-dial entries reset. DifferingFields
 * then names any field that does not match, and a field the row does not list must still hold its
 * sentinel. A second test sweeps every 16-bit code the table does not list and requires nothing
 * but the clearing, and a third fixes single cases such as bands chosen by the firmware passed in
 * and the four-part firmware rows.
 */
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/model/DeviceProfile.h"
#include "tests/device/model/ProfileFields.h"

namespace {

// Indices of the general settings a row may set. The order must match the pointer array in
// GeneralField, which looks a field up by position; reordering one without the other makes every
// row write a different field than it names.
enum General
{
    // Rows set it to 1, except the 3.9 rows of the 0x4D10 group, the 0x4D20 group and
    // 0x5040/0x5050, which set 0; EdgeCases checks the change between 3.9 and 4.0 on 0x4D10.
    G_HandsfreeVox,
    G_IntercomVox,
    G_Edr,
    G_VoicePrompt,
    // Set to 1 only in narrow bands, such as 1.1 on 0x4D05 or 4.0-4.1 on 0x4D10; the rows just
    // above list BitpoolRate instead, so Plc must then keep its sentinel 7004.
    G_Plc,
    G_BitpoolRate,
    // Only the 0x4D10, 0x4D30 and 0x4D40 rows from 4.1 on set it, to 1.
    G_MicrophoneBoost,
    // Every row that lists it sets 0, except 0x4D21, which sets 1.
    G_Sidetone,
    G_Hushwell,
    // Only the two 0x4120 rows set it, to 0.
    G_AutoGainControl,
    // Only the 0x5210 rows set it, to 15, together with AudioChannelTimeout 5; every other row
    // expects its sentinel.
    G_RadioTransmitGain,
    G_AudioChannelTimeout,
    // Twelve entries; sizes the pointer array in GeneralField and bounds the sentinel loop in
    // Prefilled, so AudioChannelTimeout, the last, gets sentinel 7011.
    G_COUNT
};

// Returns a reference to one general setting of p, found by position in a pointer array built on
// each call. The index must lie from 0 to G_COUNT - 1, since nothing checks it. Writing through
// the reference changes p itself, which is how Prefilled and ExpectDefaults fill their records
// from plain indices.
int& GeneralField(DeviceProfile& p, int field)
{
    int* fields[G_COUNT] = {&p.HandsfreeVox, &p.IntercomVox, &p.Edr, &p.VoicePrompt, &p.Plc, &p.BitpoolRate,
                            &p.MicrophoneBoost, &p.Sidetone, &p.Hushwell, &p.AutoGainControl,
                            &p.RadioTransmitGain, &p.AudioChannelTimeout};
    return *fields[field];
}

// A key and a value: in GeneralSettings the key is a General index, in Slots it is an index into
// Values.
struct Pair
{
    int Key;
    int Value;
};

// FM defaults a row expects. When Region is 0 or more, ExpectDefaults writes Region to slot 34, a
// fixed value to slot 35, zeros to 36 and 37, zeros to Presets slots from 38, and Rds to slot 48.
struct FmBlock
{
    // Region 1 appears only in the 0x4210 rows from 1.1 on; every other block that writes the FM
    // slots uses 0.
    int Region;  // -1: the FM slots keep their values
    // Expected in slot 48; 1 in the 0x5412-0x5420 rows and in the 0x6010-0x6036 rows, 0 elsewhere.
    int Rds;
    // Number of slots zeroed from 38 up: 10 covers 38-47, while 6 covers 38-43 and leaves 44-47 as
    // they were, which EdgeCases checks on 0x6010.
    int Presets;
};

// With Region -1 ExpectDefaults skips the FM block, so slots 34-48 must keep their sentinels; Rds
// and Presets are then not read.
constexpr FmBlock kFmKeep{-1, 0, 0};

// A four-part firmware version in the order VersionQuad is built from in the test: major, minor,
// type, build.
struct Quad
{
    int Major, Minor, Type, Build;
};

// Marks a row judged by the major and minor passed to ApplyDefaults; the tests tell the two kinds
// of row apart by Major being below 0.
constexpr Quad kNotFourPart{-1, 0, 0, 0};

// One row of the table: the product code and firmware given to ApplyDefaults, and what the record
// must hold afterwards.
struct DefaultsCase
{
    // Also written into the record's ProductCode by Prefilled, so record and call agree.
    int Code;
    // Codes with a single band appear at 1.0 and 9.9; where bands split there are rows at their
    // edges, such as 0x4D10 at 3.9, 4.0, 4.1, 4.2, 4.9, 5.0 and 8.0.
    int Major;  // the firmware passed to ApplyDefaults
    int Minor;
    Quad FourPartLimit;  // for four-part rows: the record's firmware lies just below it
    // Only the listed settings may differ from the start record; every other general setting must
    // keep its sentinel, so leaving one out of a row asserts that ApplyDefaults does not touch it.
    std::vector<Pair> GeneralSettings;
    // Written after slots 0-15 are cleared, so an entry below 16 (0x3110's slot 0 = 0x1C21)
    // replaces the zero, and one at 16 or above (slot 18 on 0x5410) replaces the sentinel.
    std::vector<Pair> Slots;
    FmBlock Fm;
};

// Transcribed from the defaults table: one case per product code and
// firmware band (both ends of a band where it has two).
const DefaultsCase kCases[] = {
    {0x2010, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2011, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2110, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2210, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2310, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4010, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4020, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4030, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2010, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2011, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2110, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2210, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2310, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4010, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4020, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4030, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x2020, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x2020, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x2020, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x2030, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4310, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4330, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4350, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4410, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4430, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4510, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4530, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4610, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x2030, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4310, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4330, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4350, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4410, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4430, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4510, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4530, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x4610, 9, 9, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FmBlock{0, 0, 10}},
    {0x2120, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}}, {}, kFmKeep},
    {0x4021, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}}, {}, kFmKeep},
    {0x6430, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}}, {}, kFmKeep},
    {0x2120, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}}, {}, kFmKeep},
    {0x4021, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}}, {}, kFmKeep},
    {0x6430, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}}, {}, kFmKeep},
    {0x3030, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3032, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3040, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3050, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3060, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3030, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3032, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3040, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3050, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3060, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3070, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Sidetone, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3070, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_Sidetone, 0}}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x3080, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x3080, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x3110, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3110, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3112, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}, {2, 0x0066}}, FmBlock{0, 0, 10}},
    {0x3114, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}, {2, 0x0066}}, FmBlock{0, 0, 10}},
    {0x3112, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}, {2, 0x0066}}, FmBlock{0, 0, 10}},
    {0x3114, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}, {2, 0x0066}}, FmBlock{0, 0, 10}},
    {0x3116, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3118, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3124, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3126, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3127, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3128, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3130, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3132, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3134, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3144, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3146, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3148, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3152, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3154, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3156, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3170, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3310, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3320, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3330, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3116, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3118, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3124, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3126, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3127, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3128, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3130, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3132, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3134, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3144, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3146, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3148, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3152, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3154, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3156, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3170, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3310, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3320, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3330, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3140, 1, 0, kNotFourPart, {}, {{0, 0x1821}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3140, 9, 9, kNotFourPart, {}, {{0, 0x1821}, {1, 0x0583}}, FmBlock{0, 0, 10}},
    {0x3142, 1, 0, kNotFourPart, {}, {{0, 0x1D21}, {1, 0x0183}}, FmBlock{0, 0, 10}},
    {0x3142, 9, 9, kNotFourPart, {}, {{0, 0x1D21}, {1, 0x0183}}, FmBlock{0, 0, 10}},
    {0x3150, 1, 0, kNotFourPart, {}, {{0, 0x1C21}}, FmBlock{0, 0, 10}},
    {0x3150, 9, 9, kNotFourPart, {}, {{0, 0x1C21}}, FmBlock{0, 0, 10}},
    {0x3500, 2, 1, kNotFourPart, {}, {}, kFmKeep},
    {0x3500, 2, 2, kNotFourPart, {}, {{0, 1}}, kFmKeep},
    {0x3500, 5, 0, kNotFourPart, {}, {{0, 1}}, kFmKeep},
    {0x3540, 1, 0, kNotFourPart, {}, {{0, 1}}, kFmKeep},
    {0x3570, 1, 0, kNotFourPart, {}, {{0, 1}}, kFmKeep},
    {0x3540, 9, 9, kNotFourPart, {}, {{0, 1}}, kFmKeep},
    {0x3570, 9, 9, kNotFourPart, {}, {{0, 1}}, kFmKeep},
    {0x3560, 1, 0, kNotFourPart, {}, {{0, 1}, {1, 10}}, kFmKeep},
    {0x3560, 9, 9, kNotFourPart, {}, {{0, 1}, {1, 10}}, kFmKeep},
    {0x4040, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x4040, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x4050, 1, 0, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x4D16, 1, 0, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x4D86, 1, 0, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x5564, 1, 0, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x4050, 9, 9, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x4D16, 9, 9, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x4D86, 9, 9, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x5564, 9, 9, kNotFourPart, {}, {}, FmBlock{0, 0, 10}},
    {0x4110, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4111, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4112, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4113, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4110, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4111, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4112, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4113, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4120, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}, {G_AutoGainControl, 0}}, {}, kFmKeep},
    {0x4120, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}, {G_AutoGainControl, 0}}, {}, kFmKeep},
    {0x4210, 1, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xEC00}}, FmBlock{0, 0, 10}},
    {0x4210, 1, 1, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xEC00}, {3, 3}}, FmBlock{1, 0, 10}},
    {0x4210, 1, 2, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED80}, {3, 3}}, FmBlock{1, 0, 10}},
    {0x4210, 1, 4, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED80}, {3, 3}}, FmBlock{1, 0, 10}},
    {0x4210, 1, 5, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xEDA0}, {3, 3}}, FmBlock{1, 0, 10}},
    {0x4210, 1, 6, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED20}, {3, 2}}, FmBlock{1, 0, 10}},
    {0x4210, 4, 0, kNotFourPart, {}, {{0, 5}, {1, 3}, {2, 0xED20}, {3, 2}}, FmBlock{1, 0, 10}},
    {0x4D05, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D35, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D55, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D05, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D35, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D55, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D05, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D35, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D55, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D05, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D35, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D55, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D05, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D35, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D55, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D10, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x4D30, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x4D40, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x4D10, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D30, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D40, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D10, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D30, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D40, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D10, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D30, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D40, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D10, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D30, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D40, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}}, {}, kFmKeep},
    {0x4D10, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D30, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D40, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D10, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D30, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D40, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_MicrophoneBoost, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D15, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_Plc, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D45, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_Plc, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D65, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_Plc, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D15, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D45, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D65, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D15, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D45, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D65, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x4D15, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x4D45, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x4D65, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x4D15, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x4D45, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x4D65, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x4D20, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x4D50, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x5010, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x5020, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x5030, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x5060, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x5061, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x5070, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x5080, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, kFmKeep},
    {0x4D20, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D50, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x5010, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x5020, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x5030, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x5060, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x5061, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x5070, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x5080, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, kFmKeep},
    {0x4D20, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D50, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5010, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5020, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5030, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5060, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5061, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5070, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5080, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D20, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D50, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5010, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5020, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5030, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5060, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5061, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5070, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5080, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D20, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D50, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5010, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5020, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5030, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5060, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5061, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5070, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x5080, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, kFmKeep},
    {0x4D20, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D50, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5010, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5020, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5030, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5060, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5061, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5070, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5080, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D20, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D50, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5010, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5020, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5030, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5060, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5061, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5070, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5080, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D21, 1, 0, kNotFourPart, {{G_Sidetone, 1}}, {}, kFmKeep},
    {0x4D21, 9, 9, kNotFourPart, {{G_Sidetone, 1}}, {}, kFmKeep},
    {0x4D75, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5011, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D75, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x5011, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x4D85, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x4D85, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x5040, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, FmBlock{0, 0, 10}},
    {0x5050, 3, 9, kNotFourPart, {{G_HandsfreeVox, 0}, {G_IntercomVox, 0}, {G_Edr, 0}}, {}, FmBlock{0, 0, 10}},
    {0x5040, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5050, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5040, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5050, 4, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_Plc, 1}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5040, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5050, 4, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5040, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5050, 4, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}}, {}, FmBlock{0, 0, 10}},
    {0x5040, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x5050, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x5040, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x5050, 8, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, FmBlock{0, 0, 10}},
    {0x5210, 1, 0, kNotFourPart, {{G_RadioTransmitGain, 15}, {G_AudioChannelTimeout, 5}}, {}, kFmKeep},
    {0x5210, 9, 9, kNotFourPart, {{G_RadioTransmitGain, 15}, {G_AudioChannelTimeout, 5}}, {}, kFmKeep},
    {0x5410, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {24, 0}}, kFmKeep},
    {0x5410, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {22, 0}, {24, 0}}, kFmKeep},
    {0x5410, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {22, 0}, {24, 0}}, kFmKeep},
    {0x5410, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}}, kFmKeep},
    {0x5410, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}}, kFmKeep},
    {0x5412, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5414, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5412, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5414, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5412, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5414, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5416, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5418, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5420, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5416, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5418, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5420, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 1, 10}},
    {0x5424, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5426, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5428, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5424, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5426, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5428, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5510, 7, 7, {1, 0, 2, 3}, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {18, 0}}, FmBlock{0, 0, 10}},
    {0x5510, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {18, 1}}, FmBlock{0, 0, 10}},
    {0x5510, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5510, 2, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5510, 2, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5510, 2, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5510, 3, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5510, 6, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5520, 7, 7, {1, 0, 2, 1}, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 0}}, FmBlock{0, 0, 10}},
    {0x5520, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}}, FmBlock{0, 0, 10}},
    {0x5520, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5520, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5520, 1, 3, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5520, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5520, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5520, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5522, 1, 0, kNotFourPart, {{G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Hushwell, 0}}, {{18, 0}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5522, 9, 9, kNotFourPart, {{G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Hushwell, 0}}, {{18, 0}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5524, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Hushwell, 0}}, {{18, 0}, {21, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5524, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Hushwell, 0}}, {{18, 0}, {21, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5526, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5526, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5526, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5530, 1, 3, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5530, 1, 4, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}}, FmBlock{0, 0, 10}},
    {0x5530, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}}, FmBlock{0, 0, 10}},
    {0x5530, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5530, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5532, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}}, FmBlock{0, 0, 10}},
    {0x5532, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}}, FmBlock{0, 0, 10}},
    {0x5534, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5534, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5536, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Hushwell, 0}}, {{18, 0}, {21, 1}, {22, 0}}, FmBlock{0, 0, 10}},
    {0x5536, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Hushwell, 0}}, {{18, 0}, {21, 1}, {22, 0}}, FmBlock{0, 0, 10}},
    {0x5550, 1, 9, kNotFourPart, {{G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Hushwell, 0}}, {{18, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5550, 2, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{18, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5550, 5, 0, kNotFourPart, {{G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{18, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5560, 1, 0, kNotFourPart, {}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x5562, 1, 0, kNotFourPart, {}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x5560, 9, 9, kNotFourPart, {}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x5562, 9, 9, kNotFourPart, {}, {{21, 1}}, FmBlock{0, 0, 10}},
    {0x5570, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5570, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5576, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 0}, {19, 0}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5576, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 0}, {19, 0}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5580, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5580, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5580, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5610, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 0}}, FmBlock{0, 0, 10}},
    {0x5611, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 0}}, FmBlock{0, 0, 10}},
    {0x5612, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 0}}, FmBlock{0, 0, 10}},
    {0x5620, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 0}}, FmBlock{0, 0, 10}},
    {0x5621, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 0}}, FmBlock{0, 0, 10}},
    {0x5610, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5611, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5612, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5620, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5621, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5610, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5611, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5612, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5620, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5621, 1, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5610, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5611, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5612, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5620, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5621, 2, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5610, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5611, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5612, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5620, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5621, 5, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5622, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5624, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5622, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5624, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5623, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5623, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x5710, 1, 1, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}}, FmBlock{0, 0, 10}},
    {0x5710, 1, 2, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5710, 4, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5720, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5720, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5910, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5920, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5910, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x5920, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x6000, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x6000, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}}, {}, kFmKeep},
    {0x6010, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x0068}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6012, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x0068}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6010, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x0068}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6012, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x0068}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6014, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6016, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6018, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6026, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6014, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6016, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6018, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6026, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6020, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6022, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6024, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6020, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6022, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6024, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 2}, {25, 0}}, FmBlock{0, 1, 6}},
    {0x6028, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6030, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6032, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6036, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6028, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6030, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6032, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6036, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x006B}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6034, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x0068}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6034, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{2, 0x0068}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {25, 0}, {26, 1}}, FmBlock{0, 1, 6}},
    {0x6110, 1, 0, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6111, 1, 0, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6120, 1, 0, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6121, 1, 0, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6110, 9, 9, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6111, 9, 9, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6120, 9, 9, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6121, 9, 9, kNotFourPart, {{G_Edr, 0}, {G_BitpoolRate, 1}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {}, kFmKeep},
    {0x6112, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x6112, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x6114, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x6114, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Sidetone, 0}, {G_Hushwell, 0}}, {{14, 3}, {18, 1}, {21, 1}}, FmBlock{0, 0, 10}},
    {0x6210, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x6210, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x6310, 1, 0, kNotFourPart, {{G_VoicePrompt, 0}}, {}, FmBlock{0, 0, 10}},
    {0x6310, 9, 9, kNotFourPart, {{G_VoicePrompt, 0}}, {}, FmBlock{0, 0, 10}},
    {0x6320, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{20, 1}, {22, 1}}, kFmKeep},
    {0x6330, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{20, 1}, {22, 1}}, kFmKeep},
    {0x6335, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{20, 1}, {22, 1}}, kFmKeep},
    {0x6320, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{20, 1}, {22, 1}}, kFmKeep},
    {0x6330, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{20, 1}, {22, 1}}, kFmKeep},
    {0x6335, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{20, 1}, {22, 1}}, kFmKeep},
    {0x6400, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{14, 2}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x6400, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_IntercomVox, 0}, {G_Edr, 0}, {G_VoicePrompt, 0}, {G_Hushwell, 0}}, {{14, 2}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FmBlock{0, 0, 10}},
    {0x6420, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6440, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6450, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6460, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6470, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6480, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6490, 1, 0, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6420, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6440, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6450, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6460, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6470, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6480, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6490, 9, 9, kNotFourPart, {{G_HandsfreeVox, 1}, {G_Edr, 0}}, {}, kFmKeep},
    {0x6500, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x1980}}, FmBlock{0, 0, 10}},
    {0x6510, 1, 0, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x1980}}, FmBlock{0, 0, 10}},
    {0x6500, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x1980}}, FmBlock{0, 0, 10}},
    {0x6510, 9, 9, kNotFourPart, {}, {{0, 0x1C21}, {1, 0x1980}}, FmBlock{0, 0, 10}},
};

// General setting i starts as 7000 + i, so a setting the defaults skip is seen to keep its own
// value: IntercomVox (index 1) must still read 7001.
constexpr int SENTINEL_GENERAL = 7000;
// Slot s starts as 9000 + s, so slot 22 holds 9022 until a row writes it, which EdgeCases uses to
// tell whether the 3.0 row of 0x5510 was applied.
constexpr int SENTINEL_SLOT = 9000;

// Start record for one code: FillDistinct for everything, then the sentinels over all general
// settings and every Values slot. Firmware is not touched here; each caller that depends on it
// sets it.
DeviceProfile Prefilled(int code)
{
    DeviceProfile p;
    FillDistinct(p, 1);
    // Matches the code later passed to ApplyDefaults, and stays equal in the expected record, so
    // ProductCode never shows up as a difference.
    p.ProductCode = code;
    for (int field = 0; field < G_COUNT; ++field)
        GeneralField(p, field) = SENTINEL_GENERAL + field;
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot)
        p.Values[slot] = SENTINEL_SLOT + slot;
    return p;
}

// What the record must hold after ApplyDefaults with the given row values.
void ExpectDefaults(const DeviceProfile& before, DeviceProfile after, const std::vector<Pair>& general,
                    const std::vector<Pair>& slots, const FmBlock& fm, const std::string& name)
{
    // Expected record built from the start record, so every field the row does not mention must
    // come through ApplyDefaults unchanged, FillDistinct's values and the sentinels included.
    DeviceProfile expected = before;
    // Slots 0-15 are cleared for every code, listed or not; the sweep over unlisted codes expects
    // nothing else.
    for (int slot = 0; slot <= 15; ++slot)
        expected.Values[slot] = 0;
    // General settings are separate fields from the slots, so it does not matter that they are
    // written before or after the slot clearing.
    for (const Pair& g : general)
        GeneralField(expected, g.Key) = g.Value;
    // After the clearing, so a slot pair below 16 wins over the zero; an absent slot pair leaves 0
    // below 16 and the sentinel from 16 up.
    for (const Pair& s : slots)
        expected.Values[s.Key] = s.Value;
    // Written last; no row's Slots reach slot 34, so the FM block and the slot pairs never write
    // the same slot.
    if (fm.Region >= 0) {
        expected.Values[34] = fm.Region;
        // The same fixed value goes to slot 35 in every FM block.
        expected.Values[35] = 0x56E9;
        expected.Values[36] = 0;
        expected.Values[37] = 0;
        // Presets zeros from slot 38: with 6 the last one written is 43 and slot 44 keeps 9044.
        for (int i = 0; i < fm.Presets; ++i)
            expected.Values[38 + i] = 0;
        // Rds lands in slot 48, past the highest preset slot 47 a ten-preset block reaches.
        expected.Values[48] = fm.Rds;
    }
    // All three speed-dial entries are reset to a default CString for every code.
    for (int i = 0; i < 3; ++i)
        expected.SpeedDial[i] = CString();
    // Passing means the joined list of differing fields reads "(none)"; otherwise the failure
    // names each field that differs, together with the row's name.
    EXPECT_EQ(JoinNames(DifferingFields(after, expected)), "(none)") << name;
}

// Runs every row once from a fresh sentinel record and checks the whole record against what the
// row expects.
TEST(ApplyDefaults, EveryModelAndFirmwareBand)
{
    // Keys of rows already run; a row listed twice would hide that one of the copies was meant for
    // another code or band.
    std::set<std::string> seen;
    for (const DefaultsCase& c : kCases) {
        std::ostringstream key;
        key << c.Code << ' ' << c.Major << '.' << c.Minor << ' ' << c.FourPartLimit.Major << '.'
            << c.FourPartLimit.Minor << '.' << c.FourPartLimit.Type << '.' << c.FourPartLimit.Build;
        // insert returns false in second when the key is already there, which marks the row as a
        // duplicate.
        EXPECT_TRUE(seen.insert(key.str()).second) << "case listed twice: " << key.str();
        DeviceProfile before = Prefilled(c.Code);
        if (c.FourPartLimit.Major >= 0) {
            const Quad& q = c.FourPartLimit;
            before.Firmware = VersionQuad{q.Major, q.Minor, q.Type, q.Build - 1};
        } else {
            // A three-part firmware with a high build never ranks below a four-part limit.
            before.Firmware = VersionQuad{c.Major, c.Minor, 2, 99};
        }
        // before is kept untouched so that ExpectDefaults can build the expected record from it.
        DeviceProfile after = before;
        // Code and firmware are passed apart from the record's own ProductCode and Firmware;
        // EdgeCases shows that the bands follow the major and minor passed in, while the four-part
        // rows follow the record's firmware.
        after.ApplyDefaults(c.Code, c.Major, c.Minor);
        std::ostringstream name;
        // The code is printed in hex to match the table, then the stream goes back to decimal for
        // the firmware.
        name << std::hex << "code 0x" << c.Code << std::dec << " firmware " << c.Major << "." << c.Minor
             << (c.FourPartLimit.Major >= 0 ? " (four-part row)" : "");
        ExpectDefaults(before, after, c.GeneralSettings, c.Slots, c.Fm, name.str());
    }
}

// Every code from 0 to 0xFFFF that no row lists must get only the general clearing: slots 0-15
// zeroed and the speed dial reset, with every sentinel kept.
TEST(ApplyDefaults, OtherCodesOnlyClearTheDeviceWordsAndSpeedDial)
{
    // Used as a set of the listed codes; a code counts as listed if any row names it, at whatever
    // firmware.
    std::map<int, bool> listed;
    for (const DefaultsCase& c : kCases)
        listed[c.Code] = true;
    // Code 0 is not listed, and ProductCode is overwritten on each pass, so the start code only
    // matters for the rest of the record.
    const DeviceProfile before = Prefilled(0);
    DeviceProfile expected = before;
    for (int slot = 0; slot <= 15; ++slot)
        expected.Values[slot] = 0;
    for (int i = 0; i < 3; ++i)
        expected.SpeedDial[i] = CString();
    // One record reused across the sweep; it is copied back from before on each pass so a failing
    // code cannot leak into the next.
    DeviceProfile after;
    for (int code = 0; code <= 0xFFFF; ++code) {
        if (listed.count(code))
            continue;
        after = before;
        // Both records take the code, so ProductCode itself is never counted as a difference.
        after.ProductCode = expected.ProductCode = code;
        // Only firmware 3.0 is tried for the unlisted codes.
        after.ApplyDefaults(code, 3, 0);
        // SameProfile is the quick check run on every one of the 65536 codes; DifferingFields is
        // only built on a mismatch, and ASSERT_EQ ends the sweep at the first bad code instead of
        // reporting thousands.
        if (!SameProfile(after, expected)) {
            ASSERT_EQ(JoinNames(DifferingFields(after, expected)), "(none)") << std::hex << "code 0x" << code;
        }
    }
}

// Single cases that the row test cannot show: which fields a code leaves alone, which firmware
// picks a band, how four-part rows win, partial preset blocks, and a band that only clears.
TEST(ApplyDefaults, EdgeCases)
{
    // 0x6460 writes HandsfreeVox and Edr only; IntercomVox must still hold its sentinel 7001.
    DeviceProfile p = Prefilled(0x6460);
    p.ApplyDefaults(0x6460, 1, 0);
    EXPECT_EQ(p.HandsfreeVox, 1);
    EXPECT_EQ(p.Edr, 0);
    EXPECT_EQ(p.IntercomVox, SENTINEL_GENERAL + G_IntercomVox);

    // The same record is reused across the three calls, so each result is the one the latest call
    // wrote.
    p = Prefilled(0x4D10);
    p.ApplyDefaults(0x4D10, 3, 9);
    EXPECT_EQ(p.HandsfreeVox, 0) << "VOX Phone off below 4.0";
    p.ApplyDefaults(0x4D10, 4, 0);
    EXPECT_EQ(p.HandsfreeVox, 1) << "VOX Phone on from 4.0";
    // The record's firmware 9.9 would fall in the band with VoxPhone on, yet the call passes 3.9
    // and the result follows the call.
    p.Firmware = VersionQuad{9, 9, 0, 0};
    p.ApplyDefaults(0x4D10, 3, 9);
    EXPECT_EQ(p.HandsfreeVox, 0) << "bands judge the firmware passed in, not the record's";

    // 0x5510 whose own firmware is 1.0 type 2 build 2 takes the four-part row
    // whatever major and minor are passed.
    p = Prefilled(0x5510);
    p.Firmware = VersionQuad{1, 0, 2, 2};
    p.ApplyDefaults(0x5510, 3, 5);
    EXPECT_EQ(p.Values[18], 0);
    EXPECT_EQ(p.Values[22], SENTINEL_SLOT + 22) << "the 3.0 row was not applied";
    // At the limit itself the four-part row no longer applies, so the 3.5 passed in falls in the
    // band of the 3.0 row: slot 18 becomes 1 and slot 22 becomes 0.
    p.Firmware = VersionQuad{1, 0, 2, 3};
    p.ApplyDefaults(0x5510, 3, 5);
    EXPECT_EQ(p.Values[18], 1);
    EXPECT_EQ(p.Values[22], 0);

    // 0x6010 has a six-preset FM block, which zeros slots 38-43 only.
    p = Prefilled(0x6010);
    p.ApplyDefaults(0x6010, 1, 0);
    for (int slot = 38; slot <= 43; ++slot)
        EXPECT_EQ(p.Values[slot], 0) << "preset slot " << slot;
    for (int slot = 44; slot <= 47; ++slot)
        EXPECT_EQ(p.Values[slot], SENTINEL_SLOT + slot) << "preset slot " << slot << " keeps its value";

    // The 0x3500 row below 2.2 lists no slots, so slot 0 is 0 only from the general clearing; at
    // 2.2 the row writes 1 over it on the same record.
    p = Prefilled(0x3500);
    p.ApplyDefaults(0x3500, 2, 1);
    EXPECT_EQ(p.Values[0], 0) << "0x3500 below 2.2 sets nothing beyond clearing";
    p.ApplyDefaults(0x3500, 2, 2);
    EXPECT_EQ(p.Values[0], 1);
}

} // namespace
