#pragma once
// The job watcher: once a second (timer 203 of the update page) it turns the
// running job's record into what the user sees (an estimated progress, the
// status line in every language, the hold-key and backup-failure boxes, the
// result boxes) and ends the job: busy flag cleared, hand-over to DEVICE
// RECOGNITION on success. It also ends jobs that can no longer end by
// themselves: a worker that returned without ending its job, a device that
// does not come back after its transfer, a DFU library step that never calls
// back.
#include "firmware_update/job/JobWatchSurface.h"
#include "firmware_update/job/UpdateWatchTables.h"

// Ticks a worker may be gone before its unfinished job is failed.
constexpr int WORKER_GONE_LIMIT_TICKS = 3;
// Ticks after the transfer within which the device must be back.
constexpr int DEVICE_RETURN_LIMIT_TICKS = 180;
// Ticks a DFU library step may go without a single callback before its job
// is failed. A working step reports every few seconds and none takes more
// than a few minutes; the transfer rule itself lets the library be silent for
// up to Transfer x 3/2 ticks (630 at most) before it closes the hold box.
// Twenty minutes of silence is far beyond all of these: the library is lost.
constexpr int DFU_SILENCE_LIMIT_TICKS = 1200;

class JobWatcher
{
public:
    explicit JobWatcher(JobWatchSurface& surface) : Surface(surface) {}

    // A new job starts: the watcher's own counters start over.
    void StartJob();
    // One tick of timer 203.
    void Tick();
    // Fails the running job with step code 26 ("cannot get status").
    void FailUpdateNoStatus();
    // The same for a job whose worker still drives the device: the worker is
    // told to stop, and the job ends (clearing the busy flag) only once it has
    // exited.
    void StopWorkerNoStatus(FirmwareJobStatus& job);

private:
    void ApplyStageRule(FirmwareJobStatus& job);
    void ApplyTransferRule(FirmwareJobStatus& job);
    void ApplyDoneRule(FirmwareJobStatus& job);
    void ApplyDfuDoneRule(FirmwareJobStatus& job);
    void ApplyBackupFailedRule(FirmwareJobStatus& job);
    void HoldKeyBox(const FirmwareJobStatus& job, bool twoKeysPossible);
    // Ends jobs nothing will end any more.
    void CheckForStall(FirmwareJobStatus& job);
    void EndJob(FirmwareJobStatus& job);
    void EndWithSuccess(FirmwareJobStatus& job);
    void FailWith(FirmwareJobStatus& job, CString (*reason)(int lang), const wchar_t* code);
    void ShowEstimate(const FirmwareJobStatus& job);
    void ShowMessages(FirmwareJobStatus& job);

    JobWatchSurface& Surface;
    WatchFamily Family = WatchFamily::DfuLibrary;
    PhaseLengths Lengths = {20, 420, 20};
    int TickSkipCount = 0;
    int ShownPercent = -1;
    int WorkerGoneTicks = 0;
    int DoneStageTicks = 0;
    int AckClosedTicks = 0;
    int DfuSilentTicks = 0;
    int DfuCallbacksSeen = 0;
    // A stopped worker has not exited yet.
    bool AwaitingWorkerExit = false;
};
