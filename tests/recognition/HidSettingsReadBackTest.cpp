// Read-back of each block layout: the record takes the blocks' contents where the
// device answers, and the model's fixed values where a block cannot be read.
#include "tests/device/access/WaitUntil.h"
#include "tests/recognition/HidRecognitionFixture.h"

#include "recognition/RecognitionResult.h"

#include <algorithm>
#include <functional>

namespace {

// Word i of a block as the emulated models hold it.
int W(int block, int i)
{
    // HidBlockModelWords is asked for i + 1 words and only the last is kept. W(0x15, 3), for
    // example, requests four words and returns the fourth.
    return HidBlockModelWords(block, i + 1)[i];
}

// One model at one firmware version, optionally with blocks removed or with no loader, and the
// checks its record must pass after recognition.
struct ReadBackCase
{
    const char* Name;
    int ProductCode;
    int Major, Minor;
    std::vector<int> MissingBlocks; // blocks the device does not hold: their reads fail
    bool NoLoader; // the model's loader never appears
    // Runs on state.MainProfile after a successful recognition; the name labels every failure
    // message.
    std::function<void(const DeviceProfile& p, const std::string& name)> Check;
};

// General settings and Values[18..33] decoded from word 0xA52B (bits 0, 1, 3, 5, 8, 10, 13, 15):
// the general settings of bits 0 to 9, and the slots of 18..33 that are 1.
void ExpectFlagsOfA52B(const DeviceProfile& p, const std::string& name, const std::vector<int>& setSlots)
{
    EXPECT_EQ(p.HandsfreeVox, 1) << name;
    EXPECT_EQ(p.IntercomVox, 1) << name;
    EXPECT_EQ(p.Edr, 0) << name;
    EXPECT_EQ(p.VoicePrompt, 1) << name;
    EXPECT_EQ(p.BitpoolRate, 1) << name;
    EXPECT_EQ(p.Sidetone, 1) << name;
    EXPECT_EQ(p.Hushwell, 0) << name;
    // These five settings are expected to be 0 for every model this helper checks.
    for (int* never : {(int*)&p.Plc, (int*)&p.MicrophoneBoost, (int*)&p.AutoGainControl, (int*)&p.RadioTransmitGain,
                       (int*)&p.AudioChannelTimeout})
        EXPECT_EQ(*never, 0) << name;
    for (int slot = 18; slot <= 33; ++slot) {
        // A slot is expected to be 1 only when it appears in setSlots. With {18, 22, 24},
        // Values[18], [22] and [24] are 1 and the other thirteen are 0.
        int expected = std::count(setSlots.begin(), setSlots.end(), slot) != 0 ? 1 : 0;
        EXPECT_EQ(p.Values[slot], expected) << name << ": Values[" << slot << "]";
    }
}

// Every general setting and Values[18..33] at 0.
void ExpectNoGeneralSettings(const DeviceProfile& p, const std::string& name)
{
    // Zero rather than 77 is expected, so the route clears these fields for the models that use
    // this helper.
    const int general[] = {p.HandsfreeVox,      p.IntercomVox,        p.Edr,      p.VoicePrompt, p.Plc,
                           p.BitpoolRate,       p.MicrophoneBoost,    p.Sidetone, p.Hushwell,    p.AutoGainControl,
                           p.RadioTransmitGain, p.AudioChannelTimeout};
    for (int value : general)
        EXPECT_EQ(value, 0) << name;
    for (int slot = 18; slot <= 33; ++slot)
        EXPECT_EQ(p.Values[slot], 0) << name << ": Values[" << slot << "]";
}

void ExpectSlots(const DeviceProfile& p, const std::string& name, int firstSlot, const std::vector<int>& values)
{
    // Compares consecutive slots from firstSlot; a 77 in values means the route must leave that
    // slot untouched.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(p.Values[firstSlot + i], values[i]) << name << ": Values[" << firstSlot + i << "]";
}

void ExpectBlockInSlots(const DeviceProfile& p, const std::string& name, int firstSlot, int block, int count)
{
    // The slots must hold the first count words of the block, in order.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(p.Values[firstSlot + i], W(block, i)) << name << ": Values[" << firstSlot + i << "]";
}

// FM fields from a block of the long (15-word) or short (11-word) layout.
void ExpectFmBlock(const DeviceProfile& p, const std::string& name, int block, int presets)
{
    // Values[35] is a fixed value; word 0 of the block is not checked. In the long layout with 10
    // presets, words 3 to 12 are the presets, word 13 goes to Values[48] and word 14 to
    // Values[34]: 15 words. With 6 presets, words 3 to 8 are presets, 9 goes to [48] and 10 to
    // [34]: 11 words.
    EXPECT_EQ(p.Values[35], 0x66E9) << name;
    EXPECT_EQ(p.Values[36], W(block, 1)) << name;
    EXPECT_EQ(p.Values[37], W(block, 2)) << name;
    for (int i = 0; i < presets; ++i)
        EXPECT_EQ(p.Values[38 + i], W(block, 3 + i)) << name << ": preset " << i + 1;
    // Presets that the short layout does not carry keep the stale 77.
    for (int i = presets; i < 10; ++i)
        EXPECT_EQ(p.Values[38 + i], 77) << name << ": preset " << i + 1 << " is not in the block";
    EXPECT_EQ(p.Values[48], W(block, 3 + presets)) << name;
    EXPECT_EQ(p.Values[34], W(block, 4 + presets)) << name;
}

void ExpectSpeedDials(const DeviceProfile& p, const std::string& name, bool present)
{
    // When speed dials are absent, the stale "77" numbers must be cleared to empty strings, not
    // kept.
    EXPECT_EQ(p.SpeedDial[0], CString(present ? L"0123456789" : L"")) << name;
    EXPECT_EQ(p.SpeedDial[1], CString(present ? L"#*+" : L"")) << name;
    EXPECT_EQ(p.SpeedDial[2], CString()) << name;
}

void ExpectVersion(const VersionQuad& v, int major, int minor, int type, int build, const std::string& name)
{
    EXPECT_EQ(v.Major, major) << name;
    EXPECT_EQ(v.Minor, minor) << name;
    EXPECT_EQ(v.Type, type) << name;
    EXPECT_EQ(v.Build, build) << name;
}

// Appended to the first address text for models that report a second address.
const CString SECOND_ADDRESS = L" _ 001A7D[ABCDEF]";

const ReadBackCase CASES[] = {
    {"0x5610 feature word",
     0x5610,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectFlagsOfA52B(p, n, {18, 22, 24});
         // No slot from 0 to 17 is filled for this model.
         ExpectSlots(p, n, 0, std::vector<int>(18, 77));
         ExpectFmBlock(p, n, 0x15, 10);
         ExpectSpeedDials(p, n, true);
         EXPECT_EQ(p.DeviceName, CString(L"Model 22032")) << n;
         EXPECT_EQ(p.BdAddressText, CString(L"001A7D[421010]")) << n;
     }},
    {"0x5412 VOX and smart volume",
     0x5412,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectFlagsOfA52B(p, n, {18, 22, 24});
         ExpectBlockInSlots(p, n, 14, 0x14, 2);
         ExpectBlockInSlots(p, n, 16, 0x03, 2);
         ExpectFmBlock(p, n, 0x15, 10);
         ExpectSpeedDials(p, n, true);
     }},
    {"0x6014 Routelle and short FM",
     0x6014,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectFlagsOfA52B(p, n, {18, 25}); // bit 13 is Routelle; bits 12, 14 and 15 are not decoded
         ExpectSlots(p, n, 2, {W(4, 2), W(4, 3)});
         ExpectBlockInSlots(p, n, 14, 0x14, 2);
         ExpectFmBlock(p, n, 0x15, 6);
         ExpectSpeedDials(p, n, true);
     }},
    {"0x6020 state block 0x12",
     0x6020,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectFlagsOfA52B(p, n, {18, 25}); // bit 13 is Routelle; bits 12, 14 and 15 are not decoded
         // Unlike 0x6014, slots 2 and 3 are left alone. Slots 14 and 15 come from block 0x12
         // instead of 0x14, and the FM slots are all 0.
         ExpectSlots(p, n, 2, {77, 77});
         ExpectBlockInSlots(p, n, 14, 0x12, 2);
         ExpectSlots(p, n, 34, std::vector<int>(15, 0));
         ExpectSpeedDials(p, n, true);
     }},
    {"0x5510 camera below 2.0",
     0x5510,
     1,
     9,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectBlockInSlots(p, n, 10, 0x07, 2);
         // Below firmware 2.0, slots 12 and 13 are not filled; from 2.0 on, the next case expects
         // block 0x1C in them.
         ExpectSlots(p, n, 12, {77, 77});
     }},
    {"0x5510 camera from 2.0",
     0x5510,
     2,
     0,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectBlockInSlots(p, n, 10, 0x07, 2);
         ExpectBlockInSlots(p, n, 12, 0x1C, 2);
     }},
    {"0x3110 boot loader",
     0x3110,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectNoGeneralSettings(p, n);
         ExpectBlockInSlots(p, n, 0, 0x04, 5);
         // Only five words of block 4 are taken for this model, so slots 5 to 9 keep 77.
         ExpectSlots(p, n, 5, {77, 77, 77, 77, 77});
         ExpectVersion(p.Firmware, 1, 2, 0, 0, n);
         ExpectVersion(p.Module2Firmware, 3, 4, 0, 5, n);
         EXPECT_EQ(p.Module2Extra, 6) << n;
         EXPECT_EQ(p.BdAddressText, CString(L"001A7D[421010]") + SECOND_ADDRESS) << n;
         // The FM slots take fixed values here: 0x56E9 at 35 and 0 elsewhere. ExpectFmBlock is not
         // used.
         ExpectSlots(p, n, 34, {0, 0x56E9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
         // The speed dials must come out empty.
         ExpectSpeedDials(p, n, false);
     }},
    {"0x6510 loader on the short channel",
     0x6510,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectNoGeneralSettings(p, n);
         ExpectBlockInSlots(p, n, 0, 0x36, 2);
         // Block 0x36 supplies only two words, so slot 2 keeps 77.
         ExpectSlots(p, n, 2, {77});
         ExpectVersion(p.Module2Firmware, 3, 4, 0, 5, n);
         EXPECT_EQ(p.BdAddressText, CString(L"001A7D[421010]") + SECOND_ADDRESS) << n;
         ExpectFmBlock(p, n, 0x44, 10);
         ExpectSpeedDials(p, n, true);
     }},
    {"0x4D16 block 0x36",
     0x4D16,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectNoGeneralSettings(p, n);
         ExpectBlockInSlots(p, n, 0, 0x36, 2);
         ExpectVersion(p.Module2Firmware, 7, 7, 7, 7, n);
         ExpectFmBlock(p, n, 0x44, 10);
         ExpectSpeedDials(p, n, true);
     }},
    {"0x4210 two interfaces",
     0x4210,
     1,
     6,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         EXPECT_EQ(p.DeviceName, CString(L"Model 16912")) << n;
         ExpectNoGeneralSettings(p, n);
         ExpectBlockInSlots(p, n, 0, 0x04, 10);
         ExpectVersion(p.Firmware, 1, 6, 0, 0, n);
         ExpectVersion(p.Module2Firmware, 3, 4, 0, 5, n);
         EXPECT_EQ(p.BdAddressText, CString(L"001A7D[421010]") + SECOND_ADDRESS) << n;
         EXPECT_EQ(p.BdAddressRaw, CString(L"001A7D421010")) << n;
         // The hardware text is a separator followed by "H/W v" and the version.
         EXPECT_EQ(p.HardwareVersionText, CString(L"   |   H/W v2.3")) << n;
         ExpectFmBlock(p, n, 0x15, 10);
         ExpectSpeedDials(p, n, true);
     }},
    {"0x3560 channel values",
     0x3560,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectSlots(p, n, 0, {W(0x20, 0), W(0x1F, 0)});
         ExpectSlots(p, n, 34, std::vector<int>(15, 0));
     }},
    {"0x5345 dual module",
     0x5345,
     1,
     2,
     {},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         EXPECT_EQ(p.DeviceName, CString(L"GORK")) << n;
         ExpectVersion(p.Firmware, 1, 2, 2, 0, n);
         ExpectVersion(p.Module2Firmware, 3, 4, 2, 0, n);
         EXPECT_EQ(p.Module2Extra, 5) << n;
         EXPECT_EQ(p.BdAddressText, CString(L"001A7D[421045]") + SECOND_ADDRESS) << n;
         EXPECT_EQ(p.HardwareVersionText, CString(L"   |   H/W v1.4")) << n;
         ExpectNoGeneralSettings(p, n);
         ExpectSlots(p, n, 34, std::vector<int>(15, 0));
     }},
    // Blocks that cannot be read.
    {"0x6461 block 4 and FM fail",
     0x6461,
     1,
     2,
     {0x04, 0x15},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         // With block 4 and FM gone, the flags and slots 18 onward take the model's fixed values.
         // The FM slots take the same fixed pattern as the 0x3110 case.
         EXPECT_EQ(p.HandsfreeVox, 1) << n;
         EXPECT_EQ(p.IntercomVox, 0) << n;
         EXPECT_EQ(p.BitpoolRate, 1) << n;
         ExpectSlots(p, n, 18, {1, 0, 1, 1, 0, 0, 0, 0, 0});
         ExpectSlots(p, n, 34, {0, 0x56E9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
     }},
    {"0x4210 firmware 1.1 block 4 and FM fail",
     0x4210,
     1,
     1,
     {0x04, 0x15},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         // The fixed values depend on firmware. At 1.1, Values[2] is 0xEC00, slots 4 to 9 keep 77
         // and Values[34] is 1. At 1.2 (next case), Values[2] is 0xED80 and slots 4 to 9 are 0.
         ExpectSlots(p, n, 0, {5, 3, 0xEC00, 3, 77, 77, 77, 77, 77, 77});
         ExpectSlots(p, n, 34, {1, 0x56E9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
     }},
    {"0x4210 firmware 1.2 block 4 fails",
     0x4210,
     1,
     2,
     {0x04},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectSlots(p, n, 0, {5, 3, 0xED80, 3, 0, 0, 0, 0, 0, 0});
     }},
    {"0x4210 firmware 1.0 FM fails",
     0x4210,
     1,
     0,
     {0x15},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectSlots(p, n, 34, {0, 0x56E9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
     }},
    {"0x5410 block 4 fails",
     0x5410,
     1,
     2,
     {0x04},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         // Without block 4, slot 14 gets a fixed 2, slot 15 keeps 77 and slots 16 and 17 become 0.
         ExpectSlots(p, n, 14, {2, 77, 0, 0});
         ExpectSlots(p, n, 34, std::vector<int>(15, 0));
     }},
    {"0x5424 block 4 fails, its other blocks are still read",
     0x5424,
     1,
     2,
     {0x04},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         EXPECT_EQ(p.HandsfreeVox, 1) << n;
         ExpectSlots(p, n, 18, {1, 0, 1, 1, 1});
         // Slot 0 is left at 77 and slot 1 gets a fixed 0x20, yet blocks 0x14 and 0x03 still fill
         // slots 14 to 17.
         ExpectSlots(p, n, 0, {77, 0x20});
         ExpectBlockInSlots(p, n, 14, 0x14, 2);
         ExpectBlockInSlots(p, n, 16, 0x03, 2);
     }},
    {"0x6028 block 4 and FM fail",
     0x6028,
     1,
     2,
     {0x04, 0x15},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectSlots(p, n, 2, {0x6B, 0});
         ExpectSlots(p, n, 14, {2});
         ExpectSlots(p, n, 18, {1, 0, 1, 0, 0, 0, 0, 0, 1}); // bit 12 is not decoded
         // Slots 44 to 47 keep 77 while slot 48 is set to 1.
         ExpectSlots(p, n, 34, {0, 0x56E9, 0, 0, 0, 0, 0, 0, 0, 0, 77, 77, 77, 77, 1});
     }},
    {"0x3140 block 4 fails",
     0x3140,
     1,
     2,
     {0x04},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectSlots(p, n, 0, {0x1821, 0x583, 77, 0x20, 77});
     }},
    {"0x5510 block 7 fails",
     0x5510,
     1,
     2,
     {0x07},
     false,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectSlots(p, n, 10, {0x7C0, 0});
     }},
    {"0x6510 block 0x36 fails, loader never appears",
     0x6510,
     1,
     2,
     {0x36},
     true,
     [](const DeviceProfile& p, const std::string& n) {
         ExpectSlots(p, n, 0, {0x1C21, 0x1980});
         ExpectVersion(p.Module2Firmware, 1, 0, 0, 0, n);
         EXPECT_EQ(p.Module2Extra, 0) << n;
         EXPECT_EQ(p.BdAddressText, CString(L"001A7D[421010] _ ")) << n;
     }},
};

