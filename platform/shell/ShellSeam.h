#pragma once
// What the program asks of the Windows shell and of the drives: opening a
// document or link (ShellExecuteW) and looking for a file on removable drives.
// The shipped program uses Windows; tests and the demo install their own so
// that nothing is launched and camera drives can be emulated.
#include <windows.h>

#include <string>

class ShellSeam
{
public:
    virtual ~ShellSeam() = default;

    // ShellExecuteW(owner, verb, target, no parameters, no folder, show); true on success.
    virtual bool Open(HWND owner, const wchar_t* verb, const std::wstring& target, int show);
    // The bit mask of present drive letters (GetLogicalDrives).
    virtual DWORD LogicalDrives();
    // GetDriveTypeW of a root such as "E:\".
    virtual UINT DriveType(const std::wstring& root);
    // Whether the file exists (CFileFind's first match).
    virtual bool FileExists(const std::wstring& path);

    // The seam in force: an installed one, else the Windows one.
    static ShellSeam& Current();
    // Installs a seam (NULL restores Windows). The caller keeps ownership.
    static void Install(ShellSeam* seam);
};
