#pragma once
// DEVICE SETTING, speed dial (step 7, template 193): three numbers of up to
// 20 characters from "0123456789#*+", edited in a working copy and written to
// the device by ACTION or by YES to the save question.
#include "settings/pages/SettingsPageShell.h"

class CDialogDeviceSettingSpeedDial : public SettingsPageShell
{
public:
    CDialogDeviceSettingSpeedDial();

    void ActivateSpeedDialPage();
    void RefreshSpeedDialPage();
    void LoadSpeedDialEdits();
    int IsSpeedDialModified();
    int HasUnsavedChanges() override { return IsSpeedDialModified(); }
    void WriteSpeedDial();
    void WritePageToDevice() override { WriteSpeedDial(); }

    void OnBnClickedDefault();
    void OnBnClickedCancel() { RestoreDeviceValues(); }

    // --- SettingsPageShell ---
    void RefreshPage() override;
    int CancelButtonId() const override;

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateSpeedDialPage(); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { RefreshSpeedDialPage(); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;

private:
    // Edit k (0..2) changed: keep the allowed characters and the first 20.
    void OnEnChangeSpeedDial(int k);
    // Sends the three numbers over the channel the model uses; 1 when the device took them all.
    int SendSpeedDialToDevice(WizardHost& host);
    int SendSpeedDialKeys(WizardHost& host);
};
