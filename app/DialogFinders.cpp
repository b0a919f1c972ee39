#include "app/DialogFinders.h"

#include <initializer_list>

namespace {

struct Search
{
    HWND Except;
    HWND Found;
};

BOOL CALLBACK MatchFileDialog(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<Search*>(param);
    wchar_t name[16] = {};
    ::GetClassNameW(hwnd, name, 16);
    if (hwnd != search->Except && lstrcmpW(name, L"#32770") == 0 && ::IsWindowVisible(hwnd)
        && FileNameBoxOf(hwnd) != nullptr) {
        search->Found = hwnd;
        return FALSE;
    }
    return TRUE;
}

struct ControlSearch
{
    int Id;
    HWND Found;
};

BOOL CALLBACK MatchDialogWithControl(HWND hwnd, LPARAM param)
{
    auto* search = reinterpret_cast<ControlSearch*>(param);
    wchar_t name[16] = {};
    ::GetClassNameW(hwnd, name, 16);
    if (lstrcmpW(name, L"#32770") == 0 && ::IsWindowVisible(hwnd) && ::GetDlgItem(hwnd, search->Id) != nullptr) {
        search->Found = hwnd;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND FindDialogWithControl(int controlId)
{
    ControlSearch search = {controlId, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &MatchDialogWithControl, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND FileNameBoxOf(HWND fileDialog)
{
    for (int id : {0x47C /* cmb13 */, 0x480 /* edt1 */}) {
        HWND box = ::GetDlgItem(fileDialog, id);
        if (box != nullptr && ::IsWindowVisible(box))
            return box;
    }
    return nullptr;
}

HWND FindFileDialog(HWND except)
{
    Search search = {except, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &MatchFileDialog, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}
