#pragma once
// FIRMWARE UPDATE page (step 3, template 185): the image to flash (Browse),
// the server's latest version and voice-prompt choice, the update start that
// routes a job to its procedure and the worker thread a procedure runs on,
// the job watcher (timer 203) and the wait for the device's return (timer 205).
#include <atomic>
#include <memory>
#include <thread>

#include "firmware_update/page/DfuPageRoute.h"
#include "firmware_update/job/FirmwareJobStatus.h"
#include "firmware_update/server/FirmwareImageDownload.h"
#include "firmware_update/page/FirmwareJobUi.h"
#include "firmware_update/job/JobWatchSurface.h"
#include "firmware_update/job/JobWatcher.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "firmware_update/job/UpdateRouting.h"
#include "firmware_update/workers/UpdateWorkerContext.h"
#include "platform/dfu/DFUEngine.h"
#include "wizard/CWizardPage.h"

class FirmwareRestoreSide;
struct FirmwareListSelection;

// Whether the next "Firmware" list fetch may offer newer firmware: every
// fetch does, except the refetch after a change of the interface language,
// which clears this and is answered by setting it again.
extern std::atomic<int> NewFirmwareCheckEnabled;

constexpr UINT_PTR TIMER_FETCH_FIRMWARE_LIST = 201;
constexpr UINT_PTR TIMER_JOB_WATCH = 203;
constexpr UINT_PTR TIMER_UPDATE_POLL = 205;
constexpr UINT_PTR TIMER_DOWNLOAD_FIRMWARE = 206;
// Follows the image download's progress until it ends.
constexpr UINT_PTR TIMER_DOWNLOAD_PROGRESS = 207;

