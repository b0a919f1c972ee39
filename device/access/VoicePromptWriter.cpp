#include "device/access/VoicePromptWriter.h"

#include "device/access/HidChannel.h"

#include <cstring>

namespace {

// Block 4 as the device sends it (words in wire order); false on failure.
bool ReadBlock4(HANDLE* handle, BYTE reply[HID_REPLY_SIZE])
{
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_READ_BLOCK, HID_BLOCK_BASIC_SETTINGS};
    return HidTransact(handle, request, reply) != 0;
}

// Word 3's low byte (wire order: reply byte 12) keeps its top three bits and takes the language.
void PutLanguage(BYTE reply[HID_REPLY_SIZE], int language)
{
    reply[12] = static_cast<BYTE>((reply[12] & 0xE0) | (language & 0x1F));
}

// Writes back block id, count and words copied from reply bytes 3 .. 3 + length - 1.
int WriteBack(HANDLE* handle, const BYTE reply[HID_REPLY_SIZE], int length, bool widenToFourWords)
{
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_WRITE_BLOCK};
    std::memcpy(request + 2, reply + 3, length);
    if (widenToFourWords) {
        request[3] = 4;
        request[11] |= 0x20;
    }
    BYTE answer[HID_REPLY_SIZE] = {};
    return HidTransact(handle, request, answer);
}

} // namespace

int WriteVoicePromptLanguage(HANDLE* handle, int language)
{
    BYTE reply[HID_REPLY_SIZE] = {};
    if (!ReadBlock4(handle, reply))
        return 0;
    int count = reply[4];
    if (count != 2 && count != 4)
        return 0;
    PutLanguage(reply, language);
    return WriteBack(handle, reply, 10, count == 2);
}

int WriteVoicePromptLanguageType5(HANDLE* handle, int language)
{
    BYTE reply[HID_REPLY_SIZE] = {};
    if (!ReadBlock4(handle, reply))
        return 0;
    if (reply[4] != 5)
        return 0;
    PutLanguage(reply, language);
    return WriteBack(handle, reply, 12, false);
}
