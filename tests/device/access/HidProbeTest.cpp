// The HID probes on the cases that decide pictures, sub-pages and layouts.

#include "device/access/HidChannel.h"
#include "device/access/HidDeviceProbes.h"
#include "emulator/EmulatorBus.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// One probe scenario: the product id to emulate, and the contents of blocks 5, 6 and 0x12. A block
// left unset does not exist on the device. The scenario also holds the probe's expected result and
// the exact sequence of block reads it must issue.
struct ProbeCase
{
    const char* name;
    int productId;
    std::optional<std::vector<uint16_t>> block5;
    std::optional<std::vector<uint16_t>> block6;
    std::optional<std::vector<uint16_t>> block12;
    int expected;
    std::vector<std::pair<int, int>> blocksRead; // {block, words wanted} of each read, in order
};

using None = std::nullopt_t;

// One bus and one DeviceConnection are shared by all cases of a test. Plug swaps the connection's
// handle for each case, and TearDown closes whichever handle is left.
class HidProbeTest : public ::testing::Test
{
protected:
    void SetUp() override { bus.Install(); }
    void TearDown() override
    {
        if (main.PrimaryHidHandle != nullptr)
            CloseHandle(main.PrimaryHidHandle);
    }
    std::shared_ptr<EmulatedHidDevice> Plug(const ProbeCase& c)
    {
        // The device is built bare from the product id. Its blocks are filled before plugging, so
        // the probe's first read already sees them.
        auto device = std::make_shared<EmulatedHidDevice>(c.productId);
        if (c.block5)
            device->SetBlock(5, *c.block5);
        if (c.block6)
            device->SetBlock(6, *c.block6);
        if (c.block12)
            device->SetBlock(0x12, *c.block12);
        bus.PlugHid(device);
        if (main.PrimaryHidHandle != nullptr)
            CloseHandle(main.PrimaryHidHandle);
        main.PrimaryHidHandle = nullptr;
        // The probes go by TargetProduct: for 0x6461 they read no block at all.
        main.TargetProduct = c.productId;
        main.PrimaryHidHandle = OpenHidDevice(c.productId);
        return device;
    }
    // Collects {block, words wanted} from request bytes 2 and 3 of each READ_BLOCK in the device's
    // trace and skips other commands, so a test can compare the probe's reads exactly.
    static std::vector<std::pair<int, int>> BlocksRead(const EmulatedHidDevice& device)
    {
        std::vector<std::pair<int, int>> blocks;
        for (const HidTraceEntry& e : device.Trace())
            if (e.Command() == HID_CMD_READ_BLOCK)
                blocks.push_back({e.Byte(2), e.Byte(3)});
        return blocks;
    }

    EmulatorBus bus;
    DeviceConnection main;
};

TEST_F(HidProbeTest, DeviceMode)
{
    // Each mode case reads block 6 for 2 words. For 0x3050, a low byte of 2 in word 0 gives 4. For
    // 0x3144, a low byte of 3 gives 3. A value only in the high byte (0x0200) or a missing block
    // gives 3. The case for 0x6461 reads nothing and gives 3.
    const ProbeCase cases[] = {
        {"0x3050 count 2 byte 2", 0x3050, {}, std::vector<uint16_t>{0x0002, 0}, {}, 4, {{6, 2}}},
        {"0x3050 count 4", 0x3050, {}, std::vector<uint16_t>{0x0002, 0, 0, 0}, {}, 4, {{6, 2}}},
        {"0x3144 count 2 byte 3", 0x3144, {}, std::vector<uint16_t>{0x0003, 0}, {}, 3, {{6, 2}}},
        {"0x3032 high byte only", 0x3032, {}, std::vector<uint16_t>{0x0200, 0}, {}, 3, {{6, 2}}},
        {"0x3070 block missing", 0x3070, {}, {}, {}, 3, {{6, 2}}},
        {"0x6461 is not asked", 0x6461, {}, std::vector<uint16_t>{0x0002, 0}, {}, 3, {}},
    };
    for (const ProbeCase& c : cases) {
        auto device = Plug(c);
        EXPECT_EQ(ProbeHidDeviceMode(main), c.expected) << c.name;
        EXPECT_EQ(BlocksRead(*device), c.blocksRead) << c.name;
        // Unplugged after each case, so cases that share a product id never see two devices.
        bus.Unplug(device);
    }
}

