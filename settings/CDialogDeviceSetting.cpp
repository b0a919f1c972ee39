#include "settings/CDialogDeviceSetting.h"

#include "wizard/WizardHost.h"
#include "resources/DeviceSetting_rc.h"

CDialogDeviceSetting::CDialogDeviceSetting() : SettingsPageShell(IDD_DEVICE_SETTING, STEP_DEVICE_SETTING) {}

void CDialogDeviceSetting::ActivateSettingPage()
{
    EnterPage(&DeviceProfile::ResetGeneralToDefaults);
}

void CDialogDeviceSetting::FocusSettingList()
{
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_SETTING_LIST));
}

void CDialogDeviceSetting::OnLanguageChanged(int /*applyToFirmware*/)
{
    ApplyBoldFont();
    RefreshSettingPage();
    FillClassicLayout();
}

int CDialogDeviceSetting::HasUnsavedChanges()
{
    WizardHost* host = Host();
    return host && WorkingProfile.SettingsDiffer(host->MainProfile, 0) ? 1 : 0;
}
