/*
 * Sends the working copy's FM presets over vendor HID. SendFmBlocks takes from the product code's
 * FM route the handle, preset form, magic value and whether to commit. SendFmBlock then packs the
 * block, sends it, and optionally sends its commit on the primary handle.
 */
#include "settings/pages/FmBlockRequests.h"

#include "device/model/FmPresetBlock.h"
#include "device/model/HidBlockMap.h"
#include "device/model/PsKeys.h"
#include "settings/pages/SettingBlockRequests.h"
#include "settings/pages/WriteBackRoutes.h"

namespace {

// One block of the FM record, committed afterwards on the primary handle when asked.
int SendFmBlock(DeviceConnection& main, HANDLE* handle, int block, const DeviceProfile& working, bool sixPresets,
                int magic, bool commit)
{
    WORD words[FM_BLOCK_WORDS] = {};
    const int count = PackFmPresetBlock(working, sixPresets, magic, words);
    BYTE request[HID_REQUEST_SIZE];
    BuildWriteBlockRequest(request, block, words, count);
    if (!SendSettingRequest(handle, request))
        return 0;
    if (!commit)
        return 1;
    // The commit reuses the built write request, rewritten for HID_BLOCK_FM rather than the mapped
    // block number.
    TurnIntoCommitRequest(request, HID_BLOCK_FM);
    return SendSettingRequest(&main.PrimaryHidHandle, request);
}

} // namespace

int SendFmBlocks(DeviceConnection& main, int productCode, const DeviceProfile& working)
{
    const int block = HidBlockMapOf(productCode).Fm;
    switch (FmRouteOf(productCode)) {
    case FmRoute::Block15Secondary:
        // This is the only route that writes on the secondary handle; it sends no commit.
        return SendFmBlock(main, &main.SecondaryHidHandle, block, working, false, FM_MAGIC_ALTERNATE, false);
    case FmRoute::Block15: {
        const bool defaultMagic = FmSendsDefaultMagicAndCommits(productCode);
        return SendFmBlock(main, &main.PrimaryHidHandle, block, working, false,
                           defaultMagic ? FM_MAGIC_DEFAULT : FM_MAGIC_ALTERNATE, defaultMagic);
    }
    case FmRoute::BlockD:
        return SendFmBlock(main, &main.PrimaryHidHandle, block, working, false, FM_MAGIC_ALTERNATE, false);
    case FmRoute::Block15ElevenWords:
        // This is the only route that packs the six-preset form.
        return SendFmBlock(main, &main.PrimaryHidHandle, block, working, true, FM_MAGIC_DEFAULT, true);
    // Persistent-store models get nothing over HID here, so they fall through to 0.
    case FmRoute::PersistentStore: break;
    }
    return 0;
}
