#include <set>

#include <gtest/gtest.h>

#include "device/model/DeviceProfile.h"

namespace {

// Transcribed from the FeatureWord lists.
const std::set<int> kListA = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5510,
                              0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5570,
                              0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624,
                              0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                              0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6400};
const std::set<int> kListB = {0x5510, 0x5520, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621};
const std::set<int> kListC = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5526, 0x5530,
                              0x5532, 0x5534, 0x5550, 0x5570, 0x5576, 0x5580, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720,
                              0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032,
                              0x6034, 0x6036, 0x6112, 0x6210, 0x6320, 0x6330, 0x6335, 0x6400};
const std::set<int> kListD = {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x5410, 0x5412,
                              0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5510, 0x5520,
                              0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560,
                              0x5562, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
                              0x5622, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6400};
const std::set<int> kListE = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022,
                              0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
const std::set<int> kListF = {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5510,
                              0x5520, 0x5524, 0x5526, 0x5530, 0x5534, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610,
                              0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x6112, 0x6210, 0x6400};
const std::set<int> kListG = {0x6028, 0x6030, 0x6032, 0x6034, 0x6036};

bool In(const std::set<int>& list, int code)
{
    return list.count(code) != 0;
}

DeviceProfile Cleared(int code, int major, int minor)
{
    DeviceProfile p;
    p.ProductCode = code;
    p.Firmware = VersionQuad{major, minor, 0, 0};
    return p;
}

std::set<int> AllListedCodes()
{
    std::set<int> codes;
    for (const std::set<int>* list : {&kListA, &kListB, &kListC, &kListD, &kListE, &kListF, &kListG})
        codes.insert(list->begin(), list->end());
    // Codes on no list, among them older models and the vendor-HID codes.
    for (int code : {0, 0x2010, 0x4D10, 0x4210, 0x6460, 0x6461, 0x5210, 0x1234})
        codes.insert(code);
    return codes;
}

TEST(FeatureWord, GeneralSettingsFillTheirBits)
{
    struct Case
    {
        const char* Name;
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
            for (int value : {1, -1, 0x10000}) {
                DeviceProfile p = Cleared(code, 1, 0);
                p.*c.Field = value;
                EXPECT_EQ(p.PackFeatureWord(), 1u << c.Bit) << std::hex << "code 0x" << code << " " << c.Name;
            }
        }
        DeviceProfile p = Cleared(code, 1, 0);
        p.RadioTransmitGain = 17;
        p.AudioChannelTimeout = 60;
        EXPECT_EQ(p.PackFeatureWord(), 0u) << std::hex << "code 0x" << code << " 0x5210 settings are not packed";
    }
}

TEST(FeatureWord, ListRulesPerCode)
{
    struct Case
    {
        const char* Name;
        int Slot;
        int Major;
        int Minor;
        unsigned (*Expected)(int code);
    };
    const Case cases[] = {
        {"Audio Boost -> bit 10 (A)", 18, 1, 0, [](int c) { return In(kListA, c) ? 1u << 10 : 0u; }},
        {"HD Intercom at 1.0 -> bit 11 (C)", 20, 1, 0, [](int c) { return In(kListC, c) ? 1u << 11 : 0u; }},
        {"HD Intercom at 1.1 -> bit 11 (B or C)", 20, 1, 1,
         [](int c) { return In(kListB, c) || In(kListC, c) ? 1u << 11 : 0u; }},
        {"FM Station Guide -> bit 12 (D)", 21, 1, 0, [](int c) { return In(kListD, c) ? 1u << 12 : 0u; }},
        {"HD Voice -> bit 13 (not E)", 22, 1, 0, [](int c) { return In(kListE, c) ? 0u : 1u << 13; }},
        {"Routelle -> bit 13 (E)", 25, 1, 0, [](int c) { return In(kListE, c) ? 1u << 13 : 0u; }},
        {"Audio Source Priority -> bit 14 (F)", 23, 1, 0, [](int c) { return In(kListF, c) ? 1u << 14 : 0u; }},
        {"Auto On-Off -> bit 14 (G)", 26, 1, 0, [](int c) { return In(kListG, c) ? 1u << 14 : 0u; }},
        {"Blendora -> bit 15 (F or G)", 24, 1, 0, [](int c) { return In(kListF, c) || In(kListG, c) ? 1u << 15 : 0u; }},
        {"auto start recording is not packed", 19, 1, 0, [](int) { return 0u; }},
    };
    for (int code : AllListedCodes()) {
        for (const Case& c : cases) {
            DeviceProfile p = Cleared(code, c.Major, c.Minor);
            p.Values[c.Slot] = 1;
            EXPECT_EQ(p.PackFeatureWord(), c.Expected(code)) << std::hex << "code 0x" << code << " " << c.Name;
        }
    }
}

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
        // AutoGainControl 0 with Audio Boost 1: bit 10 only for list A.
        p.AutoGainControl = 0;
        EXPECT_EQ((p.PackFeatureWord() >> 10) & 1u, In(kListA, code) ? 1u : 0u) << std::hex << "code 0x" << code;
    }
}

TEST(FeatureWord, EdgeCases)
{
    DeviceProfile p = Cleared(0x5520, 1, 0);
    p.Values[20] = 1;
    EXPECT_EQ(p.PackFeatureWord() & (1u << 11), 0u) << "0x5520 at 1.0";
    p.Firmware.Minor = 1;
    EXPECT_NE(p.PackFeatureWord() & (1u << 11), 0u) << "0x5520 at 1.1";

    p = Cleared(0x5530, 0, 1);
    p.Values[20] = 1;
    EXPECT_NE(p.PackFeatureWord() & (1u << 11), 0u) << "0x5530 at any firmware";

    p = Cleared(0x6028, 1, 0);
    p.Values[26] = 1;
    EXPECT_EQ(p.PackFeatureWord(), 1u << 14) << "0x6028 Auto On-Off";
    p = Cleared(0x6010, 1, 0);
    p.Values[23] = p.Values[24] = p.Values[26] = 1;
    EXPECT_EQ(p.PackFeatureWord(), 0u) << "0x6010 can set neither bit 14 nor 15";
}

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
