/*
 * Tests CTime, which is built from local calendar parts or from a count of seconds and turns that
 * count into text through percent patterns, local parts, a day of the week or GMT text. The tests
 * cover many format patterns, reading the parts of a leap day, second counts past the 32-bit
 * range, inputs that give empty text or a zero year, and the current time.
 */
#include "platform/afx/CTime.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct TimeFormatCase
{
    const char* name;
    const wchar_t* pattern;
    const wchar_t* expected;
};

TEST(CTime, FormatLocalParts)
{
    // Every case formats this one local time, so each expected text can be read straight off its
    // pattern.
    const CTime t(2021, 3, 4, 5, 6, 7);
    const TimeFormatCase cases[] = {
        {"English", L"%m/%d/%Y %H:%M:%S", L"03/04/2021 05:06:07"},
        {"French", L"%d/%m/%Y %H:%M:%S", L"04/03/2021 05:06:07"},
        {"German", L"%d.%m.%Y %H:%M:%S", L"04.03.2021 05:06:07"},
        {"Japanese", L"%Y/%m/%d %H:%M:%S", L"2021/03/04 05:06:07"},
        {"Korean", L"%Y.%m.%d %H:%M:%S", L"2021.03.04 05:06:07"},
        {"log file name", L"%Y%m%d_%H%M%S", L"20210304_050607"},
        {"names", L"%a %A %b %B", L"Thu Thursday Mar March"},
        {"12-hour clock", L"%I %p", L"05 AM"},
        {"day of year", L"%j", L"063"},
        {"short year", L"%y", L"21"},
        {"drop zeros", L"%#d.%#m.", L"4.3."},
        {"percent", L"100%%", L"100%"},
        {"unknown kept", L"%Q", L"%Q"},
        {"trailing percent", L"x%", L"x%"},
        {"empty pattern", L"", L""},
    };
    // The case name goes into the failure message, so a failing entry can be found in the table.
    for (const TimeFormatCase& c : cases)
        EXPECT_EQ(t.Format(c.pattern), CString(c.expected)) << "case: " << c.name;
}

TEST(CTime, PartsAndDayOfWeek)
{
    // Two seconds later, Feb 29 23:59:58 becomes Mar 1 00:00:00, which checks both the leap day
    // and the month rollover.
    const CTime t(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 29);
    EXPECT_EQ(t.GetHour(), 23);
    EXPECT_EQ(t.GetMinute(), 59);
    EXPECT_EQ(t.GetSecond(), 58);
    // Thursday is 5, so the count starts at Sunday = 1.
    EXPECT_EQ(t.GetDayOfWeek(), 5) << "a Thursday";
    EXPECT_EQ(CTime(t.GetTime() + 2).Format(L"%Y-%m-%d %H:%M:%S"), L"2024-03-01 00:00:00");
}

TEST(CTime, SixtyFourBitSeconds)
{
    const CTime late(2040, 6, 1, 12, 0, 0);
    // 2040 is more seconds than INT_MAX holds, so a signed 32-bit count would overflow here.
    EXPECT_GT(late.GetTime(), static_cast<std::int64_t>(INT_MAX)) << "beyond 2038";
    EXPECT_EQ(late.Format(L"%d/%m/%Y %H:%M"), L"01/06/2040 12:00");
    EXPECT_EQ(CTime(0x100000000LL).FormatGmt(L"%Y-%m-%d %H:%M:%S"), L"2106-02-07 06:28:16");
}

TEST(CTime, UnconvertibleOrTooLongGivesEmptyText)
{
    // A negative count has no local time: Format gives empty text and GetYear gives 0.
    EXPECT_EQ(CTime(-5).Format(L"%Y"), L"");
    EXPECT_EQ(CTime(-1).GetYear(), 0);
    const CTime t(2021, 1, 1, 0, 0, 0);
    CString pattern;
    // Each %Y becomes four digits: 40 of them give 160 characters and fail, while the 64-character
    // prefix (32 of them) gives 128 characters and fits.
    for (int i = 0; i < 40; ++i)
        pattern += L"%Y"; // 160 characters
    EXPECT_EQ(t.Format(pattern), L"");
    EXPECT_EQ(t.Format(pattern.Left(64)).GetLength(), 128) << "128 characters still fit";
}

TEST(CTime, CurrentTimeIsPlausible)
{
    const CTime now = CTime::GetCurrentTime();
    EXPECT_GE(now.GetYear(), 2024);
    EXPECT_LT(now.GetYear(), 2200);
    // Going back through GetTime must give an equal CTime.
    EXPECT_EQ(CTime(now.GetTime()), now);
}

} // namespace
