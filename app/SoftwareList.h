#pragma once
// The server's "Software" list: the program's newest version and the
// installer's file name, under the key "VelacorDeviceManagerForWindows".
// Portable.
#include <string>

// The program's own version.
constexpr int MANAGER_VERSION_MAJOR = 1;
constexpr int MANAGER_VERSION_MINOR = 1;
constexpr int MANAGER_VERSION_BUILD = 0;

struct SoftwareListEntry
{
    // The program's own version unless the list names another.
    int Major = MANAGER_VERSION_MAJOR;
    int Minor = MANAGER_VERSION_MINOR;
    int Build = MANAGER_VERSION_BUILD;
    // The installer's file name under the server's base address.
    std::wstring InstallerFile;
};

// Reads the list's text. The key's first version line counts; a build line
// counts anywhere before it or directly after it, and the scan ends at the
// line after the version line.
SoftwareListEntry ParseSoftwareList(const std::wstring& text);

// 1 when major.minor build is newer than the program's own version, else 0.
int IsNewerManagerVersion(int major, int minor, int build);
