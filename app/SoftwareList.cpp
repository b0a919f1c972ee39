#include "app/SoftwareList.h"

#include <climits>
#include <cwchar>
#include <vector>

#include "device/download/ServerListFormat.h"
#include "device/model/VersionCompare.h"

namespace {

constexpr const wchar_t* SOFTWARE_KEY = L"VelacorDeviceManagerForWindows";
constexpr int SOFTWARE_SEPARATORS = 2;

int DecimalValue(const std::wstring& text)
{
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

bool IsBuildLine(const std::vector<std::wstring>& fields)
{
    return fields.size() == 2 && fields[0] == SOFTWARE_KEY;
}

} // namespace

SoftwareListEntry ParseSoftwareList(const std::wstring& text)
{
    SoftwareListEntry entry;
    size_t pos = 0;
    std::wstring line;
    std::wstring versionText;
    bool versionFound = false;
    while (TakeServerListLine(text, &pos, &line)) {
        // A line of nothing but blanks (the CR of an empty CR LF line among
        // them) is a gap, like an empty line: it is not the line after the version.
        if (TrimServerListField(line).empty())
            continue;
        const std::vector<std::wstring> fields = SplitServerListFields(line, SOFTWARE_SEPARATORS);
        if (versionFound) {
            if (IsBuildLine(fields))
                entry.Build = DecimalValue(fields[1]);
            break;
        }
        if (fields.size() == 3) {
            versionText = fields[1];
            entry.InstallerFile = fields[2];
            versionFound = fields[0] == SOFTWARE_KEY;
        } else if (IsBuildLine(fields)) {
            entry.Build = DecimalValue(fields[1]);
        }
    }
    if (versionFound) {
        // The field's first character is the letter v, whatever it is.
        const CString numbers = versionText.empty() ? CString() : CString(versionText.substr(1).c_str());
        ParseVersion2(numbers, &entry.Major, &entry.Minor);
    }
    return entry;
}

int IsNewerManagerVersion(int major, int minor, int build)
{
    if (major != MANAGER_VERSION_MAJOR)
        return major > MANAGER_VERSION_MAJOR ? 1 : 0;
    if (minor != MANAGER_VERSION_MINOR)
        return minor > MANAGER_VERSION_MINOR ? 1 : 0;
    return build > MANAGER_VERSION_BUILD ? 1 : 0;
}
