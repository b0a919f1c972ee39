/*
 * The general settings page. Entry copies the main profile into the working copy through EnterPage
 * with the general group's reset. SAVE is enabled while the working copy's settings differ from
 * the main profile. The Video Mode help depends on how the recognised firmware compares with 2.0.
 */
#include "settings/CDialogDeviceSetting.h"

#include "wizard/WizardHost.h"
#include "resources/DeviceSetting_rc.h"
#include "texts/HelpTextsCamera.h"

namespace {

// The page's CANCEL, which a failed write presses.
constexpr int IDC_SETTING_CANCEL = 1036;

} // namespace

CDialogDeviceSetting::CDialogDeviceSetting() : SettingsPageShell(IDD_DEVICE_SETTING, STEP_DEVICE_SETTING) {}

void CDialogDeviceSetting::ActivateSettingPage()
{
    // EnterPage copies the main profile into WorkingProfile, then calls this member on
    // DefaultsProfile with that fresh copy.
    EnterPage(&DeviceProfile::ResetGeneralToDefaults);
}

void CDialogDeviceSetting::FocusSettingList()
{
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_SETTING_LIST));
}

CString CDialogDeviceSetting::GetHelpTextVideoMode() const
{
    // Before a device is recognised the firmware counts as older than 2.0.
    WizardHost* host = Host();
    // With no host, -1 stands as the comparison result, which selects the older-firmware help, in
    // language 0.
    if (host == nullptr)
        return ::GetHelpTextVideoMode(-1, 0);
    return ::GetHelpTextVideoMode(host->MainProfile.CompareFirmwareMajorMinor(2, 0), host->UiLanguage);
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
    // A missing host counts as no change, so SAVE stays disabled.
    return host && WorkingProfile.SettingsDiffer(host->MainProfile, 0) ? 1 : 0;
}

int CDialogDeviceSetting::CancelButtonId() const
{
    return IDC_SETTING_CANCEL;
}
