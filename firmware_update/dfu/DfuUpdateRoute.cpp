#include "firmware_update/dfu/DfuUpdateRoute.h"

#include "device/access/MakersDfuDevices.h"
#include "device/model/ModelTable.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "texts/UpdateTexts.h"

namespace {

constexpr int PAIR_PRODUCT = 0x5310;
constexpr int FIRMWARE_MANAGEMENT_MODE = 0x8000;
// Sub-states of progress reports.
constexpr int SUB_DOWNLOADING = 16;
constexpr int SUB_DOWNLOAD_DONE = 17;
constexpr int SUB_MANIFESTING = 18;
constexpr int SUB_RESTARTING = 19;
// The reconfigure step refused with these codes: try the second engine.
constexpr int STEP_RECONFIGURE_REFUSED = 3;
constexpr int RESULT_FALL_BACK_A = 28;
constexpr int RESULT_FALL_BACK_B = 7;
// More sub-state-16 reports than this in management mode open the hold box.
constexpr int PROGRESS_CALLS_BEFORE_BOX = 20;
constexpr int FALL_BACK_PROGRESS = 50;
constexpr unsigned ENGINE_START_WAIT_MS = 3000;
// Codes that enter update mode inline: their device may take long to appear.
constexpr int INLINE_SWITCH_TRIES = 600;
constexpr unsigned INLINE_SWITCH_PAUSE_MS = 1000;

bool IsFallBack(const DFUEngine::Status& status)
{
    const int code = status.GetResult().GetCode();
    return status.GetStep() == STEP_RECONFIGURE_REFUSED && (code == RESULT_FALL_BACK_A || code == RESULT_FALL_BACK_B);
}

} // namespace

DfuUpdateRoute::DfuUpdateRoute(DfuRouteHost& host, DfuPageFields fields)
    : Host(host), Page(fields), Queue([&host] { host.PostDfuCallback(); })
{}

DfuUpdateRoute::~DfuUpdateRoute()
{
    // No callback may reach the queue once this object is going.
    Page.FirstEngine.SetCallback(nullptr);
    Page.SecondEngine.SetCallback(nullptr);
}

void DfuUpdateRoute::OnDfuStatus(int value, const DFUEngine::Status& status)
{
    Queue.QueueCallbackData(CALLBACK_STATUS, value, &status);
}

void DfuUpdateRoute::OnDfuProgress(int value, const DFUEngine::Status& status)
{
    QueueProgress(value, status);
}

void DfuUpdateRoute::QueueProgress(int value, const DFUEngine::Status& status)
{
    // Percentages are dropped while records wait, so the queue cannot grow
    // with them; the few reports that move the job on (download done,
    // manifesting, restarting) are never dropped, or the job would wait for
    // ever for a state it was told of.
    const int subState = status.GetSubState();
    if (subState == SUB_DOWNLOAD_DONE || subState == SUB_MANIFESTING || subState == SUB_RESTARTING)
        Queue.QueueCallbackData(CALLBACK_PROGRESS, value, &status);
    else
        Queue.QueueProgressIfIdle(value, status);
}

void DfuUpdateRoute::OnDfuComplete(int value, const DFUEngine::Status& status)
{
    Queue.QueueCallbackData(CALLBACK_COMPLETE, value, &status);
}

bool DfuUpdateRoute::HasBox() const
{
    return !Model(Host.TargetProduct()).UpdatesWithoutHoldBox();
}

void DfuUpdateRoute::SetFailureTexts(CString (*reason)(int lang), const wchar_t* code)
{
    FirmwareJobStatus& job = Host.Job();
    SetJobFailureMessages(job, Host.WizardStep(), Host.UsbStatus(), reason, code);
    job.MessageState = JOB_MESSAGE_TEXT;
}

void DfuUpdateRoute::Fail(CString (*reason)(int lang), const wchar_t* code)
{
    SetFailureTexts(reason, code);
    Host.Job().Ended = 1;
}

bool DfuUpdateRoute::CreateDfuEngine()
{
    Host.Wait(ENGINE_START_WAIT_MS);
    const int target = Host.TargetProduct();
    const bool inlineSwitch = Model(target).SwitchesToUpdateInline();
    CStringListX names;
    int listed = DFUEngine::GetUSBDeviceNames(names);
    for (int attempt = 1; inlineSwitch && listed != 1 && attempt < INLINE_SWITCH_TRIES; ++attempt) {
        Host.Wait(INLINE_SWITCH_PAUSE_MS);
        listed = DFUEngine::GetUSBDeviceNames(names);
    }
    if (listed == 0) {
        Fail(GetTextCannotGetDevice, inlineSwitch ? L"[8][0]" : L"[8][2]");
        return false;
    }
    int count = 0;
    for (const MakersDfuDevice& device : ListMakersDfuDevices(names)) {
        ++count;
        DFUEngine& engine = count == 1 ? Page.FirstEngine : Page.SecondEngine;
        engine.CreateUSB(device.Name);
        (count == 1 ? Page.FirstEngineCreated : Page.SecondEngineCreated) = 1;
        engine.SetCallback(this);
    }
    if (count != (target == PAIR_PRODUCT ? 2 : 1)) {
        CString code;
        code.Format(L"(%d)", count);
        Fail(GetTextUsbNotMatch, code.GetString());
        return false;
    }
    if (!Page.FirstEngine.StartReconfigure(false, true, CStringX(Host.Job().GetFirmwarePath().GetString()))) {
        Fail(GetTextCannotGetDevice, inlineSwitch ? L"[8][1]" : L"[8][3]");
        return false;
    }
    Page.DfuPass = 1;
    return true;
}

