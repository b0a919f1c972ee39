// The versions the new-firmware question shows (both presets).
#include <gtest/gtest.h>

#include <vector>

#include "firmware_update/server/NewFirmwareVersionText.h"

namespace {

TEST(NewFirmwareVersionText, OfferedVersion)
{
    struct Case
    {
        const char* Name;
        int ProductCode;
        std::vector<int> Latest;
        const wchar_t* Text;
    };
    const std::vector<Case> cases = {
        {"two parts", 0x6460, {2, 1, 0, 0}, L"2.1"},
        {"fourth number named", 0x6461, {2, 1, 0, 3}, L"2.1.3"},
        {"zero third part shown for 0x5345", 0x5345, {2, 1, 0, 0}, L"2.1.0"},
        {"zero third part shown for 0x5346", 0x5346, {2, 1, 0, 0}, L"2.1.0"},
        {"camera in the list's order", 0x3020, {3, 4, 1, 2}, L"1.2.3.4"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FormatOfferedVersion(c.ProductCode, c.Latest.data()), c.Text) << c.Name;
}

// A plain version prints only major.minor. A release candidate appends "rc" and then its build
// when that build is nonzero. A three-part version appends the build unless it is 0, except on
// 0x5345, which prints "1.2.0".
TEST(NewFirmwareVersionText, DeviceVersion)
{
    struct Case
    {
        const char* Name;
        int ProductCode;
        VersionQuad Version; // major, minor, type, build
        const wchar_t* Text;
    };
    const std::vector<Case> cases = {
        {"plain ignores the build", 0x6460, {1, 2, VERSION_TYPE_PLAIN, 5}, L"1.2"},
        {"release candidate", 0x6460, {1, 2, VERSION_TYPE_RELEASE_CANDIDATE, 3}, L"1.2rc3"},
        {"release candidate without build", 0x6460, {1, 2, VERSION_TYPE_RELEASE_CANDIDATE, 0}, L"1.2rc"},
        {"three parts", 0x6461, {1, 2, VERSION_TYPE_THREE_PART, 7}, L"1.2.7"},
        {"three parts, zero build", 0x6461, {1, 2, VERSION_TYPE_THREE_PART, 0}, L"1.2"},
        {"three parts, zero build shown for 0x5345", 0x5345, {1, 2, VERSION_TYPE_THREE_PART, 0}, L"1.2.0"},
        {"camera", 0x3020, {3, 4, 1, 2}, L"1.2.3.4"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(FormatDeviceVersion(c.ProductCode, c.Version), c.Text) << c.Name;
}

} // namespace
