#pragma once
// The program's open or save dialog, handed to a scripted user once: a timer
// that looks for it every few milliseconds answers each dialog one time.
#include "app/DialogFinders.h"
#include "tests/guikit/GuiTestKit.h"

// The thread's open or save dialog (not owner) the first time it is seen,
// for the caller to fill in and end; null otherwise. The dialog's question
// whether to replace an existing file is answered YES on the way.
inline HWND NewFileDialog(HWND owner)
{
    HWND files = FindFileDialog(owner);
    if (files == nullptr)
        return nullptr;
    if (HWND replace = guitest::FindOwnedDialog(files)) {
        ::SendMessageW(replace, WM_COMMAND, IDYES, 0);
        return nullptr;
    }
    if (::GetPropW(files, L"velacor.answered") != nullptr)
        return nullptr;
    ::SetPropW(files, L"velacor.answered", reinterpret_cast<HANDLE>(1));
    return files;
}
