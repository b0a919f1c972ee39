/*
 * Emulates a boot loader that takes firmware images over HID commands and records what arrives,
 * along with the application side's notices and voice-prompt requests. AttachCrcBootLoader binds
 * one shared CrcBootLoader state to each loader command through lambdas. Each handler takes the
 * state's mutex and writes the result into the reply status. An image goes through Begin, then
 * Data (plus CheckBlock after each block when ChecksCrc holds), then CheckImage and End, and Reset
 * closes it at any point. The test getters return copies taken under the same lock.
 */
#include "emulator/CrcBootLoader.h"

#include "device/access/HidReports.h"
#include "device/model/VersionCompare.h"

namespace {

constexpr uint8_t STATUS_REJECTED = 2;
constexpr int LOADER_PRODUCT_ID = 0x3120;
constexpr int LOADER_CHUNK_MAX = 58;

using Request = const std::vector<uint8_t>&;
using Reply = std::vector<uint8_t>&;

// CRC-16/XMODEM bit by bit: the loader's own arithmetic, independent of the program's table.
int Crc16Of(const std::vector<uint8_t>& bytes)
{
    // Starts at 0 with polynomial 0x1021, high bit first; a sender using other parameters fails
    // every check.
    uint16_t crc = 0;
    for (uint8_t byte : bytes) {
        crc ^= static_cast<uint16_t>(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

void SetStatus(Reply reply, bool ok)
{
    reply[2] = ok ? HID_STATUS_OK : STATUS_REJECTED;
}

// The CRC a check request carries: length 2 in bytes 2 and 3 (high byte
// first), the value low byte first. -1 for a malformed request.
int CheckedCrc(Request request)
{
    if (request.size() < 6 || request[2] != 0x00 || request[3] != 0x02)
        return -1;
    // A CRC of 0x1234 arrives as 34 12 in bytes 4 and 5.
    return request[4] | (request[5] << 8);
}

} // namespace

std::vector<LoaderImage> CrcBootLoader::Images() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return images_;
}

int CrcBootLoader::BlockChecksFailed() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return blockChecksFailed_;
}

int CrcBootLoader::ImageChecksFailed() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return imageChecksFailed_;
}

int CrcBootLoader::Resets() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return resets_;
}

std::vector<int> CrcBootLoader::BlockLengths() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return blockLengths_;
}

bool CrcBootLoader::ChecksCrc() const
{
    const auto& v = options_.Version;
    // This is a plain-mode comparison against 1.0 type 2 build 1. For example, version {1,0,1,9}
    // is a release candidate, ranks below type 2 and compares negative, so that loader appends
    // blocks unchecked.
    return CompareVersion4(v[0], v[1], v[2], v[3], 1, 0, 2, 1, 0) >= 0;
}

bool CrcBootLoader::Begin(int imageId)
{
    std::lock_guard<std::mutex> guard(lock_);
    LoaderImage image;
    image.ImageId = imageId;
    images_.push_back(image);
    // Opening a new image discards any unproven block left from the previous one; earlier images
    // stay recorded.
    open_ = true;
    pending_.clear();
    return true;
}

bool CrcBootLoader::Data(Request request)
{
    std::lock_guard<std::mutex> guard(lock_);
    // The length is recorded before validation, so rejected blocks and too-short requests
    // (recorded as -1) still show in BlockLengths.
    const int length = request.size() > 3 ? (request[2] << 8) | request[3] : -1;
    blockLengths_.push_back(length);
    if (!open_ || length < 1 || length > LOADER_CHUNK_MAX || static_cast<size_t>(length) + 4 > request.size())
        return false;
    std::vector<uint8_t> block(request.begin() + 4, request.begin() + 4 + length);
    // blocksReceived_ counts only well-formed blocks, resends included. With DamagedBlocks 2, the
    // first two such blocks are damaged and the third passes intact.
    const bool damaged = options_.DamagedBlocks < 0 || blocksReceived_ < options_.DamagedBlocks;
    ++blocksReceived_;
    // A one-byte change always alters a CRC-16, so a checking loader rejects the block, while an
    // older loader stores it damaged.
    if (damaged)
        block[0] ^= 0x5A;
    if (ChecksCrc()) {
        // Only the latest block awaits a check, so a second Data before CheckBlock replaces the
        // first.
        pending_ = block;
    } else {
        std::vector<uint8_t>& bytes = images_.back().Bytes;
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    return true;
}

bool CrcBootLoader::CheckBlock(Request request)
{
    std::lock_guard<std::mutex> guard(lock_);
    // A malformed check request yields -1, which never equals a 16-bit CRC, so it counts as a
    // failure.
    const bool good = open_ && !pending_.empty() && CheckedCrc(request) == Crc16Of(pending_);
    if (good) {
        std::vector<uint8_t>& bytes = images_.back().Bytes;
        bytes.insert(bytes.end(), pending_.begin(), pending_.end());
    } else {
        ++blockChecksFailed_;
    }
    // The pending block is cleared either way, so after a failed check the block must arrive again
    // before another check can pass.
    pending_.clear();
    return good;
}

bool CrcBootLoader::CheckImage(Request request)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (!open_)
        return false;
    LoaderImage& image = images_.back();
    const bool counted = options_.RefusedImageId < 0 || options_.RefusedImageId == image.ImageId;
    // Short-circuiting means only checks of the chosen image advance imageChecks_. With
    // RefusedImageChecks 1 and RefusedImageId 3, only the first check of image 3 is refused.
    const bool refused = counted && imageChecks_++ < options_.RefusedImageChecks;
    const bool good = !refused && !image.Bytes.empty() && CheckedCrc(request) == Crc16Of(image.Bytes);
    if (good) {
        image.CrcAccepted = true;
        return true;
    }
    // The sender starts the image again from its first byte.
    ++imageChecksFailed_;
    image.Bytes.clear();
    return false;
}

