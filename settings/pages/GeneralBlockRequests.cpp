/*
 * Builds and sends the vendor-HID block writes of a general-settings route, each block's commit
 * following it on the primary handle.
 */
#include "settings/pages/GeneralBlockRequests.h"

#include "settings/pages/SettingBlockRequests.h"

void BuildGeneralBlockRequest(BYTE request[HID_REQUEST_SIZE], const GeneralBlockWrite& write)
{
    BuildWriteBlockRequest(request, write.Block, write.Words, write.Count);
    // Words from Count up to Placed, capped at GENERAL_BLOCK_MAX_WORDS, go low byte first: word 3
    // holding 0x1234 puts 0x34 at byte 10 and 0x12 at byte 11.
    for (int i = write.Count; i < write.Placed && i < GENERAL_BLOCK_MAX_WORDS; ++i) {
        request[4 + 2 * i] = static_cast<BYTE>(write.Words[i] & 0xFF);
        request[5 + 2 * i] = static_cast<BYTE>(write.Words[i] >> 8);
    }
}

int SendGeneralBlocks(DeviceConnection& main, const GeneralHidRoute& route)
{
    HANDLE* blockHandle = route.Secondary ? &main.SecondaryHidHandle : &main.PrimaryHidHandle;
    for (const GeneralBlockWrite& write : route.Blocks) {
        BYTE request[HID_REQUEST_SIZE];
        BuildGeneralBlockRequest(request, write);
        // A failed block stops before its commit and writes no later block; an empty route returns
        // 1.
        if (!SendSettingRequest(blockHandle, request))
            return 0;
        if (!write.Commit)
            continue;
        TurnIntoCommitRequest(request, write.Block);
        if (!SendSettingRequest(&main.PrimaryHidHandle, request))
            return 0;
    }
    return 1;
}
