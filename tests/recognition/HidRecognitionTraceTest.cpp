// The requests the vendor-HID route sends to the three accepted headsets, with and
// without saved settings to write back, and the record it builds from the answers.
#include "tests/recognition/HidRecognitionFixture.h"

#include "device/model/ModelCatalogue.h"
#include "emulator/VendorHidModels.h"
#include "recognition/RecognitionResult.h"

namespace {

// One accepted headset and the name, firmware version and address (bracketed text and raw digits)
// its emulated model reports.
struct HeadsetCase
{
    int ProductCode;
    const wchar_t* Name;
    int Major, Minor;
    const wchar_t* Address;
    const char* AddressRaw;
};

const HeadsetCase HEADSETS[] = {
    {0x6461, L"Velacor V42", 1, 2, L"001A7D[646101]", "001A7D646101"},
    {0x6481, L"Velacor E42", 1, 1, L"001A7D[648101]", "001A7D648101"},
    {0x6491, L"Velacor E86", 2, 0, L"001A7D[649101]", "001A7D649101"},
};

// IDENTIFY holds the two identification requests on interface 1, which always come first.
// READ_BACK holds the six reads that end every run; its last three read blocks 0x37 to 0x39, the
// same blocks the speed-dial writes target.
const std::vector<std::string> IDENTIFY = {"1: 01 03 3C 00", "1: 01 01 00 00"};
const std::vector<std::string> READ_BACK = {"1: 01 02 00 00", "1: 01 03 04 00", "1: 01 03 15 00",
                                            "1: 01 03 37 00", "1: 01 03 38 00", "1: 01 03 39 00"};

// The first list is taken by value so the result can be built in it. The third list defaults to
// empty for the case without write-back.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b,
                                const std::vector<std::string>& c = {})
{
    a.insert(a.end(), b.begin(), b.end());
    a.insert(a.end(), c.begin(), c.end());
    return a;
}

