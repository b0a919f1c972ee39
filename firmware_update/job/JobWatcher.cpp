#include "firmware_update/job/JobWatcher.h"

#include <algorithm>

#include "device/model/ModelTable.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "texts/MainDialogTexts.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "texts/UpdatePageTexts.h"
#include "texts/UpdateTexts.h"

namespace {

// Below this many ticks without a box the DFU route's last phase never ends.
constexpr int FINISH_TICKS_LIMIT = 10;
// The highest estimate before the job has ended.
constexpr int DONE_PROGRESS_CAP = 98;

constexpr int HOLD_BOX_WIDTH = 400;
constexpr int HOLD_BOX_HEIGHT = 110;
constexpr int BACKUP_BOX_WIDTH = 500;
constexpr int BACKUP_BOX_HEIGHT = 180;
constexpr int MISMATCH_BOX_WIDTH = 400;
constexpr int MISMATCH_BOX_HEIGHT = 165;

} // namespace

void JobWatcher::StartJob()
{
    TickSkipCount = 0;
    ShownPercent = -1;
    WorkerGoneTicks = 0;
    DoneStageTicks = 0;
    AckClosedTicks = 0;
    DfuSilentTicks = 0;
    DfuCallbacksSeen = Surface.DfuCallbacksHandled();
    AwaitingWorkerExit = false;
}

void JobWatcher::Tick()
{
    FirmwareJobStatus& job = Surface.WatchedJob();
    const int code = Surface.TargetProduct();
    Family = WatchFamilyOf(code);
    Lengths = PhaseLengthsOf(code);
    if (AwaitingWorkerExit) {
        // The failure is already shown; nothing else moves until the worker is gone.
        if (Surface.WorkerAlive()) {
            ShowMessages(job);
            return;
        }
        AwaitingWorkerExit = false;
        job.Ended = 1;
    }
    if (job.Ended) {
        EndJob(job);
    } else if (job.Progress >= 0) {
        ApplyStageRule(job);
        CheckForStall(job);
        ShowEstimate(job);
    }
    ShowMessages(job);
}

void JobWatcher::ApplyStageRule(FirmwareJobStatus& job)
{
    const int stage = job.Stage;
    if (stage >= JOB_STAGE_IDLE && stage <= JOB_STAGE_CHECKING) {
        job.Progress = 1;
    } else if (stage == JOB_STAGE_BACKUP) {
        job.Progress = Family == WatchFamily::InterfacePackage ? 2 : 5;
        job.BoxTicks = 0;
    } else if (stage == JOB_STAGE_RECONFIGURE) {
        TickSkipCount = 0;
        if (!Surface.IsBoxOpen()) {
            job.PhaseTicks = std::min(job.PhaseTicks + 1, Lengths.Start);
            const int total = Lengths.Start + Lengths.Transfer + Lengths.End;
            job.Progress = std::min(job.PhaseTicks * 100 / total + 5, 15);
        }
    } else if (stage == JOB_STAGE_DOWNLOADING) {
        ApplyTransferRule(job);
    } else if (stage == JOB_STAGE_DONE) {
        ApplyDoneRule(job);
    } else if (stage == JOB_STAGE_BACKUP_FAILED) {
        ApplyBackupFailedRule(job);
    }
}

void JobWatcher::ApplyTransferRule(FirmwareJobStatus& job)
{
    const int transferEnd = Lengths.Transfer + Lengths.End;
    switch (Family) {
    case WatchFamily::InterfacePackage:
    case WatchFamily::NoHoldKey:
    case WatchFamily::HoldKeyAtEnd:
        job.PhaseTicks = std::min(job.PhaseTicks + 1, Lengths.Transfer);
        job.Progress = std::min(job.PhaseTicks * 100 / transferEnd + 2, Family == WatchFamily::HoldKeyAtEnd ? 97 : 77);
        break;
    case WatchFamily::HoldOneOrTwoKeys:
    case WatchFamily::HoldOneKey:
        if (job.FinalWait == 0) {
            job.PhaseTicks = std::min(job.PhaseTicks + 1, Lengths.Transfer);
            job.Progress = job.PhaseTicks * 100 / transferEnd + 2;
            Surface.CloseBox();
        } else if (!Surface.IsBoxOpen()) {
            HoldKeyBox(job, Family == WatchFamily::HoldOneOrTwoKeys);
        }
        break;
    case WatchFamily::DualModule: {
        // Its worker ends in this stage and the device's return ends the job:
        // the estimate counts on while it waits, up to the cap of a done stage.
        const int progress = std::min(job.Progress + 1, DONE_PROGRESS_CAP);
        job.Progress = progress;
        if (progress >= 50 && progress <= 55 && job.ExternalToolDone == 0)
            StopWorkerNoStatus(job);
        break;
    }
    case WatchFamily::DfuLibrary:
        if (!Surface.IsBoxOpen() && Surface.IsDfuStepPending() != 0) {
            if (Model(Surface.TargetProduct()).SkipsWatchTicks() && TickSkipCount < 1)
                ++TickSkipCount;
            else
                ++job.PhaseTicks;
            job.PhaseTicks = std::min(job.PhaseTicks.load(), Lengths.Transfer);
            job.Progress = std::min(job.PhaseTicks * 100 / transferEnd + 15, 90);
        } else if (++job.BoxTicks > Lengths.Transfer * 3 / 2) {
            Surface.CloseBox();
        }
        break;
    }
}

