/*
 * Routes every file operation through the virtual Resolve, so a seam that overrides only
 * LogicalDrives, DriveType and Resolve moves all file access onto its own folders. Current returns
 * the installed seam or the built-in Windows one, whose Resolve hands back the path unchanged.
 */
#include "platform/drive/DriveSeam.h"

#include <atomic>

namespace {

DriveSeam windowsSeam;
std::atomic<DriveSeam*> installed{nullptr};

} // namespace

DWORD DriveSeam::LogicalDrives()
{
    return ::GetLogicalDrives();
}

UINT DriveSeam::DriveType(const std::wstring& root)
{
    return ::GetDriveTypeW(root.c_str());
}

std::wstring DriveSeam::Resolve(const std::wstring& path)
{
    return path;
}

bool DriveSeam::FileExists(const std::wstring& path)
{
    const std::wstring real = Resolve(path);
    // An empty resolved path means the path names no file, so each operation fails without
    // touching the file system.
    if (real.empty())
        return false;
    WIN32_FIND_DATAW data;
    const HANDLE find = ::FindFirstFileW(real.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    // A directory matching the path counts as absent, so only files are reported.
    return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DriveSeam::RemoveFile(const std::wstring& path)
{
    const std::wstring real = Resolve(path);
    return !real.empty() && ::DeleteFileW(real.c_str()) != 0;
}

bool DriveSeam::MoveFileTo(const std::wstring& from, const std::wstring& to)
{
    const std::wstring realFrom = Resolve(from);
    const std::wstring realTo = Resolve(to);
    if (realFrom.empty() || realTo.empty())
        return false;
    // A card is another volume: the move may copy, and it must then reach the card whole.
    return ::MoveFileExW(realFrom.c_str(), realTo.c_str(), MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH) != 0;
}

FILE* DriveSeam::OpenFile(const std::wstring& path, const wchar_t* mode)
{
    const std::wstring real = Resolve(path);
    if (real.empty())
        return nullptr;
    FILE* file = nullptr;
    if (_wfopen_s(&file, real.c_str(), mode) != 0)
        return nullptr;
    return file;
}

long long DriveSeam::FileSize(const std::wstring& path)
{
    const std::wstring real = Resolve(path);
    if (real.empty())
        return -1;
    // Share mode 0 asks for exclusive access, so a file another handle holds open reports -1.
    const HANDLE file =
        ::CreateFileW(real.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return -1;
    LARGE_INTEGER size;
    const BOOL known = ::GetFileSizeEx(file, &size);
    ::CloseHandle(file);
    return known ? size.QuadPart : -1;
}

DriveSeam& DriveSeam::Current()
{
    DriveSeam* seam = installed.load();
    // The installed pointer is used as is; it must stay alive until Install(nullptr) or another
    // Install replaces it.
    return seam != nullptr ? *seam : windowsSeam;
}

void DriveSeam::Install(DriveSeam* seam)
{
    installed = seam;
}

std::wstring DriveRoot(int bit)
{
    std::wstring root = L"A:\\";
    // Offsets the letter by the bit number, so bit 25 gives "Z:\".
    root[0] = static_cast<wchar_t>(L'A' + bit);
    return root;
}
