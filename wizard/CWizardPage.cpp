/*
 * Shared page behaviour: WindowProc handles posted worker events, tracks whether the wizard shows
 * the page and ignores redraw re-enables on hidden pages. Colouring and cursor ask the wizard
 * found from the page's window and fall back to the dialog defaults when there is none.
 */
#include "wizard/CWizardPage.h"

#include "platform/afx/CDC.h"
#include "wizard/WizardHost.h"
#include "wizard/WorkerEventPoster.h"

WizardHost* CWizardPage::Host() const
{
    return FindWizardHost(m_hWnd);
}

LRESULT CWizardPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WIZARD_WORKER_EVENT) {
        OnWorkerEvent(wParam, lParam);
        return 0;
    }
    // An lParam of 0 means a ShowWindow call sent this, not a parent being shown or restored.
    if (message == WM_SHOWWINDOW && lParam == 0)
        ShownByWizard = wParam != FALSE;
    if (message == WM_SETREDRAW && wParam != FALSE && !ShownByWizard)
        return 0;
    return CDialog::WindowProc(message, wParam, lParam);
}

HBRUSH CWizardPage::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    WizardHost* host = Host();
    // Only the dialog ground and static texts get the white brush.
    if (host && (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC)) {
        ::SetBkMode(dc->m_hDC, TRANSPARENT);
        return host->GetWhiteBrush();
    }
    return brush;
}

BOOL CWizardPage::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    WizardHost* host = Host();
    if (host && host->Busy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}