void JobWatcher::ApplyDoneRule(FirmwareJobStatus& job)
{
    const bool holdKeyFamily = Family == WatchFamily::HoldKeyAtEnd || Family == WatchFamily::HoldOneOrTwoKeys
        || Family == WatchFamily::HoldOneKey;
    if (Family != WatchFamily::InterfacePackage && !holdKeyFamily) {
        ApplyDfuDoneRule(job);
        return;
    }
    if (holdKeyFamily && job.FinalWait != 0) {
        if (!Surface.IsBoxOpen())
            HoldKeyBox(job, false);
        return;
    }
    const int transferEnd = Lengths.Transfer + Lengths.End;
    job.PhaseTicks = std::clamp(job.PhaseTicks + 1, Lengths.Transfer, transferEnd);
    job.Progress = std::min(job.PhaseTicks * 100 / transferEnd + 2, 98);
}

void JobWatcher::ApplyDfuDoneRule(FirmwareJobStatus& job)
{
    if (Surface.IsBoxOpen()) {
        if (++job.BoxTicks > Lengths.End * 3 / 2) {
            Surface.FinishTickCounter() = 0;
            Surface.CloseBox();
        }
        return;
    }
    if (Model(Surface.TargetProduct()).SkipsWatchTicks() && TickSkipCount < 3)
        ++TickSkipCount;
    else
        ++job.PhaseTicks;
    job.PhaseTicks = std::min(job.PhaseTicks.load(), Lengths.End);
    int progress = job.PhaseTicks * 100 / Lengths.End + 90;
    if (progress > 98) {
        progress = 98;
        // The last phase has run out; the job ends well only once the device is
        // back (else the device-return bound ends it).
        if (++Surface.FinishTickCounter() > FINISH_TICKS_LIMIT && Surface.DeviceIsBack()) {
            Surface.StopDeviceReturn();
            Surface.CloseBox();
            job.MessageState = JOB_MESSAGE_NONE;
            job.Ended = 1;
            job.Progress = 100;
            Surface.SetMainProgress(100);
            ShownPercent = 100;
            Surface.RefreshMainDialog();
            return;
        }
    }
    job.Progress = progress;
}

void JobWatcher::ApplyBackupFailedRule(FirmwareJobStatus& /*job*/)
{
    // Every code gets the box: a worker waits for its OK, and on the DFU
    // library route its OK starts the update again without the backup.
    if (!Surface.IsBoxOpen())
        Surface.OpenBox(GetTextBackupFileFailed(Surface.UiLanguage()), true, BACKUP_BOX_WIDTH, BACKUP_BOX_HEIGHT);
}

void JobWatcher::HoldKeyBox(const FirmwareJobStatus& job, bool twoKeysPossible)
{
    const int code = Surface.TargetProduct();
    const int lang = Surface.UiLanguage();
    const CString text =
        twoKeysPossible && job.HoldKeyKind != 1 ? GetTextHoldTwoButtons(code, lang) : GetTextHoldButton(code, lang);
    Surface.OpenBox(text, false, HOLD_BOX_WIDTH, HOLD_BOX_HEIGHT);
}

void JobWatcher::CheckForStall(FirmwareJobStatus& job)
{
    if (job.Ended)
        return;
    const int stage = job.Stage;
    // Handed to the device's return: the done stage, or the dual-module
    // worker's transfer stage once it has started the device-return timer.
    const bool handedOver =
        stage == JOB_STAGE_DONE || (Family == WatchFamily::DualModule && Surface.DeviceReturnRunning());
    // A worker that returned without ending its job and without handing it to the device's return.
    WorkerGoneTicks = Surface.WorkerReturned() && !handedOver ? WorkerGoneTicks + 1 : 0;
    if (WorkerGoneTicks > WORKER_GONE_LIMIT_TICKS) {
        FailUpdateNoStatus();
        return;
    }
    // The backup-failure box was answered (the job keeps its box until it
    // moves on), yet nothing took the job on. A worker still running takes
    // it on by itself, however late a loaded machine lets it see the answer.
    AckClosedTicks = stage == JOB_STAGE_BACKUP_FAILED && Surface.IsBoxOpen() && Surface.WaitForUserAck() == 0
            && !Surface.WorkerAlive()
        ? AckClosedTicks + 1
        : 0;
    if (AckClosedTicks > WORKER_GONE_LIMIT_TICKS) {
        FailUpdateNoStatus();
        return;
    }
    // A job on the DFU library route waits for the library's callbacks until its
    // transfer is done; a step that never calls back would keep it busy for ever.
    const bool waitsOnLibrary = Family == WatchFamily::DfuLibrary && Surface.CurrentDfuPass() != 0
        && !Surface.WorkerAlive() && !Surface.WorkerReturned()
        && (stage == JOB_STAGE_RECONFIGURE || stage == JOB_STAGE_DOWNLOADING);
    const int callbacks = Surface.DfuCallbacksHandled();
    DfuSilentTicks = waitsOnLibrary && callbacks == DfuCallbacksSeen ? DfuSilentTicks + 1 : 0;
    DfuCallbacksSeen = callbacks;
    if (DfuSilentTicks > DFU_SILENCE_LIMIT_TICKS) {
        FailUpdateNoStatus();
        return;
    }
    DoneStageTicks = handedOver ? DoneStageTicks + 1 : 0;
    if (DoneStageTicks > DEVICE_RETURN_LIMIT_TICKS) {
        Surface.StopDeviceReturn();
        Surface.CloseBox();
        FailWith(job, GetTextDeviceNotRestarted, L"[27]");
    }
}

