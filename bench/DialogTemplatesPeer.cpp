// The start-up benchmark's second yardstick: the work the program's start
// must do whatever its code, with none of that code. It links the program's
// resources and creates the main dialog from its template with the seven step
// pages' templates as child windows inside the page frame, as the program
// does in OnInitDialog; the first page is shown, the others stay hidden.
//   dialog_templates_bench.exe FILE   milliseconds from process start to the
//     dialog shown and painted into FILE, then ends.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <cstdio>

#include "bench/ProcessStartClock.h"
#include "resources/DeviceRecognition_rc.h"
#include "resources/DeviceSelection_rc.h"
#include "resources/DeviceSettingFm_rc.h"
#include "resources/DeviceSettingSpeedDial_rc.h"
#include "resources/DeviceSetting_rc.h"
#include "resources/FirmwareRestore_rc.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MainDialog_rc.h"

namespace {

const wchar_t* ResultFile = nullptr;
constexpr UINT_PTR SHOWN_TIMER = 1;

// In the order of the program's steps; the first is shown at start.
const int PAGE_TEMPLATES[] = {IDD_DEVICE_SELECTION, IDD_DEVICE_RECOGNITION, IDD_FIRMWARE_UPDATE,
                              IDD_FIRMWARE_RESTORE, IDD_DEVICE_SETTING,     IDD_DEVICE_SETTING_FM,
                              IDD_DEVICE_SETTING_SPEED_DIAL};

INT_PTR CALLBACK PageProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

void CreatePages(HWND dialog)
{
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    const HWND frame = ::GetDlgItem(dialog, IDC_MAIN_PAGE_FRAME);
    bool first = true;
    for (int id : PAGE_TEMPLATES) {
        const HWND page = ::CreateDialogParamW(instance, MAKEINTRESOURCEW(id), frame, &PageProc, 0);
        if (page == nullptr)
            ::ExitProcess(3); // a template that cannot be created measures nothing
        if (first)
            ::ShowWindow(page, SW_SHOW);
        first = false;
    }
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        CreatePages(dialog);
        ::SetTimer(dialog, SHOWN_TIMER, 5, nullptr);
        return TRUE;
    case WM_TIMER:
        // A timer message comes only when no paint is pending: the first one
        // that finds the dialog visible follows its first paint.
        if (!::IsWindowVisible(dialog))
            return TRUE;
        ::KillTimer(dialog, SHOWN_TIMER);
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

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (args == nullptr || count < 2)
        return 2;
    ResultFile = args[1];
    // The classes the templates name: the common controls and the rich edit
    // control, registered as the program's start registers them.
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = 0xFF;
    ::InitCommonControlsEx(&controls);
    const HMODULE richEdit = ::LoadLibraryExW(L"msftedit.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ::DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_MAIN_DIALOG), nullptr, &DialogProc, 0);
    if (richEdit != nullptr)
        ::FreeLibrary(richEdit);
    ::LocalFree(args);
    return 0;
}
