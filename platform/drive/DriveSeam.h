#pragma once
// The computer's drives as the camera updates see them: which drive letters
// are present, what kind each is, and the file operations on them. The
// shipped program uses Windows; tests and the demo install their own seam,
// which maps an emulated memory card onto a folder (Wine reports no mapped
// folder as removable, so the card cannot be a real drive there).
//
//   DriveSeam& drives = DriveSeam::Current();
//   if (drives.DriveType(L"E:\\") == DRIVE_REMOVABLE && drives.FileExists(L"E:\\orbis.bin"))
//       drives.MoveFileTo(source, L"E:\\dok42_255.bin");
#include <windows.h>

#include <cstdio>
#include <string>

class DriveSeam
{
public:
    virtual ~DriveSeam() = default;

    // The bit mask of present drive letters (GetLogicalDrives; bit 0 is A).
    virtual DWORD LogicalDrives();
    // GetDriveTypeW of a root such as "E:\".
    virtual UINT DriveType(const std::wstring& root);
    // Where a path lies in the file system: the path itself on Windows, a
    // card's folder in the emulator. An empty result names no file.
    virtual std::wstring Resolve(const std::wstring& path);

    // --- File operations, each on the resolved path.
    bool FileExists(const std::wstring& path);
    // DeleteFileW; false when the file could not be deleted (or was absent).
    bool RemoveFile(const std::wstring& path);
    // Moves or renames a file, across drives too; never replaces an existing target.
    bool MoveFileTo(const std::wstring& from, const std::wstring& to);
    // _wfopen_s with mode ("wb", "rb", "r"); NULL when it cannot be opened.
    FILE* OpenFile(const std::wstring& path, const wchar_t* mode);
    // The file's size in bytes; -1 when it cannot be opened.
    long long FileSize(const std::wstring& path);

    // The seam in force: an installed one, else the Windows one.
    static DriveSeam& Current();
    // Installs a seam (NULL restores Windows). The caller keeps ownership.
    static void Install(DriveSeam* seam);
};

// The root of drive bit number bit: "A:\" for 0, "E:\" for 4.
std::wstring DriveRoot(int bit);
