// The update page's side of the job watcher (timer 203) and the wait for the
// device's return after its transfer (timer 205).
#include "device/access/HidDeviceScan.h"
#include "device/access/UsbPresenceProbe.h"
#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "firmware_update/workers/camera/CameraCardHandOver.h"
#include "firmware_update/page/FirmwareRestoreSide.h"
#include "firmware_update/job/UpdateWatchTables.h"
#include "texts/Captions.h"
#include "texts/UpdateTexts.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/ProgramFolder.h"
#include "wizard/WizardHost.h"

namespace {

constexpr int FIRMWARE_MANAGEMENT_MODE = 0x8000;
// This product code is scanned as a dual-interface HID device in IsDeviceBack.
constexpr int DUAL_INTERFACE_PRODUCT = 0x5345;

// Example: 0x1234 counts as normal mode; 0 and any id from 0x8000 up do not.
bool InNormalMode(int productId)
{
    return productId > 0 && productId < FIRMWARE_MANAGEMENT_MODE;
}

} // namespace

// Without a host these accessors answer as for the update step, with zero for the other values.
int CDialogFirmwareUpdate::WizardStep() const
{
    const WizardHost* host = Host();
    return host ? host->WizardStep : STEP_FIRMWARE_UPDATE;
}

int CDialogFirmwareUpdate::TargetProduct() const
{
    const WizardHost* host = Host();
    return host ? host->TargetProduct : 0;
}

int CDialogFirmwareUpdate::UsbStatus() const
{
    const WizardHost* host = Host();
    return host ? host->UsbStatus : 0;
}

int CDialogFirmwareUpdate::UiLanguage() const
{
    const WizardHost* host = Host();
    return host ? host->UiLanguage : 0;
}

// True only when a worker was started for this job and its thread has cleared WorkerRunning; the
// DFU library route never reports a return.
bool CDialogFirmwareUpdate::WorkerReturned() const
{
    return JobHasWorker && WorkerRunning == 0;
}

int CDialogFirmwareUpdate::WaitForUserAck() const
{
    const WizardHost* host = Host();
    return host ? host->WaitForUserAck.load() : 0;
}

void CDialogFirmwareUpdate::SetMainProgress(int percent)
{
    if (WizardHost* host = Host())
        host->ProgressPercent = percent;
}

void CDialogFirmwareUpdate::RefreshProgress()
{
    if (WizardHost* host = Host())
        host->RefreshProgress();
}

void CDialogFirmwareUpdate::RefreshMainDialog()
{
    if (WizardHost* host = Host())
        host->RefreshMainDialog();
}

void CDialogFirmwareUpdate::SetStatusMessage(const CString& text, int lang)
{
    if (WizardHost* host = Host())
        host->SetStatusMessage(text, lang);
}

void CDialogFirmwareUpdate::ShowCurrentStatus(int isError)
{
    if (WizardHost* host = Host())
        host->ShowStatusMessage(host->GetStatusMessage(), isError);
}

void CDialogFirmwareUpdate::EndBusy()
{
    if (WizardHost* host = Host())
        host->Busy = 0;
}

void CDialogFirmwareUpdate::SetCameraWaitPending()
{
    if (WizardHost* host = Host())
        host->CameraWaitPending = 1;
}

bool CDialogFirmwareUpdate::IsBoxOpen() const
{
    // The box counts as open until the job closes it, also once its OK has hidden it.
    WizardHost* host = Host();
    // The same step rule as CurrentJobUi picks the restore page's box or this page's.
    const bool restore = host && host->WizardStep != STEP_FIRMWARE_UPDATE && RestoreSide;
    return (restore ? RestoreSide->RestoreJobUi() : JobUi).ProgressBox() != nullptr;
}

void CDialogFirmwareUpdate::OpenBox(const CString& text, bool withOk, int width, int height)
{
    WizardHost* host = Host();
    if (!host)
        return;
    // The box is modeless, so the timers keep running while it shows; the job UI takes ownership,
    // and a failed create discards it.
    auto box = std::make_unique<CDialogMessageBox>();
    const CString ok = GetCaptionOk(host->UiLanguage);
    const SIZE size = {width, height};
    box->SetContent(text, 1, nullptr, withOk ? &ok : nullptr, &size);
    if (!box->CreateModeless(host->MainWindow()))
        return;
    CurrentJobUi().SetProgressBox(std::move(box));
}

void CDialogFirmwareUpdate::CloseBox()
{
    FirmwareJobUi& ui = CurrentJobUi();
    // WM_CLOSE is posted only to a box whose window still exists; the job UI's record is dropped
    // in either case.
    if (CDialogMessageBox* box = ui.ProgressBox()) {
        if (box->m_hWnd)
            ::PostMessageW(box->m_hWnd, WM_CLOSE, 0, 0);
    }
    ui.CloseProgressBox();
}

void CDialogFirmwareUpdate::StopWatchTimer()
{
    KillTimer(TIMER_JOB_WATCH);
}

void CDialogFirmwareUpdate::StopDeviceReturn()
{
    StopDeviceReturnTimer();
    // Cleared with the timer, so a later transfer end must arm the wait again.
    DeviceReturnArmed = 0;
}

