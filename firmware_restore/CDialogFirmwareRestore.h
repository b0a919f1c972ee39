#pragma once
// FIRMWARE RESTORE page (step 4, template 186): puts back the firmware that
// ran on the connected model before its last update. On entry a one-shot
// timer reads the model's settings archive and finds the archived version in
// the server's "Revisions" list; RESTORE downloads the chosen image on a
// thread of its own and hands it to the update page as a restore job, whose
// end writes the archived settings back through recognition.
#include <thread>

#include "device/model/DeviceProfile.h"
#include "firmware_update/job/FirmwareJobStatus.h"
#include "firmware_update/page/FirmwareJobUi.h"
#include "firmware_update/page/FirmwareRestoreSide.h"
#include "settings/list/CConfigListCtrl.h"
#include "wizard/CWizardPage.h"

class CDialogFirmwareUpdate;

constexpr UINT_PTR TIMER_FETCH_REVISIONS = 202;
// Posted by the download thread; wParam is a RestoreDownloadResult.
constexpr UINT WM_RESTORE_DOWNLOAD_DONE = WM_USER + 1000;

enum RestoreDownloadResult : int {
    RESTORE_DOWNLOAD_DONE = 0,
    RESTORE_DOWNLOAD_CANNOT_CREATE_FILE = 1,
    RESTORE_DOWNLOAD_FAILED = 2,
};

class CDialogFirmwareRestore : public CWizardPage, public FirmwareRestoreSide
{
public:
    CDialogFirmwareRestore();
    ~CDialogFirmwareRestore() override;

    // Sub-pages of the archived settings (same kinds as the main dialog's).
    int SubPageCount = 0;
    int SubPageKinds[3] = {0, 0, 0};
    int SelectedSubPage = 0;
    // 0 until this visit has located the program folder and read the archive:
    // until then the page shows no details.
    int ArchiveRead = 0;
    // 1: the revision-list timer writes the RESTORE instruction into the status line.
    int ShowStatus = 0;
    FirmwareJobStatus Job;
    FirmwareJobUi JobUi;
    // The settings and firmware version read from the archive.
    DeviceProfile ArchiveProfile;
    CConfigListCtrl BackupList;

    // The update page, which runs the restore job (set once by the main dialog).
    void SetUpdatePage(CDialogFirmwareUpdate* page) { UpdatePage = page; }

    // Entry of the step: 1 when the user comes to it, 0 when recognition
    // returns to it after a restore job.
    void StartRestorePage(int showStatus);
    // Reads the model's archive into ArchiveProfile; 1 when it can be restored.
    int ReadBackupArchive();
    void ShowBackupInformation();
    void RefreshRestorePage() override;
    void StartRestoreDownload();
    // The job record and the job's windows back to the restore start.
    void ResetJob();

    // --- FirmwareRestoreSide (the update page runs the restore's job) ---
    FirmwareJobStatus& RestoreJob() override { return Job; }
    FirmwareJobUi& RestoreJobUi() override { return JobUi; }
    const DeviceProfile& ArchivedProfile() const override { return ArchiveProfile; }

    // --- CWizardPage ---
    void OnEnterStep(int showStatus) override { StartRestorePage(showStatus); }
    void OnLanguageChanged(int applyToFirmware) override;
    void OnAction() override { StartRestoreDownload(); }
    // ACTION needs a matching revision.
    bool IsActionEnabled() override { return Job.DetailsVisible == 1; }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;
    // The archive's sub-pages.
    bool GetOwnSubPages(SubPageSet& set) const override;
    void SelectOwnSubPage(int index) override;

protected:
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnTimer(UINT_PTR eventId) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDestroy() override;

private:
    int UiLanguage() const;
    // The revision-list timer: archive, "Revisions" list, combo, status, sub-pages.
    void FetchRevisions();
    // Fetches and scans the "Revisions" list; false when it cannot be fetched.
    bool ScanServerRevisions();
    void FillVoiceLanguageCombo();
    void SetEveryStatus(const CString (&texts)[LANGUAGE_COUNT]);
    void OnRestoreDownloadDone(int result);
    void JoinDownloadThread();
    void ResetRestoreSubPages();
    void HideBackupDetails();
    void ShowDetailPairs(bool show);
    void ShowBackupInfoList();
    // Rebuilds the backup information list from the archive for the selected sub-page.
    void FillBackupInfoList();
    void SetBackupListColumnWidths();
    void ShowItem(int id, bool show);
    // Kind of the selected archived sub-page (1 Basic, 2 Speed Dial, 3 FM Radio), 0 without one.
    int SelectedKind() const;
    // Which pairs (or the backup list) the archived model's sub-page uses.
    void ShowModelRows();

    CDialogFirmwareUpdate* UpdatePage = nullptr;
    std::thread DownloadThread;
    // The revision-list timer is due after a language change: until it runs
    // the page keeps showing the archive and its revisions in the new
    // language, RESTORE usable on them.
    bool LanguageRefetchDue = false;
};
