/*
 * Declares the FM presets page, which takes its entry, discard and SAVE handling from
 * SettingsPageShell. The wizard hooks route step entry to ActivateFmPresetPage and a language
 * change to the presets refresh.
 */
#pragma once
// DEVICE SETTING, FM presets (step 6, template 189).
#include "settings/SettingsPageShell.h"

class CDialogDeviceSettingSecond : public SettingsPageShell
{
public:
    CDialogDeviceSettingSecond();

    void ActivateFmPresetPage();
    int HasUnsavedChanges() override;
    int IsFmPresetsModified() { return HasUnsavedChanges(); }
    void WriteFmPresets();
    void WritePageToDevice() override { WriteFmPresets(); }
    void RefreshFmPresetPage() {}

    // --- SettingsPageShell ---
    int CancelButtonId() const override;

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateFmPresetPage(); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { RefreshFmPresetPage(); }
};
