#pragma once
// FIRMWARE UPDATE page (step 3, template 185): the step entry with its
// one-shot list timer, the job record its worker shares and the job's own
// windows. The server list, downloads and update procedures arrive with the
// update subsystem.
#include <atomic>

#include "firmware_update/FirmwareJobStatus.h"
#include "firmware_update/FirmwareJobUi.h"
#include "wizard/CWizardPage.h"

// Set to 1 by the first completed "Firmware" list fetch of the run.
extern std::atomic<int> FirmwareListFetchedOnce;

constexpr UINT_PTR TIMER_FETCH_FIRMWARE_LIST = 201;

class CDialogFirmwareUpdate : public CWizardPage
{
public:
    CDialogFirmwareUpdate();

    FirmwareJobStatus Job;
    FirmwareJobUi JobUi;

    void ResetUpdatePage();
    void RefreshUpdatePageLabels();
    void OnActionWithoutBackup();
    // The job record and the job's windows back to the start of `mode` (FirmwareJobStatus::Reset).
    void ResetJob(int mode);
    // The instruction beside the file field; the main dialog hides it while progress shows.
    void ShowInstruction(bool show);

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ResetUpdatePage(); }
    void OnLanguageChanged(int applyToFirmware) override;
    void OnAction() override;
    // ACTION needs a firmware file.
    bool IsActionEnabled() override;
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    void OnTimer(UINT_PTR eventId) override;
};