class CDialogFirmwareUpdate : public CWizardPage, private JobWatchSurface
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
    DFUEngine FirstEngine;
    int FirstEngineCreated = 0;
    DFUEngine SecondEngine;
    int SecondEngineCreated = 0;
    std::atomic<int> DfuProgressCalls{0};
    std::atomic<int> DfuStepPending{0};
    // Id of the running device-return timer (205); 0 when it does not run.
    UINT_PTR DeviceReturnTimer = 0;
    // The job watcher's counter of the last phase.
    int FinishTicks = 0;
    // 1 once the DFU transfer reported its end.
    int DeviceReturnArmed = 0;
    // The DFU library route: the update start's checks and the engines' callbacks.
    DfuPageRoute DfuRoute{*this};

    // The restore page, for jobs of wizard step 4 (set once by the main dialog).
    void SetRestoreSide(FirmwareRestoreSide* side) { RestoreSide = side; }

    // --- The page ---
    void ResetUpdatePage();
    void RefreshUpdatePageLabels();
    void OnBrowse();
    void OnActionWithoutBackup();
    // The job record and the job's windows back to the start of `mode` (FirmwareJobStatus::Reset).
    void ResetJob(int mode);
    // The instruction beside the file field; the main dialog hides it while
    // progress shows. It shows only with a voice-prompt choice.
    void ShowInstruction(bool show);

    // --- Update start ---
    // Opens the job of the current wizard step and routes it by the target
    // product code to its procedure; every failure ends the job through its
    // record, for the job watcher to show.
    void StartFirmwareUpdate();
    // The same without the routing to workers and the device switch: the DFU
    // library route, without the settings archive and without step codes.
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
    // The DFU library route's backup step, once the image is accepted: the
    // backup texts (update step only), the settings archive when the start
    // makes one and the device is in normal mode, then stage 5 with the
    // activity text. False when the archive could not be written: the job
    // then waits in stage 11 for the user, whose OK starts it again without
    // the backup; the caller stops.
    bool RunDfuBackupStep(const UpdateStartContext& context);
    // 1 while a worker thread of this page runs.
    int IsWorkerRunning() const { return WorkerRunning; }

    // --- Job watch and device return ---
    // Starts timer 203 for a job just started (also the restore page's).
    void StartJobWatch();
    // Starts timer 205 unless it runs (on the UI thread only).
    void StartDeviceReturnTimer();
    // 1 when the device of the target product code is back in normal mode.
    int IsDeviceBack();

    // --- From the server ---
    // Download (1031): asks where to save the server's image and starts its download.
    void OnDownload();

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ResetUpdatePage(); }
    void OnLanguageChanged(int applyToFirmware) override;
    void OnAction() override;
    // ACTION needs a firmware file.
    bool IsActionEnabled() override;
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnTimer(UINT_PTR eventId) override;
    void OnWorkerEvent(WPARAM event, LPARAM detail) override;
    void OnDestroy() override;
    // WM_DFU_CALLBACK: one queued callback of the DFU library.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void StopDeviceReturnTimer();
    // ACTION's steps, with the normal start (1) or the start without backup (0).
    void RunAction(int withBackup);
    void StartJob(int withBackup);
    void JoinWorker();
    // Asks a running worker to give up and waits for its thread.
    void StopWorker();
    // Timer 201: the server's "Firmware" list.
    void FetchFirmwareList();
    // Timer 205: the device's return and the model's follow-up.
    void OnDeviceReturnTick();
    // The latest-version line of RefreshUpdatePageLabels, and whether the
    // voice-prompt choice shows.
    CString LatestVersionLine(bool* voiceChoice);
    void RefillVoiceLanguages();

    // --- JobWatchSurface ---
    FirmwareJobStatus& WatchedJob() override { return CurrentJob(); }
    int WizardStep() const override;
    int TargetProduct() const override;
    int UsbStatus() const override;
    int UiLanguage() const override;
    int CurrentDfuPass() const override { return DfuPass; }
    int IsDfuStepPending() const override { return DfuStepPending; }
    int& FinishTickCounter() override { return FinishTicks; }
    int DfuCallbacksHandled() const override { return DfuRoute.Route.CallbacksHandled(); }
    bool WorkerReturned() const override;
    bool WorkerAlive() const override { return JobHasWorker && WorkerRunning != 0; }
    int WaitForUserAck() const override;
    void SetMainProgress(int percent) override;
    void RefreshProgress() override;
    void RefreshMainDialog() override;
    void SetStatusMessage(const CString& text, int lang) override;
    void ShowCurrentStatus(int isError) override;
    void EndBusy() override;
    void SetCameraWaitPending() override;
    bool IsBoxOpen() const override;
    void OpenBox(const CString& text, bool withOk, int width, int height) override;
    void CloseBox() override;
    void StopWatchTimer() override;
    void StopDeviceReturn() override;
    void ReleaseDfuEngines() override;
    void ClearNewFirmwareDownload() override { NewFirmwareDownload = 0; }
    void RefreshPage() override;
    void ShowResultBox(const CString& text, int iconKind, int width, int height) override;
    void ShowRecognition(int followUp) override;
    void ShowWelcome() override;
    bool DeviceIsBack() override { return IsDeviceBack() != 0; }
    bool DeviceReturnRunning() const override { return DeviceReturnTimer != 0; }

    // The "Firmware" list's result on the page, and the new-firmware question.
    void ShowServerList(const FirmwareListSelection& list);
    void OfferNewerFirmware();
    // The image download of timer 206, followed by timer 207.
    void StartImageDownload();
    void PollImageDownload();
    void EndImageDownload(int result);

    // Drops a list fetch still due after a language change, for a download or
    // a job the user started meanwhile on the entries the page shows.
    void CancelLanguageRefetch();

    std::shared_ptr<FirmwareImageDownload> ImageDownload;
    int DownloadSeen = 0;
    unsigned DownloadSeenTick = 0;

    FirmwareRestoreSide* RestoreSide = nullptr;
    JobWatcher Watcher{*this};
    HFONT BoldFont = nullptr;
    bool VoiceChoiceShown = false;
    // Timer 201 is due: until it has run, a missing version means "not known
    // yet", never that the server cannot be reached.
    bool ListFetchDue = false;
    // The due fetch follows a language change: the page keeps showing its
    // entries (in the new language) until the list read again replaces them.
    bool LanguageRefetchDue = false;
    std::thread WorkerThread;
    std::atomic<int> WorkerRunning{0};
    FirmwareJobStatus* WorkerJob = nullptr;
    // The shared state the running worker was given; its acknowledgement wait is woken on a stop.
    WizardState* WorkerMain = nullptr;
    // The running job was handed to a worker thread (not set for the DFU library route).
    bool JobHasWorker = false;
};
