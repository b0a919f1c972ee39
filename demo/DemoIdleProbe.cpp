/*
 * Measures the processor and wall time the whole process spends over a fixed span, then closes the
 * program. SetDemoIdleProbe stores the result path and span, and StartDemoIdleProbe then records
 * both clocks and starts one thread timer without a window. When that timer fires, OnSpanEnd
 * writes the two differences in milliseconds to the file and posts WM_CLOSE to the main window.
 * The timer is delivered only through the message loop of the thread that called
 * StartDemoIdleProbe.
 */
#include "demo/DemoIdleProbe.h"

#include <windows.h>

#include <cstdio>

#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"

namespace {

CString ResultFile;
// Used when SetDemoIdleProbe is never called or is given zero or less.
int SpanSeconds = 60;
ULONGLONG StartProcessor = 0;
ULONGLONG StartWall = 0;
UINT_PTR SpanTimer = 0;

ULONGLONG ToTicks(const FILETIME& time)
{
    ULARGE_INTEGER value;
    value.LowPart = time.dwLowDateTime;
    value.HighPart = time.dwHighDateTime;
    return value.QuadPart;
}

// 100-ns units of processor time spent by the whole process so far.
ULONGLONG ProcessorTicks()
{
    FILETIME created, exited, kernel, user;
    // On failure the span counts from zero, so the reported processor time is the whole process
    // total.
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        return 0;
    return ToTicks(kernel) + ToTicks(user);
}

ULONGLONG WallTicks()
{
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    return ToTicks(now);
}

// One timer event at the end of the span: the probe itself adds nothing
// while it measures.
void CALLBACK OnSpanEnd(HWND, UINT, UINT_PTR, DWORD)
{
    ::KillTimer(nullptr, SpanTimer);
    // Ticks are 100 ns, so dividing by 10000 gives milliseconds: 250000 ticks → 25.0.
    const double processorMs = static_cast<double>(ProcessorTicks() - StartProcessor) / 10000.0;
    const double wallMs = static_cast<double>(WallTicks() - StartWall) / 10000.0;
    if (FILE* out = _wfopen(ResultFile.GetString(), L"w")) {
        fprintf(out, "%.1f %.1f\n", processorMs, wallMs);
        fclose(out);
    }
    if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != nullptr)
        ::PostMessageW(main->m_hWnd, WM_CLOSE, 0, 0);
}

} // namespace

void SetDemoIdleProbe(const CString& resultFile, int seconds)
{
    ResultFile = resultFile;
    // A span of 0 or -5 falls back to 60 seconds.
    SpanSeconds = seconds > 0 ? seconds : 60;
}

void StartDemoIdleProbe()
{
    StartProcessor = ProcessorTicks();
    StartWall = WallTicks();
    // With no window and id 0, the system chooses the id; it is kept so OnSpanEnd can kill that
    // same timer. A 60 s span gives 60000 ms.
    SpanTimer = ::SetTimer(nullptr, 0, static_cast<UINT>(SpanSeconds) * 1000, &OnSpanEnd);
}
