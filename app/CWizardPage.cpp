/*
 * Base behaviour of the step pages, reached through the host found from the page's window:
 * transparent text on the host's white brush for the dialog and static controls, and the wait
 * cursor while the host is busy.
 */
#include "app/CWizardPage.h"

#include "app/WizardHost.h"
#include "platform/afx/CDC.h"

WizardHost* CWizardPage::Host() const
{
    return FindWizardHost(m_hWnd);
}

HBRUSH CWizardPage::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    WizardHost* host = Host();
    // Without a host, the default brush and cursor are kept.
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
