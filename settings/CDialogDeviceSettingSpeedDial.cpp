/*
 * The speed dial page. Entry prepares the working copy with the speed dial group's reset. It
 * reports a change as soon as any of the PROFILE_SPEED_DIAL_COUNT entries differs from the main
 * profile.
 */
#include "settings/CDialogDeviceSettingSpeedDial.h"

#include "wizard/WizardHost.h"
#include "resources/DeviceSetting_rc.h"

CDialogDeviceSettingSpeedDial::CDialogDeviceSettingSpeedDial()
    : SettingsPageShell(IDD_DEVICE_SETTING_SPEED_DIAL, STEP_SPEED_DIAL)
{}

void CDialogDeviceSettingSpeedDial::ActivateSpeedDialPage()
{
    EnterPage(&DeviceProfile::ResetSpeedDialToDefaults);
}

int CDialogDeviceSettingSpeedDial::HasUnsavedChanges()
{
    WizardHost* host = Host();
    if (!host)
        return 0;
    for (int i = 0; i < PROFILE_SPEED_DIAL_COUNT; ++i) {
        if (WorkingProfile.SpeedDial[i] != host->MainProfile.SpeedDial[i])
            return 1;
    }
    return 0;
}
