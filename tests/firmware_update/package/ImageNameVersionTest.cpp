// The version a firmware file's name carries, as the version gate reads it.
#include <gtest/gtest.h>

#include "firmware_update/package/ImageNameVersion.h"

namespace {

// The cases fix the rules. Only the text after the last v or V counts, and it needs a dot: "v17"
// reads as no version. A missing or non-numeric third field reads 0. A fourth field is ignored. A
// major beyond int range stops at 2147483647. A v in a folder with nothing after it gives no
// version.
TEST(ImageNameVersionTest, ReadsTheVersionAfterTheLastV)
{
    struct Case
    {
        const wchar_t* Path;
        bool Present;
        int Major, Minor, Third;
    };
    const Case cases[] = {
        {L"C:\\fw\\E20_v1.7.4.img", true, 1, 7, 4}, {L"E20_v1.7.5.img", true, 1, 7, 5},
        {L"E20_v1.8.img", true, 1, 8, 0},           {L"E20_v1.7.5-ab.img", true, 1, 7, 5},
        {L"C:/fw/E20_v2.0.1_q.img", true, 2, 0, 1}, {L"E20_V1.7.5.IMG", true, 1, 7, 5},
        {L"E20_v1.7.5.img.IMG", true, 1, 7, 5},     {L"E20_v1.7.x9.img", true, 1, 7, 0},
        {L"E20_v1.7.5.9.img", true, 1, 7, 5},       {L"E20_v99999999999.1.img", true, 2147483647, 1, 0},
        {L"a_v1.7-rc2.img", true, 1, 7, 0},         {L"firmware.img", false, 0, 0, 0},
        {L"E20_v17.img", false, 0, 0, 0},           {L"", false, 0, 0, 0},
        {L"C:\\fw.v2\\", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const ImageNameVersion v = ReadImageNameVersion(c.Path);
        // Each wide character is cut to a char only to label a failure; it does not have to be
        // readable for non-ASCII paths.
        const std::string name(c.Path, c.Path + wcslen(c.Path));
        EXPECT_EQ(v.Present, c.Present) << name;
        EXPECT_EQ(v.Major, c.Major) << name;
        EXPECT_EQ(v.Minor, c.Minor) << name;
        EXPECT_EQ(v.Third, c.Third) << name;
    }
    // A null path gives no version rather than failing.
    EXPECT_FALSE(ReadImageNameVersion(nullptr).Present);
}

} // namespace