bool CrcBootLoader::End()
{
    std::lock_guard<std::mutex> guard(lock_);
    // A checking loader refuses to end an image that no image check has accepted; an older loader
    // ends any open image.
    if (!open_ || (ChecksCrc() && !images_.back().CrcAccepted))
        return false;
    images_.back().Ended = true;
    open_ = false;
    return true;
}

void CrcBootLoader::Reset()
{
    std::lock_guard<std::mutex> guard(lock_);
    ++resets_;
    // Reset leaves the current image recorded but not Ended, and a later Begin starts a new entry.
    open_ = false;
    pending_.clear();
}

std::shared_ptr<CrcBootLoader> AttachCrcBootLoader(EmulatedHidDevice& loader, const CrcBootLoaderOptions& options)
{
    auto state = std::make_shared<CrcBootLoader>();
    state->options_ = options;
    const auto& v = options.Version;
    loader.SetVersion(v[0], v[1], v[2], v[3], 0);
    loader.SetCommandHandler(HID_CMD_BEGIN_IMAGE, [state](EmulatedHidDevice&, int, Request r, Reply reply) {
        // The image id is byte 2 of the request, or 0 when the request is shorter.
        SetStatus(reply, state->Begin(r.size() > 2 ? r[2] : 0));
    });
    loader.SetCommandHandler(HID_CMD_IMAGE_DATA, [state](EmulatedHidDevice&, int, Request r, Reply reply) {
        SetStatus(reply, state->Data(r));
    });
    loader.SetCommandHandler(HID_CMD_CHECK_BLOCK_CRC, [state](EmulatedHidDevice&, int, Request r, Reply reply) {
        SetStatus(reply, state->CheckBlock(r));
    });
    loader.SetCommandHandler(HID_CMD_CHECK_IMAGE_CRC, [state](EmulatedHidDevice&, int, Request r, Reply reply) {
        SetStatus(reply, state->CheckImage(r));
    });
    loader.SetCommandHandler(
        HID_CMD_END_IMAGE, [state](EmulatedHidDevice&, int, Request, Reply reply) { SetStatus(reply, state->End()); });
    // No status is written; the reply stays as prepared.
    loader.SetCommandHandler(HID_CMD_RESET, [state](EmulatedHidDevice&, int, Request, Reply) { state->Reset(); });
    // The notice after the second loader image reaches the loader too; it needs no answer.
    loader.SetCommandHandler(HID_CMD_AFTER_SECOND_LOADER, [](EmulatedHidDevice&, int, Request, Reply) {});
    return state;
}

std::vector<int> CrcLoaderApplication::VoicePrompts() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return voicePrompts_;
}

int CrcLoaderApplication::Notices(uint8_t command) const
{
    std::lock_guard<std::mutex> guard(lock_);
    int count = 0;
    for (uint8_t notice : notices_)
        count += notice == command ? 1 : 0;
    return count;
}

std::shared_ptr<CrcLoaderApplication> AttachCrcLoaderApplication(EmulatedHidDevice& device, int refusedVoicePrompts)
{
    auto state = std::make_shared<CrcLoaderApplication>();
    state->refusals_ = refusedVoicePrompts;
    for (uint8_t command : {HID_CMD_AFTER_LOADER_IMAGE, HID_CMD_AFTER_LOADER_RESET, HID_CMD_AFTER_SECOND_LOADER}) {
        device.SetCommandHandler(command, [state, command](EmulatedHidDevice&, int, Request, Reply) {
            std::lock_guard<std::mutex> guard(state->lock_);
            state->notices_.push_back(command);
        });
    }
    device.SetCommandHandler(HID_CMD_SET_VOICE_PROMPT, [state](EmulatedHidDevice&, int, Request r, Reply reply) {
        std::lock_guard<std::mutex> guard(state->lock_);
        // -1 records a request too short to hold the language byte.
        state->voicePrompts_.push_back(r.size() > 2 ? r[2] : -1);
        // The first refusedVoicePrompts requests are rejected; later ones leave the reply
        // unchanged.
        if (state->refusals_ > 0) {
            --state->refusals_;
            SetStatus(reply, false);
        }
    });
    return state;
}

HidBlockModel MakeCrcLoaderModel(int productCode)
{
    HidBlockModel model = MakeHidBlockModel(productCode);
    // A loader device is created only when the block layout lacks one, and it takes the second
    // module's version and address.
    if (model.Loader == nullptr) {
        model.Loader = std::make_shared<EmulatedHidDevice>(LOADER_PRODUCT_ID);
        const auto& v = HID_MODULE2_VERSION;
        model.Loader->SetVersion(v[0], v[1], v[2], v[3], v[4]);
        model.Loader->SetBdAddress(HID_MODULE2_ADDRESS);
    }
    // The entry command is set in both cases, including for models that already had a loader.
    model.LoaderEntryCommand = HID_CMD_ENTER_BOOTLOADER;
    return model;
}
