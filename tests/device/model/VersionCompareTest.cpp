/*
 * Pins the version helpers. CompareVersion2 and CompareVersion3 return the raw difference of the
 * first numbers that differ. CompareVersion4 ranks firmware types and has a camera mode that
 * reorders the pairs. The two parsers are checked on blanks, signs, overflow and short texts. The
 * DeviceProfile wrappers are checked for choosing camera mode by product code and for touching
 * only major and minor. Each case carries a name or its text for the failure message.
 */
#include <climits>

#include <gtest/gtest.h>

#include "device/model/DeviceProfile.h"
#include "device/model/VersionCompare.h"

namespace {

struct Compare2Case
{
    const char* Name;
    int A[2];
    int B[2];
    int Expected;
};

// The two extreme cases expect the difference to stop at INT_MIN and INT_MAX; a plain subtraction
// would overflow there.
TEST(VersionCompare, CompareVersion2GivesRawDifference)
{
    const Compare2Case cases[] = {
        {"older major wins over newer minor", {1, 9}, {2, 0}, -1},
        {"newer major", {2, 0}, {1, 9}, 1},
        {"minor difference", {1, 2}, {1, 5}, -3},
        {"equal", {4, 2}, {4, 2}, 0},
        {"major difference kept raw", {7, 0}, {3, 9}, 4},
        {"extreme minors do not overflow", {1, INT_MIN}, {1, INT_MAX}, INT_MIN},
        {"extreme majors do not overflow", {INT_MAX, 0}, {-1, 0}, INT_MAX},
    };
    for (const Compare2Case& c : cases)
        EXPECT_EQ(CompareVersion2(c.A[0], c.A[1], c.B[0], c.B[1]), c.Expected) << c.Name;
}

struct Compare3Case
{
    const char* Name;
    int A[3];
    int B[3];
    int Expected;
};

// Major.minor is compared first. Only when both are equal is the third number's difference
// returned, as in 9 - 4 = 5.
TEST(VersionCompare, CompareVersion3FallsBackToThirdNumber)
{
    const Compare3Case cases[] = {
        {"major.minor decides", {1, 2, 9}, {1, 3, 0}, -1},
        {"third decides when major.minor equal", {1, 2, 9}, {1, 2, 4}, 5},
        {"all equal", {3, 1, 4}, {3, 1, 4}, 0},
        {"major decides before third", {2, 0, 0}, {1, 9, 99}, 1},
    };
    for (const Compare3Case& c : cases)
        EXPECT_EQ(CompareVersion3(c.A[0], c.A[1], c.A[2], c.B[0], c.B[1], c.B[2]), c.Expected) << c.Name;
}

// CameraMode is passed straight to CompareVersion4. ExpectedSign is checked on every case, and
// Expected only when ExactValue is set.
struct Compare4Case
{
    const char* Name;
    int A[4]; // major, minor, type, build
    int B[4];
    int CameraMode;
    int ExpectedSign;
    bool ExactValue; // the raw difference itself is checked
    int Expected;
};

// In plain mode a lower major.minor is older. At equal major.minor, type 1 ranks before type 0,
// type 0 before type 2, and builds compare within the same type. In camera mode type.build is
// compared first and no rank is given to type 1.
TEST(VersionCompare, CompareVersion4RanksTypesAndCameraVersions)
{
    const Compare4Case cases[] = {
        {"rc before plain", {1, 2, 1, 5}, {1, 2, 0, 5}, 0, -1, true, -1},
        {"three-part after plain", {1, 2, 2, 5}, {1, 2, 0, 5}, 0, 1, true, 1},
        {"three-part build order", {1, 2, 2, 5}, {1, 2, 2, 7}, 0, -1, true, -1},
        {"equal quads", {1, 2, 2, 7}, {1, 2, 2, 7}, 0, 0, true, 0},
        {"rc before three-part", {1, 2, 1, 9}, {1, 2, 2, 0}, 0, -1, true, -1},
        {"three-part after rc", {1, 2, 2, 0}, {1, 2, 1, 9}, 0, 1, true, 1},
        {"plain after rc", {1, 2, 0, 0}, {1, 2, 1, 3}, 0, 1, true, 1},
        {"rc numbers compare", {1, 2, 1, 3}, {1, 2, 1, 2}, 0, 1, true, 1},
        {"major.minor before type", {1, 3, 1, 1}, {1, 2, 2, 9}, 0, 1, true, 1},
        {"major.minor raw difference", {1, 2, 2, 0}, {1, 7, 0, 0}, 0, -1, true, -5},
        {"camera: last pairs equal, first differ by 4", {5, 2, 3, 4}, {1, 2, 3, 4}, 1, 1, true, 4},
        {"camera: type.build first", {9, 9, 1, 0}, {0, 0, 1, 1}, 1, -1, true, -1},
        {"camera: no rc ranking", {1, 0, 1, 0}, {1, 0, 0, 0}, 1, 1, true, 1},
        {"camera: equal", {3, 4, 1, 2}, {3, 4, 1, 2}, 1, 0, true, 0},
    };
    for (const Compare4Case& c : cases) {
        const int r = CompareVersion4(c.A[0], c.A[1], c.A[2], c.A[3], c.B[0], c.B[1], c.B[2], c.B[3], c.CameraMode);
        // (r > 0) - (r < 0) folds any result into -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.ExpectedSign) << c.Name;
        if (c.ExactValue) {
            EXPECT_EQ(r, c.Expected) << c.Name;
        }
    }
}

TEST(VersionCompare, RecordComparisonsUseCameraModeOnlyFor3020)
{
    DeviceProfile camera;
    camera.ProductCode = 0x3020;
    camera.Firmware = VersionQuad{9, 9, 1, 0}; // w.x.y.z = 1.0.9.9
    EXPECT_LT(camera.CompareFirmwareVersion(0, 0, 1, 1), 0) << "1.0.9.9 is older than 1.1.0.0";

    DeviceProfile headset;
    headset.ProductCode = 0x5510;
    headset.Firmware = VersionQuad{9, 9, 1, 0};
    // The same quad under 0x5510 is compared as 9.9 against 0.0 first, so it counts as newer.
    EXPECT_GT(headset.CompareFirmwareVersion(0, 0, 1, 1), 0) << "plain mode compares major.minor first";

    headset.Firmware = VersionQuad{1, 1, 0, 0};
    EXPECT_EQ(headset.CompareFirmwareMajorMinor(1, 1), 0);
    EXPECT_LT(headset.CompareFirmwareMajorMinor(1, 2), 0);
    EXPECT_GT(headset.CompareFirmwareMajorMinor(1, 0), 0);
}

struct Parse2Case
{
    const wchar_t* Text;
    int Result;
    int Major;
    int Minor;
};

TEST(VersionCompare, ParseVersion2)
{
    const Parse2Case cases[] = {
        {L"1.12", 1, 1, 12},
        {L"1.2.3", 1, 1, 2},
        {L"12", 0, 0, 0},
        {L"", 0, 0, 0},
        {L".5", 0, 0, 0},
        {L"  3 . 7  ", 1, 3, 7},
        {L"\t4\t.\t05\r\n", 1, 4, 5},
        {L"x.y", 1, 0, 0},
        {L"2.rc3", 1, 2, 0},
        {L"-1.+2", 1, -1, 2},
        {L"99999999999999999999.1", 1, INT_MAX, 1},
        {L"1.-99999999999999999999", 1, 1, INT_MIN},
        {L" .5", 1, 0, 5},
    };
    for (const Parse2Case& c : cases) {
        // Both outputs are seeded with -7, so every case also proves they are written, as 0 where
        // nothing was read.
        int major = -7, minor = -7;
        EXPECT_EQ(ParseVersion2(CString(c.Text), &major, &minor), c.Result) << c.Text;
        EXPECT_EQ(major, c.Major) << c.Text;
        EXPECT_EQ(minor, c.Minor) << c.Text;
    }
}

struct Parse4Case
{
    const wchar_t* Text;
    int Result;
    int Parts[4];
};

TEST(VersionCompare, ParseVersion4)
{
    const Parse4Case cases[] = {
        {L"1.0.2.3", 1, {1, 0, 2, 3}}, {L"1.0.2.3.7", 1, {1, 0, 2, 3}},
        {L"1.2", 0, {1, 0, 0, 0}},     {L"1.2.3", 0, {1, 2, 0, 0}},
        {L"1.2.3.", 1, {1, 2, 3, 0}},  {L"1..3.4", 0, {1, 0, 0, 0}},
        {L".1.2.3", 0, {0, 0, 0, 0}},  {L" 10 . 20 . 30 . 40 ", 1, {10, 20, 30, 40}},
        {L"", 0, {0, 0, 0, 0}},
    };
    for (const Parse4Case& c : cases) {
        // The -7 seeds show that all four parts are written in every case. Parts after a failure
        // end as 0, while parts read before it keep their values, as with "1.2.3".
        int p[4] = {-7, -7, -7, -7};
        EXPECT_EQ(ParseVersion4(CString(c.Text), &p[0], &p[1], &p[2], &p[3]), c.Result) << c.Text;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(p[i], c.Parts[i]) << c.Text << " part " << i;
    }
}

TEST(VersionCompare, ParseFirmwareVersionFillsOnlyMajorAndMinor)
{
    DeviceProfile profile;
    profile.Firmware = VersionQuad{8, 8, 2, 8};
    // A successful parse writes only Major and Minor; Type 2 and Build 8 from before stay.
    EXPECT_EQ(profile.ParseFirmwareVersion(CString(L"2.5")), 1);
    EXPECT_EQ(profile.Firmware.Major, 2);
    EXPECT_EQ(profile.Firmware.Minor, 5);
    EXPECT_EQ(profile.Firmware.Type, 2);
    EXPECT_EQ(profile.Firmware.Build, 8);

    // A failed parse still writes Major and Minor, as 0.
    EXPECT_EQ(profile.ParseFirmwareVersion(CString(L"garbage")), 0);
    EXPECT_EQ(profile.Firmware.Major, 0);
    EXPECT_EQ(profile.Firmware.Minor, 0);
}

} // namespace
