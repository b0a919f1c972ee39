// Word order of vendor HID reports, with counts that do not fit.

#include "device/access/HidWordOrder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One swap run: the count byte is byte 4 of a reply or byte 3 of a request, and the words start
// right after it.
struct SwapCase
{
    const char* name;
    bool isReply;
    int reportSize;
    int countByte;
    int expectedSwapped;
};

TEST(HidWordOrderTest, SwapsClampedToTheReport)
{
    // Counts are clamped to the whole words that fit in the report after the first word byte: 31
    // in a full reply and 30 in a short report, while a full-size request takes all 255.
    const SwapCase cases[] = {
        {"reply count 0", true, HID_REPLY_SIZE, 0, 0},
        {"reply count 3", true, HID_REPLY_SIZE, 3, 3},
        {"reply count 31", true, HID_REPLY_SIZE, 31, 31},
        {"reply count 32", true, HID_REPLY_SIZE, 32, 31},
        {"reply count 255", true, HID_REPLY_SIZE, 255, 31},
        {"short reply count 255", true, HID_SHORT_REPORT_SIZE, 255, 30},
        {"request count 255", false, HID_REQUEST_SIZE, 255, 255},
        {"short request count 255", false, HID_SHORT_REPORT_SIZE, 255, 30},
    };
    for (const SwapCase& c : cases) {
        const int slack = 16;
        // Sixteen slack bytes past the report, each holding its own index, catch any swap that
        // runs beyond reportSize.
        std::vector<BYTE> buffer(c.reportSize + slack);
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<BYTE>(i);
        int first = c.isReply ? 5 : 4;
        buffer[c.isReply ? 4 : 3] = static_cast<BYTE>(c.countByte);
        std::vector<BYTE> before = buffer;
        if (c.isReply)
            SwapReplyWords(buffer.data(), c.reportSize);
        else
            SwapRequestWords(buffer.data(), c.reportSize);
        for (int i = 0; i < static_cast<int>(buffer.size()); ++i) {
            int word = (i - first) / 2;
            bool swapped = i >= first && word < c.expectedSwapped;
            // Inside the swapped range every byte takes its partner's value: the first byte of a
            // word takes the next one and the second byte takes the one before.
            BYTE expected = swapped ? before[i % 2 == first % 2 ? i + 1 : i - 1] : before[i];
            ASSERT_EQ(buffer[i], expected) << c.name << ", byte " << i;
        }
        if (c.isReply) {
            EXPECT_EQ(HidReplyWordCount(buffer.data(), c.reportSize), c.expectedSwapped) << c.name;
        }
    }
}

TEST(HidWordOrderTest, ReplyWordReadsHostOrder)
{
    // Byte 4 announces 2 words, sent high byte first as 12 34 and AB CD; after the swap
    // HidReplyWord reads them as 0x1234 and 0xABCD.
    BYTE reply[HID_REPLY_SIZE] = {1, 0, 0, 4, 2, 0x12, 0x34, 0xAB, 0xCD};
    SwapReplyWords(reply);
    EXPECT_EQ(HidReplyWord(reply, 0), 0x1234);
    EXPECT_EQ(HidReplyWord(reply, 1), 0xABCD);
}

} // namespace
