/*
 * Sends the FM preset record to the device. The product's FM route picks the block id, the HID
 * handle, the preset packing, the magic word and whether a commit follows. SendFmBlocks returns
 * the send result, or 0 for the persistent-store route, which sends nothing here.
 */
#include "settings/FmBlockRequests.h"

#include "device/model/FmPresetBlock.h"
#include "device/model/PsKeys.h"
#include "settings/SettingBlockRequests.h"
#include "settings/WriteBackRoutes.h"

namespace {

constexpr int BLOCK_FM = 0x15;
constexpr int BLOCK_FM_D = 'D';

// One block of the FM record, committed afterwards on the primary handle when asked.
int SendFmBlock(DeviceConnection& main, HANDLE* handle, int block, const DeviceProfile& working, bool sixPresets,
                int magic, bool commit)
{
    WORD words[FM_BLOCK_WORDS] = {};
    // Only the count words the packer fills are placed in the request.
    const int count = PackFmPresetBlock(working, sixPresets, magic, words);
    BYTE request[HID_REQUEST_SIZE];
    BuildWriteBlockRequest(request, block, words, count);
    if (!SendSettingRequest(handle, request))
        return 0;
    if (!commit)
        return 1;
    // Reuses the written request buffer for the commit, which always goes out on the primary
    // handle.
    TurnIntoCommitRequest(request, BLOCK_FM);
    return SendSettingRequest(&main.PrimaryHidHandle, request);
}

} // namespace

int SendFmBlocks(DeviceConnection& main, int productCode, const DeviceProfile& working)
{
    switch (FmRouteOf(productCode)) {
    case FmRoute::Block15Secondary:
        return SendFmBlock(main, &main.SecondaryHidHandle, BLOCK_FM, working, false, FM_MAGIC_ALTERNATE, false);
    case FmRoute::Block15: {
        // A product with the alternate magic-and-commit flag sends FM_MAGIC_DEFAULT and commits;
        // any other product on this route sends FM_MAGIC_ALTERNATE with no commit.
        const bool alternate = FmUsesAlternateMagicAndCommit(productCode);
        return SendFmBlock(main, &main.PrimaryHidHandle, BLOCK_FM, working, false,
                           alternate ? FM_MAGIC_DEFAULT : FM_MAGIC_ALTERNATE, alternate);
    }
    case FmRoute::BlockD:
        return SendFmBlock(main, &main.PrimaryHidHandle, BLOCK_FM_D, working, false, FM_MAGIC_ALTERNATE, false);
    case FmRoute::Block15ElevenWords:
        // The only route that packs with sixPresets set, and it always commits.
        return SendFmBlock(main, &main.PrimaryHidHandle, BLOCK_FM, working, true, FM_MAGIC_DEFAULT, true);
    case FmRoute::PersistentStore: break;
    }
    // PersistentStore, and any route value outside the switch, answers 0.
    return 0;
}
