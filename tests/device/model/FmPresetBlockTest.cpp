/*
 * Tests the FM preset block packing and the parsing of typed megahertz text. The packed words are
 * the header value passed in, current frequency, current preset, the presets, RDS and region; the
 * six-preset form ends after preset 6 and zeroes the words after it.
 */
#include "device/model/FmPresetBlock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

DeviceProfile AsiaProfile()
{
    DeviceProfile p;
    p.Values[SLOT_FM_REGION] = 2;
    p.Values[SLOT_FM_MAGIC] = 0x1234; // never sent
    p.Values[SLOT_FM_CURRENT_FREQUENCY] = 8750;
    p.Values[SLOT_FM_CURRENT_PRESET] = 0;
    p.Values[SLOT_FM_PRESET_FIRST] = 8750;
    p.Values[SLOT_FM_PRESET_FIRST + 1] = 9010;
    p.Values[SLOT_FM_PRESET_FIRST + 6] = 10110; // preset 7, left out of the six-preset form
    p.Values[SLOT_FM_RDS] = 1;
    return p;
}

TEST(FmPresetBlockTest, FifteenAndElevenWordForms)
{
    const DeviceProfile p = AsiaProfile();
    std::uint16_t words[FM_BLOCK_WORDS];
    ASSERT_EQ(PackFmPresetBlock(p, false, 0x66E9, words), 15);
    EXPECT_EQ(std::vector<std::uint16_t>(words, words + 15),
              (std::vector<std::uint16_t>{0x66E9, 8750, 0, 8750, 9010, 0, 0, 0, 0, 10110, 0, 0, 0, 1, 2}));
    ASSERT_EQ(PackFmPresetBlock(p, true, 0x56E9, words), 11);
    EXPECT_EQ(std::vector<std::uint16_t>(words, words + 15),
              (std::vector<std::uint16_t>{0x56E9, 8750, 0, 8750, 9010, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0}));
}

// Values snap to the nearest multiple of 10, e.g. 101.75 gives 10180 and 101.74 gives 10170; text
// with no number gives 0 and a number far out of range gives -1.
TEST(FmPresetBlockTest, TypedMegahertzSnapToTheGrid)
{
    struct Case
    {
        const wchar_t* Text;
        int Units;
    } cases[] = {
        {L"101.75", 10180}, {L"101.74", 10170}, {L"88.1", 8810},  {L" 87.5 MHz", 8750}, {L"abc", 0},
        {L"", 0},           {L"108", 10800},    {L"-3.2", -320},  {L"1e3", 100},        {L"99999999999", -1},
        {L".5", 50},        {L"76.04", 7600},   {L"76.05", 7610}, {L"nan", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseTypedFmFrequency(c.Text), c.Units) << "text \"" << c.Text << "\"";
}

} // namespace
