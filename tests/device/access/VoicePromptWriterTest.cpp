// The voice-prompt writers on 2-, 3-, 4- and 5-word blocks.

#include "device/access/HidChannel.h"
#include "device/access/VoicePromptWriter.h"
#include "emulator/EmulatorBus.h"

#include <gtest/gtest.h>

namespace {

// One run of a writer on block 4; expectedResult is 1 on success and 0 on a refusal or a failed
// transfer.
struct WriterCase
{
    const char* name;
    bool type5;
    std::vector<uint16_t> block;
    int language;
    int expectedResult;
    std::vector<uint16_t> expectedBlock; // what the device holds afterwards
    int announcedCount = -1; // >= 0: the block reply's count byte says this instead
};

TEST(VoicePromptWriterTest, WritesTheLanguageBitsOnly)
{
    // Only the low five bits of the language reach the last word (0x25 writes 5, so 0xABE3 becomes
    // 0xABE5), and the other bits of that word are kept. Widening a 2-word block adds 0x20 to the
    // new last word, as the 0x0025 result shows. The writers go by the reply's count byte and not
    // the block's real length, so a 5-word block announced as 4 words is written back as 4 words.
    const WriterCase cases[] = {
        {"2 words widen to 4 with bit 5", false, {0x1C21, 0x1234}, 5, 1, {0x1C21, 0x1234, 0x0000, 0x0025}},
        {"4 words keep the top bits", false, {0x1C21, 1, 2, 0xABE3}, 0x25, 1, {0x1C21, 1, 2, 0xABE5}},
        {"4 words language 0", false, {0x1C21, 1, 2, 0x001F}, 0, 1, {0x1C21, 1, 2, 0x0000}},
        {"3 words are refused", false, {1, 2, 3}, 5, 0, {1, 2, 3}},
        {"5 words are refused by the 4-word form", false, {1, 2, 3, 4, 5}, 5, 0, {1, 2, 3, 4, 5}},
        {"type 5 keeps all five words", true, {0x1C21, 1, 2, 0x00E3, 0x7777}, 9, 1, {0x1C21, 1, 2, 0x00E9, 0x7777}},
        {"type 5 refuses 4 words", true, {1, 2, 3, 4}, 9, 0, {1, 2, 3, 4}},
        {"2 announced words take words 2 and 3 from the bytes after them",
         false,
         {0x1C21, 0x1234, 0x5678, 0x9AC3},
         5,
         1,
         {0x1C21, 0x1234, 0x5678, 0x9AE5},
         2},
        {"4 announced words leave the fifth out",
         false,
         {0x1C21, 1, 2, 0xABE3, 0x7777},
         0x25,
         1,
         {0x1C21, 1, 2, 0xABE5},
         4},
        {"type 5 ignores words past the fifth",
         true,
         {0x1C21, 1, 2, 0x00E3, 0x7777, 0x4242},
         9,
         1,
         {0x1C21, 1, 2, 0x00E9, 0x7777},
         5},
    };
    for (const WriterCase& c : cases) {
        EmulatorBus bus;
        bus.Install();
        // A new bus and device for each case keep injected faults, blocks and traces from carrying
        // over into the next case.
        auto device = std::make_shared<EmulatedHidDevice>(0x3148);
        device->SetBlock(4, c.block);
        bus.PlugHid(device);
        // The fault changes only the count byte of block-read replies; the words after it stay as
        // the device holds them.
        if (c.announcedCount >= 0)
            device->InjectFault(HidFault::WrongCount(c.announcedCount).ForCommand(HID_CMD_READ_BLOCK));
        HANDLE handle = OpenHidDevice(0x3148);
        ASSERT_NE(handle, nullptr) << c.name;
        int result = c.type5 ? WriteVoicePromptLanguageType5(&handle, c.language)
                             : WriteVoicePromptLanguage(&handle, c.language);
        EXPECT_EQ(result, c.expectedResult) << c.name;
        EXPECT_EQ(device->Block(4), c.expectedBlock) << c.name;
        // A refused block must be turned down before any write request is sent.
        EXPECT_EQ(device->RequestCount(HID_CMD_WRITE_BLOCK), c.expectedResult ? 1u : 0u) << c.name;
        for (const HidTraceEntry& e : device->Trace()) {
            if (e.Command() == HID_CMD_READ_BLOCK) {
                // Byte 2 of a read request is the block id, and every byte after it stays zero.
                EXPECT_EQ(e.Byte(2), 4) << c.name;
                for (size_t i = 3; i < e.Request.size(); ++i)
                    ASSERT_EQ(e.Byte(i), 0) << c.name << ": read request byte " << i;
            }
            if (e.Command() != HID_CMD_WRITE_BLOCK)
                continue;
            // Block id, count and words; the rest of the request is zero.
            EXPECT_EQ(e.Byte(0), HID_REPORT_ID) << c.name;
            EXPECT_EQ(e.Byte(2), 4) << c.name;
            EXPECT_EQ(e.Byte(3), static_cast<int>(c.expectedBlock.size())) << c.name;
            // Words start at byte 4, two bytes each, so a 4-word write must be zero from byte 12
            // onwards.
            for (size_t i = 4 + 2 * c.expectedBlock.size(); i < e.Request.size(); ++i)
                ASSERT_EQ(e.Byte(i), 0) << c.name << ": write request byte " << i;
        }
        CloseHandle(handle);
    }
}

TEST(VoicePromptWriterTest, FailedReadOrWriteGivesZero)
{
    EmulatorBus bus;
    bus.Install();
    auto device = std::make_shared<EmulatedHidDevice>(0x6461);
    device->SetBlock(4, {0x1C21, 0, 0, 0});
    bus.PlugHid(device);
    HANDLE handle = OpenHidDevice(0x6461);
    ASSERT_NE(handle, nullptr);

    // A failed read ends the call before any write request goes out.
    device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_READ_BLOCK));
    EXPECT_EQ(WriteVoicePromptLanguage(&handle, 3), 0);
    EXPECT_EQ(device->RequestCount(HID_CMD_WRITE_BLOCK), 0u);

    // A failed write must leave the device's block as it was.
    device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_WRITE_BLOCK));
    EXPECT_EQ(WriteVoicePromptLanguage(&handle, 3), 0);
    EXPECT_EQ(device->Block(4), (std::vector<uint16_t>{0x1C21, 0, 0, 0}));

    // With no new fault the third call succeeds and puts language 3 into the low bits of the last
    // word.
    EXPECT_EQ(WriteVoicePromptLanguage(&handle, 3), 1);
    EXPECT_EQ(device->Block(4), (std::vector<uint16_t>{0x1C21, 0, 0, 3}));
    CloseHandle(handle);
}

} // namespace
