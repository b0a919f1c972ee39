// The emulated vendor-HID device model on its own (portable): what it answers,
// what it stores and how faults change its replies.

#include "device/access/HidReports.h"
#include "emulator/VendorHidModels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a zero-filled request of size bytes and copies head over its start; head must be no
// longer than size, so every test fills only the leading bytes (byte 1 is the command, byte 2 the
// block, byte 3 a word count) and leaves the rest zero.
std::vector<uint8_t> Request(std::initializer_list<uint8_t> head, size_t size = HID_REQUEST_SIZE)
{
    std::vector<uint8_t> request(size, 0);
    std::copy(head.begin(), head.end(), request.begin());
    return request;
}

// Returns the device's whole reply plan, so each test reads the replies, delay, link frames,
// unplug flag and re-enumeration target from one value.
HidReplyPlan Send(EmulatedHidDevice& device, const std::vector<uint8_t>& request)
{
    return device.HandleRequest(0, request.data(), request.size());
}

TEST(EmulatedHidDeviceTest, ModelsAnswerNameVersionAndBlocks)
{
    struct Case
    {
        int productId;
        const char* name;
    } cases[] = {{0x6461, "Velacor V42"}, {0x6481, "Velacor E42"}, {0x6491, "Velacor E86"}};
    for (const Case& c : cases) {
        auto device = MakeVendorHidModel(c.productId);
        ASSERT_NE(device, nullptr) << c.name;
        HidReplyPlan plan = Send(*device, Request({1, HID_CMD_READ_BLOCK, HID_BLOCK_NAME}));
        ASSERT_EQ(plan.Replies.size(), 1u) << c.name;
        const std::vector<uint8_t>& reply = plan.Replies[0];
        ASSERT_EQ(reply.size(), static_cast<size_t>(HID_REPLY_SIZE)) << c.name;
        EXPECT_EQ(reply[2], HID_STATUS_OK) << c.name;
        EXPECT_EQ(reply[3], HID_BLOCK_NAME) << c.name;
        // The count at reply[4] includes word 0, which the loop skips. Words start at reply[5],
        // two bytes each with the high byte first. For "Velacor V42" the count must be 12: words 1
        // to 11 give its 11 characters.
        int count = reply[4];
        std::string name;
        for (int i = 1; i < count; ++i)
            name += static_cast<char>(reply[6 + 2 * i]); // low byte of word i, second on the wire
        EXPECT_EQ(name, c.name);
        for (int block : {int(HID_BLOCK_BASIC_SETTINGS), int(HID_BLOCK_FM), 0x37, 0x38, 0x39})
            EXPECT_TRUE(device->HasBlock(block)) << c.name << " block " << block;
        EXPECT_EQ(device->Block(HID_BLOCK_FM).size(), 15u) << c.name;
        EXPECT_EQ(device->Block(HID_BLOCK_FM)[0], FM_MAGIC) << c.name;
    }
    // A product id with no model yields null rather than a default device.
    EXPECT_EQ(MakeVendorHidModel(0x4210), nullptr);
}

TEST(EmulatedHidDeviceTest, WriteStoresWordsMostSignificantByteFirst)
{
    auto device = MakeVendorHidModel(0x6461);
    // Block 0x37 and count 3 are followed by three words, high byte first, so 0x00,'1' is stored
    // as the word '1'.
    HidReplyPlan plan = Send(*device, Request({1, HID_CMD_WRITE_BLOCK, 0x37, 3, 0x00, '1', 0x00, '2', 0x00, '#'}));
    ASSERT_EQ(plan.Replies.size(), 1u);
    EXPECT_EQ(plan.Replies[0][2], HID_STATUS_OK);
    EXPECT_EQ(device->Block(0x37), (std::vector<uint16_t>{'1', '2', '#'}));
    plan = Send(*device, Request({1, HID_CMD_READ_BLOCK, 0x37}));
    const std::vector<uint8_t>& reply = plan.Replies[0];
    EXPECT_EQ(reply[4], 3);
    // Words 0 to 2 fill bytes 5 to 10, so byte 11 is the first byte of word 3, past the count.
    EXPECT_EQ(reply[5], 0x00);
    EXPECT_EQ(reply[6], '1');
    EXPECT_EQ(reply[11], 0) << "words past the count are zero";

    Send(*device, Request({1, HID_CMD_COMMIT_BLOCK, 0x37, 3}));
    EXPECT_EQ(device->CommitCount(0x37), 1);
    auto trace = device->Trace();
    // Write, read and commit are recorded in the order they were sent, which puts the write at
    // index 0.
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0].Command(), HID_CMD_WRITE_BLOCK);
    EXPECT_EQ(trace[0].WireWord(2), '#');
}

TEST(EmulatedHidDeviceTest, ReadsAreBoundedByWantedWordsAndTheReport)
{
    // Built directly rather than from a model, so block 6 exists only because SetBlock adds it
    // here.
    auto device = std::make_shared<EmulatedHidDevice>(0x3050);
    device->SetBlock(6, std::vector<uint16_t>(40, 0x0102));
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_READ_BLOCK, 6, 2})).Replies[0][4], 2);
    // With no wanted count at byte 3, the 40-word block is cut to what one reply report holds.
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_READ_BLOCK, 6})).Replies[0][4], HID_REPLY_MAX_WORDS);
    // Status 2 is the reply to both an unknown block and an unknown command.
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_READ_BLOCK, 9})).Replies[0][2], 2) << "unknown block";
    EXPECT_EQ(Send(*device, Request({1, 0x77})).Replies[0][2], 2) << "unknown command";
}

