#include "settings/SettingsPageShell.h"

#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"
#include "texts/StepTexts.h"

SettingsPageShell::SettingsPageShell(UINT templateId, int step) : CWizardPage(templateId), Step(step) {}

void SettingsPageShell::EnterPage(void (DeviceProfile::*resetGroup)(const DeviceProfile&))
{
    WizardHost* host = Host();
    if (!host)
        return;
    WorkingProfile.CopyProfile(host->MainProfile, 1);
    (DefaultsProfile.*resetGroup)(WorkingProfile);
    host->ProgressPercent = -1;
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
    host->GoToStep(PendingStep > 100 ? PendingStep - 100 : PendingStep);
}

void SettingsPageShell::WritePageToDevice()
{
    // The write-back to the device arrives with the settings pages; until then
    // the write fails as a failed write does: the device values come back,
    // the failure is shown and the wizard starts over.
    WizardHost* host = Host();
    if (!host)
        return;
    const int usbStatus = host->UsbStatus;
    WorkingProfile.CopyProfile(host->MainProfile, 0);
    host->Busy = 0;
    host->ShowWelcomeStep();
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        host->SetStatusMessage(GetTextStepFailed(Step, usbStatus, lang), lang);
    host->ShowStatusMessage(host->GetStatusMessage(), 1);
}
