#include "settings/CDialogDeviceSetting.h"

#include "app/WizardHost.h"
#include "resources/DeviceSetting_rc.h"

CDialogDeviceSetting::CDialogDeviceSetting() : SettingsPageShell(IDD_DEVICE_SETTING, STEP_DEVICE_SETTING) {}

void CDialogDeviceSetting::ActivateSettingPage()
{
    EnterPage(&DeviceProfile::ResetGeneralToDefaults);
}

int CDialogDeviceSetting::HasUnsavedChanges()
{
    WizardHost* host = Host();
    return host && WorkingProfile.SettingsDiffer(host->MainProfile, 0) ? 1 : 0;
}
