/*
 * Shared behaviour of the settings pages on top of the wizard page. Entering a step loads the
 * working copy from the host's main profile and resets the defaults copy. Discard and cancel
 * reload the working copy from the main profile. Input is blocked while the host is busy. Each
 * method that needs the host returns without effect while Host() is null.
 */
#include "settings/pages/SettingsPageShell.h"

#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"

SettingsPageShell::SettingsPageShell(UINT templateId, int step) : CWizardPage(templateId), Step(step) {}

void SettingsPageShell::EnterPage(void (DeviceProfile::*resetGroup)(const DeviceProfile&))
{
    WizardHost* host = Host();
    if (!host)
        return;
    WorkingProfile.CopyProfile(host->MainProfile, 1);
    (DefaultsProfile.*resetGroup)(WorkingProfile);
    host->ProgressPercent = -1;
    // The selected sub-page follows from the page's Step.
    host->SelectedSubPage = host->FindSubPageOfStep(Step);
}

void SettingsPageShell::RefreshStepControls(WizardFrame& frame, bool /*settingsOpen*/)
{
    frame.ShowAction(StepAction::Save, IsActionEnabled());
    frame.ShowStepLink(STEP_NONE);
    if (WizardHost* host = Host())
        frame.ShowSubPageControls(host->SubPageCount, host->SelectedSubPage);
}

void SettingsPageShell::DiscardPageChanges()
{
    WizardHost* host = Host();
    if (!host)
        return;
    WorkingProfile.CopyProfile(host->MainProfile, 0);
    // Setting the step first leaves the switch that follows nothing to ask about.
    host->WizardStep = PendingStep;
    // A pending step above 100 marks the way back through recognition. WizardStep keeps the raw
    // value while the navigation target drops the offset, e.g. 105 goes to step 5.
    host->GoToStep(PendingStep > 100 ? PendingStep - 100 : PendingStep);
}

void SettingsPageShell::RestoreDeviceValues()
{
    WizardHost* host = Host();
    if (!host)
        return;
    WorkingProfile.CopyProfile(host->MainProfile, 0);
    host->RefreshMainDialog();
    RefreshPage();
}

bool SettingsPageShell::IsInputBlocked() const
{
    WizardHost* host = Host();
    // A missing host counts as blocked.
    return host == nullptr || host->Busy != 0 || host->SubPageListOpen != 0;
}

void SettingsPageShell::SetBoldFont(std::initializer_list<int> controlIds)
{
    // The bold font is created on the first call and reused afterwards.
    if (static_cast<HFONT>(BoldFont) == nullptr)
        BoldFont.CreateBoldOf(m_hWnd);
    for (int id : controlIds)
        SendDlgItemMessage(id, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(BoldFont)), TRUE);
}

BOOL SettingsPageShell::OnCommand(UINT id, UINT code)
{
    // CANCEL works while busy too: a failed write presses it to bring the
    // device values back.
    if (static_cast<int>(id) == CancelButtonId() && code == BN_CLICKED) {
        RestoreDeviceValues();
        return TRUE;
    }
    // Every other command goes to the wizard page.
    return CWizardPage::OnCommand(id, code);
}
