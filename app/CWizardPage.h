#pragma once
// What every step page has in common: it lives in the main dialog's page
// frame, reaches the wizard through its window, shows the wait cursor while
// the wizard is busy, draws on the white ground, and ignores Enter and Esc
// (the main dialog's buttons do the navigating).
#include "platform/afx/CDialog.h"

class WizardHost;

class CWizardPage : public CDialog
{
public:
    explicit CWizardPage(UINT templateId) : CDialog(templateId, nullptr) {}

protected:
    WizardHost* Host() const;

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnOK() override {}
    void OnCancel() override {}
};
