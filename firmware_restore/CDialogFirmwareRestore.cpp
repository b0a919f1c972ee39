#include "firmware_restore/CDialogFirmwareRestore.h"

#include "resources/FirmwareRestore_rc.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"

CDialogFirmwareRestore::CDialogFirmwareRestore() : CWizardPage(IDD_FIRMWARE_RESTORE) {}

void CDialogFirmwareRestore::ResetJob()
{
    Job.Reset(4);
    Job.DetailsVisible = 1;
    JobUi.CloseProgressBox();
}

void CDialogFirmwareRestore::StartRestorePage(int /*mode*/)
{
    WizardHost* host = Host();
    if (!host)
        return;
    ArchiveLoaded = 0;
    host->ProgressPercent = -1;
    ResetJob();
    SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_RESETCONTENT);
    host->Busy = 1;
    host->RefreshMainDialog();
    RefreshRestorePage();
    SetTimer(TIMER_FETCH_REVISIONS, 500);
}

void CDialogFirmwareRestore::StartRestoreDownload()
{
    // The restore download arrives with the restore subsystem.
}

void CDialogFirmwareRestore::OnLanguageChanged(int applyToFirmware)
{
    if (SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && applyToFirmware == 1) {
        ResetJob();
        SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_RESETCONTENT);
        SetTimer(TIMER_FETCH_REVISIONS, 10);
    } else {
        RefreshRestorePage();
    }
}

void CDialogFirmwareRestore::RefreshStepControls(WizardFrame& frame, bool settingsOpen)
{
    frame.ShowAction(StepAction::Restore, IsActionEnabled());
    if (!settingsOpen)
        frame.EnableStepTab(STEP_DEVICE_SETTING, false);
    frame.ShowStepLink(STEP_FIRMWARE_UPDATE);
    // The archive's own sub-pages, once there is an archive to show.
    if (Job.DetailsVisible == 1)
        frame.ShowSubPageControls(SubPageCount, SelectedSubPage);
}

bool CDialogFirmwareRestore::GetOwnSubPages(SubPageSet& set) const
{
    set.Count = SubPageCount;
    set.Kinds = SubPageKinds;
    set.Selected = SelectedSubPage;
    return true;
}

void CDialogFirmwareRestore::SelectOwnSubPage(int index)
{
    SelectedSubPage = index;
    if (WizardHost* host = Host())
        host->RefreshMainDialog();
    ShowBackupInformation();
    RefreshRestorePage();
}

void CDialogFirmwareRestore::OnTimer(UINT_PTR eventId)
{
    if (eventId == TIMER_FETCH_REVISIONS) {
        KillTimer(TIMER_FETCH_REVISIONS);
        // The archive and the "Revisions" list arrive with the restore
        // subsystem; until then there is no archive to offer.
        Job.DetailsVisible = ArchiveLoaded;
        if (WizardHost* host = Host()) {
            host->Busy = 0;
            host->RefreshMainDialog();
            RefreshRestorePage();
        }
    }
    CDialog::OnTimer(eventId);
}
