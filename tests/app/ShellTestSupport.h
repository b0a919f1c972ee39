#pragma once
// What the shell tests share: a launcher that records what the program
// would have opened, and the system's file dialogs driven as a user would.
#include <functional>
#include <string>
#include <vector>

#include "app/DialogFinders.h"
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

// Waits (bounded) for a file dialog; then either types the path and presses
// Save, or presses Cancel when path is empty. Returns the name the dialog
// offered at first (its default file name), or "<none>" when none appeared;
// `folder`, when given, receives the folder the dialog opened in.
std::wstring AnswerFileDialog(HWND except, const std::wstring& path, unsigned timeoutMs = 8000,
                              std::wstring* folder = nullptr);

// Answers a save dialog as a user would: YES to its question whether to
// replace a file; otherwise, once for each dialog, `path` typed and Save
// pressed, or Cancel when path is empty, `first` running before that answer
// with the dialog's file-name box. False when it had nothing to do.
bool AnswerSaveDialog(HWND files, const std::wstring& path, const std::function<void(HWND)>& first = nullptr);

// A folder path as the file system names it, for comparing two spellings
// (case, short names, a closing backslash).
std::wstring CanonicalFolder(const std::wstring& folder);
