#pragma once
// The boot loader that some headsets show beside their application side under
// product id 0x3120 (and the application side's few commands around it). It
// takes an image in blocks of at most 58 bytes and, when its version is 1.0
// type 2 build 1 or later, keeps each block pending until CHECK_BLOCK_CRC
// proves it (a wrong CRC drops the block, so the sender resends it), then
// proves the whole image with CHECK_IMAGE_CRC (a refusal drops the image, so
// the sender starts it again). An older loader appends blocks as they come.
// A test can damage blocks in transit and have image checks refused.
//
//   HidBlockModel model = MakeCrcLoaderModel(0x3110);
//   auto loader = AttachCrcBootLoader(*model.Loader, CrcBootLoaderOptions{});
//   auto app = AttachCrcLoaderApplication(*model.Device);
//   PlugHidBlockModel(bus, model);
//   ... run the worker ...
//   EXPECT_EQ(loader->Images().at(0).Bytes, expected);
#include "emulator/EmulatedHidDevice.h"
#include "emulator/HidBlockModels.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct CrcBootLoaderOptions
{
    // Answered to GET_VERSION in bytes 3 to 6 (major, minor, type, build).
    std::array<uint8_t, 4> Version = {1, 0, 2, 1};
    // The first DamagedBlocks data blocks arrive with one byte flipped;
    // -1: every block does (a link that never carries a block intact).
    int DamagedBlocks = 0;
    // The first RefusedImageChecks image checks are refused whatever the CRC
    // (counting only images begun with RefusedImageId, when that is not -1).
    int RefusedImageChecks = 0;
    int RefusedImageId = -1;
};

struct LoaderImage
{
    int ImageId = 0;
    std::vector<uint8_t> Bytes; // as stored: proven blocks only
    bool CrcAccepted = false; // an image check succeeded on these bytes
    bool Ended = false; // END_IMAGE arrived
};

class CrcBootLoader
{
public:
    // One entry per BEGIN_IMAGE, in order.
    std::vector<LoaderImage> Images() const;
    int BlockChecksFailed() const;
    int ImageChecksFailed() const;
    int Resets() const;
    // Lengths (bytes 2 and 3) of every data block received, in order.
    std::vector<int> BlockLengths() const;

private:
    friend std::shared_ptr<CrcBootLoader> AttachCrcBootLoader(EmulatedHidDevice&, const CrcBootLoaderOptions&);
    bool ChecksCrc() const;
    bool Begin(int imageId);
    bool Data(const std::vector<uint8_t>& request);
    bool CheckBlock(const std::vector<uint8_t>& request);
    bool CheckImage(const std::vector<uint8_t>& request);
    bool End();
    void Reset();

    mutable std::mutex lock_;
    CrcBootLoaderOptions options_;
    std::vector<LoaderImage> images_;
    bool open_ = false;
    std::vector<uint8_t> pending_;
    int blocksReceived_ = 0;
    int blockChecksFailed_ = 0;
    int imageChecks_ = 0;
    int imageChecksFailed_ = 0;
    int resets_ = 0;
    std::vector<int> blockLengths_;
};

std::shared_ptr<CrcBootLoader> AttachCrcBootLoader(EmulatedHidDevice& loader, const CrcBootLoaderOptions& options);

// The application side's commands around the loader: the notices after a
// loader image, after the loader's reset and after the second loader image
// (each counted), and SET_VOICE_PROMPT (the language bytes received, in
// order; RefusedVoicePrompts refusals first).
class CrcLoaderApplication
{
public:
    std::vector<int> VoicePrompts() const;
    int Notices(uint8_t command) const;

private:
    friend std::shared_ptr<CrcLoaderApplication> AttachCrcLoaderApplication(EmulatedHidDevice&, int);
    mutable std::mutex lock_;
    std::vector<int> voicePrompts_;
    std::vector<uint8_t> notices_;
    int refusals_ = 0;
};

std::shared_ptr<CrcLoaderApplication> AttachCrcLoaderApplication(EmulatedHidDevice& device,
                                                                 int refusedVoicePrompts = 0);

// A model of productCode whose boot loader (0x3120) appears when the device
// receives ENTER_BOOTLOADER, whether or not its block layout has one.
HidBlockModel MakeCrcLoaderModel(int productCode);
