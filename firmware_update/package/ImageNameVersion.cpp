/*
 * Applies the file-name rule step by step. It keeps the name after the folder, strips the trailing
 * extension letters, cuts a short suffix after '-' or '_', keeps what follows the last 'v', and
 * then reads up to three dot-separated numbers into the fields.
 */
#include "firmware_update/package/ImageNameVersion.h"

#include <climits>
#include <cwctype>
#include <string>

namespace {

bool IsTrimmed(wchar_t c)
{
    const wchar_t lower = static_cast<wchar_t>(std::towlower(c));
    // Comparing in lower case makes ".IMG" trim the same as ".img".
    return lower == L'.' || lower == L'i' || lower == L'm' || lower == L'g';
}

// The leading decimal number of a field as _wtoi reads it (blanks, a sign,
// digits), clamped to the int range; 0 when there is none.
int LeadingInt(const std::wstring& field)
{
    size_t i = 0;
    while (i < field.size() && std::iswspace(field[i]))
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == L'+' || field[i] == L'-'))
        negative = field[i++] == L'-';
    long long value = 0;
    for (; i < field.size() && field[i] >= L'0' && field[i] <= L'9'; ++i) {
        value = value * 10 + (field[i] - L'0');
        if (value > INT_MAX)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    value = negative ? -value : value;
    return value > INT_MAX ? INT_MAX : (value < INT_MIN ? INT_MIN : static_cast<int>(value));
}

// Cuts the name before its last `mark` when one of its last three characters is one.
bool CutAtSuffixMark(std::wstring& name, wchar_t mark)
{
    // For names of three characters or fewer, the whole name is searched.
    const size_t tail = name.size() > 3 ? name.size() - 3 : 0;
    if (name.find(mark, tail) == std::wstring::npos)
        return false;
    name.erase(name.rfind(mark));
    return true;
}

} // namespace

ImageNameVersion ReadImageNameVersion(const wchar_t* path)
{
    ImageNameVersion version;
    if (path == nullptr)
        return version;
    std::wstring name(path);
    const size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    while (!name.empty() && IsTrimmed(name.back()))
        name.pop_back();
    // Example: "fw_v1.7.5-ab.img" trims to "fw_v1.7.5-ab". "-ab" holds a '-', so it cuts to
    // "fw_v1.7.5", and after the 'v' what remains is "1.7.5".
    if (!CutAtSuffixMark(name, L'-'))
        CutAtSuffixMark(name, L'_');
    const size_t v = name.find_last_of(L"vV");
    if (v != std::wstring::npos)
        name.erase(0, v + 1);
    if (name.find(L'.') == std::wstring::npos)
        return version;
    int* fields[] = {&version.Major, &version.Minor, &version.Third};
    size_t start = 0;
    // Reads at most three fields; anything after a third '.' is never read.
    for (int* field : fields) {
        const size_t dot = name.find(L'.', start);
        *field = LeadingInt(name.substr(start, dot == std::wstring::npos ? std::wstring::npos : dot - start));
        if (dot == std::wstring::npos)
            break;
        start = dot + 1;
    }
    version.Present = true;
    return version;
}