class HidSettingsReadBackTest : public HidRecognitionFixture
{};

TEST_F(HidSettingsReadBackTest, BlockLayouts)
{
    // Each case builds its model, changes it, connects, recognizes, checks, then releases handles
    // and devices before the next case.
    for (const ReadBackCase& c : CASES) {
        HidBlockModel model = MakeHidBlockModel(c.ProductCode, c.Major, c.Minor);
        for (int block : c.MissingBlocks)
            model.Device->RemoveBlock(block);
        if (c.NoLoader)
            model.Loader = nullptr;
        // The record is reset to the stale profile each time so that the 77 checks mean "not
        // written in this run".
        state.MainProfile = StaleProfile();
        Connect(model);
        ASSERT_EQ(Recognize(), RECOGNITION_OK) << c.Name;
        c.Check(state.MainProfile, c.Name);
        EXPECT_EQ(state.MainProfile.ProductCode, c.ProductCode) << c.Name;
        // Handles are closed before the devices leave the bus.
        CloseHandles();
        bus.Unplug(model.Device);
        // The loader pointer may be null, either because the model has none or because NoLoader
        // cleared it; only an existing loader is unplugged.
        if (model.Loader != nullptr)
            bus.Unplug(model.Loader);
    }
}

TEST_F(HidSettingsReadBackTest, RequestOrderOfPreparedBlocks)
{
    HidBlockModel model = MakeHidBlockModel(0x5412);
    Connect(model);
    ASSERT_EQ(Recognize(), RECOGNITION_OK);
    // Name, version and address come first. Then the 01 10 preparations of blocks 4, 0x14 and 0x03
    // all come before their 01 03 reads. FM is prepared and read at once, and the three speed-dial
    // blocks are prepared as a group and then read.
    const std::vector<std::string> expected = {
        "1: 01 03 1D 00", "1: 01 01 00 00", "1: 01 02 00 00", // name, version, address
        "1: 01 10 04 00", "1: 01 10 14 00", "1: 01 10 03 00", // preparations
        "1: 01 03 04 00", "1: 01 03 14 00", "1: 01 03 03 00", // block 4, VOX, smart volume
        "1: 01 10 15 00", "1: 01 03 15 00", // FM
        "1: 01 10 5A 00", "1: 01 10 5B 00", "1: 01 10 5C 00", // speed dials
        "1: 01 03 5A 00", "1: 01 03 5B 00", "1: 01 03 5C 00",
    };
    EXPECT_EQ(TraceLines(*model.Device), expected);
}

