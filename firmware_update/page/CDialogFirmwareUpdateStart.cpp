// The update start: the opening of a job, its routing by product code and the
// failure end; the worker thread a procedure runs on.
#include "firmware_update/page/BackupArchive.h"
#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "firmware_update/page/FirmwareRestoreSide.h"
#include "firmware_update/workers/UpdateProcedureTable.h"
#include "firmware_update/job/UpdateRouting.h"
#include "texts/UpdateTexts.h"
#include "wizard/WizardHost.h"

namespace {

// USB status values from this one up skip the settings archive; it is written only below it.
constexpr int FIRMWARE_MANAGEMENT_MODE = 0x8000;

} // namespace

// Any step other than the update step uses the restore page's job, but only once SetRestoreSide
// has given one; without a host this page's job is used.
FirmwareJobStatus& CDialogFirmwareUpdate::CurrentJob()
{
    WizardHost* host = Host();
    if (host && host->WizardStep != STEP_FIRMWARE_UPDATE && RestoreSide)
        return RestoreSide->RestoreJob();
    return Job;
}

FirmwareJobUi& CDialogFirmwareUpdate::CurrentJobUi()
{
    WizardHost* host = Host();
    if (host && host->WizardStep != STEP_FIRMWARE_UPDATE && RestoreSide)
        return RestoreSide->RestoreJobUi();
    return JobUi;
}

void CDialogFirmwareUpdate::StartFirmwareUpdate()
{
    StartJob(1);
}

void CDialogFirmwareUpdate::StartDfuUpdateWithoutBackup()
{
    StartJob(0);
}

void CDialogFirmwareUpdate::StartJob(int withBackup)
{
    WizardHost* host = Host();
    if (!host)
        return;
    FirmwareJobStatus& job = CurrentJob();
    // Cleared first: only StartWorker sets it, so the watcher does not wait for a worker after a
    // start that runs its route itself.
    JobHasWorker = false;
    OpenJobMessages(job, host->WizardStep, host->UsbStatus);
    // A progress box left from an earlier job is closed before the new job can open its own.
    CurrentJobUi().CloseProgressBox();
    // Without backup every code takes the DFU library route.
    const UpdateProcedure procedure =
        withBackup ? FindUpdateProcedure(host->TargetProduct) : UpdateProcedure::DfuLibrary;
    RunProcedure(procedure, job, withBackup);
}

void CDialogFirmwareUpdate::RunProcedure(UpdateProcedure procedure, FirmwareJobStatus& job, int withBackup)
{
    WizardHost* host = Host();
    if (!host)
        return;
    // An entry with Start runs inline and takes precedence over Worker; an entry with neither ends
    // the job as a failure.
    const UpdateProcedureEntry& entry = FindProcedureEntry(procedure);
    if (entry.Start) {
        UpdateStartContext context;
        context.Page = this;
        context.Host = host;
        context.Job = &job;
        context.WithBackup = withBackup;
        entry.Start(context);
        return;
    }
    if (entry.Worker) {
        StartWorker(entry.Worker, job);
        return;
    }
    // A procedure this build does not have: never report success for it.
    EndJobWithFailure(job, GetTextCannotUpdateFirmware, nullptr, JOB_MESSAGE_TEXT);
}

void CDialogFirmwareUpdate::EndJobWithFailure(FirmwareJobStatus& job, const JobReasonText& reason, const wchar_t* code,
                                              int messageState)
{
    WizardHost* host = Host();
    // Without a host the failure texts are written as for the update step with USB status 0.
    const int step = host ? host->WizardStep : STEP_FIRMWARE_UPDATE;
    const int usbStatus = host ? host->UsbStatus : 0;
    SetJobFailureMessages(job, step, usbStatus, reason, code);
    job.MessageState = messageState;
    job.Ended = 1;
    // Cleared so that no automatic ACTION stays pending after a failed job.
    NewFirmwareDownload = 0;
}

void CDialogFirmwareUpdate::StartWorker(UpdateWorkerEntry worker, FirmwareJobStatus& job)
{
    WizardHost* host = Host();
    if (!host)
        return;
    // The earlier thread must be joined before WorkerThread is assigned again: assigning to a
    // joinable std::thread terminates the program.
    JoinWorker();
    UpdateWorkerContext context;
    context.Main = host;
    context.Job = &job;
    context.Page = WorkerEventPoster(m_hWnd);
    context.WizardStep = host->WizardStep;
    context.TargetProduct = host->TargetProduct;
    context.UsbStatus = host->UsbStatus;
    context.FirmwareLanguage = host->FirmwareLanguage;
    // The log and cancel flag are reset before WorkerRunning is raised and the thread starts.
    job.ClearLog();
    job.CancelRequested = 0;
    WorkerJob = &job;
    WorkerMain = host;
    JobHasWorker = true;
    WorkerRunning = 1;
    // The context is captured by value, so the worker reads the host values copied here.
    WorkerThread = std::thread([this, worker, context] {
        worker(context);
        // WorkerRunning drops to 0 before the exit event is posted, so the handler of that event
        // sees the worker as returned.
        WorkerRunning = 0;
        context.Page.Post(UPDATE_EVENT_WORKER_EXITED);
    });
}

void CDialogFirmwareUpdate::JoinWorker()
{
    if (WorkerThread.joinable())
        WorkerThread.join();
}

// Example: on the update step, with WithBackup 1, USB status 0x1234 and a failed archive write,
// the job waits in stage 11 with WaitForUserAck 1; status 0x8001 skips the archive and reaches
// stage 5.
bool CDialogFirmwareUpdate::RunDfuBackupStep(const UpdateStartContext& context)
{
    WizardHost& host = *context.Host;
    FirmwareJobStatus& job = *context.Job;
    const int step = host.WizardStep;
    const int usbStatus = host.UsbStatus;
    if (step == STEP_FIRMWARE_UPDATE) {
        SetBackupStepMessages(job, step, usbStatus);
        if (context.WithBackup && usbStatus < FIRMWARE_MANAGEMENT_MODE && !WriteBackupArchive(host)) {
            // Never flash without the backup the user expects: ask first. The
            // OK of the watcher's box starts the update again without it.
            host.WaitForUserAck = 1;
            job.Stage = JOB_STAGE_BACKUP_FAILED;
            return false;
        }
    }
    job.Stage = JOB_STAGE_BACKUP;
    SetActivityMessages(job, step, usbStatus);
    job.MessageState = JOB_MESSAGE_NONE;
    return true;
}
