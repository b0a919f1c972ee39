#pragma once
// Building requests and reading blocks for the vendor-HID recognition.
#include "recognition/HidRecognitionLink.h"

// Clears bytes 2 onward of a request and sets its report id, command and bytes 2 and 3.
void BuildHidRequest(BYTE request[HID_REQUEST_SIZE], BYTE command, BYTE byte2 = 0, BYTE byte3 = 0);

// One transaction of a cleared request {1, command, byte2, byte3}; reply is cleared first.
bool SendHidCommand(HidRecognitionLink& link, int iface, BYTE command, BYTE reply[HID_REPLY_SIZE], BYTE byte2 = 0,
                    BYTE byte3 = 0);

// HID_CMD_READ_BLOCK {1, 0x03, block, wordsWanted}; on success the reply's words are
// in host order (at most the 31 words a reply holds are swapped).
bool ReadHidBlock(HidRecognitionLink& link, int iface, BYTE block, BYTE wordsWanted, BYTE reply[HID_REPLY_SIZE]);
