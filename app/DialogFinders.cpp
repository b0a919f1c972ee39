/*
 * Finds visible dialogs of the calling thread by enumerating its windows with a predicate,
 * stopping at the first match. The file-dialog search uses the presence of a file name box as that
 * predicate.
 */
#include "app/DialogFinders.h"

#include <initializer_list>

namespace {

struct Search
{
    const std::function<bool(HWND)>* Match;
    HWND Found;
};

BOOL CALLBACK MatchDialog(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    wchar_t name[16] = {};
    ::GetClassNameW(hwnd, name, 16);
    // The class is checked first, so the predicate only ever sees dialogs; returning FALSE ends
    // the enumeration with the match stored.
    if (lstrcmpW(name, L"#32770") == 0 && ::IsWindowVisible(hwnd) && (*search->Match)(hwnd)) {
        search->Found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindThreadDialog(const std::function<bool(HWND dialog)>& match)
{
    Search search = {&match, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND FindDialogWithControl(int controlId)
{
    return FindThreadDialog([controlId](HWND dialog) { return ::GetDlgItem(dialog, controlId) != nullptr; });
}

HWND FileNameBoxOf(HWND fileDialog)
{
    // The first of the two boxes that exists and is visible wins.
    for (int id : {0x47C /* cmb13 */, 0x480 /* edt1 */}) {
        HWND box = ::GetDlgItem(fileDialog, id);
        if (box != nullptr && ::IsWindowVisible(box))
            return box;
    }
    return nullptr;
}

HWND FindFileDialog(HWND except)
{
    return FindThreadDialog([except](HWND dialog) { return dialog != except && FileNameBoxOf(dialog) != nullptr; });
}
