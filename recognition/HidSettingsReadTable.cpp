/*
 * Holds the per-model tables that drive the HID settings read-back, and the lookups that pick a
 * model's row from them. Every row carries a set of product codes. Each lookup scans its table
 * from the top and takes the first row whose set holds the code, so table order decides between
 * overlapping rows. Lookups with a default fall back to the table's last row, whose code set is
 * empty; the others return null, and that step is skipped for the model. Shared HidBlockRead
 * constants let the block-4 follow-ups and the step-4 value reads use the same blocks and failure
 * values.
 */
#include "recognition/HidSettingsReadTable.h"

#include "device/model/DeviceProfile.h"
#include "device/model/HidBlockMap.h"
#include "recognition/HidRecognitionLink.h"

namespace {

// Short names for the two HID interfaces, so each row can state which one its block is read over.
constexpr int P = HID_INTERFACE_PRIMARY;
constexpr int S = HID_INTERFACE_SECONDARY;

// Builds a bit mask from bit positions, each expected in 0 to 31 so the shift stays within
// unsigned; for example Bits({10, 12}) is 0x400 | 0x1000 = 0x1400. Being constexpr, every mask
// below is fixed at compile time.
constexpr unsigned Bits(std::initializer_list<int> bits)
{
    unsigned mask = 0;
    for (int bit : bits)
        mask |= 1u << bit;
    return mask;
}

// Wraps MakeCodeSet<32> so each row's code list has the HidReadCodes type the rows declare.
constexpr auto Codes(std::initializer_list<int> codes)
{
    return MakeCodeSet<32>(codes);
}

// Alias for MakeSlotValues; each list written with it holds at most HID_MAX_SLOT_VALUES (10)
// slot-value pairs, and the longest here, slots 0 to 9, fill it exactly.
constexpr auto SLOTS = MakeSlotValues;

// A value block read: as many of its words as the reply and the block hold, at their slots, or the failure values.
constexpr HidBlockRead Read(HidBlockWords words, HidSlotValues failure, bool countFromReply = true, int fromMajor = 0,
                            int fromMinor = 0)
{
    // Capacity is taken from words.Words, so a read copies no more words than the block descriptor
    // names; a firmware bound of 0.0 means the read is always made.
    return {words.Block, words.FirstSlot, words.Words, failure, countFromReply, fromMajor, fromMinor};
}

// The follow-up and further reads share these blocks.
constexpr HidBlockRead VOX_FAIL_3 = Read(HID_WORDS_VOX_SENSITIVITY, SLOTS({{SLOT_VOX_SENSITIVITY, 3}}));
// Same VOX block as VOX_FAIL_3, but leaves 2 instead of 3 in SLOT_VOX_SENSITIVITY when the read
// fails.
constexpr HidBlockRead VOX_FAIL_2 = Read(HID_WORDS_VOX_SENSITIVITY, SLOTS({{SLOT_VOX_SENSITIVITY, 2}}));
// Takes the VOX word from the HID_WORDS_VOX_IN_STATE descriptor with failure value 2; the 0x6020
// to 0x6024 rows use it, matching their preparation of HID_BLOCK_STATE in step 1.
constexpr HidBlockRead VOX_IN_STATE_FAIL_2 = Read(HID_WORDS_VOX_IN_STATE, SLOTS({{SLOT_VOX_SENSITIVITY, 2}}));
// Same block and failure value as VOX_FAIL_3, but gated so it is read only from firmware 1.1 on.
constexpr HidBlockRead VOX_FROM_1_1 = Read(HID_WORDS_VOX_SENSITIVITY, SLOTS({{SLOT_VOX_SENSITIVITY, 3}}), true, 1, 1);
// On failure both smart-volume slots are set to 0.
constexpr HidBlockRead SMART_VOLUME =
    Read(HID_WORDS_SMART_VOLUME, SLOTS({{SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}}));

// Block ids of the general-settings block and its pair variant, kept short so the block-4 rows
// stay readable.
constexpr BYTE BASIC = HID_BLOCK_BASIC_SETTINGS;
constexpr BYTE PAIR = HID_BLOCK_BASIC_PAIR;

// Step 1: blocks each model prepares before reading. Count says how many leading entries of Blocks
// are used, e.g. 3 for the 0x5410 to 0x5420 row, which also prepares the smart-volume block its
// follow-up reads need. A model in no row gets null from FindPrepareRow and prepares nothing.
const HidPrepareRow PREPARE_ROWS[] = {
    {Codes({0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}),
     {BASIC, HID_BLOCK_VOX_SENSITIVITY},
     2},
    {Codes({0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420}),
     {BASIC, HID_BLOCK_VOX_SENSITIVITY, HID_BLOCK_SMART_VOLUME},
     3},
    {Codes({0x6020, 0x6022, 0x6024}), {BASIC, HID_BLOCK_STATE}, 2},
    {Codes({0x5560, 0x5562, 0x5564, 0x4050}), {BASIC}, 1},
};

// Step 2: channel values. countFromReply is false, so the full capacity is placed at the slots
// whatever count the reply states. 0x3560 reads two values, while 0x3570, 0x3540 and 0x3500 read
// only the first; failures leave 1 and 10.
const HidChannelRow CHANNEL_ROWS[] = {
    {Codes({0x3560}),
     {Read(HID_WORDS_CHANNEL_VALUE_0, SLOTS({{SLOT_BASIC_WORD_0, 1}}), false),
      Read(HID_WORDS_CHANNEL_VALUE_1, SLOTS({{SLOT_BASIC_WORD_1, 10}}), false)},
     2},
    {Codes({0x3570, 0x3540, 0x3500}), {Read(HID_WORDS_CHANNEL_VALUE_0, SLOTS({{SLOT_BASIC_WORD_0, 1}}), false)}, 1},
};

using C = HidBlock4Copy;
using F = HidFollowUp;
// Decoded-bit masks for the block-4 Flags rows. FLAGS_14_15_NO_SIDETONE is FLAGS_ALL (0xFF2F)
// without bit 8, i.e. 0xFE2F.
constexpr unsigned FLAGS_14_15_NO_SIDETONE = Bits({0, 1, 2, 3, 5, 9, 10, 11, 12, 13, 14, 15});
// Bits 0-3, 5, 8-11 and 13, which is 0x2F2F; every row using it also sets Bit13IsRoutelle, so bit
// 13 is read as that setting.
constexpr unsigned FLAGS_ROUTELLE = Bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 13});
// STANDARD_FAILURE_FLAGS (0x1C21) plus bit 13 gives 0x3C21. The rows that also copy word 1 to
// Values[1] decode this word when the block cannot be read.
constexpr unsigned HD_VOICE_FAILURE_FLAGS = STANDARD_FAILURE_FLAGS | Bits({13});

