// What the classic rows show for a working copy and what a choice writes:
// every radio-pair row through store then load, the rows kept in bits of
// basic words 0 and 2, EDR in one sense everywhere, and the combos and the
// radio transmit gain by item.
#include "settings/pages/ClassicRowValues.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPlainLayout = 7; // 0x4D10 from 5.0
constexpr int kEdrBelowFourLayout = 1; // 0x4D10 below 4.0
constexpr int kWordZeroLayout = 22; // 0x4D16
constexpr int kWordTwoLayout = 27; // 0x4210 from 1.2

// Storing is keyed by product code and loading by layout id, so each case pairs a code with the
// layout that must read back what it wrote.
struct StorageCase
{
    const char* name;
    int productCode;
    int layoutId;
    ClassicRow row;
    // What Enable and Disable leave in the profile's storage.
    int (*read)(const DeviceProfile&);
    int enabled;
    int disabled;
};

// Most readers return a general int holding 0 or 1; the word-based ones return a whole Values
// word, which holds just one bit mask. For EDR, Hushwell, Auto Gain Control and Audio Boost,
// Enable writes 0.
const StorageCase kStorageCases[] = {
    {"VOX Phone", 0x4D10, kPlainLayout, RowVoxPhone, [](const DeviceProfile& p) { return p.HandsfreeVox; }, 1, 0},
    {"VOX Intercom", 0x4D10, kPlainLayout, RowVoxIntercom, [](const DeviceProfile& p) { return p.IntercomVox; }, 1, 0},
    {"EDR: 0 is on", 0x4D10, kPlainLayout, RowEdr, [](const DeviceProfile& p) { return p.Edr; }, 0, 1},
    {"EDR below 4.0: the same sense", 0x4D10, kEdrBelowFourLayout, RowEdr, [](const DeviceProfile& p) { return p.Edr; },
     0, 1},
    {"PLC", 0x4D10, kPlainLayout, RowPlc, [](const DeviceProfile& p) { return p.Plc; }, 1, 0},
    {"High Quality A2DP", 0x4D10, kPlainLayout, RowHighQualityA2dp,
     [](const DeviceProfile& p) { return p.BitpoolRate; }, 1, 0},
    {"Microphone Boosting", 0x4D10, kPlainLayout, RowMicrophoneBoosting,
     [](const DeviceProfile& p) { return p.MicrophoneBoost; }, 1, 0},
    {"Sidetone", 0x4D10, kPlainLayout, RowSidetone, [](const DeviceProfile& p) { return p.Sidetone; }, 1, 0},
    {"Hushwell is a disable flag", 0x4120, 15, RowHushwell, [](const DeviceProfile& p) { return p.Hushwell; }, 0, 1},
    {"Auto Gain Control is a disable flag", 0x4120, 15, RowAutoGainControl,
     [](const DeviceProfile& p) { return p.AutoGainControl; }, 0, 1},
    {"Audio Boost is a disable flag in word 18", 0x3030, 28, RowAudioBoost,
     [](const DeviceProfile& p) { return p.Values[18]; }, 0, 1},
    {"word 0: VOX Phone bit 0", 0x4D16, kWordZeroLayout, RowVoxPhone,
     [](const DeviceProfile& p) { return p.Values[0]; }, 0x0001, 0},
    {"word 0: EDR off is bit 2", 0x4D16, kWordZeroLayout, RowEdr, [](const DeviceProfile& p) { return p.Values[0]; }, 0,
     0x0004},
    {"word 0: High Quality A2DP bit 5", 0x4D86, kWordZeroLayout, RowHighQualityA2dp,
     [](const DeviceProfile& p) { return p.Values[0]; }, 0x0020, 0},
    {"word 0: Sidetone bit 8", 0x4D06, kWordZeroLayout, RowSidetone, [](const DeviceProfile& p) { return p.Values[0]; },
     0x0100, 0},
    {"word 2: VOX Phone bit 15", 0x4210, kWordTwoLayout, RowVoxPhone,
     [](const DeviceProfile& p) { return p.Values[2]; }, 0x8000, 0},
    {"word 2: Sidetone bit 12", 0x4210, kWordTwoLayout, RowSidetone, [](const DeviceProfile& p) { return p.Values[2]; },
     0x1000, 0},
    {"word 2: Concurrix bit 11", 0x4210, kWordTwoLayout, RowConcurrix,
     [](const DeviceProfile& p) { return p.Values[2]; }, 0x0800, 0},
    {"word 2: Navigation App Support bit 9", 0x4210, kWordTwoLayout, RowNavigationAppSupport,
     [](const DeviceProfile& p) { return p.Values[2]; }, 0x0200, 0},
};

// One profile serves both steps of a case. A layout that reads some other place than the one the
// store wrote fails one of the two load-backs.
TEST(ClassicRowValues, EveryPairStoresItsSenseAndLoadsItBack)
{
    for (const StorageCase& c : kStorageCases) {
        DeviceProfile p;
        StoreClassicChoice(p, c.productCode, c.row, true);
        EXPECT_EQ(c.enabled, c.read(p)) << c.name << ": Enable";
        EXPECT_TRUE(ClassicEnableChecked(p, c.layoutId, c.row)) << c.name << ": Enable loads back";
        StoreClassicChoice(p, c.productCode, c.row, false);
        EXPECT_EQ(c.disabled, c.read(p)) << c.name << ": Disable";
        EXPECT_FALSE(ClassicEnableChecked(p, c.layoutId, c.row)) << c.name << ": Disable loads back";
    }
}