TEST_F(HidSettingsReadBackTest, LoaderRoundTrips)
{
    struct LoaderCase
    {
        int ProductCode;
        std::vector<std::string> Device;
        std::vector<std::string> Loader;
    };
    // The 0x6510 loader is addressed with 65-byte reports and receives 01 00 twice. The 0x3110
    // loader gets full-length requests. On the device, each run has one extra command (01 0F or 01
    // 50) between the version and address requests.
    const LoaderCase cases[] = {
        {0x6510,
         {"1: 01 03 3C 00", "1: 01 01 00 00", "1: 01 0F 00 00", "1: 01 02 00 00", "1: 01 10 00 00", "1: 01 03 36 00",
          "1: 01 03 44 00", "1: 01 03 37 00", "1: 01 03 38 00", "1: 01 03 39 00"},
         {"1: 01 00 00 00 (65 bytes)", "1: 01 01 00 00 (65 bytes)", "1: 01 00 00 00 (65 bytes)",
          "1: 01 02 00 00 (65 bytes)"}},
        {0x3110,
         {"1: 01 03 1D 00", "1: 01 01 00 00", "1: 01 50 00 00", "1: 01 02 00 00", "1: 01 03 04 00", "1: 01 03 15 00",
          "1: 01 03 5A 00", "1: 01 03 5B 00", "1: 01 03 5C 00"},
         {"1: 01 01 00 00", "1: 01 02 00 00"}},
    };
    for (const LoaderCase& c : cases) {
        HidBlockModel model = MakeHidBlockModel(c.ProductCode);
        Connect(model);
        ASSERT_EQ(Recognize(), RECOGNITION_OK) << c.ProductCode;
        EXPECT_EQ(TraceLines(*model.Device), c.Device) << c.ProductCode;
        EXPECT_EQ(TraceLines(*model.Loader), c.Loader) << c.ProductCode;
        // The emulator sees a handle closed once its pipe's server notices, a moment later.
        EXPECT_TRUE(WaitUntil([&] { return bus.OpenHandleCount(model.Loader.get()) == 0; }))
            << c.ProductCode << ": the loader is closed again";
        // Handles are closed before both devices leave the bus, as in BlockLayouts.
        CloseHandles();
        bus.Unplug(model.Device);
        bus.Unplug(model.Loader);
    }
}

} // namespace