// Codes, block, interface, copy, decoded bits, failure bits, bit 13 Routelle, bit 14 Auto On-Off,
// extras, failure values, 0x4210 failure by firmware, follow-ups.
const HidBlock4Row BLOCK4_ROWS[] = {
    {Codes({0x4210}), BASIC, S, C::AllWords, 0, 0, false, false, EXTRA_NONE, {}, true, F::Never, {}, 0},
    {Codes({0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}),
     BASIC,
     S,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x5345, 0x5320, 0x5330, 0x3500, 0x3550}),
     0,
     P,
     C::None,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5550}),
     BASIC,
     P,
     C::Flags,
     Bits({3, 9, 10, 12, 13, 14, 15}),
     Bits({10, 12}),
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5532}),
     BASIC,
     P,
     C::Flags,
     Bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13}),
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x3110, 0x3146}),
     BASIC,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1C21}, {1, 0x583}, {3, 0x20}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x3140}),
     BASIC,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1821}, {1, 0x583}, {3, 0x20}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x3112, 0x3114}),
     BASIC,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1C21}, {1, 0x583}, {2, 0x66}, {3, 0x20}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x3127}),
     BASIC,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1C21}, {1, 0x583}, {3, 0x20}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x3116, 0x3118, 0x3124, 0x3126, 0x3128, 0x3130, 0x3132, 0x3134, 0x3142, 0x3144, 0x3148, 0x3152, 0x3154,
            0x3156, 0x3170, 0x3310, 0x3320, 0x3330}),
     BASIC,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1C21}, {1, 0x583}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x4D16, 0x4D06, 0x4D86}),
     PAIR,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1421}, {1, 0x200}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x6510, 0x6500}),
     PAIR,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1C21}, {1, 0x1980}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x3150}),
     PAIR,
     P,
     C::AllWords,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{0, 0x1C21}, {1, 0x200}}),
     false,
     F::Never,
     {},
     0},
    // One row of the same bits, split by the failure value of Audio Boost.
    {Codes({0x5710, 0x5910, 0x5920}),
     BASIC,
     P,
     C::Flags,
     Bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 12}),
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5522, 0x3030, 0x3032, 0x3040}),
     BASIC,
     P,
     C::Flags,
     Bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 12}),
     STANDARD_FAILURE_FLAGS & ~Bits({10}),
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5623}),
     BASIC,
     P,
     C::Flags,
     Bits({0, 1, 2, 3, 5, 8, 9, 10, 11, 13, 14, 15}),
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5524}),
     BASIC,
     P,
     C::Flags,
     Bits({3, 9, 10, 12, 13, 14, 15}),
     Bits({12}),
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5536}),
     BASIC,
     P,
     C::Flags,
     Bits({3, 9, 10, 12, 13}),
     Bits({12}),
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x3050, 0x3060}),
     BASIC,
     P,
     C::Flags,
     Bits({3, 9, 12}),
     Bits({12}),
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x6400}),
     BASIC,
     P,
     C::Flags,
     FLAGS_14_15_NO_SIDETONE,
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5560, 0x5562}),
     BASIC,
     P,
     C::Flags,
     Bits({12}),
     Bits({12}),
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5564, 0x4050}),
     BASIC,
     P,
     C::Word1Only,
     0,
     0,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{1, 0x20}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x5410}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ALL,
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{14, 2}, {16, 0}, {17, 0}}),
     false,
     F::AfterSuccess,
     {VOX_FAIL_3, SMART_VOLUME},
     2},
    {Codes({0x5412, 0x5414, 0x5420, 0x5418, 0x5416}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ALL,
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_NONE,
     SLOTS({{14, 3}, {16, 0}, {17, 0}}),
     false,
     F::AfterSuccess,
     {VOX_FAIL_3, SMART_VOLUME},
     2},
    {Codes({0x6010, 0x6012}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ROUTELLE,
     STANDARD_FAILURE_FLAGS,
     true,
     false,
     EXTRA_WORDS2_3,
     SLOTS({{2, 0x68}, {3, 0}, {14, 2}}),
     false,
     F::AfterSuccess,
     {VOX_FAIL_2},
     1},
    {Codes({0x6014, 0x6018, 0x6016, 0x6026}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ROUTELLE,
     STANDARD_FAILURE_FLAGS,
     true,
     false,
     EXTRA_WORDS2_3,
     SLOTS({{2, 0x6B}, {3, 0}, {14, 2}}),
     false,
     F::AfterSuccess,
     {VOX_FAIL_2},
     1},
    {Codes({0x6028, 0x6030, 0x6032, 0x6034, 0x6036}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ROUTELLE | Bits({14, 15}),
     STANDARD_FAILURE_FLAGS | Bits({14}),
     true,
     true,
     EXTRA_WORDS2_3,
     SLOTS({{2, 0x6B}, {3, 0}, {14, 2}}),
     false,
     F::AfterSuccess,
     {VOX_FAIL_2},
     1},
    {Codes({0x6020, 0x6022, 0x6024}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ROUTELLE,
     STANDARD_FAILURE_FLAGS,
     true,
     false,
     EXTRA_NONE,
     SLOTS({{2, 0x6B}, {3, 0}, {14, 2}}),
     false,
     F::AfterSuccess,
     {VOX_IN_STATE_FAIL_2},
     1},
    {Codes({0x5576}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ALL,
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_AUTO_START_RECORDING,
     {},
     false,
     F::Never,
     {},
     0},
    {Codes({0x5580, 0x5570}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ALL,
     HD_VOICE_FAILURE_FLAGS,
     false,
     false,
     EXTRA_WORD1_TO_VALUE1,
     SLOTS({{1, 0}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x5534, 0x6310, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ALL,
     HD_VOICE_FAILURE_FLAGS,
     false,
     false,
     EXTRA_WORD1_TO_VALUE1,
     SLOTS({{1, 0x20}}),
     false,
     F::Never,
     {},
     0},
    {Codes({0x5424, 0x5428, 0x5426}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ALL,
     HD_VOICE_FAILURE_FLAGS,
     false,
     false,
     EXTRA_WORD1_TO_VALUE1,
     SLOTS({{1, 0x20}}),
     false,
     F::Always,
     {VOX_FAIL_3, SMART_VOLUME},
     2},
    {Codes({}),
     BASIC,
     P,
     C::Flags,
     FLAGS_ALL,
     STANDARD_FAILURE_FLAGS,
     false,
     false,
     EXTRA_NONE,
     {},
     false,
     F::Never,
     {},
     0},
};

// Step 4: further value blocks, null for a model in no row. The second camera read of 0x5510 is
// made only from firmware 2.0. 0x5622 and 0x5624 read smart volume, then the VOX word gated at
// 1.1, while 0x5623 reads only the latter.
const HidValueReadRow VALUE_READ_ROWS[] = {
    {Codes({0x5520, 0x6112, 0x6114, 0x5526, 0x5720}), {VOX_FAIL_3}, 1},
    {Codes({0x5510}),
     {Read(HID_WORDS_CAMERA, SLOTS({{SLOT_CAMERA_WORD_0, 0x7C0}, {SLOT_CAMERA_WORD_1, 0}})),
      Read(HID_WORDS_CAMERA_SECOND, SLOTS({{SLOT_CAMERA_WORD_2, 0x14}, {SLOT_CAMERA_WORD_3, 0}}), true, 2, 0)},
     2},
    {Codes({0x5622, 0x5624}), {SMART_VOLUME, VOX_FROM_1_1}, 2},
    {Codes({0x5623}), {VOX_FROM_1_1}, 1},
    {Codes({0x6400}), {VOX_FAIL_3}, 1},
};

// Models whose FM block is prepared before step 5. 0x5410 is absent, matching its FM_ROWS layout
// of None. 0x5412 to 0x5420 are present and fall to the long default row of FM_ROWS.
constexpr auto FM_PREPARE_CODES = MakeCodeSet<32>({0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030,
                                                   0x6032, 0x6034, 0x6036, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420});

// The FM block and the speed-dial blocks are the model's block map's.
using L = HidFmLayout;
// Step 5 rows give the interface, the layout, the RDS value left on failure, and whether the
// region failure value depends on 0x4210 firmware. Only the 0x4210 row sets that flag, and only
// the short-layout row leaves RDS 1. The None row covers models with no FM read, and any model
// listed nowhere gets the long layout over the primary interface.
const HidFmRow FM_ROWS[] = {
    {Codes({0x4210}), S, L::Long, 0, true},
    {Codes({0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}), S, L::Long, 0, false},
    {Codes({0x5345, 0x5320, 0x5330, 0x3500, 0x3550, 0x3560, 0x3570, 0x3540, 0x5410, 0x6020, 0x6022, 0x6024}), P,
     L::None, 0, false},
    {Codes({0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}), P, L::Short, 1,
     false},
    {Codes({}), P, L::Long, 0, false},
};

// Step 6: models listed in the first row prepare the speed-dial block before reading it; the empty
// last row gives every other model no preparation.
const HidSpeedDialRow SPEED_DIAL_ROWS[] = {
    {Codes({0x6010, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
            0x6018, 0x6020, 0x6022, 0x6024, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416}),
     true},
    {Codes({}), false},
};

// Linear scan in table order. It returns a pointer into the static table, valid for the program's
// life, or null when no row lists the code. A row with no codes is reached through FindOrLast's
// fallback rather than through a match.
template <class Row, std::size_t N> const Row* FindIn(const Row (&rows)[N], int productCode)
{
    for (const Row& row : rows)
        if (row.Codes.Contains(productCode))
            return &row;
    return nullptr;
}

// Tables whose last row has no codes: that row is every other model's.
template <class Row, std::size_t N> const Row& FindOrLast(const Row (&rows)[N], int productCode)
{
    // N - 1 is the last row, the default; for FM_ROWS, for example, that is the long layout over
    // the primary interface.
    const Row* row = FindIn(rows, productCode);
    return row != nullptr ? *row : rows[N - 1];
}

} // namespace

// Null means the model prepares no blocks in step 1.
const HidPrepareRow* FindPrepareRow(int productCode)
{
    return FindIn(PREPARE_ROWS, productCode);
}

// Null for every code but 0x3560, 0x3570, 0x3540 and 0x3500, so other models make no channel
// reads.
const HidChannelRow* FindChannelRow(int productCode)
{
    return FindIn(CHANNEL_ROWS, productCode);
}

// Never null: a model in no block-4 row gets the last row, which decodes FLAGS_ALL from word 0 of
// the basic block over the primary interface, with STANDARD_FAILURE_FLAGS on failure. The 0x4210
// row has an empty Failure and sets FailureByFirmware4210, so its failure values come from
// Block4FailureOf4210.
const HidBlock4Row& FindBlock4Row(int productCode)
{
    return FindOrLast(BLOCK4_ROWS, productCode);
}

// Null when the model has no step-4 reads.
const HidValueReadRow* FindValueReadRow(int productCode)
{
    return FindIn(VALUE_READ_ROWS, productCode);
}

// Plain set test with no row: true only for the 16 codes of FM_PREPARE_CODES.
bool PreparesFmBlock(int productCode)
{
    return FM_PREPARE_CODES.Contains(productCode);
}

// Never null; models not listed get the long primary-interface row.
const HidFmRow& FindFmRow(int productCode)
{
    return FindOrLast(FM_ROWS, productCode);
}

// Never null; unlisted models get PrepareFirst false.
const HidSpeedDialRow& FindSpeedDialRow(int productCode)
{
    return FindOrLast(SPEED_DIAL_ROWS, productCode);
}

// Needs the firmware version already read into profile, so it can only be called after that read.
// Traced: below 1.1 there are three slots with 0xEC00 at slot 2, and below 1.2 slot 3 = 3 is
// added. From 1.2 but below 1.5, slot 2 is 0xED80 and slot 3 is 3, with slots 4 to 9 at 0. Below
// 1.6 slot 2 is 0xEDA0 and slot 3 is 3, and from 1.6 on they are 0xED20 and 2.
HidSlotValues Block4FailureOf4210(const DeviceProfile& profile)
{
    // True when the profile's firmware is at or above major.minor.
    auto from = [&profile](int major, int minor) { return profile.CompareFirmwareMajorMinor(major, minor) >= 0; };
    if (!from(1, 1))
        return SLOTS({{0, 5}, {1, 3}, {2, 0xEC00}});
    if (!from(1, 2))
        return SLOTS({{0, 5}, {1, 3}, {2, 0xEC00}, {3, 3}});
    const int third = !from(1, 5) ? 0xED80 : !from(1, 6) ? 0xEDA0 : 0xED20;
    const int fourth = !from(1, 6) ? 3 : 2;
    return SLOTS({{0, 5}, {1, 3}, {2, third}, {3, fourth}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}});
}

// Computed from the array size, so it follows any row added to BLOCK4_ROWS.
int Block4RowCount()
{
    return static_cast<int>(sizeof(BLOCK4_ROWS) / sizeof(BLOCK4_ROWS[0]));
}

// index must lie in 0 to Block4RowCount() - 1; the array is indexed directly.
const HidBlock4Row& Block4RowAt(int index)
{
    return BLOCK4_ROWS[index];
}
