// The emulated DFU device taking the version its new image names: the
// firmware-version key after a download and a manifest, for well-formed and
// malformed version lines and for the steps that do not complete.

#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuModels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An image whose bytes begin with head, padded to 64 bytes, with a valid DFU suffix.
std::vector<uint8_t> ImageBeginningWith(const std::string& head, int productId)
{
    std::vector<uint8_t> bytes(head.begin(), head.end());
    bytes.resize(std::max<size_t>(bytes.size(), 64), 0x5A);
    AppendDfuSuffix(bytes, productId);
    return bytes;
}

struct AdoptCase
{
    const char* Name;
    std::string Head; // the image's first bytes
    bool Adopt; // the option
    bool BreakImage; // the CRC is wrong: the device refuses the download
    int ManifestFault; // the manifest completes with this code (0: succeeds)
    uint8_t VersionAfter; // byte 0 of the key after the manifest
};

TEST(EmulatedDfuVersionTest, TheVersionKeyFollowsTheFlashedImageOnlyWhenItNamesOneItCanHold)
{
    constexpr uint8_t FACTORY = 11; // 0x6480 comes with 1.1
    const AdoptCase cases[] = {
        {"version line", "VERSION 2.1\n", true, false, 0, 21},
        {"option off", "VERSION 2.1\n", false, false, 0, FACTORY},
        {"largest the key holds", "VERSION 25.5\n", true, false, 0, 255},
        {"major too large for the key", "VERSION 26.0\n", true, false, 0, FACTORY},
        {"two-digit minor", "VERSION 2.10\n", true, false, 0, FACTORY},
        {"zero names no version", "VERSION 0.0\n", true, false, 0, FACTORY},
        {"lower case", "version 2.1\n", true, false, 0, FACTORY},
        {"no major", "VERSION .1\n", true, false, 0, FACTORY},
        {"no minor", "VERSION 2.\n", true, false, 0, FACTORY},
        {"space before the line feed", "VERSION 2.1 \n", true, false, 0, FACTORY},
        {"no line feed", "VERSION 2.1", true, false, 0, FACTORY},
        {"prefix only", "VERSION ", true, false, 0, FACTORY},
        {"no version line", "\x01\x02\x03", true, false, 0, FACTORY},
        {"download refused", "VERSION 2.1\n", true, true, 0, FACTORY},
        {"manifest failed", "VERSION 2.1\n", true, false, 5, FACTORY},
    };
    for (const AdoptCase& c : cases) {
        auto device = MakeDfuModel(0x6480);
        ASSERT_NE(device, nullptr);
        // Build and type bytes of the key stay as they were.
        device->SetKey(PS_KEY_FIRMWARE_VERSION, {FACTORY, 0, 7, 3});
        device->SetAdoptImageVersion(c.Adopt);
        std::vector<uint8_t> image = ImageBeginningWith(c.Head, 0x6480);
        if (c.BreakImage)
            image[20] ^= 0x01;
        device->FailNextManifest(c.ManifestFault);

        ASSERT_EQ(device->Reconfigure(), DFU_RESULT_OK) << c.Name;
        EXPECT_EQ(device->Download(image) == DFU_RESULT_OK, !c.BreakImage) << c.Name;
        EXPECT_EQ(device->Manifest() == DFU_RESULT_OK, c.ManifestFault == 0) << c.Name;
        EXPECT_EQ(device->Key(PS_KEY_FIRMWARE_VERSION), (std::vector<uint8_t>{c.VersionAfter, 0, 7, 3})) << c.Name;
    }
}

// A second manifest without a new download leaves the key as the first set it,
// even after a test changed it in between.
TEST(EmulatedDfuVersionTest, OnlyTheImageDownloadedSinceTheLastManifestCounts)
{
    auto device = MakeDfuModel(0x6460);
    ASSERT_NE(device, nullptr);
    device->SetAdoptImageVersion(true);
    ASSERT_EQ(device->Reconfigure(), DFU_RESULT_OK);
    ASSERT_EQ(device->Download(ImageBeginningWith("VERSION 3.4\n", 0x6460)), DFU_RESULT_OK);
    ASSERT_EQ(device->Manifest(), DFU_RESULT_OK);
    EXPECT_EQ(device->Key(PS_KEY_FIRMWARE_VERSION).at(0), 34);

    device->SetKey(PS_KEY_FIRMWARE_VERSION, {12, 0, 0, 0});
    ASSERT_EQ(device->Reconfigure(), DFU_RESULT_OK);
    ASSERT_EQ(device->Manifest(), DFU_RESULT_OK);
    EXPECT_EQ(device->Key(PS_KEY_FIRMWARE_VERSION).at(0), 12);
}

} // namespace
