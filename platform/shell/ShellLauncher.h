#pragma once
// The seam through which the program hands documents and programs to the
// shell (ShellExecuteW): the online help, the release notes, links, the mail
// link and the downloaded installer. The shipped program opens them for real;
// a test installs a launcher that records what would have been opened.
#include <windows.h>

class ShellLauncher
{
public:
    virtual ~ShellLauncher() = default;

    // ShellExecuteW's arguments and result.
    virtual HINSTANCE Open(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                           const wchar_t* directory, int showCommand) = 0;

    // The launcher in force: the system shell unless another was installed.
    static ShellLauncher& Current();
    // Installs a launcher (NULL restores the system shell). The caller keeps ownership.
    static void Install(ShellLauncher* launcher);
};

// ShellLauncher::Current().Open(...).
HINSTANCE ShellOpen(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                    const wchar_t* directory, int showCommand);