// WrongCount(4) makes the reply claim 4 words against the probe's 2-word read. The probe answers 3
// even though word 0 holds 2, so the reply's count must match the count asked for.
TEST_F(HidProbeTest, DeviceModeWithFourWordReplyIsThree)
{
    // The probe asks for 2 words; a device that answers with 4 is not in mode 4.
    auto device = std::make_shared<EmulatedHidDevice>(0x3050);
    device->SetBlock(6, {0x0002, 0, 0, 0});
    device->InjectFault(HidFault::WrongCount(4));
    bus.PlugHid(device);
    main.TargetProduct = 0x3050;
    main.PrimaryHidHandle = OpenHidDevice(0x3050);
    EXPECT_EQ(ProbeHidDeviceMode(main), 3);
}

TEST_F(HidProbeTest, DeviceState)
{
    // For 0x4210 the probe reads block 5 with 0 words wanted to get the variant. Variants 11 and
    // 27 give 1 with no further read. Other variants go on to read block 0x12 for 2 words: state
    // word 5 gives 2, while 0x0100, an empty block or no blocks give 0. For 0x3110 and 0x5570 the
    // probe reads block 6 for 4 words, and 0x5570 gives 2 when word 2 holds 0x0001.
    const ProbeCase cases[] = {
        {"0x4210 variant 11", 0x4210, std::vector<uint16_t>{0x000B}, {}, std::vector<uint16_t>{5, 0}, 1, {{5, 0}}},
        {"0x4210 variant 27", 0x4210, std::vector<uint16_t>{0x001B}, {}, std::vector<uint16_t>{5, 0}, 1, {{5, 0}}},
        {"0x4210 variant 16, state set",
         0x4210,
         std::vector<uint16_t>{0x0010},
         {},
         std::vector<uint16_t>{5, 0},
         2,
         {{5, 0}, {0x12, 2}}},
        {"0x4210 variant 0, state 0",
         0x4210,
         std::vector<uint16_t>{0},
         {},
         std::vector<uint16_t>{0x0100, 0},
         0,
         {{5, 0}, {0x12, 2}}},
        {"0x4210 state count 0", 0x4210, std::vector<uint16_t>{0}, {}, std::vector<uint16_t>{}, 0, {{5, 0}, {0x12, 2}}},
        {"0x4210 no blocks", 0x4210, {}, {}, {}, 0, {{5, 0}, {0x12, 2}}},
        {"0x3110 count 2", 0x3110, {}, std::vector<uint16_t>{1, 2}, {}, 0, {{6, 4}}},
        {"0x3110 word 2 zero", 0x3110, {}, std::vector<uint16_t>{1, 2, 0x0100, 4}, {}, 0, {{6, 4}}},
        {"0x5570 word 2 set", 0x5570, {}, std::vector<uint16_t>{1, 2, 0x0001, 4}, {}, 2, {{6, 4}}},
        {"0x5570 block missing", 0x5570, {}, {}, {}, 0, {{6, 4}}},
        {"0x6461 other code", 0x6461, std::vector<uint16_t>{11}, {}, {}, 0, {}},
    };
    for (const ProbeCase& c : cases) {
        auto device = Plug(c);
        EXPECT_EQ(ProbeHidDeviceState(main), c.expected) << c.name;
        EXPECT_EQ(BlocksRead(*device), c.blocksRead) << c.name;
        bus.Unplug(device);
    }
}

// QueryHidDeviceVariant returns word 0 of block 5, here 27, and tries a second time after a
// failing status. If both tries fail it returns 0 after exactly two READ_BLOCK requests.
TEST_F(HidProbeTest, DeviceVariant)
{
    ProbeCase c = {"0x4210 variant 27", 0x4210, std::vector<uint16_t>{0x001B}, {}, {}, 27, {{5, 0}}};
    auto device = Plug(c);
    EXPECT_EQ(QueryHidDeviceVariant(main), 27);

    device->InjectFault(HidFault::Status(2));
    EXPECT_EQ(QueryHidDeviceVariant(main), 27) << "the second try answers";

    // Repeat(2) keeps the failing status for two requests. The trace is cleared first so that only
    // this call's requests are counted.
    device->InjectFault(HidFault::Status(2).Repeat(2));
    device->ClearTrace();
    EXPECT_EQ(QueryHidDeviceVariant(main), 0) << "both tries fail";
    EXPECT_EQ(device->RequestCount(HID_CMD_READ_BLOCK), 2u);
    for (const HidTraceEntry& e : device->Trace())
        EXPECT_EQ(e.Byte(3), 0) << "the request is cleared from byte 2 on";
}

} // namespace
