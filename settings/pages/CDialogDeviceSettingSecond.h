#pragma once
// DEVICE SETTING, FM presets (step 6, template 189): the region, ten presets
// (check box, frequency in MHz, up-down over a hidden number edit) and RDS AF,
// edited in a working copy that keeps every preset on the region's grid, and
// written to the device by ACTION or by YES to the save question.
#include "platform/afx/CBitmapButton.h"
#include "settings/pages/SettingsPageShell.h"

class CDialogDeviceSettingSecond : public SettingsPageShell
{
public:
    CDialogDeviceSettingSecond();

    void ActivateFmPresetPage();
    void LoadFmPresetControls();
    void RefreshFmPresetPage();
    int IsFmPresetsModified();
    int HasUnsavedChanges() override { return IsFmPresetsModified(); }
    void WriteFmPresets();
    void WritePageToDevice() override { WriteFmPresets(); }

    void OnBnClickedDefault();
    void OnBnClickedCancel() { RestoreDeviceValues(); }

    // --- SettingsPageShell ---
    void RefreshPage() override;
    int CancelButtonId() const override;

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateFmPresetPage(); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { RefreshFmPresetPage(); }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;

private:
    // The working copy's region; a value outside 0..5 reads as 0.
    int Region() const;
    int& Preset(int i) { return WorkingProfile.Values[SLOT_FM_PRESET_FIRST + i]; }
    bool IsChecked(int i) const;
    int SpinPosition(int i) const;
    void SetSpinPosition(int i, int position);
    void SetNumberEdit(int i, int value);
    void ShowPresetText(int i);

    void HideExtraPresets();
    // Preset i's edit lost the focus: take the typed MHz, or say why not.
    void ValidatePresetEdit(int i);
    // Preset i's up-down or number edit changed: keep the preset on the grid.
    void UpdatePresetFromSpin(int i);
    void OnPresetCheckClicked(int i);
    void OnRegionChanged();
    void OnRdsAf(int enabled);
    void OnHelpRdsAf();

    // Sends the FM block over the channel the model uses; 1 when the device took it.
    int SendFmBlockToDevice(WizardHost& host);

    CBitmapButton HelpButton;
    bool ValidatingPreset = false;
};