void DfuUpdateRoute::OnDfuCallback()
{
    SmartPtr<CCallbackData> record = Queue.TakeHead();
    if (record == nullptr)
        return;
    ++Handled;
    // An ended job takes no further step: a callback arriving after the job
    // was given up (the watcher's bound) must not start the next step on the
    // device, nor rewrite the job's state and texts.
    if (Host.Job().Ended != 0)
        return;
    switch (record->Kind) {
    case CALLBACK_STATUS: QueueProgress(record->Value, record->Status); break;
    case CALLBACK_PROGRESS: HandleProgress(*record); break;
    default: HandleCompletion(*record); break;
    }
}

void DfuUpdateRoute::HandleProgress(const CCallbackData& record)
{
    FirmwareJobStatus& job = Host.Job();
    switch (record.Status.GetSubState()) {
    case SUB_DOWNLOADING: {
        job.Stage = JOB_STAGE_DOWNLOADING;
        const int usb = Host.UsbStatus();
        if (usb >= 1 && usb < FIRMWARE_MANAGEMENT_MODE && !Host.IsProgressBoxOpen()) {
            if (HasBox())
                Host.OpenHoldBox(false);
        } else {
            Page.DfuStepPending = 0;
            Page.DfuProgressCalls += 1;
            if (HasBox() && Page.DfuProgressCalls > PROGRESS_CALLS_BEFORE_BOX) {
                Page.DfuProgressCalls = 0;
                if (!Host.IsProgressBoxOpen())
                    Host.OpenHoldBox(false);
            }
        }
        job.BoxTicks = 0;
        job.PhaseTicks = 0;
        break;
    }
    case SUB_DOWNLOAD_DONE:
        if (Host.TargetProduct() != PAIR_PRODUCT)
            Host.CloseProgressBox();
        break;
    case SUB_MANIFESTING:
        Page.DeviceReturnArmed = 1;
        job.Stage = JOB_STAGE_DONE;
        Page.FinishTicks = 0;
        if (HasBox() && !Host.IsProgressBoxOpen())
            Host.OpenHoldBox(true);
        job.BoxTicks = 0;
        job.PhaseTicks = 0;
        break;
    case SUB_RESTARTING: Host.StartDeviceReturnTimer(); break;
    default: break;
    }
}

void DfuUpdateRoute::HandleCompletion(const CCallbackData& record)
{
    const bool fallBack = IsFallBack(record.Status);
    if (fallBack)
        FallBackToSecondEngine();
    if (record.Status.GetResult()) {
        ContinueDfuStep(record.Status);
        return;
    }
    // A failed completion is passed on as a progress report (its sub-state
    // acts); no further step follows it, so apart from the fall-back the job
    // ends here instead of waiting for ever.
    QueueProgress(record.Value, record.Status);
    if (!fallBack && Host.Job().Ended == 0)
        Fail(GetTextCannotUpdateFirmware, nullptr);
}

void DfuUpdateRoute::FallBackToSecondEngine()
{
    FirmwareJobStatus& job = Host.Job();
    SetFailureTexts(GetTextCannotUpdateFirmware, nullptr);
    if (Host.TargetProduct() == PAIR_PRODUCT || Page.DfuPass == 2) {
        job.Ended = 1;
        return;
    }
    // An engine that was never bound is never started (a single-device model
    // has no second engine).
    if (Page.SecondEngineCreated == 0
        || !Page.SecondEngine.StartReconfigure(false, true, CStringX(job.GetFirmwarePath().GetString()))) {
        Fail(GetTextCannotGetDevice, nullptr);
        return;
    }
    Page.DfuPass = 2;
    job.MessageState = JOB_MESSAGE_NONE;
    Page.DfuProgressCalls = 0;
    Page.DfuStepPending = 1;
    job.BoxTicks = 0;
    job.PhaseTicks = 0;
    Page.FinishTicks = 0;
    job.Progress = FALL_BACK_PROGRESS;
    job.Stage = JOB_STAGE_RECONFIGURE;
}

void DfuUpdateRoute::ContinueDfuStep(const DFUEngine::Status& status)
{
    Page.DfuProgressCalls = 0;
    Page.DfuStepPending = 1;
    DFUEngine& engine = Page.DfuPass == 2 ? Page.SecondEngine : Page.FirstEngine;
    const CStringX path(Host.Job().GetFirmwarePath().GetString());
    bool started = true;
    switch (status.GetStep()) {
    case DFUEngine::STEP_RECONFIGURED:
        Host.CloseProgressBox();
        started = engine.StartDownload(path);
        break;
    case DFUEngine::STEP_IN_DFU_MODE: started = engine.StartDownload(path); break;
    case DFUEngine::STEP_DOWNLOADED: started = engine.StartManifest(); break;
    default:
        if (Page.DeviceReturnArmed == 1)
            Host.StartDeviceReturnTimer();
        break;
    }
    if (!started)
        Fail(GetTextCannotUpdateFirmware, nullptr);
}

void DfuUpdateRoute::DestroyEngines()
{
    if (Page.FirstEngineCreated) {
        Page.FirstEngine.Destroy();
        Page.FirstEngineCreated = 0;
    }
    if (Page.SecondEngineCreated) {
        Page.SecondEngine.Destroy();
        Page.SecondEngineCreated = 0;
    }
    Queue.Clear();
}
