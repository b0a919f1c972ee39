#pragma once
// FIRMWARE RESTORE page (step 4, template 186): the step entry with its
// one-shot list timer, the archive's sub-pages, the job record its worker
// shares and the job's own windows. The archive, the revision list and the
// download arrive with the restore subsystem.
#include "device/model/DeviceProfile.h"
#include "firmware_update/FirmwareJobStatus.h"
#include "firmware_update/FirmwareJobUi.h"
#include "firmware_update/FirmwareRestoreSide.h"
#include "wizard/CWizardPage.h"

constexpr UINT_PTR TIMER_FETCH_REVISIONS = 202;

class CDialogFirmwareRestore : public CWizardPage, public FirmwareRestoreSide
{
public:
    CDialogFirmwareRestore();

    FirmwareJobStatus Job;
    FirmwareJobUi JobUi;
    int ArchiveLoaded = 0;
    // Sub-pages of the archived settings (same kinds as the main dialog's).
    int SubPageCount = 0;
    int SubPageKinds[3] = {0, 0, 0};
    int SelectedSubPage = 0;

    void StartRestorePage(int mode);
    // The settings read from the model's settings archive.
    DeviceProfile ArchiveProfile;

    void RefreshRestorePage() override {}
    void ShowBackupInformation() {}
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
    // ACTION needs the archive's details.
    bool IsActionEnabled() override { return Job.DetailsVisible == 1; }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;
    // The archive's sub-pages.
    bool GetOwnSubPages(SubPageSet& set) const override;
    void SelectOwnSubPage(int index) override;

protected:
    void OnTimer(UINT_PTR eventId) override;
};
