#pragma once
// DEVICE SETTING, FM presets (step 6, template 189). The preset editor
// arrives with the settings subsystem.
#include "settings/SettingsPageShell.h"

class CDialogDeviceSettingSecond : public SettingsPageShell
{
public:
    CDialogDeviceSettingSecond();

    void ActivateFmPresetPage();
    int HasUnsavedChanges() override;
    int IsFmPresetsModified() { return HasUnsavedChanges(); }
    void WriteFmPresets() { WritePageToDevice(); }
    void RefreshFmPresetPage() {}

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateFmPresetPage(); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { RefreshFmPresetPage(); }
};
