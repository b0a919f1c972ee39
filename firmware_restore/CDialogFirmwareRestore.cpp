#include "firmware_restore/CDialogFirmwareRestore.h"

#include "app/WizardHost.h"
#include "resources/FirmwareRestore_rc.h"

CDialogFirmwareRestore::CDialogFirmwareRestore() : CWizardPage(IDD_FIRMWARE_RESTORE) {}

void CDialogFirmwareRestore::StartRestorePage(int /*mode*/)
{
    WizardHost* host = Host();
    if (!host)
        return;
    ArchiveLoaded = 0;
    host->ProgressPercent = -1;
    Job.Reset(4);
    Job.DetailsVisible = 1;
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
