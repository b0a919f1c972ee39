/*
 * Windows-backed shell and drive queries, replaceable by an installed seam; Open still funnels
 * through ShellOpen, so an installed launcher sees every launch made by either seam.
 */
#include "platform/shell/ShellSeam.h"

#include "platform/shell/ShellLauncher.h"

namespace {

ShellSeam windowsSeam;
ShellSeam* installed = nullptr;

} // namespace

bool ShellSeam::Open(HWND owner, const wchar_t* verb, const std::wstring& target, int show)
{
    // One route to ShellExecuteW: a launcher a test installed sees this too.
    const HINSTANCE result = ShellOpen(owner, verb, target.c_str(), nullptr, nullptr, show);
    // ShellExecuteW reports success with a value above 32, so a result of 2 gives false.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

DWORD ShellSeam::LogicalDrives()
{
    return ::GetLogicalDrives();
}

UINT ShellSeam::DriveType(const std::wstring& root)
{
    return ::GetDriveTypeW(root.c_str());
}

bool ShellSeam::FileExists(const std::wstring& path)
{
    WIN32_FIND_DATAW data;
    const HANDLE find = ::FindFirstFileW(path.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(find);
    // Any first match counts, directories included, unlike DriveSeam::FileExists.
    return true;
}

ShellSeam& ShellSeam::Current()
{
    return installed != nullptr ? *installed : windowsSeam;
}

void ShellSeam::Install(ShellSeam* seam)
{
    installed = seam;
}