void JobWatcher::FailUpdateNoStatus()
{
    FailWith(Surface.WatchedJob(), GetTextCannotGetStatus, L"[26]");
}

void JobWatcher::StopWorkerNoStatus(FirmwareJobStatus& job)
{
    if (!Surface.WorkerAlive()) {
        FailUpdateNoStatus();
        return;
    }
    job.CancelRequested = 1;
    job.MessageState = JOB_MESSAGE_TEXT;
    SetJobFailureMessages(job, Surface.WizardStep(), Surface.UsbStatus(), GetTextCannotGetStatus, L"[26]");
    Surface.ClearNewFirmwareDownload();
    AwaitingWorkerExit = true;
}

void JobWatcher::FailWith(FirmwareJobStatus& job, CString (*reason)(int lang), const wchar_t* code)
{
    job.MessageState = JOB_MESSAGE_TEXT;
    SetJobFailureMessages(job, Surface.WizardStep(), Surface.UsbStatus(), reason, code);
    job.Ended = 1;
    Surface.ClearNewFirmwareDownload();
}

void JobWatcher::EndJob(FirmwareJobStatus& job)
{
    Surface.ClearNewFirmwareDownload();
    Surface.StopWatchTimer();
    // A device-return poll or a box left from the job would act on the next one.
    Surface.StopDeviceReturn();
    Surface.CloseBox();
    Surface.ReleaseDfuEngines();
    job.Stage = JOB_STAGE_IDLE;
    Surface.EndBusy();
    Surface.RefreshMainDialog();
    Surface.RefreshPage();
    job.BoxTicks = 0;
    job.PhaseTicks = 0;
    if (job.Progress == 100) {
        EndWithSuccess(job);
    } else if (job.MessageState == JOB_MESSAGE_DEVICE_MISMATCH) {
        Surface.ShowResultBox(GetTextDeviceMismatch(Surface.UiLanguage()), 1, MISMATCH_BOX_WIDTH, MISMATCH_BOX_HEIGHT);
        Surface.ShowWelcome();
    }
}

void JobWatcher::EndWithSuccess(FirmwareJobStatus& job)
{
    const int step = Surface.WizardStep();
    const int lang = Surface.UiLanguage();
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        job.SetMessageText(i, GetTextStepSucceeded(step, Surface.UsbStatus(), i));
    Surface.SetMainProgress(job.Progress);
    ShownPercent = job.Progress;
    const ResultBox box = ResultBoxOf(Surface.TargetProduct());
    CString text;
    switch (box.Kind) {
    case ResultBoxKind::None: break;
    case ResultBoxKind::PairAgain: text = GetTextPairAgainAdvice(lang); break;
    case ResultBoxKind::PowerCycle:
        text.Format(GetTextPowerCycleToApply(lang), job.GetMessageText(lang).GetString());
        break;
    case ResultBoxKind::CameraReconnect:
        Surface.SetCameraWaitPending();
        text = GetTextCameraReconnectSteps(lang);
        break;
    }
    if (box.Kind != ResultBoxKind::None)
        Surface.ShowResultBox(text, box.IconKind, box.Width, box.Height);
    Surface.ShowRecognition(step);
}

void JobWatcher::ShowEstimate(const FirmwareJobStatus& job)
{
    int percent = job.Progress;
    if (Surface.TargetProduct() == TWO_PASS_DFU_PRODUCT)
        percent = Surface.CurrentDfuPass() != 2 ? percent / 2 : percent / 2 + 50;
    if (percent == ShownPercent)
        return;
    ShownPercent = percent;
    Surface.SetMainProgress(percent);
    Surface.RefreshProgress();
}

void JobWatcher::ShowMessages(FirmwareJobStatus& job)
{
    bool any = false;
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        const CString text = job.TakeMessageText(lang);
        if (text.IsEmpty())
            continue;
        Surface.SetStatusMessage(text, lang);
        any = true;
    }
    if (!any)
        return;
    Surface.ShowCurrentStatus(job.MessageState != JOB_MESSAGE_NONE);
    Surface.RefreshMainDialog();
}
