/*
 * Holds the per-model write lists the write-back runs, and the helpers that build their HidWrite
 * entries. WRITE_ROWS is searched from the top and its first matching row applies. Each entry is a
 * block write of saved slots, a feature-word write, an FM or speed-dial write to the block map's
 * block, or a hand-over to EXTRA_WRITE_ROWS, which is walked while rows keep looking. Firmware
 * gates choose among writes of the same block, so the number of words sent can follow the device's
 * firmware version.
 */
#include "recognition/HidSettingsWriteTable.h"

#include "device/model/HidBlockMap.h"
#include "recognition/HidRecognitionLink.h"

namespace {

// Interface aliases; most writes use P, which the helpers default to.
constexpr int P = HID_INTERFACE_PRIMARY;
constexpr int S = HID_INTERFACE_SECONDARY;
using W = HidWordSource;

constexpr auto Codes(std::initializer_list<int> codes)
{
    return MakeCodeSet<32>(codes);
}

// Only an upper bound; the zero lower bound leaves that side open in GateOpen.
constexpr HidFirmwareGate Below(int major, int minor)
{
    return {0, 0, major, minor};
}

// Only a lower bound; From(0, 0) would equal no gate at all.
constexpr HidFirmwareGate From(int major, int minor)
{
    return {major, minor, 0, 0};
}

constexpr HidFirmwareGate FromBelow(int major, int minor, int belowMajor, int belowMinor)
{
    return {major, minor, belowMajor, belowMinor};
}

// The first count words of a value block, from their slots of the saved record.
constexpr HidWrite Words(HidBlockWords words, int count, HidFirmwareGate gate = {}, int iface = P)
{
    // Takes count slots from the descriptor's FirstSlot on and sends them without commit; the
    // default gate is open for every firmware.
    return {words.Block, iface, W::Values, words.FirstSlot, count, false, gate};
}

constexpr HidWrite Source(BYTE block, HidWordSource source, bool commit = false, int iface = P)
{
    // First and Count stay 0 because these sources take their words from WordsOf or the speed-dial
    // packing, not from slots.
    return {block, iface, source, 0, 0, commit};
}

// Like Words but with a commit, always over P and ungated.
constexpr HidWrite Committed(HidBlockWords words, int count)
{
    return {words.Block, P, W::Values, words.FirstSlot, count, true};
}

// Block 4 as the feature-word models take it.
constexpr HidWrite Feature(HidWordSource source, bool commit = false)
{
    // Every feature-word write goes to the basic-settings block, and the commit is opt-in.
    return Source(HID_BLOCK_BASIC_SETTINGS, source, commit);
}

// The FM record and the speed dials go to the blocks the model's block map names.
constexpr HidWrite Fm(HidWordSource source = W::FmBlock, bool commit = false, int iface = P)
{
    // HID_MODEL_BLOCK is replaced by the map's FM block when the write runs, so one entry serves
    // models with different FM blocks.
    return Source(HID_MODEL_BLOCK, source, commit, iface);
}

// The two speed-dial entries differ only in what an empty entry sends.
constexpr HidWrite SPEED_DIALS = Source(HID_MODEL_BLOCK, W::SpeedDials);
constexpr HidWrite SPEED_DIALS_NO_WORDS = Source(HID_MODEL_BLOCK, W::SpeedDialsEmptyNoWords);
constexpr HidWrite VOX = Words(HID_WORDS_VOX_SENSITIVITY, 1);
constexpr HidWrite SMART_VOLUME = Words(HID_WORDS_SMART_VOLUME, 1);
constexpr HidWrite VOX_COMMITTED = Committed(HID_WORDS_VOX_SENSITIVITY, 1);
constexpr HidWrite SMART_VOLUME_COMMITTED = Committed(HID_WORDS_SMART_VOLUME, 1);
constexpr auto BASIC = HID_WORDS_BASIC;
constexpr auto PAIR = HID_WORDS_BASIC_PAIR;

// Each row's count must equal the writes listed, since only the first count run. For 0x4210 the
// basic words follow the same firmware steps as the read-back: 3 below 1.1, 4 from 1.1 below 1.2,
// and 10 from 1.2 on. Source(0, ExtraWrites) hands over to EXTRA_WRITE_ROWS, and its block 0 is
// not used for that source.
const HidWriteRow WRITE_ROWS[] = {
    {Codes({0x4210}),
     {Words(BASIC, 3, Below(1, 1), S), Words(BASIC, 4, FromBelow(1, 1, 1, 2), S), Words(BASIC, 10, From(1, 2), S),
      Fm(W::FmBlock, false, S), SPEED_DIALS_NO_WORDS},
     5},
    {Codes({0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}),
     {Words(BASIC, 10, {}, S), Fm(W::FmBlock, false, S), SPEED_DIALS_NO_WORDS},
     3},
    {Codes({0x3560}), {Words(HID_WORDS_CHANNEL_VALUE_0, 1), Words(HID_WORDS_CHANNEL_VALUE_1, 1)}, 2},
    {Codes({0x3570, 0x3540, 0x3500}), {Words(HID_WORDS_CHANNEL_VALUE_0, 1)}, 1},
    {Codes({0x3110}), {Words(BASIC, 2, Below(2, 1)), Words(BASIC, 4, From(2, 1))}, 2},
    {Codes({0x3112, 0x3114}), {Words(BASIC, 3, Below(3, 0)), Words(BASIC, 4, From(3, 0))}, 2},
    {Codes({0x3127}), {Words(BASIC, 2)}, 1},
    {Codes({0x3154, 0x3148}), {Words(BASIC, 5)}, 1},
    {Codes({0x3146, 0x3140, 0x3128, 0x3124, 0x3144, 0x3152, 0x3126, 0x3170, 0x3134, 0x3132, 0x3156, 0x3320, 0x3310,
            0x3330, 0x3118, 0x3130, 0x3116, 0x3142}),
     {Words(BASIC, 4)},
     1},
    {Codes({0x6461, 0x6481, 0x6491}), {SPEED_DIALS}, 1},
    {Codes({0x4D16, 0x4D86, 0x6510, 0x6500}), {Words(PAIR, 2), Fm(), SPEED_DIALS}, 3},
    {Codes({0x4D06}), {Words(PAIR, 2), SPEED_DIALS}, 2},
    {Codes({0x3150}), {Words(PAIR, 2), Fm()}, 2},
    {Codes({0x5424, 0x5428, 0x5426}), {Feature(W::FeatureWordValue1), VOX, SMART_VOLUME, Fm(), SPEED_DIALS}, 5},
    {Codes({0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5576, 0x5520, 0x6112, 0x6114, 0x5526,
            0x5720, 0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536, 0x5522,
            0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920}),
     {Feature(W::FeatureWordAutoStart), Source(0, W::ExtraWrites), Fm(), SPEED_DIALS},
     4},
    {Codes({0x5580, 0x5570, 0x5534}), {Feature(W::FeatureWordValue1), Fm(), SPEED_DIALS}, 3},
    {Codes({0x3070, 0x3080}), {Feature(W::FeatureWordValue1), Fm()}, 2},
    {Codes({0x6310, 0x6320, 0x6335, 0x6330}), {Feature(W::FeatureWordValue1)}, 1},
    {Codes({0x5560}), {Feature(W::FeatureWordZero, true), Fm(W::FmBlockMagic56E9)}, 2},
    {Codes({0x5562}), {Feature(W::FeatureWordZero, true), Fm(W::FmBlockMagic56E9, true)}, 2},
    {Codes({0x5564, 0x4050}), {Feature(W::FeatureWordValue1, true)}, 1},
    {Codes({0x5410}), {Feature(W::FeatureWordZero, true), VOX_COMMITTED, SMART_VOLUME_COMMITTED, SPEED_DIALS}, 4},
    {Codes({0x5412, 0x5414, 0x5420, 0x5418, 0x5416}),
     {Feature(W::FeatureWordZero, true), VOX_COMMITTED, SMART_VOLUME_COMMITTED, Fm(W::FmBlockMagic56E9, true),
      SPEED_DIALS},
     5},
    {Codes({0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}),
     {Feature(W::FeatureWordZeroValue2Zero, true), VOX_COMMITTED, Fm(W::ShortFmBlock, true), SPEED_DIALS},
     4},
    {Codes({0x6020, 0x6022, 0x6024}),
     {Feature(W::FeatureWordZeros, true), Committed(HID_WORDS_VOX_IN_STATE, 1), SPEED_DIALS},
     3},
};

// Only the 0x5623 to 0x5624 row keeps looking, so 0x5622 and 0x5624 also reach the last row and
// write smart volume, while 0x5623 writes the gated VOX word alone.
const HidExtraWriteRow EXTRA_WRITE_ROWS[] = {
    {Codes({0x5520, 0x6112, 0x6114, 0x5526, 0x5720}), {VOX}, 1, false},
    {Codes({0x5623, 0x5622, 0x5624}), {Words(HID_WORDS_VOX_SENSITIVITY, 1, From(1, 1))}, 1, true},
    {Codes({0x6400}), {VOX}, 1, false},
    {Codes({0x5510}), {Words(HID_WORDS_CAMERA, 2), Words(HID_WORDS_CAMERA_SECOND, 2, From(2, 0))}, 2, false},
    {Codes({0x5622, 0x5624}), {SMART_VOLUME}, 1, false},
};

} // namespace

// First match wins; null means the model takes no writes.
const HidWriteRow* FindWriteRow(int productCode)
{
    for (const HidWriteRow& row : WRITE_ROWS)
        if (row.Codes.Contains(productCode))
            return &row;
    return nullptr;
}

// Sized from the array, so the extra-write walk covers any row added.
int ExtraWriteRowCount()
{
    return static_cast<int>(sizeof(EXTRA_WRITE_ROWS) / sizeof(EXTRA_WRITE_ROWS[0]));
}

const HidExtraWriteRow& ExtraWriteRowAt(int index)
{
    return EXTRA_WRITE_ROWS[index];
}
