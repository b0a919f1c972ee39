/*
 * Assembles the fixed-size vendor requests and runs them over a link. ReadHidBlock adds the
 * word-order swap that the block readers rely on.
 */
#include "recognition/HidRecognitionRequests.h"

#include "device/access/HidWordOrder.h"

#include <cstring>

void BuildHidRequest(BYTE request[HID_REQUEST_SIZE], BYTE command, BYTE byte2, BYTE byte3)
{
    // Bytes 0 and 1 are set right below, so clearing can start at byte 2.
    std::memset(request + 2, 0, HID_REQUEST_SIZE - 2);
    request[0] = HID_REPORT_ID;
    request[1] = command;
    request[2] = byte2;
    request[3] = byte3;
}

bool SendHidCommand(HidRecognitionLink& link, int iface, BYTE command, BYTE reply[HID_REPLY_SIZE], BYTE byte2,
                    BYTE byte3)
{
    BYTE request[HID_REQUEST_SIZE];
    BuildHidRequest(request, command, byte2, byte3);
    std::memset(reply, 0, HID_REPLY_SIZE);
    return link.Transact(iface, request, reply);
}

bool ReadHidBlock(HidRecognitionLink& link, int iface, BYTE block, BYTE wordsWanted, BYTE reply[HID_REPLY_SIZE])
{
    if (!SendHidCommand(link, iface, HID_CMD_READ_BLOCK, reply, block, wordsWanted))
        return false;
    // Only a successful reply is swapped; on failure the readers here use their failure values
    // instead of its words.
    SwapReplyWords(reply);
    return true;
}
