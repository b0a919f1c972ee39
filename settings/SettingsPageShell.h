#pragma once
// The part the three DEVICE SETTING pages share while their page contents
// are still to come: the working and defaults copies, the pending step, the
// discard, the honest refusal to write, the white ground and the wait cursor.
#include "device/model/DeviceProfile.h"
#include "wizard/CWizardPage.h"
#include "settings/SettingsStepPage.h"

class SettingsPageShell : public CWizardPage, public SettingsStepPage
{
public:
    SettingsPageShell(UINT templateId, int step);

    DeviceProfile WorkingProfile;
    DeviceProfile DefaultsProfile;

    void DiscardPageChanges() override;
    void WritePageToDevice() override;

    // --- CWizardPage (ACTION is SAVE on every settings page) ---
    void OnAction() override { WritePageToDevice(); }
    // SAVE waits for a change.
    bool IsActionEnabled() override { return HasUnsavedChanges() != 0; }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    // Step entry common to the three pages; `resetGroup` applies the page's defaults.
    void EnterPage(void (DeviceProfile::*resetGroup)(const DeviceProfile&));

    const int Step;
};
