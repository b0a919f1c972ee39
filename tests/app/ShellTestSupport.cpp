#include "tests/app/ShellTestSupport.h"

#include "tests/guikit/GuiTestKit.h"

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
