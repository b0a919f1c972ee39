/*
 * Drives the system's file dialogs from a test as a user would, and brings folder paths to one
 * spelling for comparison. AnswerFileDialog pumps messages until a file dialog other than `except`
 * appears. It reads the name and folder the dialog offers, then types a path and posts OK, or
 * posts Cancel. AnswerSaveDialog is made to be called again and again on one dialog. It answers a
 * replace question whenever one is open, but marks the dialog with a window property so the path
 * is typed only once. CanonicalFolder turns two spellings of one folder into the same lowercase
 * long path.
 */
#include "tests/app/ShellTestSupport.h"

#include "tests/guikit/GuiTestKit.h"

#include <commdlg.h>
#include <cwctype>

std::wstring AnswerFileDialog(HWND except, const std::wstring& path, unsigned timeoutMs, std::wstring* folder)
{
    HWND dialog = nullptr;
    // The assignment inside the predicate keeps the window that was found; if the timeout passes
    // first, dialog stays null.
    guitest::PumpUntil([&] { return (dialog = FindFileDialog(except)) != nullptr; }, timeoutMs);
    if (dialog == nullptr)
        return L"<none>";
    if (folder != nullptr) {
        wchar_t opened[MAX_PATH] = {};
        ::SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(opened));
        *folder = opened;
    }
    HWND name = FileNameBoxOf(dialog);
    // The name box is read before anything is typed into it, so the caller gets the dialog's own
    // default name.
    const std::wstring offered = guitest::GetText(name);
    if (path.empty()) {
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    } else {
        ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return offered;
}

bool AnswerSaveDialog(HWND files, const std::wstring& path, const std::function<void(HWND)>& first)
{
    // Any dialog owned by the file dialog is taken as the replace question; IDYES answers it and
    // counts as work done.
    if (HWND question = guitest::FindOwnedDialog(files)) {
        ::SendMessageW(question, WM_COMMAND, IDYES, 0);
        return true;
    }
    // The property stays on the dialog between calls, so a later call that finds no question
    // returns false instead of typing the path again.
    if (::GetPropW(files, L"velacor.answered") != nullptr)
        return false;
    ::SetPropW(files, L"velacor.answered", reinterpret_cast<HANDLE>(1));
    HWND name = FileNameBoxOf(files);
    if (first)
        first(name);
    if (path.empty()) {
        ::PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    } else {
        ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        ::PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return true;
}

std::wstring CanonicalFolder(const std::wstring& folder)
{
    wchar_t full[MAX_PATH] = {};
    // On failure, for example a folder that does not exist, the input comes back in angle
    // brackets, so it cannot equal a canonical path.
    if (::GetLongPathNameW(folder.c_str(), full, MAX_PATH) == 0)
        return L"<" + folder + L">";
    std::wstring canonical = full;
    // Closing backslashes are dropped, so "C:\x\" and "C:\x" compare equal.
    while (!canonical.empty() && canonical.back() == L'\\')
        canonical.pop_back();
    for (wchar_t& ch : canonical)
        ch = static_cast<wchar_t>(::towlower(ch));
    return canonical;
}