class HidRecognitionTraceTest : public HidRecognitionFixture
{
protected:
    // Checks the record built from an emulated headset's factory contents. The fields still at 77
    // or "stale hardware" prove the route does not read them for these models.
    void ExpectFactoryRecord(const HeadsetCase& c, const std::string& name)
    {
        const DeviceProfile& p = state.MainProfile;
        EXPECT_EQ(p.ProductCode, c.ProductCode) << name;
        EXPECT_EQ(p.ManagerVersionMajor, 1) << name;
        EXPECT_EQ(p.ManagerVersionMinor, 1) << name;
        EXPECT_EQ(p.DeviceName, CString(c.Name)) << name;
        EXPECT_EQ(p.Firmware.Major, c.Major) << name;
        EXPECT_EQ(p.Firmware.Minor, c.Minor) << name;
        EXPECT_EQ(p.Module1Firmware.Major, c.Major) << name;
        EXPECT_EQ(p.Module2Firmware.Major, 7) << name << ": module 2 is not read";
        EXPECT_EQ(p.BdAddressText, CString(c.Address)) << name;
        EXPECT_EQ(p.BdAddressRaw, CString(c.AddressRaw)) << name;
        EXPECT_EQ(p.HardwareVersionText, CString(L"stale hardware")) << name;
        // Factory word 0x1C21: VOX Phone, HQ A2DP, Audio Boost off-flag, HD Intercom, FM Station Guide.
        const int general[] = {p.HandsfreeVox,      p.IntercomVox,        p.Edr,      p.VoicePrompt, p.Plc,
                               p.BitpoolRate,       p.MicrophoneBoost,    p.Sidetone, p.Hushwell,    p.AutoGainControl,
                               p.RadioTransmitGain, p.AudioChannelTimeout};
        const int expected[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(general[i], expected[i]) << name << ": general setting " << i;
        const int values18[] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(p.Values[18 + i], values18[i]) << name << ": Values[" << 18 + i << "]";
        // Values[0..17] keep the stale 77, while Values[18..33] and the FM slots 34..48 are
        // overwritten.
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(p.Values[i], 77) << name << ": Values[" << i << "] is not a read of these models";
        const int fm[] = {0, 0x66E9, 10110, 1, 8750, 9010, 10110, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 15; ++i)
            EXPECT_EQ(p.Values[34 + i], fm[i]) << name << ": Values[" << 34 + i << "]";
        EXPECT_EQ(state.DeviceRecognized, 1) << name;
        EXPECT_EQ(state.UsbStatus, c.ProductCode) << name;
        EXPECT_EQ(state.HidDeviceMode, 3) << name;
        EXPECT_EQ(state.SubPageCount, 1) << name;
        EXPECT_EQ(state.SubPageKinds[0], SUB_PAGE_SPEED_DIAL) << name;
    }
};

TEST_F(HidRecognitionTraceTest, WithoutSavedSettings)
{
    for (const HeadsetCase& c : HEADSETS) {
        std::string name = "product " + std::to_string(c.ProductCode);
        auto device = MakeVendorHidModel(c.ProductCode);
        // The record is reset for every headset so that a value left by the previous one cannot
        // pass as a fresh read.
        state.MainProfile = StaleProfile();
        Connect(device);
        ASSERT_EQ(Recognize(), RECOGNITION_OK) << name;
        EXPECT_EQ(TraceLines(*device), Joined(IDENTIFY, READ_BACK)) << name;
        EXPECT_FALSE(writeBackFailed) << name;
        ExpectFactoryRecord(c, name);
        for (const CString& number : state.MainProfile.SpeedDial)
            EXPECT_EQ(number, CString()) << name;
        // The device leaves the bus before the next iteration; the next Connect closes the old
        // handles.
        bus.Unplug(device);
    }
}

TEST_F(HidRecognitionTraceTest, SavedSpeedDialsAreWrittenBackBeforeTheReads)
{
    DeviceProfile saved = StaleProfile();
    saved.SpeedDial[0] = L"123";
    saved.SpeedDial[1] = L"";
    saved.SpeedDial[2] = L"+4930#*0123456789012345"; // 23 characters: the first 20 are kept
    // Each write is 01 04, the block, the word count, then the characters as 16-bit words, high
    // byte first. "123" becomes block 0x37, count 3, words 0031 0032 0033. The third number is cut
    // to 20 words (0x14). Its string literal is split across two lines in the middle of "33".
    const std::vector<std::string> writes = {
        "1: 01 04 37 03 00 31 00 32 00 33",
        "1: 01 04 38 01", // an empty number: one zero word
        "1: 01 04 39 14 00 2B 00 34 00 39 00 33 00 30 00 23 00 2A 00 30 00 31 00 32 00 3"
        "3 00 34 00 35 00 36 00 37 00 38 00 39 00 30 00 31 00 32",
    };
    for (const HeadsetCase& c : HEADSETS) {
        std::string name = "product " + std::to_string(c.ProductCode);
        auto device = MakeVendorHidModel(c.ProductCode);
        state.MainProfile = StaleProfile();
        Connect(device);
        ASSERT_EQ(Recognize(&saved), RECOGNITION_OK) << name;
        EXPECT_EQ(TraceLines(*device), Joined(IDENTIFY, writes, READ_BACK)) << name;
        EXPECT_FALSE(writeBackFailed) << name;
        ExpectFactoryRecord(c, name);
        // The empty number is stored in the device as a single zero word.
        EXPECT_EQ(device->Block(0x38), std::vector<uint16_t>{0}) << name;
        EXPECT_EQ(state.MainProfile.SpeedDial[0], CString(L"123")) << name;
        EXPECT_EQ(state.MainProfile.SpeedDial[1], CString()) << name;
        // After the read-back, the record holds the 20 characters that were written, not the 23
        // that were saved.
        EXPECT_EQ(state.MainProfile.SpeedDial[2], CString(L"+4930#*0123456789012")) << name;
        bus.Unplug(device);
    }
}

} // namespace
