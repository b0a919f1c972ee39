#pragma once
// The part the three DEVICE SETTING pages share while their page contents
// are still to come: the working and defaults copies, the pending step, the
// discard, the honest refusal to write, the white ground and the wait cursor.
#include "device/DeviceProfile.h"
#include "platform/afx/CDialog.h"
#include "settings/SettingsStepPage.h"

class WizardHost;

class SettingsPageShell : public CDialog, public SettingsStepPage
{
public:
    SettingsPageShell(UINT templateId, int step);

    DeviceProfile WorkingProfile;
    DeviceProfile DefaultsProfile;

    void DiscardPageChanges() override;
    void WritePageToDevice() override;

protected:
    WizardHost* Host() const;
    // Step entry common to the three pages; `resetGroup` applies the page's defaults.
    void EnterPage(void (DeviceProfile::*resetGroup)(const DeviceProfile&));

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnOK() override {}
    void OnCancel() override {}

    const int Step;
};
