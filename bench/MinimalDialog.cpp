// The start-up and idle benchmarks' yardstick: a minimal Win32 dialog program
// from the same compiler.
//   minimal_dialog_bench.exe FILE               milliseconds from process
//     start to its dialog shown into FILE, then ends;
//   minimal_dialog_bench.exe FILE --idle N      once shown, waits N seconds
//     for the user and writes the processor and wall milliseconds of that
//     span into FILE, then ends.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "bench/ProcessStartClock.h"

namespace {

const wchar_t* ResultFile = nullptr;
int IdleSeconds = 0;
ULONGLONG IdleStartProcessor = 0;
ULONGLONG IdleStartWall = 0;

constexpr UINT_PTR SHOWN_TIMER = 1;
constexpr UINT_PTR IDLE_TIMER = 2;

ULONGLONG ToTicks(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return value.QuadPart;
}

ULONGLONG ProcessorTicks()
{
    FILETIME created, exited, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    return ToTicks(kernel) + ToTicks(user);
}

ULONGLONG WallTicks()
{
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    return ToTicks(now);
}

void WriteIdleResult()
{
    if (FILE* out = _wfopen(ResultFile, L"w")) {
        fprintf(out, "%.1f %.1f\n", static_cast<double>(ProcessorTicks() - IdleStartProcessor) / 10000.0,
                static_cast<double>(WallTicks() - IdleStartWall) / 10000.0);
        fclose(out);
    }
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: ::SetTimer(dialog, SHOWN_TIMER, 5, nullptr); return TRUE;
    case WM_TIMER:
        if (wParam == IDLE_TIMER) {
            ::KillTimer(dialog, IDLE_TIMER);
            WriteIdleResult();
            ::EndDialog(dialog, 0);
            return TRUE;
        }
        if (!::IsWindowVisible(dialog))
            return TRUE;
        ::KillTimer(dialog, SHOWN_TIMER);
        if (IdleSeconds > 0) {
            IdleStartProcessor = ProcessorTicks();
            IdleStartWall = WallTicks();
            ::SetTimer(dialog, IDLE_TIMER, static_cast<UINT>(IdleSeconds) * 1000, nullptr);
            return TRUE;
        }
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
    if (count >= 4 && lstrcmpW(args[2], L"--idle") == 0)
        IdleSeconds = _wtoi(args[3]);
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
