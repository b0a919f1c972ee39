#pragma once
// DEVICE SETTING, speed dial (step 7, template 193). The number editor
// arrives with the settings subsystem.
#include "settings/SettingsPageShell.h"

class CDialogDeviceSettingSpeedDial : public SettingsPageShell
{
public:
    CDialogDeviceSettingSpeedDial();

    void ActivateSpeedDialPage();
    int HasUnsavedChanges() override;
    int IsSpeedDialModified() { return HasUnsavedChanges(); }
    void WriteSpeedDial() { WritePageToDevice(); }
    void RefreshSpeedDialPage() {}

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateSpeedDialPage(); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { RefreshSpeedDialPage(); }
};
