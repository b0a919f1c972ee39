/*
 * The FM presets page. Entry prepares the working copy like the other settings pages, and switches
 * to the first device-setting step when the model has no FM sub-page. Changes are judged over the
 * FM value slots alone. Writing always ends as a failed write.
 */
#include "settings/CDialogDeviceSettingSecond.h"

#include "wizard/WizardHost.h"
#include "resources/DeviceSettingFm_rc.h"
#include "settings/SettingsWriteBack.h"

CDialogDeviceSettingSecond::CDialogDeviceSettingSecond() : SettingsPageShell(IDD_DEVICE_SETTING_FM, STEP_FM_PRESETS) {}

void CDialogDeviceSettingSecond::ActivateFmPresetPage()
{
    EnterPage(&DeviceProfile::ResetFmToDefaults);
    WizardHost* host = Host();
    // A model without an FM sub-page has no presets to show.
    if (host && host->FindSubPageOfStep(STEP_FM_PRESETS) < 0)
        host->ShowDeviceSettingStep(1);
}

int CDialogDeviceSettingSecond::HasUnsavedChanges()
{
    WizardHost* host = Host();
    if (!host)
        return 0;
    // Compares every slot from SLOT_FM_REGION through SLOT_FM_RDS inclusive, so the FM settings
    // must occupy those consecutive slots.
    for (int slot = SLOT_FM_REGION; slot <= SLOT_FM_RDS; ++slot) {
        if (WorkingProfile.Values[slot] != host->MainProfile.Values[slot])
            return 1;
    }
    return 0;
}

int CDialogDeviceSettingSecond::CancelButtonId() const
{
    return IDC_FM_CANCEL;
}

void CDialogDeviceSettingSecond::WriteFmPresets()
{
    WizardHost* host = Host();
    if (!host)
        return;
    SettingsWriteBack writeBack(*host, *this);
    // Fail follows construction directly, so no FM block is sent from here.
    writeBack.Fail();
}
