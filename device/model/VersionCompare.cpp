#include "device/model/VersionCompare.h"

#include <climits>
#include <cstdint>

namespace {

// Differences are taken in 64 bits and clamped, so that versions read from
// files or devices with extreme numbers still compare by sign instead of
// overflowing.
int ClampedDifference(int a, int b)
{
    const std::int64_t d = static_cast<std::int64_t>(a) - b;
    if (d > INT_MAX)
        return INT_MAX;
    if (d < INT_MIN)
        return INT_MIN;
    return static_cast<int>(d);
}

// Release candidates rank below plain versions, which rank below three-part ones.
int RankOfType(int type)
{
    return type == VERSION_TYPE_RELEASE_CANDIDATE ? -1 : type;
}

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\v' || c == L'\f' || c == L'\r';
}

// Decimal conversion as the run-time library does it: leading blanks, an
// optional sign, then digits; 0 when there are none. Saturates instead of
// overflowing on absurdly long numbers.
int DecimalPrefix(const wchar_t* begin, const wchar_t* end)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    bool negative = false;
    if (begin < end && (*begin == L'+' || *begin == L'-')) {
        negative = *begin == L'-';
        ++begin;
    }
    std::int64_t value = 0;
    for (; begin < end && *begin >= L'0' && *begin <= L'9'; ++begin) {
        value = value * 10 + (*begin - L'0');
        if (value > static_cast<std::int64_t>(INT_MAX) + 1)
            value = static_cast<std::int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

// Finds the next dot in [begin, end); nullptr when there is none or it stands first.
const wchar_t* FindSplittingDot(const wchar_t* begin, const wchar_t* end)
{
    for (const wchar_t* p = begin; p < end; ++p) {
        if (*p == L'.')
            return p == begin ? nullptr : p;
    }
    return nullptr;
}

} // namespace

int CompareVersion2(int major, int minor, int otherMajor, int otherMinor)
{
    if (major == otherMajor)
        return ClampedDifference(minor, otherMinor);
    return ClampedDifference(major, otherMajor);
}

int CompareVersion3(int major, int minor, int third, int otherMajor, int otherMinor, int otherThird)
{
    const int r = CompareVersion2(major, minor, otherMajor, otherMinor);
    if (r != 0)
        return r;
    return ClampedDifference(third, otherThird);
}

int CompareVersion4(int major, int minor, int type, int build, int otherMajor, int otherMinor, int otherType,
                    int otherBuild, int cameraMode)
{
    if (cameraMode != 0) {
        const int r = CompareVersion2(type, build, otherType, otherBuild);
        if (r != 0)
            return r;
        return CompareVersion2(major, minor, otherMajor, otherMinor);
    }
    const int r = CompareVersion2(major, minor, otherMajor, otherMinor);
    if (r != 0)
        return r;
    if (type != otherType)
        return RankOfType(type) > RankOfType(otherType) ? 1 : -1;
    if (build > otherBuild)
        return 1;
    if (build < otherBuild)
        return -1;
    return 0;
}

int ParseVersion2(const CString& text, int* major, int* minor)
{
    *major = 0;
    *minor = 0;
    const wchar_t* begin = text.GetString();
    const wchar_t* end = begin + text.GetLength();
    const wchar_t* dot = FindSplittingDot(begin, end);
    if (dot == nullptr)
        return 0;
    *major = DecimalPrefix(begin, dot);
    *minor = DecimalPrefix(dot + 1, end);
    return 1;
}

int ParseVersion4(const CString& text, int* a, int* b, int* c, int* d)
{
    int* const parts[3] = {a, b, c};
    *a = 0;
    *b = 0;
    *c = 0;
    *d = 0;
    const wchar_t* begin = text.GetString();
    const wchar_t* end = begin + text.GetLength();
    for (int* part : parts) {
        const wchar_t* dot = FindSplittingDot(begin, end);
        if (dot == nullptr)
            return 0;
        *part = DecimalPrefix(begin, dot);
        begin = dot + 1;
    }
    *d = DecimalPrefix(begin, end);
    return 1;
}
