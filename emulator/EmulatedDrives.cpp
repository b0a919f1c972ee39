/*
 * Maps drive letters to test folders for the drive seam, installing itself on construction and
 * removing itself on destruction. Drives are keyed by upper-case letter. Removing a drive only
 * clears Present, so a removed letter still resolves, but to an empty path.
 */
#include "emulator/EmulatedDrives.h"

#include <cwctype>

namespace {

wchar_t LetterOf(const std::wstring& path)
{
    // Only a path that starts with a letter, ':' and a slash or backslash yields a letter, and any
    // other path gives 0.
    if (path.size() < 3 || path[1] != L':' || (path[2] != L'\\' && path[2] != L'/'))
        return 0;
    return static_cast<wchar_t>(std::towupper(path[0]));
}

} // namespace

EmulatedDrives::EmulatedDrives()
{
    DriveSeam::Install(this);
}

EmulatedDrives::~EmulatedDrives()
{
    DriveSeam::Install(nullptr);
}

void EmulatedDrives::AddDrive(wchar_t letter, UINT type, const std::wstring& folder)
{
    std::lock_guard<std::mutex> lock(mutex_);
    Drive& drive = drives_[static_cast<wchar_t>(std::towupper(letter))];
    drive.Type = type;
    drive.Folder = folder;
    drive.Present = true;
}

void EmulatedDrives::RemoveDrive(wchar_t letter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = drives_.find(static_cast<wchar_t>(std::towupper(letter)));
    if (it != drives_.end())
        it->second.Present = false;
}

bool EmulatedDrives::HasDrive(wchar_t letter) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = drives_.find(static_cast<wchar_t>(std::towupper(letter)));
    return it != drives_.end() && it->second.Present;
}

DWORD EmulatedDrives::LogicalDrives()
{
    std::lock_guard<std::mutex> lock(mutex_);
    DWORD mask = 0;
    for (const auto& entry : drives_)
        if (entry.second.Present && entry.first >= L'A' && entry.first <= L'Z')
            mask |= 1u << (entry.first - L'A');
    return mask;
}

UINT EmulatedDrives::DriveType(const std::wstring& root)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = drives_.find(LetterOf(root));
    return it != drives_.end() && it->second.Present ? it->second.Type : DRIVE_NO_ROOT_DIR;
}

std::wstring EmulatedDrives::Resolve(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = drives_.find(LetterOf(path));
    if (it == drives_.end())
        return path;
    // A removed drive maps to an empty path, so file operations on it find nothing.
    if (!it->second.Present)
        return std::wstring();
    // The three-character root is replaced: R:\fw\a.bin, with folder card as the root, becomes
    // card\fw\a.bin.
    return it->second.Folder + L"\\" + path.substr(3);
}
