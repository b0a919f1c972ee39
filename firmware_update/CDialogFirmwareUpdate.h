#pragma once
// FIRMWARE UPDATE page (step 3, template 185): the step entry with its
// one-shot list timer, the job record its worker shares and the job's own
// windows, the update start that routes a job to its procedure, and the
// worker thread a procedure runs on.
#include <atomic>
#include <thread>

#include "firmware_update/FirmwareJobStatus.h"
#include "firmware_update/FirmwareJobUi.h"
#include "firmware_update/UpdateJobMessages.h"
#include "firmware_update/UpdateRouting.h"
#include "firmware_update/UpdateWorkerContext.h"
#include "wizard/CWizardPage.h"

class FirmwareRestoreSide;

// Set to 1 by the first completed "Firmware" list fetch of the run.
extern std::atomic<int> FirmwareListFetchedOnce;

constexpr UINT_PTR TIMER_FETCH_FIRMWARE_LIST = 201;
constexpr UINT_PTR TIMER_JOB_WATCH = 203;
constexpr UINT_PTR TIMER_UPDATE_POLL = 205;

class CDialogFirmwareUpdate : public CWizardPage
{
public:
    CDialogFirmwareUpdate();
    ~CDialogFirmwareUpdate() override;

    FirmwareJobStatus Job;
    FirmwareJobUi JobUi;

    // 1 while a download started from the new-firmware dialog is pending.
    std::atomic<int> NewFirmwareDownload{0};
    // DFU pass: 0 none, 1 first engine, 2 second engine.
    int DfuPass = 0;
    std::atomic<int> DfuProgressCalls{0};
    std::atomic<int> DfuStepPending{0};
    // Id of the running device-return timer (205); 0 when it does not run.
    UINT_PTR DeviceReturnTimer = 0;
    // The job watcher's counter of the last phase.
    int FinishTicks = 0;
    // 1 once the DFU transfer reported its end.
    int DeviceReturnArmed = 0;

    // The restore page, for jobs of wizard step 4 (set once by the main dialog).
    void SetRestoreSide(FirmwareRestoreSide* side) { RestoreSide = side; }

    void ResetUpdatePage();
    void RefreshUpdatePageLabels();
    void OnActionWithoutBackup();
    // The job record and the job's windows back to the start of `mode` (FirmwareJobStatus::Reset).
    void ResetJob(int mode);
    // The instruction beside the file field; the main dialog hides it while progress shows.
    void ShowInstruction(bool show);

    // --- Update start ---
    // Opens the job of the current wizard step and routes it by the target
    // product code to its procedure; every failure ends the job through its
    // record, for the job watcher to show.
    void StartFirmwareUpdate();
    // The same without the routing to workers and the device switch: the DFU
    // library path, without the settings archive and without step codes.
    void StartDfuUpdateWithoutBackup();
    // The job of the current wizard step: this page's on step 3, else the restore page's.
    FirmwareJobStatus& CurrentJob();
    FirmwareJobUi& CurrentJobUi();
    // Runs `procedure`'s entry for the job; a procedure not built yet takes the failure end.
    void RunProcedure(UpdateProcedure procedure, FirmwareJobStatus& job, int withBackup);
    // Starts `worker` on a thread of its own for `job` (the previous worker thread, long ended, is joined first).
    void StartWorker(UpdateWorkerEntry worker, FirmwareJobStatus& job);
    // The failure end: `reason` (and `code`, may be null) in every language,
    // the message state, then the job ended.
    void EndJobWithFailure(FirmwareJobStatus& job, const JobReasonText& reason, const wchar_t* code, int messageState);
    // 1 while a worker thread of this page runs.
    int IsWorkerRunning() const { return WorkerRunning; }

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ResetUpdatePage(); }
    void OnLanguageChanged(int applyToFirmware) override;
    void OnAction() override;
    // ACTION needs a firmware file.
    bool IsActionEnabled() override;
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    void OnTimer(UINT_PTR eventId) override;
    void OnWorkerEvent(WPARAM event, LPARAM detail) override;
    void OnDestroy() override;

private:
    void StopDeviceReturnTimer();
    // ACTION's steps, with the normal start (1) or the start without backup (0).
    void RunAction(int withBackup);
    void StartJob(int withBackup);
    void JoinWorker();
    // Asks a running worker to give up and waits for its thread.
    void StopWorker();

    FirmwareRestoreSide* RestoreSide = nullptr;
    std::thread WorkerThread;
    std::atomic<int> WorkerRunning{0};
    FirmwareJobStatus* WorkerJob = nullptr;
};
