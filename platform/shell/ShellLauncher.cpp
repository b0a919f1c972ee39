/*
 * Forwards shell requests to ShellExecuteW through SystemShell unless a test installed another
 * launcher; ShellOpen is the single entry point and picks the launcher in force on each call.
 */
#include "platform/shell/ShellLauncher.h"

#include <atomic>
#include <shellapi.h>

namespace {

class SystemShell : public ShellLauncher
{
public:
    HINSTANCE Open(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                   const wchar_t* directory, int showCommand) override
    {
        return ::ShellExecuteW(owner, verb, file, parameters, directory, showCommand);
    }
};

SystemShell systemShell;
std::atomic<ShellLauncher*> installed{nullptr};

} // namespace

ShellLauncher& ShellLauncher::Current()
{
    ShellLauncher* launcher = installed.load();
    // The installed launcher is not owned here and must outlive its installation.
    return launcher != nullptr ? *launcher : systemShell;
}

void ShellLauncher::Install(ShellLauncher* launcher)
{
    installed = launcher;
}

HINSTANCE ShellOpen(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                    const wchar_t* directory, int showCommand)
{
    return ShellLauncher::Current().Open(owner, verb, file, parameters, directory, showCommand);
}