void CDialogFirmwareUpdate::ReleaseDfuEngines()
{
    // Each engine is destroyed only while its created flag is set, so a second call does nothing.
    if (FirstEngineCreated) {
        FirstEngine.Destroy();
        FirstEngineCreated = 0;
    }
    if (SecondEngineCreated) {
        SecondEngine.Destroy();
        SecondEngineCreated = 0;
    }
}

void CDialogFirmwareUpdate::RefreshPage()
{
    WizardHost* host = Host();
    if (host && host->WizardStep != STEP_FIRMWARE_UPDATE && RestoreSide)
        RestoreSide->RefreshRestorePage();
    else
        RefreshUpdatePageLabels();
}

void CDialogFirmwareUpdate::ShowResultBox(const CString& text, int iconKind, int width, int height)
{
    WizardHost* host = Host();
    if (!host)
        return;
    // Modal: the caller waits here until the user presses OK.
    CDialogMessageBox box(host->MainWindow());
    const CString ok = GetCaptionOk(host->UiLanguage);
    const SIZE size = {width, height};
    box.SetContent(text, iconKind, nullptr, &ok, &size);
    box.DoModal();
}

void CDialogFirmwareUpdate::ShowRecognition(int followUp)
{
    WizardHost* host = Host();
    if (!host)
        return;
    // On the restore page the archived profile goes to the recognition step; on the update step
    // none is given.
    const bool restore = host->WizardStep != STEP_FIRMWARE_UPDATE && RestoreSide;
    host->ShowRecognitionStep(0, restore ? &RestoreSide->ArchivedProfile() : nullptr, followUp);
}

void CDialogFirmwareUpdate::ShowWelcome()
{
    if (WizardHost* host = Host())
        host->ShowWelcomeStep();
}

void CDialogFirmwareUpdate::StartDeviceReturnTimer()
{
    // The returned id is kept, so a call while the timer runs does not restart it, and
    // DeviceReturnRunning reports it.
    if (DeviceReturnTimer == 0)
        DeviceReturnTimer = SetTimer(TIMER_UPDATE_POLL, 500);
}

int CDialogFirmwareUpdate::IsDeviceBack()
{
    WizardHost* host = Host();
    if (!host)
        return 0;
    const int code = host->TargetProduct;
    // HID families and the dual-interface product are checked by a HID scan; the host's handles
    // are closed before it and again when nothing is found.
    if (IsHidWorkerFamily(WatchFamilyOf(code)) || code == DUAL_INTERFACE_PRODUCT) {
        host->CloseHidHandles();
        const int found = code == DUAL_INTERFACE_PRODUCT ? ScanDualInterfaceHidDevice(*host, 0, 0, 0)
                                                         : ScanHidDevice(*host, 1, nullptr, nullptr);
        if (!found)
            host->CloseHidHandles();
        return found;
    }
    // Other products: up to two USB product ids. The two-pass product needs both and checks the
    // current pass's module, e.g. pass 2 with ids {0x8001, 0x1234} checks 0x1234 and answers 1.
    int pids[2] = {0, 0};
    const int count = ProbeUsbPids(pids, 2);
    if (code == TWO_PASS_DFU_PRODUCT)
        return count >= 2 && DfuPass >= 1 && DfuPass <= 2 && InNormalMode(pids[DfuPass - 1]) ? 1 : 0;
    return count >= 1 && InNormalMode(pids[0]) ? 1 : 0;
}

void CDialogFirmwareUpdate::OnDeviceReturnTick()
{
    WizardHost* host = Host();
    // A tick without the device returns at once; the timer keeps polling every 500 ms.
    if (!host || !IsDeviceBack())
        return;
    // The timer stops first, so a single return is handled only once.
    StopDeviceReturn();
    CloseBox();
    FirmwareJobStatus& job = CurrentJob();
    bool done = true;
    // After the first pass of the two-pass product the job is not done: the second engine starts
    // on the same image.
    if (host->TargetProduct == TWO_PASS_DFU_PRODUCT && DfuPass == 1) {
        done = false;
        if (SecondEngine.StartReconfigure(false, true, CStringX(job.GetFirmwarePath().GetString()))) {
            // The second module's pass runs through the DFU callbacks as the first did.
            DfuPass = 2;
            job.MessageState = JOB_MESSAGE_NONE;
            DfuProgressCalls = 0;
            DfuStepPending = 1;
            job.BoxTicks = 0;
            job.PhaseTicks = 0;
            // Progress restarts at 50 for the second pass.
            job.Progress = 50;
            job.Stage = JOB_STAGE_RECONFIGURE;
        } else {
            SetJobFailureMessages(job, host->WizardStep, host->UsbStatus, GetTextCannotGetDevice, nullptr);
            job.MessageState = JOB_MESSAGE_TEXT;
            job.Ended = 1;
        }
    }
    // For the card hand-over product the job ends only when the camera image hand-over reports
    // success; otherwise it stays open.
    if (done && host->TargetProduct == CARD_HAND_OVER_PRODUCT)
        done = HandOverCameraImageForJob(job, host->WizardStep, host->UsbStatus, GetProgramImageFolder());
    if (done) {
        job.MessageState = JOB_MESSAGE_NONE;
        job.Ended = 1;
        job.Progress = 100;
    }
    // The main progress follows the job's in every branch, the failure included.
    host->ProgressPercent = job.Progress.load();
    host->RefreshMainDialog();
}
