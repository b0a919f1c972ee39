#pragma once
// What the three DEVICE SETTING pages share: the working and defaults
// copies, the pending step, the discard, the CANCEL that a failed write
// presses, the white ground and the wait cursor.
#include <initializer_list>

#include "device/model/DeviceProfile.h"
#include "platform/afx/CFont.h"
#include "wizard/CWizardPage.h"
#include "settings/pages/SettingsStepPage.h"

class SettingsPageShell : public CWizardPage, public SettingsStepPage
{
public:
    SettingsPageShell(UINT templateId, int step);

    DeviceProfile WorkingProfile;
    DeviceProfile DefaultsProfile;

    void DiscardPageChanges() override;

    // Re-texts the page and enables its controls for the busy state.
    virtual void RefreshPage() {}
    // The page's CANCEL button, which a failed write presses.
    virtual int CancelButtonId() const = 0;
    // The wizard the page belongs to; null before the page is created.
    WizardHost* PageHost() const { return Host(); }

    // --- CWizardPage (ACTION is SAVE on every settings page) ---
    void OnAction() override { WritePageToDevice(); }
    // SAVE waits for a change.
    bool IsActionEnabled() override { return HasUnsavedChanges() != 0; }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    // Step entry common to the three pages; `resetGroup` applies the page's defaults.
    void EnterPage(void (DeviceProfile::*resetGroup)(const DeviceProfile&));
    // Working copy := the device values; the main dialog and the page refreshed.
    void RestoreDeviceValues();
    // While the wizard is busy or its sub-page list is open the page's
    // controls take no input.
    bool IsInputBlocked() const;
    // Bold copy of the page's font, for the page's own controls.
    void SetBoldFont(std::initializer_list<int> controlIds);

    BOOL OnCommand(UINT id, UINT code) override;

    const int Step;
    CFont BoldFont;
};
