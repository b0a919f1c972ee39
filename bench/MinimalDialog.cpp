// The start-up benchmark's yardstick: a minimal Win32 dialog program from the
// same compiler. Writes the milliseconds from process start to its dialog
// shown into the file named by its one argument, then ends.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>

namespace {

const wchar_t* ResultFile = nullptr;

double MillisecondsSinceProcessStart()
{
    FILETIME created, exited, kernel, user, now;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER a, b;
    a.LowPart = created.dwLowDateTime;
    a.HighPart = created.dwHighDateTime;
    b.LowPart = now.dwLowDateTime;
    b.HighPart = now.dwHighDateTime;
    return static_cast<double>(b.QuadPart - a.QuadPart) / 10000.0;
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: ::SetTimer(dialog, 1, 5, nullptr); return TRUE;
    case WM_TIMER:
        if (!::IsWindowVisible(dialog))
            return TRUE;
        ::KillTimer(dialog, 1);
        if (FILE* out = _wfopen(ResultFile, L"w")) {
            fprintf(out, "%.1f\n", MillisecondsSinceProcessStart());
            fclose(out);
        }
        ::EndDialog(dialog, 0);
        return TRUE;
    case WM_CLOSE: ::EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
    }
}

// A dialog template in memory: a captioned, visible dialog with one button.
struct alignas(4) Template
{
    DLGTEMPLATE Dialog;
    WORD Menu, Class, Title[8];
    WORD Pad;
    DLGITEMTEMPLATE Button;
    WORD ButtonClass[2], ButtonTitle[3], ButtonData;
};

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args == nullptr || count < 2)
        return 2;
    ResultFile = args[1];
    Template t = {};
    t.Dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME;
    t.Dialog.cdit = 1;
    t.Dialog.cx = 200;
    t.Dialog.cy = 100;
    const wchar_t title[] = L"Minimal";
    for (int i = 0; i < 8; ++i)
        t.Title[i] = title[i];
    t.Button.style = WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON;
    t.Button.x = 70;
    t.Button.y = 40;
    t.Button.cx = 60;
    t.Button.cy = 14;
    t.Button.id = IDOK;
    t.ButtonClass[0] = 0xFFFF;
    t.ButtonClass[1] = 0x0080;
    t.ButtonTitle[0] = L'O';
    t.ButtonTitle[1] = L'K';
    ::DialogBoxIndirectW(instance, &t.Dialog, nullptr, &DialogProc);
    ::LocalFree(args);
    return 0;
}
