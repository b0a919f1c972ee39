#include "tests/app/ShellTestSupport.h"

#include "tests/guikit/GuiTestKit.h"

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
    if (hwnd != search->Except && std::wstring(name) == L"#32770" && ::IsWindowVisible(hwnd)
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
    if (std::wstring(name) == L"#32770" && ::IsWindowVisible(hwnd) && ::GetDlgItem(hwnd, search->Id) != nullptr) {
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

std::wstring AnswerFileDialog(HWND except, const std::wstring& path, unsigned timeoutMs)
{
    HWND dialog = nullptr;
    guitest::PumpUntil([&] { return (dialog = FindFileDialog(except)) != nullptr; }, timeoutMs);
    if (dialog == nullptr)
        return L"<none>";
    HWND name = FileNameBoxOf(dialog);
    const std::wstring offered = guitest::GetText(name);
    if (path.empty()) {
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    } else {
        ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    return offered;
}
