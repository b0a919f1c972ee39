#pragma once
// The shell and drives as tests and the demo see them: links and mail links
// are recorded instead of launched, and drives (with their type and files) are
// whatever the test plugs in, such as a camera's removable drive.
//
//   EmulatedShell shell;            // installs itself; the destructor restores Windows
//   shell.AddDrive(L'E', DRIVE_REMOVABLE, {L"orbis.bin"});
//   ... run program code ...
//   EXPECT_EQ(shell.Opened().back().Target, L"mailto:...");
#include "platform/shell/ShellSeam.h"

#include <mutex>
#include <set>
#include <string>
#include <vector>

class EmulatedShell : public ShellSeam
{
public:
    struct OpenCall
    {
        std::wstring Verb; // empty for the default verb
        std::wstring Target;
        int Show = 0;
        bool HadOwner = false;
    };

    EmulatedShell();
    ~EmulatedShell() override;
    EmulatedShell(const EmulatedShell&) = delete;
    EmulatedShell& operator=(const EmulatedShell&) = delete;

    // A drive letter of the given type holding files in its root.
    void AddDrive(wchar_t letter, UINT type, const std::vector<std::wstring>& rootFiles);
    void RemoveDrive(wchar_t letter);
    std::vector<OpenCall> Opened() const;

    bool Open(HWND owner, const wchar_t* verb, const std::wstring& target, int show) override;
    DWORD LogicalDrives() override;
    UINT DriveType(const std::wstring& root) override;
    bool FileExists(const std::wstring& path) override;

private:
    struct Drive
    {
        wchar_t Letter;
        UINT Type;
        std::set<std::wstring> Files; // upper case
    };
    const Drive* Find(wchar_t letter) const;

    mutable std::mutex mutex_;
    std::vector<Drive> drives_;
    std::vector<OpenCall> opened_;
};
