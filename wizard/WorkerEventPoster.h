#pragma once
// A worker thread's only way to a window: it posts an event to a page, and
// the page handles it on the UI thread (CWizardPage::OnWorkerEvent), where it
// may refresh, start its own timers or show boxes. The poster is made on the
// UI thread before the worker starts and handed to it by value.
#include "platform/afx/AfxWinIncludes.h"

// Posted to a page; wParam is the event, lParam its detail.
constexpr UINT WM_WIZARD_WORKER_EVENT = WM_APP + 0x40;

class WorkerEventPoster
{
public:
    explicit WorkerEventPoster(HWND target = nullptr) : Target(target) {}

    // True when the event was queued; false without a target or once the
    // window has gone.
    bool Post(WPARAM event, LPARAM detail = 0) const;

private:
    HWND Target;
};
