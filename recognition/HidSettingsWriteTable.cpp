#include "recognition/HidSettingsWriteTable.h"

#include "recognition/HidRecognitionLink.h"

namespace {

constexpr int P = HID_INTERFACE_PRIMARY;
constexpr int S = HID_INTERFACE_SECONDARY;
using W = HidWordSource;

constexpr auto Codes(std::initializer_list<int> codes)
{
    return MakeCodeSet<32>(codes);
}

constexpr HidFirmwareGate Below(int major, int minor)
{
    return {0, 0, major, minor};
}

constexpr HidFirmwareGate From(int major, int minor)
{
    return {major, minor, 0, 0};
}

constexpr HidFirmwareGate FromBelow(int major, int minor, int belowMajor, int belowMinor)
{
    return {major, minor, belowMajor, belowMinor};
}

constexpr HidWrite Words(BYTE block, int first, int count, HidFirmwareGate gate = {}, int iface = P)
{
    return {block, iface, W::Values, first, count, false, gate};
}

constexpr HidWrite Source(BYTE block, HidWordSource source, bool commit = false, int iface = P)
{
    return {block, iface, source, 0, 0, commit};
}

constexpr HidWrite Committed(BYTE block, int first, int count)
{
    return {block, P, W::Values, first, count, true};
}

constexpr HidWrite SD_37 = Source(0x37, W::SpeedDials);
constexpr HidWrite SD_5A = Source(0x5A, W::SpeedDials);
constexpr HidWrite SD_5A_NO_WORDS = Source(0x5A, W::SpeedDialsEmptyNoWords);
constexpr HidWrite FM_15 = Source(0x15, W::FmBlock);
constexpr HidWrite FM_44 = Source(0x44, W::FmBlock);

const HidWriteRow WRITE_ROWS[] = {
    {Codes({0x4210}),
     {Words(0x04, 0, 3, Below(1, 1), S), Words(0x04, 0, 4, FromBelow(1, 1, 1, 2), S), Words(0x04, 0, 10, From(1, 2), S),
      Source(0x15, W::FmBlock, false, S), SD_5A_NO_WORDS},
     5},
    {Codes({0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}),
     {Words(0x04, 0, 10, {}, S), Source(0x15, W::FmBlock, false, S), SD_5A_NO_WORDS},
     3},
    {Codes({0x3560}), {Words(0x20, 0, 1), Words(0x1F, 1, 1)}, 2},
    {Codes({0x3570, 0x3540, 0x3500}), {Words(0x20, 0, 1)}, 1},
    {Codes({0x3110}), {Words(0x04, 0, 2, Below(2, 1)), Words(0x04, 0, 4, From(2, 1))}, 2},
    {Codes({0x3112, 0x3114}), {Words(0x04, 0, 3, Below(3, 0)), Words(0x04, 0, 4, From(3, 0))}, 2},
    {Codes({0x3127}), {Words(0x04, 0, 2)}, 1},
    {Codes({0x3154, 0x3148}), {Words(0x04, 0, 5)}, 1},
    {Codes({0x3146, 0x3140, 0x3128, 0x3124, 0x3144, 0x3152, 0x3126, 0x3170, 0x3134, 0x3132, 0x3156, 0x3320, 0x3310,
            0x3330, 0x3118, 0x3130, 0x3116, 0x3142}),
     {Words(0x04, 0, 4)},
     1},
    {Codes({0x6461, 0x6481, 0x6491}), {SD_37}, 1},
    {Codes({0x4D16, 0x4D86, 0x6510, 0x6500}), {Words(0x36, 0, 2), FM_44, SD_37}, 3},
    {Codes({0x4D06}), {Words(0x36, 0, 2), SD_37}, 2},
    {Codes({0x3150}), {Words(0x36, 0, 2), FM_44}, 2},
    {Codes({0x5424, 0x5428, 0x5426}),
     {Source(0x04, W::FeatureWordValue1), Words(0x14, 14, 1), Words(0x03, 16, 1), FM_15, SD_5A},
     5},
    {Codes({0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5576, 0x5520, 0x6112, 0x6114, 0x5526,
            0x5720, 0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536, 0x5522,
            0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920}),
     {Source(0x04, W::FeatureWordAutoStart), Source(0, W::ExtraWrites), FM_15, SD_5A},
     4},
    {Codes({0x5580, 0x5570, 0x5534}), {Source(0x04, W::FeatureWordValue1), FM_15, SD_5A}, 3},
    {Codes({0x3070, 0x3080}), {Source(0x04, W::FeatureWordValue1), FM_15}, 2},
    {Codes({0x6310, 0x6320, 0x6335, 0x6330}), {Source(0x04, W::FeatureWordValue1)}, 1},
    {Codes({0x5560}), {Source(0x04, W::FeatureWordZero, true), Source(0x15, W::FmBlockMagic56E9)}, 2},
    {Codes({0x5562}), {Source(0x04, W::FeatureWordZero, true), Source(0x15, W::FmBlockMagic56E9, true)}, 2},
    {Codes({0x5564, 0x4050}), {Source(0x04, W::FeatureWordValue1, true)}, 1},
    {Codes({0x5410}),
     {Source(0x04, W::FeatureWordZero, true), Committed(0x14, 14, 1), Committed(0x03, 16, 1), SD_5A},
     4},
    {Codes({0x5412, 0x5414, 0x5420, 0x5418, 0x5416}),
     {Source(0x04, W::FeatureWordZero, true), Committed(0x14, 14, 1), Committed(0x03, 16, 1),
      Source(0x15, W::FmBlockMagic56E9, true), SD_5A},
     5},
    {Codes({0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}),
     {Source(0x04, W::FeatureWordZeroValue2Zero, true), Committed(0x14, 14, 1), Source(0x15, W::ShortFmBlock, true),
      SD_5A},
     4},
    {Codes({0x6020, 0x6022, 0x6024}), {Source(0x04, W::FeatureWordZeros, true), Committed(0x12, 14, 1), SD_5A}, 3},
};

const HidExtraWriteRow EXTRA_WRITE_ROWS[] = {
    {Codes({0x5520, 0x6112, 0x6114, 0x5526, 0x5720}), {Words(0x14, 14, 1)}, 1, false},
    {Codes({0x5623, 0x5622, 0x5624}), {Words(0x14, 14, 1, From(1, 1))}, 1, true},
    {Codes({0x6400}), {Words(0x14, 14, 1)}, 1, false},
    {Codes({0x5510}), {Words(0x07, 10, 2), Words(0x1C, 12, 2, From(2, 0))}, 2, false},
    {Codes({0x5622, 0x5624}), {Words(0x03, 16, 1)}, 1, false},
};

} // namespace

const HidWriteRow* FindWriteRow(int productCode)
{
    for (const HidWriteRow& row : WRITE_ROWS)
        if (row.Codes.Contains(productCode))
            return &row;
    return nullptr;
}

int ExtraWriteRowCount()
{
    return static_cast<int>(sizeof(EXTRA_WRITE_ROWS) / sizeof(EXTRA_WRITE_ROWS[0]));
}

const HidExtraWriteRow& ExtraWriteRowAt(int index)
{
    return EXTRA_WRITE_ROWS[index];
}
