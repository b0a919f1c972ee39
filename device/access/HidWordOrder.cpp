/*
 * Converts report words in place between the device's high-byte-first order and host order,
 * clamping every count with WordsThatFit before swapping.
 */
#include "device/access/HidWordOrder.h"

#include <algorithm>

namespace {

int WordsThatFit(int count, int reportSize, int firstWordOffset)
{
    // For example, a reply[4] of 40 in a 67-byte reply gives room (67 - 5) / 2 = 31, so only 31
    // words are swapped.
    int room = (reportSize - firstWordOffset) / 2;
    if (room < 0)
        room = 0;
    return std::clamp(count, 0, room);
}

} // namespace

void SwapWords16(int count, BYTE* words)
{
    for (int i = 0; i < count; ++i)
        std::swap(words[2 * i], words[2 * i + 1]);
}

void SwapRequestWords(BYTE* request, int requestSize)
{
    SwapWords16(WordsThatFit(request[3], requestSize, 4), request + 4);
}

void SwapReplyWords(BYTE* reply, int replySize)
{
    SwapWords16(HidReplyWordCount(reply, replySize), reply + 5);
}

int HidReplyWordCount(const BYTE* reply, int replySize)
{
    return WordsThatFit(reply[4], replySize, 5);
}
