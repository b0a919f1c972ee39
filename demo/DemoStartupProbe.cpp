#include "demo/DemoStartupProbe.h"

#include <windows.h>

#include <cstdio>

#include "app/CUpdaterDlg.h"
#include "platform/afx/CWinApp.h"
#include "wizard/WizardSteps.h"

namespace {

constexpr UINT PROBE_TICK_MS = 5;
// About a minute of ticks: a start that takes longer writes nothing.
constexpr int PROBE_TICK_LIMIT = 12000;

CString ResultFile;
UINT_PTR ProbeTimer = 0;
int ProbeTicks = 0;
double FirstPaintMs = -1;

void CALLBACK OnProbeTick(HWND, UINT, UINT_PTR, DWORD)
{
    auto* dialog = dynamic_cast<CUpdaterDlg*>(AfxGetMainWnd());
    const bool visible = dialog != nullptr && dialog->m_hWnd != nullptr && ::IsWindowVisible(dialog->m_hWnd);
    // A timer message comes only when no paint is pending: the first tick
    // that finds the window visible follows its first paint, the moment the
    // minimal program's yardstick takes too.
    if (visible && FirstPaintMs < 0)
        FirstPaintMs = MillisecondsSinceProcessStart();
    const bool shown = visible && dialog->WizardStep == STEP_WELCOME;
    if (!shown && ++ProbeTicks < PROBE_TICK_LIMIT)
        return;
    ::KillTimer(nullptr, ProbeTimer);
    if (shown) {
        const double welcomeMs = MillisecondsSinceProcessStart();
        if (FILE* out = _wfopen(ResultFile.GetString(), L"w")) {
            fprintf(out, "first-paint %.1f\nwelcome %.1f\n", FirstPaintMs, welcomeMs);
            fclose(out);
        }
    }
    // The WELCOME step's list fetch may still run and hold the close button
    // off; the measurement is taken, so the process ends here.
    ::ExitProcess(shown ? 0 : 1);
}

} // namespace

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

void StartDemoStartupProbe(const CString& resultFile)
{
    ResultFile = resultFile;
    ProbeTicks = 0;
    FirstPaintMs = -1;
    ProbeTimer = ::SetTimer(nullptr, 0, PROBE_TICK_MS, &OnProbeTick);
}