TEST(EmulatedHidDeviceTest, FaultsShapeTheReplies)
{
    auto device = MakeVendorHidModel(0x6481);
    // A fault bound to GET_VERSION stays pending through other commands. When it fires, the plan
    // holds the three busy replies and then the real answer, four in all.
    device->InjectFault(HidFault::Busy(3).ForCommand(HID_CMD_GET_VERSION));
    HidReplyPlan plan = Send(*device, Request({1, HID_CMD_GET_BD_ADDRESS}));
    EXPECT_EQ(plan.Replies.size(), 1u) << "a fault for another command waits";
    plan = Send(*device, Request({1, HID_CMD_GET_VERSION}));
    ASSERT_EQ(plan.Replies.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(plan.Replies[i][2], HID_STATUS_BUSY) << "reply " << i;
    EXPECT_EQ(plan.Replies[3][2], HID_STATUS_OK);

    device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_WRITE_BLOCK));
    plan = Send(*device, Request({1, HID_CMD_WRITE_BLOCK, 0x38, 1, 0x00, '9'}));
    EXPECT_EQ(plan.Replies[0][2], 2);
    // Block 0x38 keeps the model's 20 zero words because the refused write is not applied.
    EXPECT_EQ(device->Block(0x38), std::vector<uint16_t>(20, 0)) << "a refused write changes nothing";

    // Repeat(2) consumes the fault over two requests, so only the third is answered.
    device->InjectFault(HidFault::NoReply().Repeat(2));
    EXPECT_TRUE(Send(*device, Request({1, HID_CMD_GET_VERSION})).Replies.empty());
    EXPECT_TRUE(Send(*device, Request({1, HID_CMD_GET_VERSION})).Replies.empty());
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_GET_VERSION})).Replies.size(), 1u);

    device->InjectFault(HidFault::ShortReply(7));
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_GET_VERSION})).Replies[0].size(), 7u);
    device->InjectFault(HidFault::WrongCount(99));
    // WrongCount replaces only the count byte; the block's words are sent as before.
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_READ_BLOCK, HID_BLOCK_FM})).Replies[0][4], 99);
    device->InjectFault(HidFault::LateReply(250));
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_GET_VERSION})).DelayMs, 250);
    device->InjectFault(HidFault::UnplugOnRequest());
    plan = Send(*device, Request({1, HID_CMD_GET_VERSION}));
    EXPECT_TRUE(plan.Unplug);
    EXPECT_TRUE(plan.Replies.empty());
}

// Every case expects 2 link frames for the reply. The request side is 16 frames for a full
// request, 2 for a short one and 1 for 64 bytes. A frame time of 0 gives no frames at all.
TEST(EmulatedHidDeviceTest, LinkFramesCountEveryPacketOfRequestAndReply)
{
    struct Case
    {
        const char* name;
        size_t requestSize;
        int frameMs;
        int frames;
        int delayMs;
    } cases[] = {
        {"no link", HID_REQUEST_SIZE, 0, 0, 0},
        {"long report: 16 packets out, 2 back", HID_REQUEST_SIZE, 1, 16 + 2, 0},
        {"short report: 2 out, 2 back", HID_SHORT_REPORT_SIZE, 1, 2 + 2, 0},
        {"one packet each way", 64, 3, 1 + 2, 0},
        {"a late device answers after its frames", HID_REQUEST_SIZE, 1, 16 + 2, 250},
    };
    for (const Case& c : cases) {
        auto device = MakeVendorHidModel(0x6481);
        device->SetLinkFrameMs(c.frameMs);
        if (c.delayMs > 0)
            device->InjectFault(HidFault::LateReply(c.delayMs));
        HidReplyPlan plan = Send(*device, Request({1, HID_CMD_GET_VERSION}, c.requestSize));
        ASSERT_EQ(plan.Replies.size(), 1u) << c.name;
        EXPECT_EQ(plan.LinkFrames, c.frames) << c.name;
        EXPECT_EQ(plan.FrameMs, c.frameMs) << c.name;
        // The late reply's delay is reported apart from the frame count, which stays 16 + 2.
        EXPECT_EQ(plan.DelayMs, c.delayMs) << c.name;
    }
}

TEST(EmulatedHidDeviceTest, ReEnumeratingCommandsAreAnsweredAndMarked)
{
    auto device = MakeVendorHidModel(0x6461);
    // Until SetReEnumeration is configured, the command is refused with status 2. Afterwards it is
    // answered OK, and the plan names the product id the device comes back as.
    EXPECT_EQ(Send(*device, Request({1, HID_CMD_ENTER_LOADER_MODE})).Replies[0][2], 2) << "not configured";
    device->SetReEnumeration(HID_CMD_ENTER_LOADER_MODE, 0x6462);
    HidReplyPlan plan = Send(*device, Request({1, HID_CMD_ENTER_LOADER_MODE}));
    EXPECT_EQ(plan.Replies[0][2], HID_STATUS_OK);
    EXPECT_EQ(plan.ReEnumerateAs, 0x6462);
}

} // namespace
