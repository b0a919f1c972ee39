/*
 * Checks DeviceProfile::PackFeatureWord bit by bit against a per-model feature table.
 * kFeaturesOfModel gives each product code its feature flags, and FeaturesOf and Has look codes up
 * in it. The tests turn those flags into the bits they expect for every code from AllListedCodes,
 * including codes with no row. Cleared sets only a product code and firmware, so the
 * exact-equality checks hold only if a default-built profile packs to zero apart from the field a
 * case sets. The last tests pin the firmware gate of HD Intercom, the bit 14 and 15 rules, and
 * IsAutoStartRecordingOn.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "device/model/DeviceProfile.h"

namespace {

// The feature values a model packs into its feature word beyond the general
// settings; a code without a row packs none of them (and HD Voice in bit 13).
enum Feature : unsigned {
    // Each flag is its own bit, so a row ORs several, and Has with a two-flag mask is true when
    // the row holds either.
    AUDIO_BOOST = 1u << 0, // Audio Boost also feeds bit 10
    HD_INTERCOM_FROM_1_1 = 1u << 1, // HD Intercom in bit 11 from firmware 1.1 on
    HD_INTERCOM = 1u << 2, // HD Intercom in bit 11 at any firmware
    FM_STATION_GUIDE = 1u << 3, // FM Station Guide in bit 12
    ROUTELLE = 1u << 4, // bit 13 from Routelle instead of HD Voice
    AUDIO_SOURCE_PRIORITY = 1u << 5, // Audio Source Priority in bit 14, Blendora in bit 15
    AUTO_ON_OFF = 1u << 6, // Auto On-Off in bit 14, Blendora in bit 15
};

// Each model's feature values, product code by product code.
const std::map<int, unsigned> kFeaturesOfModel = {
    {0x3030, FM_STATION_GUIDE},
    {0x3032, FM_STATION_GUIDE},
    {0x3040, FM_STATION_GUIDE},
    {0x3050, FM_STATION_GUIDE},
    {0x3060, FM_STATION_GUIDE},
    {0x3070, FM_STATION_GUIDE},
    {0x3080, FM_STATION_GUIDE},
    {0x5410, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5412, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5414, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5416, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5418, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5420, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5424, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5426, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5428, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5510, AUDIO_BOOST | HD_INTERCOM_FROM_1_1 | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5520, AUDIO_BOOST | HD_INTERCOM_FROM_1_1 | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5522, AUDIO_BOOST | FM_STATION_GUIDE},
    {0x5524, AUDIO_BOOST | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5526, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5530, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5532, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE},
    {0x5534, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5536, AUDIO_BOOST | FM_STATION_GUIDE},
    {0x5550, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5560, FM_STATION_GUIDE},
    {0x5562, FM_STATION_GUIDE},
    {0x5570, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5576, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5580, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5610, AUDIO_BOOST | HD_INTERCOM_FROM_1_1 | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5611, AUDIO_BOOST | HD_INTERCOM_FROM_1_1 | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5612, AUDIO_BOOST | HD_INTERCOM_FROM_1_1 | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5620, AUDIO_BOOST | HD_INTERCOM_FROM_1_1 | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5621, AUDIO_BOOST | HD_INTERCOM_FROM_1_1 | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5622, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x5623, AUDIO_BOOST | HD_INTERCOM | AUDIO_SOURCE_PRIORITY},
    {0x5624, AUDIO_BOOST | HD_INTERCOM | AUDIO_SOURCE_PRIORITY},
    {0x5710, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE},
    {0x5720, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE},
    {0x5910, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE},
    {0x5920, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE},
    {0x6010, AUDIO_BOOST | HD_INTERCOM | ROUTELLE},
    {0x6012, AUDIO_BOOST | HD_INTERCOM | ROUTELLE},
    {0x6014, AUDIO_BOOST | HD_INTERCOM | ROUTELLE},
    {0x6016, AUDIO_BOOST | HD_INTERCOM | ROUTELLE},
    {0x6018, AUDIO_BOOST | HD_INTERCOM | ROUTELLE},
    {0x6020, ROUTELLE},
    {0x6022, ROUTELLE},
    {0x6024, ROUTELLE},
    {0x6026, AUDIO_BOOST | HD_INTERCOM | ROUTELLE},
    {0x6028, AUDIO_BOOST | HD_INTERCOM | ROUTELLE | AUTO_ON_OFF},
    {0x6030, AUDIO_BOOST | HD_INTERCOM | ROUTELLE | AUTO_ON_OFF},
    {0x6032, AUDIO_BOOST | HD_INTERCOM | ROUTELLE | AUTO_ON_OFF},
    {0x6034, AUDIO_BOOST | HD_INTERCOM | ROUTELLE | AUTO_ON_OFF},
    {0x6036, AUDIO_BOOST | HD_INTERCOM | ROUTELLE | AUTO_ON_OFF},
    {0x6112, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x6114, AUDIO_BOOST | FM_STATION_GUIDE},
    {0x6210, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
    {0x6320, HD_INTERCOM},
    {0x6330, HD_INTERCOM},
    {0x6335, HD_INTERCOM},
    {0x6400, AUDIO_BOOST | HD_INTERCOM | FM_STATION_GUIDE | AUDIO_SOURCE_PRIORITY},
};

// Codes without a row yield 0, so every Has check is false for them; in ListRulesPerCode that
// leaves them only HD Voice in bit 13.
unsigned FeaturesOf(int code)
{
    const auto row = kFeaturesOfModel.find(code);
    return row == kFeaturesOfModel.end() ? 0u : row->second;
}

// The mask may carry several flags and the result is true when any of them is in the code's row,
// e.g. Has(0x6028, AUDIO_SOURCE_PRIORITY | AUTO_ON_OFF) is true through AUTO_ON_OFF alone.
bool Has(int code, unsigned feature)
{
    return (FeaturesOf(code) & feature) != 0;
}

// Only ProductCode and Firmware (major.minor.0.0) are set; every other field keeps its
// default-built value, which the tests expect to pack to nothing.
DeviceProfile Cleared(int code, int major, int minor)
{
    DeviceProfile p;
    p.ProductCode = code;
    p.Firmware = VersionQuad{major, minor, 0, 0};
    return p;
}

// The std::set drops duplicates and iterates in ascending order, so each test walks every code
// once, table codes and extra codes alike.
std::set<int> AllListedCodes()
{
    std::set<int> codes;
    for (const auto& row : kFeaturesOfModel)
        codes.insert(row.first);
    // Codes without a row, among them older models and the vendor-HID codes.
    for (int code : {0, 0x2010, 0x4D10, 0x4210, 0x6460, 0x6461, 0x5210, 0x1234})
        codes.insert(code);
    return codes;
}

TEST(FeatureWord, GeneralSettingsFillTheirBits)
{
    struct Case
    {
        const char* Name;
        // A pointer to member lets one loop write each general setting through p.*c.Field.
        int DeviceProfile::*Field;
        int Bit;
    };
    const Case cases[] = {
        {"HandsfreeVox", &DeviceProfile::HandsfreeVox, 0},
        {"IntercomVox", &DeviceProfile::IntercomVox, 1},
        {"Edr", &DeviceProfile::Edr, 2},
        {"VoicePrompt", &DeviceProfile::VoicePrompt, 3},
        {"Plc", &DeviceProfile::Plc, 4},
        {"BitpoolRate", &DeviceProfile::BitpoolRate, 5},
        {"MicrophoneBoost", &DeviceProfile::MicrophoneBoost, 6},
        {"Sidetone", &DeviceProfile::Sidetone, 8},
        {"Hushwell", &DeviceProfile::Hushwell, 9},
        {"AutoGainControl", &DeviceProfile::AutoGainControl, 10},
    };
    for (int code : AllListedCodes()) {
        for (const Case& c : cases) {
            // Any nonzero value must set exactly its one bit: -1 checks a negative value, and
            // 0x10000 has its low 16 bits clear, so a check of only the low bit or low half-word
            // would miss it.
            for (int value : {1, -1, 0x10000}) {
                DeviceProfile p = Cleared(code, 1, 0);
                p.*c.Field = value;
                EXPECT_EQ(p.PackFeatureWord(), 1u << c.Bit) << std::hex << "code 0x" << code << " " << c.Name;
            }
        }
        // RadioTransmitGain and AudioChannelTimeout must leave the word at 0 for every code,
        // whatever their values.
        DeviceProfile p = Cleared(code, 1, 0);
        p.RadioTransmitGain = 17;
        p.AudioChannelTimeout = 60;
        EXPECT_EQ(p.PackFeatureWord(), 0u) << std::hex << "code 0x" << code << " 0x5210 settings are not packed";
    }
}

// Each case writes 1 into one slot of Values and expects only the bit the code's row allows, e.g.
// slot 25 on 0x6010 (ROUTELLE) gives 1u << 13, while slot 22 on the same code gives 0 because HD
// Voice yields bit 13 only to codes without ROUTELLE.
TEST(FeatureWord, ListRulesPerCode)
{
    struct Case
    {
        const char* Name;
        int Slot;
        int Major;
        int Minor;
        // The expected word depends on the code alone, so each capture-free lambda below converts
        // to this plain function pointer.
        unsigned (*Expected)(int code);
    };
    const Case cases[] = {
        {"Audio Boost -> bit 10", 18, 1, 0, [](int c) { return Has(c, AUDIO_BOOST) ? 1u << 10 : 0u; }},
        {"HD Intercom at 1.0 -> bit 11", 20, 1, 0, [](int c) { return Has(c, HD_INTERCOM) ? 1u << 11 : 0u; }},
        {"HD Intercom at 1.1 -> bit 11", 20, 1, 1,
         [](int c) { return Has(c, HD_INTERCOM_FROM_1_1 | HD_INTERCOM) ? 1u << 11 : 0u; }},
        {"FM Station Guide -> bit 12", 21, 1, 0, [](int c) { return Has(c, FM_STATION_GUIDE) ? 1u << 12 : 0u; }},
        {"HD Voice -> bit 13", 22, 1, 0, [](int c) { return Has(c, ROUTELLE) ? 0u : 1u << 13; }},
        {"Routelle -> bit 13", 25, 1, 0, [](int c) { return Has(c, ROUTELLE) ? 1u << 13 : 0u; }},
        {"Audio Source Priority -> bit 14", 23, 1, 0,
         [](int c) { return Has(c, AUDIO_SOURCE_PRIORITY) ? 1u << 14 : 0u; }},
        {"Auto On-Off -> bit 14", 26, 1, 0, [](int c) { return Has(c, AUTO_ON_OFF) ? 1u << 14 : 0u; }},
        {"Blendora -> bit 15", 24, 1, 0,
         [](int c) { return Has(c, AUDIO_SOURCE_PRIORITY | AUTO_ON_OFF) ? 1u << 15 : 0u; }},
        {"auto start recording is not packed", 19, 1, 0, [](int) { return 0u; }},
    };
    for (int code : AllListedCodes()) {
        for (const Case& c : cases) {
            // Firmware varies only in the 1.1 HD Intercom case: there 0x5510 packs bit 11, while
            // at 1.0 it packs none.
            DeviceProfile p = Cleared(code, c.Major, c.Minor);
            p.Values[c.Slot] = 1;
            EXPECT_EQ(p.PackFeatureWord(), c.Expected(code)) << std::hex << "code 0x" << code << " " << c.Name;
        }
    }
}

// With every general setting and every slot at 1 under firmware 2.0, bit 7 stays clear and bits 0
// to 6 and 8 to 10 (mask 0x077F) are all set, whatever the code.
TEST(FeatureWord, BitsAreOnlyEverSet)
{
    for (int code : AllListedCodes()) {
        DeviceProfile p = Cleared(code, 2, 0);
        p.HandsfreeVox = p.IntercomVox = p.Edr = p.VoicePrompt = p.Plc = p.BitpoolRate = 1;
        p.MicrophoneBoost = p.Sidetone = p.Hushwell = p.AutoGainControl = 1;
        for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot)
            p.Values[slot] = 1;
        const unsigned word = p.PackFeatureWord();
        EXPECT_EQ(word & 0x80u, 0u) << std::hex << "bit 7 is never set, code 0x" << code;
        EXPECT_EQ(word & 0x077Fu, 0x077Fu) << std::hex << "code 0x" << code;
        // AutoGainControl 0 with Audio Boost 1: bit 10 only where Audio Boost feeds it.
        p.AutoGainControl = 0;
        EXPECT_EQ((p.PackFeatureWord() >> 10) & 1u, Has(code, AUDIO_BOOST) ? 1u : 0u) << std::hex << "code 0x" << code;
    }
}

TEST(FeatureWord, EdgeCases)
{
    // 0x5520 carries HD_INTERCOM_FROM_1_1, so bit 11 turns on when only the minor firmware number
    // moves from 0 to 1.
    DeviceProfile p = Cleared(0x5520, 1, 0);
    p.Values[20] = 1;
    EXPECT_EQ(p.PackFeatureWord() & (1u << 11), 0u) << "0x5520 at 1.0";
    p.Firmware.Minor = 1;
    EXPECT_NE(p.PackFeatureWord() & (1u << 11), 0u) << "0x5520 at 1.1";

    // 0x5530 carries HD_INTERCOM, which ignores firmware, so even 0.1 packs bit 11.
    p = Cleared(0x5530, 0, 1);
    p.Values[20] = 1;
    EXPECT_NE(p.PackFeatureWord() & (1u << 11), 0u) << "0x5530 at any firmware";

    // Slot 26 on an AUTO_ON_OFF code gives exactly 1u << 14 and nothing else, bit 15 included.
    p = Cleared(0x6028, 1, 0);
    p.Values[26] = 1;
    EXPECT_EQ(p.PackFeatureWord(), 1u << 14) << "0x6028 Auto On-Off";
    // 0x6010 has neither AUDIO_SOURCE_PRIORITY nor AUTO_ON_OFF, so slots 23, 24 and 26 together
    // still pack nothing.
    p = Cleared(0x6010, 1, 0);
    p.Values[23] = p.Values[24] = p.Values[26] = 1;
    EXPECT_EQ(p.PackFeatureWord(), 0u) << "0x6010 can set neither bit 14 nor 15";
}

// On 0x5576 any nonzero slot 19 reads as 1 (5 gives 1), and the same slot on 0x5570 reads as 0;
// slot 19 never enters the feature word, as ListRulesPerCode checks.
TEST(FeatureWord, AutoStartRecordingOnlyFor5576)
{
    DeviceProfile p = Cleared(0x5576, 1, 0);
    EXPECT_EQ(p.IsAutoStartRecordingOn(), 0);
    p.Values[19] = 5;
    EXPECT_EQ(p.IsAutoStartRecordingOn(), 1);
    p.ProductCode = 0x5570;
    EXPECT_EQ(p.IsAutoStartRecordingOn(), 0);
}

} // namespace
