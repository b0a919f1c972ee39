// A moment as 64-bit seconds since 1970 (UTC), shown in local time.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

#include <cstdint>
#include <ctime>

// <windows.h> maps GetCurrentTime to GetTickCount; the class needs the name.
#ifdef GetCurrentTime
#undef GetCurrentTime
#endif

class CTime
{
public:
    CTime() = default;
    CTime(std::int64_t seconds) : m_time(seconds) {}
    // Local date and time; one that cannot be represented gives the time -1,
    // which formats as an empty text.
    CTime(int year, int month, int day, int hour, int minute, int second, int daylightSaving = -1);

    static CTime GetCurrentTime();

    std::int64_t GetTime() const { return m_time; }

    // Parts in local time; 0 when the time cannot be converted.
    int GetYear() const;
    int GetMonth() const; // 1..12
    int GetDay() const; // 1..31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday
    bool GetLocalTm(std::tm& out) const;

    // strftime rules in local time: %a %A %b %B %c %d %H %I %j %m %M %p %S %U
    // %w %W %x %X %y %Y %z %Z %% (C locale names) and the '#' flag that drops
    // leading zeros. The text is at most 128 characters; it is empty when the
    // time cannot be converted or the text would be longer.
    CString Format(const wchar_t* pattern) const;
    CString FormatGmt(const wchar_t* pattern) const;

    bool operator==(const CTime& other) const { return m_time == other.m_time; }
    bool operator!=(const CTime& other) const { return m_time != other.m_time; }
    bool operator<(const CTime& other) const { return m_time < other.m_time; }
    bool operator>(const CTime& other) const { return m_time > other.m_time; }
    bool operator<=(const CTime& other) const { return m_time <= other.m_time; }
    bool operator>=(const CTime& other) const { return m_time >= other.m_time; }
    std::int64_t operator-(const CTime& other) const { return m_time - other.m_time; }

private:
    std::int64_t m_time = 0;
};
