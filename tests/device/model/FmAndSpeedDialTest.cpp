/*
 * Tests FM frequency validation with its region guard, speed-dial string packing in both
 * directions, and the vendor id constant. CheckFmFrequency returns 0 for a valid frequency, 1
 * outside the region's band and 2 off its raster, and ValidFmRegion maps a region index outside
 * the table to Worldwide (0). PackWideString20 writes one wide character per WORD unit, while
 * UnpackNarrowString20 reads only the low byte of each stored two-byte unit, so the round-trip
 * test joins them through that byte layout.
 */
#include <climits>

#include <gtest/gtest.h>

#include "device/model/FmFrequency.h"
#include "device/model/SpeedDialStrings.h"
#include "device/model/VendorIds.h"

namespace {

struct FmCase
{
    const char* Name;
    int Region;
    int Frequency;
    int Expected;
};

// The band is checked before the raster: Americas 8740 is both below 8750 and off raster, yet
// gives 1. The same 8760 that is off the Americas raster is valid under the Worldwide raster that
// region 99 falls back to.
TEST(FmFrequency, LimitsAndRasterPerRegion)
{
    const FmCase cases[] = {
        {"Americas lowest", 1, 8750, 0},
        {"Americas off raster", 1, 8760, 2},
        {"Americas below", 1, 8740, 1},
        {"Americas highest", 1, 10790, 0},
        {"Americas above", 1, 10800, 1},
        {"Americas inside on raster", 1, 9990, 0},
        {"Australia off raster", 3, 10000, 2},
        {"Japan highest", 5, 9500, 0},
        {"Japan above", 5, 9510, 1},
        {"Japan lowest", 5, 7600, 0},
        {"Worldwide lowest", 0, 7600, 0},
        {"Worldwide highest", 0, 10800, 0},
        {"Worldwide off raster", 0, 7605, 2},
        {"Asia below", 2, 8740, 1},
        {"Europe inside", 4, 10000, 0},
        {"Europe off raster", 4, 10001, 2},
        {"negative frequency", 4, -100, 1},
        {"huge frequency", 0, INT_MAX, 1},
        // A region index outside 0..5 from a device or a file reads as Worldwide.
        {"region 6 reads as Worldwide", 6, 7600, 0},
        {"region -1 reads as Worldwide", -1, 10800, 0},
        {"region 99 uses Worldwide raster", 99, 8760, 0},
        {"region INT_MIN", INT_MIN, 7590, 1},
    };
    for (const FmCase& c : cases)
        EXPECT_EQ(CheckFmFrequency(c.Region, c.Frequency), c.Expected) << c.Name;
}

TEST(FmFrequency, RegionIndexGuard)
{
    for (int r = 0; r < FM_REGION_COUNT; ++r)
        EXPECT_EQ(ValidFmRegion(r), r);
    EXPECT_EQ(ValidFmRegion(6), 0);
    EXPECT_EQ(ValidFmRegion(-1), 0);
}

struct PackCase
{
    const char* Name;
    const wchar_t* Text;
    int ExpectedBytes;
};

TEST(SpeedDialStrings, PackWideString20)
{
    const PackCase cases[] = {
        {"empty", L"", 0},
        {"short", L"+49#*12", 14},
        {"exactly twenty", L"01234567890123456789", 40},
        {"longer than twenty", L"0123456789012345678901234", 40},
    };
    for (const PackCase& c : cases) {
        // Every unit starts at 0xBEEF, so the check below proves the pack zeroes each unit after
        // the text rather than leaving it untouched.
        WORD units[SPEED_DIAL_UNITS];
        for (WORD& u : units)
            u = 0xBEEF;
        const CString text(c.Text);
        // The return value counts bytes, two per character, capped at 40: "+49#*12" has 7
        // characters and gives 14, and 25 characters are cut to 20 with no terminator.
        EXPECT_EQ(PackWideString20(units, text), c.ExpectedBytes) << c.Name;
        for (int i = 0; i < SPEED_DIAL_UNITS; ++i) {
            const WORD expected = i < c.ExpectedBytes / 2 ? static_cast<WORD>(c.Text[i]) : 0;
            EXPECT_EQ(units[i], expected) << c.Name << " unit " << i;
        }
    }
}

TEST(SpeedDialStrings, UnpackNarrowString20)
{
    struct Case
    {
        const char* Name;
        const char* Stored; // characters stored one per unit, low byte first
        const wchar_t* Expected;
    };
    const Case cases[] = {
        {"empty", "", L""},
        {"number", "+4930123#", L"+4930123#"},
        {"twenty units, no terminator", "01234567890123456789", L"01234567890123456789"},
        {"8-bit character in the code page", "12\xE9", L"12\u00E9"},
    };
    for (const Case& c : cases) {
        BYTE value[2 * SPEED_DIAL_UNITS] = {};
        for (int i = 0; c.Stored[i] != '\0' && i < SPEED_DIAL_UNITS; ++i) {
            value[2 * i] = static_cast<BYTE>(c.Stored[i]);
            value[2 * i + 1] = 0x77; // high bytes are ignored
        }
        // out starts non-empty, so the check proves the unpack replaces its contents rather than
        // appending to them.
        CString out(L"previous");
        const int length = UnpackNarrowString20(out, value);
        EXPECT_EQ(out, CString(c.Expected)) << c.Name;
        EXPECT_EQ(length, out.GetLength()) << c.Name;
    }
}

TEST(SpeedDialStrings, RoundTripThroughTheStoredForm)
{
    const CString number(L"+1234567890*#");
    WORD units[SPEED_DIAL_UNITS];
    PackWideString20(units, number);
    BYTE stored[2 * SPEED_DIAL_UNITS];
    for (int i = 0; i < SPEED_DIAL_UNITS; ++i) {
        // Low byte first, as UnpackNarrowString20 reads it; every character of the number fits in
        // that low byte, so it comes back unchanged with length 13.
        stored[2 * i] = static_cast<BYTE>(units[i] & 0xFF);
        stored[2 * i + 1] = static_cast<BYTE>(units[i] >> 8);
    }
    CString out;
    EXPECT_EQ(UnpackNarrowString20(out, stored), number.GetLength());
    EXPECT_EQ(out, number);
}

TEST(VendorIds, MakerVendorId)
{
    EXPECT_EQ(VELACOR_VENDOR_ID, 0x3A8E);
}

} // namespace
