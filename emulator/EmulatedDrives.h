#pragma once
// Drives as tests and the demo see them through the drive seam: each drive
// letter of a given type lies in a folder of the test's, so that the
// program's file operations on "E:\..." really happen in that folder.
// Letters not added here keep their Windows meaning (the program's own
// folder, say); a drive that was added and then removed holds no file.
//
//   EmulatedDrives drives;          // installs itself; the destructor restores Windows
//   drives.AddDrive(L'R', DRIVE_REMOVABLE, folder.Path(L"card"));
#include "platform/drive/DriveSeam.h"

#include <map>
#include <mutex>
#include <string>

class EmulatedDrives : public DriveSeam
{
public:
    EmulatedDrives();
    ~EmulatedDrives() override;
    EmulatedDrives(const EmulatedDrives&) = delete;
    EmulatedDrives& operator=(const EmulatedDrives&) = delete;

    // The drive of letter appears, its root being folder (which must exist).
    void AddDrive(wchar_t letter, UINT type, const std::wstring& folder);
    // The drive goes away; its folder stays for the test to look into.
    void RemoveDrive(wchar_t letter);
    bool HasDrive(wchar_t letter) const;

    DWORD LogicalDrives() override;
    UINT DriveType(const std::wstring& root) override;
    std::wstring Resolve(const std::wstring& path) override;

private:
    struct Drive
    {
        UINT Type = DRIVE_REMOVABLE;
        std::wstring Folder;
        bool Present = false;
    };

    mutable std::mutex mutex_;
    std::map<wchar_t, Drive> drives_; // by upper-case letter
};