// Word 0 starts at 0x0A00, and storing EDR off for 0x4D16 ORs in 0x0004 to give 0x0A04. Other bits
// survive, and the general Edr stays 0.
TEST(ClassicRowValues, WordZeroModelsLeaveTheGeneralIntsAndOtherBitsAlone)
{
    DeviceProfile p;
    p.Values[0] = 0x0A00;
    p.Edr = 0;
    StoreClassicChoice(p, 0x4D16, RowEdr, false);
    EXPECT_EQ(0x0A04, p.Values[0]);
    EXPECT_EQ(0, p.Edr) << "0x4D16 keeps EDR in word 0";

    // The same choice for 0x4D10 writes Edr = 1 and leaves word 0 untouched.
    DeviceProfile q;
    StoreClassicChoice(q, 0x4D10, RowEdr, false);
    EXPECT_EQ(1, q.Edr);
    EXPECT_EQ(0, q.Values[0]) << "0x4D10 keeps EDR in the general int";
}

// 0x0004 sets only EDR's off bit, so all four rows read unchecked.
TEST(ClassicRowValues, WordZeroLayoutReadsAllFourBits)
{
    DeviceProfile p;
    p.Values[0] = 0x0004; // EDR off, the others off
    for (ClassicRow row : {RowVoxPhone, RowEdr, RowHighQualityA2dp, RowSidetone})
        EXPECT_FALSE(ClassicEnableChecked(p, kWordZeroLayout, row)) << "row bit " << row;
    // 0x0121 sets bits 0, 5 and 8 and leaves bit 2 clear, so VOX Phone, High Quality A2DP and
    // Sidetone read on, and EDR reads on because its off bit is clear.
    p.Values[0] = 0x0121;
    for (ClassicRow row : {RowVoxPhone, RowEdr, RowHighQualityA2dp, RowSidetone})
        EXPECT_TRUE(ClassicEnableChecked(p, kWordZeroLayout, row)) << "row bit " << row;
}

// Both words hold patterns a word layout would read as on (0x9000 is bits 15 and 12). The plain
// layout still reports unchecked until the general ints change.
TEST(ClassicRowValues, OtherLayoutsReadTheGeneralIntsNotTheWords)
{
    DeviceProfile p;
    p.Values[0] = 0x0121;
    p.Values[2] = 0x9000;
    EXPECT_FALSE(ClassicEnableChecked(p, kPlainLayout, RowVoxPhone));
    EXPECT_FALSE(ClassicEnableChecked(p, kPlainLayout, RowSidetone));
    p.HandsfreeVox = 1;
    p.Edr = 1;
    EXPECT_TRUE(ClassicEnableChecked(p, kPlainLayout, RowVoxPhone));
    EXPECT_FALSE(ClassicEnableChecked(p, kEdrBelowFourLayout, RowEdr)) << "EDR 1 is off in every layout";
}

TEST(ClassicRowValues, CombosAndGainStoreByItem)
{
    DeviceProfile p;
    const struct
    {
        int index;
        int gain;
    } gains[] = {{0, 12}, {1, 15}, {2, 17}};
    for (const auto& g : gains) {
        StoreRadioTransmitGainIndex(p, g.index);
        EXPECT_EQ(g.gain, p.RadioTransmitGain) << "gain item " << g.index;
    }
    StoreRadioTransmitGainIndex(p, 3);
    EXPECT_EQ(17, p.RadioTransmitGain) << "an item outside the radios changes nothing";

    // Motion item i stores i + 1 (0 gives 1, 2 gives 3), and -1 changes nothing.
    StoreMotionSensorComboIndex(p, 0);
    EXPECT_EQ(1, p.GetMotionSensorSensitivity()) << "\"Disable\" stores 1";
    StoreMotionSensorComboIndex(p, 2);
    EXPECT_EQ(3, p.GetMotionSensorSensitivity());
    StoreMotionSensorComboIndex(p, -1);
    EXPECT_EQ(3, p.GetMotionSensorSensitivity()) << "no selection changes nothing";

    // Blendora item i stores 10 - i (0 gives 10, 9 gives 1), and item 10 changes nothing.
    StoreBlendoraComboIndex(p, 0);
    EXPECT_EQ(10, p.GetIntercomBlendoraSensitivityInWord0()) << "\" 1\" stores 10";
    StoreBlendoraComboIndex(p, 9);
    EXPECT_EQ(1, p.GetIntercomBlendoraSensitivityInWord0()) << "\"10\" stores 1";
    StoreBlendoraComboIndex(p, 10);
    EXPECT_EQ(1, p.GetIntercomBlendoraSensitivityInWord0()) << "an item outside the list changes nothing";
}

} // namespace
