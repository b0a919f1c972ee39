/*
 * Turns a stored count of seconds since the epoch into broken-down local or UTC time and renders
 * it through a strftime-like pattern interpreted here, with fixed English day and month names.
 * Each getter and both Format calls convert afresh through ToLocal or ToUtc. A failed conversion,
 * which includes any negative time, yields 0 or an empty string. FormatTm walks the pattern,
 * copies plain characters and hands each %-conversion to Convert, which writes names and numbers
 * through Number.
 */
#include "platform/afx/CTime.h"

#include "platform/afx/FormatArg.h"

#include <cstring>

namespace {

// A result longer than this many characters is dropped, and FormatTm returns an empty string.
constexpr int kMaxFormatted = 128;

const wchar_t* const kDays[7] = {L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday"};
const wchar_t* const kMonths[12] = {L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                    L"July",    L"August",   L"September", L"October", L"November", L"December"};

bool ToLocal(std::int64_t seconds, std::tm& out)
{
#ifdef _WIN32
    const __time64_t t = seconds;
    // Negative times are refused before conversion, so times before the epoch read as failures.
    return seconds >= 0 && _localtime64_s(&out, &t) == 0;
#else
    const std::time_t t = static_cast<std::time_t>(seconds);
    return seconds >= 0 && localtime_r(&t, &out) != nullptr;
#endif
}

bool ToUtc(std::int64_t seconds, std::tm& out)
{
#ifdef _WIN32
    const __time64_t t = seconds;
    return seconds >= 0 && _gmtime64_s(&out, &t) == 0;
#else
    const std::time_t t = static_cast<std::time_t>(seconds);
    return seconds >= 0 && gmtime_r(&t, &out) != nullptr;
#endif
}

// With '#' the number is printed at its natural width; otherwise it is zero-padded to digits. So 5
// gives "05" for %d and "5" for %#d, and %j gives "007" for day 7.
void Number(CString& out, int value, int digits, bool dropZeros)
{
    if (dropZeros)
        out.AppendFormat(L"%d", value);
    else
        out.AppendFormat(L"%0*d", digits, value);
}

// One conversion of the pattern; false for a letter we do not know.
bool Convert(CString& out, wchar_t c, const std::tm& tm, bool dropZeros, bool utc)
{
    // Hours 0 and 12 both show 12, and 13 shows 1.
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    // Out-of-range weekday or month fields fall back to index 0, so the name tables are never read
    // outside their bounds.
    const int day = tm.tm_wday >= 0 && tm.tm_wday < 7 ? tm.tm_wday : 0;
    const int month = tm.tm_mon >= 0 && tm.tm_mon < 12 ? tm.tm_mon : 0;
    switch (c) {
    case L'a': out.Append(kDays[day], 3); return true;
    case L'A': out += kDays[day]; return true;
    case L'b': out.Append(kMonths[month], 3); return true;
    case L'B': out += kMonths[month]; return true;
    case L'c':
        Convert(out, L'x', tm, dropZeros, utc);
        out += L' ';
        return Convert(out, L'X', tm, dropZeros, utc);
    case L'd': Number(out, tm.tm_mday, 2, dropZeros); return true;
    case L'H': Number(out, tm.tm_hour, 2, dropZeros); return true;
    case L'I': Number(out, hour12, 2, dropZeros); return true;
    case L'j': Number(out, tm.tm_yday + 1, 3, dropZeros); return true;
    case L'm': Number(out, tm.tm_mon + 1, 2, dropZeros); return true;
    case L'M': Number(out, tm.tm_min, 2, dropZeros); return true;
    case L'p': out += tm.tm_hour < 12 ? L"AM" : L"PM"; return true;
    case L'S': Number(out, tm.tm_sec, 2, dropZeros); return true;
    // Weeks start on Sunday, and days before the first Sunday are week 0. For yday 0 on a
    // Wednesday (wday 3): (0+7-3)/7 = 0.
    case L'U': Number(out, (tm.tm_yday + 7 - tm.tm_wday) / 7, 2, dropZeros); return true;
    case L'w': Number(out, tm.tm_wday, 1, dropZeros); return true;
    // Weeks start on Monday, and (wday+6)%7 counts the days since Monday. For yday 0 on a Monday:
    // (0+7-0)/7 = 1.
    case L'W': Number(out, (tm.tm_yday + 7 - (tm.tm_wday + 6) % 7) / 7, 2, dropZeros); return true;
    case L'x':
        Number(out, tm.tm_mon + 1, 2, dropZeros);
        out += L'/';
        Number(out, tm.tm_mday, 2, dropZeros);
        out += L'/';
        Number(out, tm.tm_year % 100, 2, dropZeros);
        return true;
    case L'X':
        Number(out, tm.tm_hour, 2, dropZeros);
        out += L':';
        Number(out, tm.tm_min, 2, dropZeros);
        out += L':';
        Number(out, tm.tm_sec, 2, dropZeros);
        return true;
    case L'y': Number(out, tm.tm_year % 100, 2, dropZeros); return true;
    // A width of 1 means the year is never padded.
    case L'Y': Number(out, tm.tm_year + 1900, 1, dropZeros); return true;
    case L'z':
    case L'Z':
        // The zone is left out: its name depends on the system's language.
        if (utc)
            out += L"UTC";
        return true;
    case L'%': out += L'%'; return true;
    default: return false;
    }
}

CString FormatTm(const wchar_t* pattern, const std::tm& tm, bool utc)
{
    CString out;
    for (const wchar_t* p = pattern; p && *p; ++p) {
        if (*p != L'%') {
            out += *p;
        } else {
            const wchar_t* start = p;
            // A '#' after '%' sets dropZeros and is skipped before the conversion letter is read.
            const bool dropZeros = p[1] == L'#';
            if (dropZeros)
                ++p;
            // When the pattern ends right after '%' or '%#', those characters are copied as they
            // stand.
            if (!p[1]) {
                out += start; // a pattern that ends in '%' keeps it
                break;
            }
            ++p;
            // An unknown letter is copied with its '%' and any '#', so "%q" stays "%q".
            if (!Convert(out, *p, tm, dropZeros, utc))
                out.Append(start, static_cast<int>(p - start + 1));
        }
        if (out.GetLength() > kMaxFormatted)
            return CString();
    }
    return out;
}

} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int daylightSaving)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = daylightSaving;
#ifdef _WIN32
    // mktime normalizes out-of-range fields, so month 13 rolls into the next year. daylightSaving
    // goes to tm_isdst, where a negative value lets the library decide.
    m_time = _mktime64(&tm);
