#pragma once
// DEVICE SETTING, general settings (step 5, template 187). The settings list
// and the classic layout arrive with the settings subsystem.
#include "settings/SettingsPageShell.h"

class CDialogDeviceSetting : public SettingsPageShell
{
public:
    CDialogDeviceSetting();

    // 1 while a cell pop-up of the settings list is open.
    int CellPopupOpen = 0;

    void ActivateSettingPage();
    int HasUnsavedChanges() override;
    int IsSettingsModified() { return HasUnsavedChanges(); }
    void WriteDeviceSettings();
    void WritePageToDevice() override { WriteDeviceSettings(); }
    void ApplyBoldFont() {}
    void RefreshSettingPage() {}
    void FillClassicLayout() {}
    // Puts the keyboard focus into the settings list.
    void FocusSettingList();
    // The Video Mode help for the recognised device's firmware, in the UI language.
    CString GetHelpTextVideoMode() const;

    // --- SettingsPageShell ---
    int CancelButtonId() const override;

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateSettingPage(); }
    void OnLanguageChanged(int applyToFirmware) override;
};
