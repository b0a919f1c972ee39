/*
 * Sends the three speed-dial numbers as consecutive HID blocks on the primary handle, each packed
 * into 16-bit units. The route picks the first block and the word count an empty number gets. The
 * persistent-store route returns 0 without sending anything.
 */
#include "settings/pages/SpeedDialBlockRequests.h"

#include "device/model/HidBlockMap.h"
#include "device/model/SpeedDialStrings.h"
#include "settings/pages/SettingBlockRequests.h"

int SendSpeedDialBlocks(DeviceConnection& main, SpeedDialRoute route, const DeviceProfile& working)
{
    int firstBlock = HID_BLOCK_SPEED_DIAL_Z;
    int emptyCount = 1;
    switch (route) {
    case SpeedDialRoute::BlocksZTwoInterfaces: emptyCount = 0; break;
    case SpeedDialRoute::BlocksZ: break;
    case SpeedDialRoute::QueryModeThenBlocks7:
    case SpeedDialRoute::Blocks7: firstBlock = HID_BLOCK_SPEED_DIAL_1; break;
    case SpeedDialRoute::PersistentStore: return 0;
    }
    for (int k = 0; k < HID_SPEED_DIAL_BLOCKS; ++k) {
        WORD units[SPEED_DIAL_UNITS] = {};
        // The packer's result is halved into a word count, e.g. 10 gives 5 words.
        const int count = PackWideString20(units, working.SpeedDial[k]) / 2;
        BYTE request[HID_REQUEST_SIZE];
        // The units are zeroed, so an empty number sends emptyCount zero words.
        BuildWriteBlockRequest(request, firstBlock + k, units, count > 0 ? count : emptyCount);
        // Stops at the first refused block; blocks already sent stay written.
        if (!SendSettingRequest(&main.PrimaryHidHandle, request))
            return 0;
    }
    return 1;
}