#else
    m_time = static_cast<std::int64_t>(std::mktime(&tm));
#endif
}

CTime CTime::GetCurrentTime()
{
#ifdef _WIN32
    return CTime(_time64(nullptr));
#else
    return CTime(static_cast<std::int64_t>(std::time(nullptr)));
#endif
}

bool CTime::GetLocalTm(std::tm& out) const
{
    return ToLocal(m_time, out);
}

int CTime::GetYear() const
{
    std::tm tm;
    return ToLocal(m_time, tm) ? tm.tm_year + 1900 : 0;
}

int CTime::GetMonth() const
{
    std::tm tm;
    return ToLocal(m_time, tm) ? tm.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    std::tm tm;
    return ToLocal(m_time, tm) ? tm.tm_mday : 0;
}

int CTime::GetHour() const
{
    std::tm tm;
    return ToLocal(m_time, tm) ? tm.tm_hour : 0;
}

int CTime::GetMinute() const
{
    std::tm tm;
    return ToLocal(m_time, tm) ? tm.tm_min : 0;
}

int CTime::GetSecond() const
{
    std::tm tm;
    return ToLocal(m_time, tm) ? tm.tm_sec : 0;
}

int CTime::GetDayOfWeek() const
{
    std::tm tm;
    // 1 is Sunday and 7 is Saturday.
    return ToLocal(m_time, tm) ? tm.tm_wday + 1 : 0;
}

CString CTime::Format(const wchar_t* pattern) const
{
    std::tm tm;
    if (!ToLocal(m_time, tm))
        return CString();
    // Passing false makes %z and %Z write nothing; FormatGmt passes true so they write UTC.
    return FormatTm(pattern, tm, false);
}

CString CTime::FormatGmt(const wchar_t* pattern) const
{
    std::tm tm;
    if (!ToUtc(m_time, tm))
        return CString();
    return FormatTm(pattern, tm, true);
}
