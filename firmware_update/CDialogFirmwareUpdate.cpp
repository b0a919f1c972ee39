/*
 * Runs the firmware update page of the wizard. It resets the page's job and arms a one-shot timer
 * for the firmware list. It starts an update, with or without a backup, from the chosen file and
 * voice-prompt language. It reacts to worker events and stops the worker thread before the page
 * goes. The host's Busy flag, set while fetching or running, is what disables the language choice.
 * The fetch timer only marks the list as fetched and makes the step usable again.
 */
#include "firmware_update/CDialogFirmwareUpdate.h"

#include "resources/FirmwareUpdate_rc.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"

// Atomic because it is shared beyond this page. It is set to 1 by the first fetch timer and
// cleared to 0 on a language change.
std::atomic<int> FirmwareListFetchedOnce{0};

CDialogFirmwareUpdate::CDialogFirmwareUpdate() : CWizardPage(IDD_FIRMWARE_UPDATE) {}

CDialogFirmwareUpdate::~CDialogFirmwareUpdate()
{
    StopWorker();
}

void CDialogFirmwareUpdate::OnDestroy()
{
    // The window goes before the pages' records do: a worker still running is
    // stopped while its job record (this page's or the restore page's) exists.
    StopWorker();
    CWizardPage::OnDestroy();
}

// Sets the job's cancel flag and then blocks until the thread ends. With no joinable thread it
// returns at once, so the second of the OnDestroy and destructor calls does nothing.
void CDialogFirmwareUpdate::StopWorker()
{
    if (!WorkerThread.joinable())
        return;
    if (WorkerJob)
        WorkerJob->CancelRequested = 1;
    WorkerThread.join();
    WorkerJob = nullptr;
}

void CDialogFirmwareUpdate::ResetJob(int mode)
{
    Job.Reset(mode);
    JobUi.CloseProgressBox();
}

// Clears the progress, the job, the file path and the language list, and marks the host busy. The
// fetch timer fires after 500 ms and clears Busy again.
void CDialogFirmwareUpdate::ResetUpdatePage()
{
    WizardHost* host = Host();
    if (!host)
        return;
    host->ProgressPercent = -1;
    ResetJob(3);
    SetDlgItemText(IDC_UPDATE_FILE_PATH, L"");
    SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
    host->Busy = 1;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
    SetTimer(TIMER_FETCH_FIRMWARE_LIST, 500);
}

void CDialogFirmwareUpdate::RefreshUpdatePageLabels()
{
    WizardHost* host = Host();
    if (!host)
        return;
    // The language combo stays disabled while the host is busy, for example between
    // ResetUpdatePage and the fetch timer.
    const BOOL enable = host->Busy ? FALSE : TRUE;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_UPDATE_VOICE_LANGUAGES), enable);
}

void CDialogFirmwareUpdate::ShowInstruction(bool show)
{
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_UPDATE_INSTRUCTION), show ? SW_SHOW : SW_HIDE);
}

void CDialogFirmwareUpdate::OnLanguageChanged(int applyToFirmware)
{
    // A refetch happens only when languages are listed and the change applies to the firmware.
    // Otherwise only the combo's enabled state is refreshed.
    if (SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && applyToFirmware == 1) {
        // Fetch the list again so the voice-prompt language follows; that
        // fetch offers no new firmware.
        FirmwareListFetchedOnce = 0;
        ResetJob(3);
        SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
        SetTimer(TIMER_FETCH_FIRMWARE_LIST, 10);
    } else {
        RefreshUpdatePageLabels();
    }
}

// The Update action is enabled exactly when a firmware path is set.
bool CDialogFirmwareUpdate::IsActionEnabled()
{
    return ::GetWindowTextLengthW(::GetDlgItem(m_hWnd, IDC_UPDATE_FILE_PATH)) != 0;
}

void CDialogFirmwareUpdate::RefreshStepControls(WizardFrame& frame, bool settingsOpen)
{
    frame.ShowAction(StepAction::Update, IsActionEnabled());
    if (!settingsOpen)
        frame.EnableStepTab(STEP_DEVICE_SETTING, false);
    frame.ShowStepLink(STEP_FIRMWARE_RESTORE);
}

void CDialogFirmwareUpdate::StopDeviceReturnTimer()
{
    // A nonzero DeviceReturnTimer means the poll timer is running; it holds the value SetTimer
    // returned.
    if (DeviceReturnTimer != 0) {
        KillTimer(TIMER_UPDATE_POLL);
        DeviceReturnTimer = 0;
    }
}

void CDialogFirmwareUpdate::OnAction()
{
    RunAction(1);
}

void CDialogFirmwareUpdate::OnActionWithoutBackup()
{
    RunAction(0);
}

// Stops any device-return polling before the new run and marks the host busy. It takes the
// language from the job's revision at the combo's index, so combo entries must stay in the order
// of the job's revisions. When nothing is selected (CB_ERR) or the list is empty, the host's
// language is left unchanged.
void CDialogFirmwareUpdate::RunAction(int withBackup)
{
    WizardHost* host = Host();
    if (!host)
        return;
    StopDeviceReturnTimer();
    DeviceReturnArmed = 0;
    FirmwareJobStatus& job = CurrentJob();
    job.Stage = JOB_STAGE_STARTING;
    job.ClearMessages();
    host->Busy = 1;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
    const LRESULT selected = SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCURSEL);
    if (SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && selected != CB_ERR)
        host->FirmwareLanguage = job.RevisionLanguage(static_cast<int>(selected));
    CString path;
    GetDlgItemText(IDC_UPDATE_FILE_PATH, path);
    job.SetFirmwarePath(path);
    if (withBackup)
        StartFirmwareUpdate();
    else
        StartDfuUpdateWithoutBackup();
    // The job is then watched by a once-a-second timer.
    SetTimer(TIMER_JOB_WATCH, 1000);
}

void CDialogFirmwareUpdate::OnWorkerEvent(WPARAM event, LPARAM /*detail*/)
{
    switch (event) {
    case UPDATE_EVENT_TRANSFER_DONE:
        // Repeated transfer-done events start the poll timer only once.
        if (DeviceReturnTimer == 0)
            DeviceReturnTimer = SetTimer(TIMER_UPDATE_POLL, 500);
        break;
    case UPDATE_EVENT_WORKER_EXITED:
        // The join happens only once the running flag is cleared, so the UI thread never waits on
        // a worker that is still running.
        if (WorkerRunning == 0)
            JoinWorker();
        break;
    default: break;
    }
}

void CDialogFirmwareUpdate::OnTimer(UINT_PTR eventId)
{
    if (eventId == TIMER_FETCH_FIRMWARE_LIST) {
        // Killed first, so the timer acts once for each SetTimer call.
        KillTimer(TIMER_FETCH_FIRMWARE_LIST);
        // The "Firmware" list fetch arrives with the update subsystem; the
        // step becomes usable again as after a fetch that found nothing.
        if (FirmwareListFetchedOnce == 0)
            FirmwareListFetchedOnce = 1;
        if (WizardHost* host = Host()) {
            host->Busy = 0;
            host->RefreshMainDialog();
            RefreshUpdatePageLabels();
        }
    }
    CDialog::OnTimer(eventId);
}
