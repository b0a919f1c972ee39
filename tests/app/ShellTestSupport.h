#pragma once
// What the shell tests share: a launcher that records what the program
// would have opened, and the system's file dialogs driven as a user would.
#include <string>
#include <vector>

#include "platform/shell/ShellLauncher.h"

struct ShellOpening
{
    std::wstring Verb;
    std::wstring File;
    int ShowCommand;
};

// Installed for its lifetime; nothing is really opened.
class RecordingShell : public ShellLauncher
{
public:
    RecordingShell() { ShellLauncher::Install(this); }
    ~RecordingShell() override { ShellLauncher::Install(nullptr); }

    HINSTANCE Open(HWND, const wchar_t* verb, const wchar_t* file, const wchar_t*, const wchar_t*,
                   int showCommand) override
    {
        Opened.push_back({verb ? verb : L"", file ? file : L"", showCommand});
        return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));
    }

    std::vector<ShellOpening> Opened;
};

// A visible dialog (#32770) of this thread that holds a control of this id,
// whoever owns it; null when none. (A dialog made without a parent is owned
// by whatever window is active, which on a shared display may be none.)
HWND FindDialogWithControl(int controlId);

// The thread's open or save dialog (a visible #32770 with a file name box
// that is not `except`), or null.
HWND FindFileDialog(HWND except);
// The file name box of such a dialog.
HWND FileNameBoxOf(HWND fileDialog);
// Waits (bounded) for a file dialog; then either types the path and presses
// Save, or presses Cancel when path is empty. Returns the name the dialog
// offered at first (its default file name), or "<none>" when none appeared.
std::wstring AnswerFileDialog(HWND except, const std::wstring& path, unsigned timeoutMs = 8000);
