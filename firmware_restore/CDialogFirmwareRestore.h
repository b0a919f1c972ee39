#pragma once
// FIRMWARE RESTORE page (step 4, template 186): the step entry with its
// one-shot list timer, the archive's sub-pages and the job record the main
// dialog reads. The archive, the revision list and the download arrive with
// the restore subsystem.
#include "firmware_update/FirmwareJobStatus.h"
#include "app/CWizardPage.h"

constexpr UINT_PTR TIMER_FETCH_REVISIONS = 202;

class CDialogFirmwareRestore : public CWizardPage
{
public:
    CDialogFirmwareRestore();

    FirmwareJobStatus Job;
    int ArchiveLoaded = 0;
    // Sub-pages of the archived settings (same kinds as the main dialog's).
    int SubPageCount = 0;
    int SubPageKinds[3] = {0, 0, 0};
    int SelectedSubPage = 0;

    void StartRestorePage(int mode);
    void RefreshRestorePage() {}
    void ShowBackupInformation() {}
    void StartRestoreDownload();

protected:
    void OnTimer(UINT_PTR eventId) override;
};
