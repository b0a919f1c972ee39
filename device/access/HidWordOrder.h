#pragma once
// Byte order of the 16-bit words carried in vendor HID reports. The device sends
// them most significant byte first; the program keeps them least significant first.
// Every count taken from a report is clamped to what the report can hold, so a
// device (or a caller) announcing too many words never makes a swap leave its buffer.

#include "device/access/HidReports.h"

// Swaps the two bytes of each of count words in place.
void SwapWords16(int count, BYTE* words);

// Swaps request[3] words from request[4] on; at most what a request of
// requestSize bytes holds (509 words in a 1023-byte request, 30 in a 65-byte one).
void SwapRequestWords(BYTE* request, int requestSize = HID_REQUEST_SIZE);

// Swaps reply[4] words from reply[5] on; at most what a reply of replySize
// bytes holds (31 words in a 67-byte reply, 30 in a 65-byte one).
void SwapReplyWords(BYTE* reply, int replySize = HID_REPLY_SIZE);

// The number of words of a block reply that really lie in the reply: reply[4]
// clamped to the reply's capacity. Copies out of a reply take their count from here.
int HidReplyWordCount(const BYTE* reply, int replySize = HID_REPLY_SIZE);

// Word i of a block reply whose words are already in host order.
inline int HidReplyWord(const BYTE* reply, int i)
{
    return reply[5 + 2 * i] | (reply[6 + 2 * i] << 8);
}
