/*
 * Answers identity questions on the primary HID handle by reading numbered blocks. ReadBlock sends
 * one read-block request and turns the reply's words to host order, and each probe then tests the
 * low byte of chosen words. ProbeHidDeviceMode and ProbeHidDeviceState choose their test by
 * main.TargetProduct, and a failed read gives the default answer.
 */
#include "device/access/HidDeviceProbes.h"

#include "device/access/HidChannel.h"
#include "device/access/HidWordOrder.h"

namespace {

// Reads a block on the primary interface; on success the reply's words are in host order.
bool ReadBlock(DeviceConnection& main, BYTE block, BYTE wordsWanted, BYTE reply[HID_REPLY_SIZE])
{
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_READ_BLOCK, block, wordsWanted};
    if (!HidTransact(&main.PrimaryHidHandle, request, reply))
        return false;
    SwapReplyWords(reply);
    return true;
}

// Words must already be swapped: a device that sends 0x00 0x02 gives word 2, whose low byte is 2.
int LowByteOfWord(const BYTE* reply, int word)
{
    return HidReplyWord(reply, word) & 0xFF;
}

// Variant 11 or 27 answers 1 without reading the state block; otherwise 2 needs at least one word
// whose low byte is not zero.
int ProbeState4210(DeviceConnection& main)
{
    BYTE reply[HID_REPLY_SIZE] = {};
    if (ReadBlock(main, HID_BLOCK_VARIANT, 0, reply)) {
        int variant = LowByteOfWord(reply, 0);
        if (variant == 11 || variant == 27)
            return 1;
    }
    if (!ReadBlock(main, HID_BLOCK_STATE, 2, reply))
        return 0;
    return HidReplyWordCount(reply) == 0 || LowByteOfWord(reply, 0) == 0 ? 0 : 2;
}

int ProbeState3110(DeviceConnection& main)
{
    BYTE reply[HID_REPLY_SIZE] = {};
    if (!ReadBlock(main, HID_BLOCK_HARDWARE_VERSION, 4, reply))
        return 0;
    // A reply of exactly two words, when four were asked, answers 0.
    if (HidReplyWordCount(reply) == 2)
        return 0;
    return LowByteOfWord(reply, 2) == 0 ? 0 : 2;
}

} // namespace

int ProbeHidDeviceMode(DeviceConnection& main)
{
    switch (main.TargetProduct) {
    case 0x3032:
    case 0x3050:
    case 0x3070:
    case 0x3124:
    case 0x3126:
    case 0x3128:
    case 0x3144: {
        BYTE reply[HID_REPLY_SIZE] = {};
        if (ReadBlock(main, HID_BLOCK_HARDWARE_VERSION, 2, reply) && HidReplyWordCount(reply) == 2
            && LowByteOfWord(reply, 0) == 2)
            return 4;
        return 3;
    }
    default: return 3;
    }
}

int ProbeHidDeviceState(DeviceConnection& main)
{
    switch (main.TargetProduct) {
    case 0x4210: return ProbeState4210(main);
    case 0x3110:
    case 0x5570: return ProbeState3110(main);
    default: return 0;
    }
}

int QueryHidDeviceVariant(DeviceConnection& main)
{
    BYTE reply[HID_REPLY_SIZE] = {};
    // If the first read fails, it is tried once more before falling back to 0.
    if (ReadBlock(main, HID_BLOCK_VARIANT, 0, reply) || ReadBlock(main, HID_BLOCK_VARIANT, 0, reply))
        return LowByteOfWord(reply, 0);
    return 0;
}
