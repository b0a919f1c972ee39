// What the main dialog's header and frame buttons show, checked without
// windows (in both presets).
#include <gtest/gtest.h>

#include "app/DeviceHeader.h"
#include "texts/StepTexts.h"

namespace {

// A trailing word that reads as a version, such as 2.0 or v1.2, is dropped. For product 0x4112 a
// fixed name replaces whatever name the device reports.
TEST(DeviceHeader, NameLosesATrailingVersionWord)
{
    struct Case
    {
        const wchar_t* Name;
        int Code;
        const wchar_t* Expected;
    };
    const Case cases[] = {
        {L"Headset 2.0", 0x4D10, L"Headset"},
        {L"Headset Pro", 0x4D10, L"Headset Pro"},
        {L"Kestrun 7 v1.2", 0x6461, L"Kestrun 7"},
        {L"Plain", 0x6461, L"Plain"},
        {L"Anything", 0x4112, L"Quillosound Strivel7.5"},
    };
    for (const Case& c : cases) {
        DeviceProfile profile;
        profile.ProductCode = c.Code;
        profile.DeviceName = c.Name;
        EXPECT_EQ(GetHeaderDeviceName(profile), CString(c.Expected)) << c.Name;
    }
}

TEST(DeviceHeader, VersionTextByTypeAndModel)
{
    struct Case
    {
        const char* Name;
        int Code;
        VersionQuad Firmware;
        VersionQuad Module1;
        VersionQuad Module2;
        const wchar_t* Expected;
    };
    // Quads read as major, minor, type and build. Type 1 adds rc and the build when it is
    // non-zero. Type 2 on 0x6461 adds the build as a third part unless it is 0. 0x3020 prints its
    // last two fields first. Two-module models show both versions only when they differ. 0x3110
    // uses module 1 and ignores Firmware, and module 1 of 0x5345 keeps its third part even at
    // build 0.
    const Case cases[] = {
        {"plain", 0x4D10, {1, 2, 0, 0}, {}, {}, L"v1.2"},
        {"release candidate", 0x4D10, {1, 2, 1, 3}, {}, {}, L"v1.2rc3"},
        {"release candidate without build", 0x4D10, {1, 2, 1, 0}, {}, {}, L"v1.2rc"},
        {"three-part", 0x6461, {1, 2, 2, 5}, {}, {}, L"v1.2.5"},
        {"three-part build 0", 0x6461, {1, 2, 2, 0}, {}, {}, L"v1.2"},
        {"camera four-part", 0x3020, {3, 4, 1, 2}, {}, {}, L"v1.2.3.4"},
        {"two modules differ", 0x4310, {}, {1, 2, 0, 0}, {1, 2, 1, 3}, L"v1.2 / v1.2rc3"},
        {"two modules equal", 0x4310, {}, {1, 2, 0, 0}, {1, 2, 0, 0}, L"v1.2"},
        {"module 1 model", 0x3110, {9, 9, 0, 0}, {1, 4, 0, 0}, {}, L"v1.4"},
        {"0x5345 three-part build 0", 0x5345, {}, {1, 0, 0, 0}, {1, 0, 0, 0}, L"v1.0.0"},
        {"0x5345 modules differ", 0x5345, {}, {1, 0, 0, 0}, {1, 1, 0, 0}, L"v1.0.0 / v1.1"},
    };
    for (const Case& c : cases) {
        DeviceProfile profile;
        profile.ProductCode = c.Code;
        profile.Firmware = c.Firmware;
        profile.Module1Firmware = c.Module1;
        profile.Module2Firmware = c.Module2;
        EXPECT_EQ(GetHeaderVersionText(profile), CString(c.Expected)) << c.Name;
    }
}

TEST(DeviceHeader, PictureByProductCode)
{
    struct Case
    {
        int Code;
        int Variant;
        int Expected;
    };
    // Unknown codes and code 0 share picture 186, while for 0x4210 the variant chooses between
    // pictures.
    const Case cases[] = {
        {0x4D10, 0, 178},  {0x4D40, 0, 178},  {0x6461, 0, 406},  {0x6480, 0, 444}, {0x6491, 0, 445},
        {0x3020, 0, 286},  {0x5526, 0, 360},  {0x1234, 0, 186},  {0, 0, 186},      {0x4210, 0, 284},
        {0x4210, 11, 284}, {0x4210, 16, 358}, {0x4210, 27, 358}, {0x4210, 5, 360},
    };
    // The code prints in hex, then the stream switches back to decimal for the variant.
    for (const Case& c : cases)
        EXPECT_EQ(GetDevicePictureIdForCode(c.Code, c.Variant), c.Expected)
            << std::hex << "code 0x" << c.Code << " variant " << std::dec << c.Variant;
}

} // namespace
