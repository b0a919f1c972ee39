// DEFAULT's adjustment of the model defaults: the words each model keeps from
// the device, with the equalizer, channel and word-0 changes on top, by
// product code and firmware; models without a row keep the defaults as they are.
#include "settings/pages/GeneralDefaultsAdjustment.h"

#include <gtest/gtest.h>

namespace {

struct AdjustCase
{
    const char* name;
    int productCode;
    int major, minor;
    // Device words 0..4, then the defaults' words 0..4 before and expected after.
    int device[5];
    int before[5];
    int after[5];
};

// Word 3 equalizer bits 11..13 (and 14 with SetAudioEqualizer), bit 10, channel bits 6..9.
const AdjustCase kCases[] = {
    {"0x3128 keeps word 3 and sets channel 1",
     0x3128,
     1,
     0,
     {0, 0, 0, 0x7FC5, 0},
     {0, 0, 0, 0, 0},
     {0, 0, 0, 0x7C45, 0}},
    {"0x3112 below 3.0 copies the defaults unchanged",
     0x3112,
     2,
     9,
     {0, 0, 0, 0x3C00, 0},
     {0, 0, 0, 0x0011, 0},
     {0, 0, 0, 0x0011, 0}},
    {"0x3112 from 3.0 keeps word 3, equalizer off, bit 10 clear",
     0x3112,
     3,
     0,
     {0, 0, 0, 0x3C05, 0},
     {0, 0, 0, 0x0011, 0},
     {0, 0, 0, 0x0005, 0}},
    {"0x3110 below 3.1 keeps word 3 alone", 0x3110, 3, 0, {0, 0, 0, 0x3805, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0x3805, 0}},
    {"0x3110 from 3.1 turns its equalizer off",
     0x3110,
     3,
     1,
     {0, 0, 0, 0x3805, 0},
     {0, 0, 0, 0, 0},
     {0, 0, 0, 0x0005, 0}},
    {"0x3146 keeps word 3, equalizer off, bit 10 clear",
     0x3146,
     1,
     0,
     {0, 0, 0, 0x3C05, 0},
     {0, 0, 0, 0, 0},
     {0, 0, 0, 0x0005, 0}},
    {"0x3144 keeps word 3", 0x3144, 1, 0, {0, 0, 0, 0x1234, 0}, {9, 9, 9, 9, 9}, {9, 9, 9, 0x1234, 9}},
    {"0x3170 keeps word 3, equalizer off, bit 10 set",
     0x3170,
     1,
     0,
     {0, 0, 0, 0x7801, 0},
     {0, 0, 0, 0, 0},
     {0, 0, 0, 0x0401, 0}},
    {"0x6335 keeps word 1", 0x6335, 1, 0, {0, 0x00F0, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 0x00F0, 1, 1, 1}},
    {"0x5570 keeps word 1 with its equalizer off",
     0x5570,
     1,
     0,
     {0, 0x0071, 0, 0, 0},
     {0, 0, 0, 0, 0},
     {0, 0x0011, 0, 0, 0}},
    {"0x4210 keeps word 4", 0x4210, 1, 2, {0, 0, 0, 0, 0x0042}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0x0042}},
    {"0x4D16 keeps words 0 and 1 with VOX, EDR and A2DP on, Sidetone off",
     0x4D16,
     1,
     0,
     {0x0104, 0x0055, 0, 0, 0},
     {0, 0, 0, 0, 0},
     {0x0021, 0x0055, 0, 0, 0}},
    {"a model without a row", 0x4D10, 5, 0, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {6, 7, 8, 9, 10}},
};

TEST(GeneralDefaultsAdjustment, WordsKeptFromTheDevicePerModel)
{
    for (const AdjustCase& c : kCases) {
        DeviceProfile device;
        device.ProductCode = c.productCode;
        device.Firmware.Major = c.major;
        device.Firmware.Minor = c.minor;
        DeviceProfile defaults;
        for (int w = 0; w < 5; ++w) {
            device.Values[w] = c.device[w];
            defaults.Values[w] = c.before[w];
        }
        AdjustGeneralDefaults(defaults, device, c.productCode);
        for (int w = 0; w < 5; ++w)
            EXPECT_EQ(c.after[w], defaults.Values[w]) << c.name << ", word " << w;
    }
}

} // namespace
