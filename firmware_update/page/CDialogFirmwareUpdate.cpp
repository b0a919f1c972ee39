/*
 * Runs the firmware-update page of the wizard. From it the user picks or downloads a package, sees
 * the latest server version and, when offered, a voice-prompt language, and starts the update with
 * or without a backup. Timers drive the steps: the list fetch, a one-second job watch, the
 * device-return poll and the image download. Worker events posted back start the return poll or
 * join the worker thread. StopWorker runs on destroy and in the destructor, so no worker outlives
 * the page.
 */
#include "firmware_update/page/CDialogFirmwareUpdate.h"

#include "device/model/ModelTable.h"
#include "device/model/VersionCompare.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CFileDialog.h"
#include "resources/FirmwareUpdate_rc.h"
#include "texts/LanguageNames.h"
#include "texts/SettingNames.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdatePageTexts.h"
#include "texts/UpdateTexts.h"
#include "wizard/ProgramFolder.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"

namespace {

// The latest-version line in orange while the server gave no version.
constexpr COLORREF NO_SERVER_COLOUR = RGB(255, 112, 0);
// For this product, the latest version line shows its fields in the order 2, 3, 0, 1.
constexpr int CAMERA_PRODUCT_CODE = 0x3020;
// The gap between the language choice and the Download button below it.
constexpr int DOWNLOAD_ROW_GAP_DLU = 2;
constexpr int BOLD_CONTROLS[] = {IDC_UPDATE_FILE_CAPTION,   IDC_UPDATE_FILE_PATH,  IDC_UPDATE_BROWSE,
                                 IDC_UPDATE_LATEST_VERSION, IDC_UPDATE_DOWNLOAD,   IDC_UPDATE_VOICE_LANGUAGES,
                                 IDC_UPDATE_VOICE_CAPTION,  IDC_UPDATE_INSTRUCTION};

void ShowControl(HWND page, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}

RECT ScreenRect(HWND page, int id)
{
    RECT rect = {};
    ::GetWindowRect(::GetDlgItem(page, id), &rect);
    return rect;
}

} // namespace

CDialogFirmwareUpdate::CDialogFirmwareUpdate() : CWizardPage(IDD_FIRMWARE_UPDATE) {}

CDialogFirmwareUpdate::~CDialogFirmwareUpdate()
{
    StopWorker();
}

BOOL CDialogFirmwareUpdate::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    // Both device-return flags start cleared each time the dialog is created.
    DeviceReturnTimer = 0;
    DeviceReturnArmed = 0;
    // The page's font in bold for every control; it lives as long as the program.
    CFont boldFont;
    if (boldFont.CreateBoldOf(m_hWnd)) {
        // Detaching keeps the local CFont's destructor from deleting the font the controls now
        // use.
        BoldFont = static_cast<HFONT>(boldFont.Detach());
        for (int id : BOLD_CONTROLS)
            ::SendMessageW(::GetDlgItem(m_hWnd, id), WM_SETFONT, reinterpret_cast<WPARAM>(BoldFont), TRUE);
    }
    return TRUE;
}

void CDialogFirmwareUpdate::OnDestroy()
{
    // The window goes before the pages' records do: a worker still running is
    // stopped while its job record (this page's or the restore page's) exists.
    StopWorker();
    CWizardPage::OnDestroy();
}

void CDialogFirmwareUpdate::StopWorker()
{
    // Returns when no thread runs or it was already joined, so the second call from the destructor
    // does nothing.
    if (!WorkerThread.joinable())
        return;
    if (WorkerJob)
        WorkerJob->CancelRequested = 1;
    // A worker waiting for the user's OK sees the cancel at once.
    if (WorkerMain)
        WorkerMain->WaitForUserAck.Wake();
    // Blocks the UI thread until the worker returns; the cancel flag and the wake above let it end
    // promptly.
    WorkerThread.join();
    // Cleared only after the join, because the worker may use them until it returns.
    WorkerJob = nullptr;
    WorkerMain = nullptr;
}

void CDialogFirmwareUpdate::ResetJob(int mode)
{
    Job.Reset(mode);
    JobUi.CloseProgressBox();
}

void CDialogFirmwareUpdate::ResetUpdatePage()
{
    WizardHost* host = Host();
    if (!host)
        return;
    host->ProgressPercent = -1;
    DfuPass = 0;
    FirstEngineCreated = 0;
    SecondEngineCreated = 0;
    NewFirmwareDownload = 0;
    ResetJob(3);
    SetDlgItemText(IDC_UPDATE_FILE_PATH, L"");
    SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
    // The page stays busy until the list fetch scheduled 500 ms later runs. ListFetchDue makes the
    // version line blank instead of showing the no-server text.
    host->Busy = 1;
    ListFetchDue = true;
    LanguageRefetchDue = false;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
    SetTimer(TIMER_FETCH_FIRMWARE_LIST, 500);
}

void CDialogFirmwareUpdate::RefreshUpdatePageLabels()
{
    WizardHost* host = Host();
    if (!host || !m_hWnd)
        return;
    const int lang = host->UiLanguage;
    // Redraw stays off while texts change and the button moves, so they appear in one repaint.
    SendMessage(WM_SETREDRAW, FALSE);
    RECT page = {};
    ::GetWindowRect(m_hWnd, &page);
    const RECT browse = ScreenRect(m_hWnd, IDC_UPDATE_BROWSE);
    const RECT combo = ScreenRect(m_hWnd, IDC_UPDATE_VOICE_LANGUAGES);
    RECT download = ScreenRect(m_hWnd, IDC_UPDATE_DOWNLOAD);
    // Centres Download vertically on the combo row and gives it Browse's height. Example: combo
    // 100–124 and a 20-pixel button gives top 102.
    download.top = combo.top + ((combo.bottom - combo.top) - (download.bottom - download.top)) / 2;
    download.bottom = download.top + (browse.bottom - browse.top);

    SetDlgItemText(IDC_UPDATE_FILE_CAPTION, GetTextFirmwareToUpdate(lang));
    SetDlgItemText(IDC_UPDATE_BROWSE, GetCaptionBrowse(lang));
    SetDlgItemText(IDC_UPDATE_DOWNLOAD, GetCaptionDownload(lang));
    SetDlgItemText(IDC_UPDATE_INSTRUCTION, GetTextVoicePromptSteps(lang));
    const BOOL idle = host->Busy ? FALSE : TRUE;
    for (int id : {IDC_UPDATE_BROWSE, IDC_UPDATE_DOWNLOAD, IDC_UPDATE_VOICE_LANGUAGES})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), idle);

    bool voiceChoice = false;
    const CString line = LatestVersionLine(&voiceChoice);
    // Without a server version, Download stays disabled even when the page is idle.
    if (!Job.HasLatestVersion())
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_UPDATE_DOWNLOAD), FALSE);
    VoiceChoiceShown = voiceChoice;
    for (int id : {IDC_UPDATE_VOICE_LANGUAGES, IDC_UPDATE_VOICE_CAPTION, IDC_UPDATE_INSTRUCTION})
        ShowControl(m_hWnd, id, voiceChoice);
    if (voiceChoice) {
        SetDlgItemText(IDC_UPDATE_VOICE_CAPTION, PickWording(SettingNameVoicePrompt, lang));
        // Download moves one row down, just below the language choice and
        // above the instructions, which name it.
        RECT gap = {0, 0, 0, DOWNLOAD_ROW_GAP_DLU};
        ::MapDialogRect(m_hWnd, &gap);
        // MapDialogRect turned 2 dialog units into pixels. Example: combo bottom 124, a 3-pixel
        // gap and top 102 give a shift of 25, putting the top at 127.
        const int shift = combo.bottom + gap.bottom - download.top;
        download.top += shift;
        download.bottom += shift;
    }
    ::SetWindowPos(::GetDlgItem(m_hWnd, IDC_UPDATE_DOWNLOAD), nullptr, download.left - page.left,
                   download.top - page.top, download.right - download.left, download.bottom - download.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    SetDlgItemText(IDC_UPDATE_LATEST_VERSION, line);
    SendMessage(WM_SETREDRAW, TRUE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

CString CDialogFirmwareUpdate::LatestVersionLine(bool* voiceChoice)
{
    WizardHost* host = Host();
    const int lang = host ? host->UiLanguage : 0;
    const int code = host ? host->TargetProduct : 0;
    *voiceChoice = false;
    // While a fetch is still due the line is blank; only after it fails does the no-server text
    // appear.
    if (!Job.HasLatestVersion())
        return ListFetchDue ? CString() : GetTextCannotConnectServer(lang);
    const int* v = Job.LatestVersion;
    CString suffix;
    // A non-zero v[3] is appended. Otherwise three-part models get ".0": {2,1,0,0} shows v2.1.0,
    // and other models show v2.1.
    if (v[3] != 0)
        suffix.Format(L".%d", v[3]);
    else if (Model(code).ThreePartModules())
        suffix = L".0";
    CString line;
    const CString title = GetTextLatestVersion(lang);
    // Two or more languages switch to the language choice and leave the file name out. The count
    // comes from the previous fill, since the combo is refilled below.
    if (SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT) >= 2) {
        *voiceChoice = true;
        RefillVoiceLanguages();
        if (code == CAMERA_PRODUCT_CODE)
            line.Format(L"%s: v%d.%d.%d.%d", title.GetString(), v[2], v[3], v[0], v[1]);
        else
            line.Format(L"%s: v%d.%d%s", title.GetString(), v[0], v[1], suffix.GetString());
    } else {
        const CString file = Job.GetSelectedFile();
        if (code == CAMERA_PRODUCT_CODE)
            line.Format(L"%s: v%d.%d.%d.%d (%s)", title.GetString(), v[2], v[3], v[0], v[1], file.GetString());
        else
            line.Format(L"%s: v%d.%d%s (%s)", title.GetString(), v[0], v[1], suffix.GetString(), file.GetString());
    }
    return line;
}

void CDialogFirmwareUpdate::RefillVoiceLanguages()
{
    WizardHost* host = Host();
    const int lang = host ? host->UiLanguage : 0;
    const LRESULT selected = SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCURSEL);
    SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
    for (int i = 0; i < Job.RevisionCount(); ++i) {
        const CString name = TranslateLanguageName(Job.RevisionLanguage(i), lang);
        SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
    }
    // Restores the selection by position. When there was none, CB_ERR is passed back and the
    // selection stays empty.
    SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_SETCURSEL, static_cast<WPARAM>(selected));
}

void CDialogFirmwareUpdate::ShowInstruction(bool show)
{
    // The instructions appear only together with the voice-language choice.
    ShowControl(m_hWnd, IDC_UPDATE_INSTRUCTION, show && VoiceChoiceShown);
}

BOOL CDialogFirmwareUpdate::OnCommand(UINT id, UINT code)
{
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_UPDATE_BROWSE: OnBrowse(); return TRUE;
        case IDC_UPDATE_DOWNLOAD: OnDownload(); return TRUE;
        default: break;
        }
    }
    return CWizardPage::OnCommand(id, code);
}

void CDialogFirmwareUpdate::OnBrowse()
{
    WizardHost* host = Host();
    if (!host || host->Busy)
        return;
    // The file dialog opens in the last browsed folder, or the program's image folder the first
    // time.
    const CString folder = host->CurrentPath.IsEmpty() ? GetProgramImageFolder() : host->CurrentPath;
    CFileDialog open(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"*.img|*.IMG|", nullptr);
    open.m_ofn.lpstrInitialDir = folder.GetString();
    if (open.DoModal() != IDOK)
        return;
    const CString path = open.GetPathName();
    // Keeps the folder with its trailing backslash for the next browse.
    host->CurrentPath = path.Left(path.ReverseFind(L'\\') + 1);
    SetDlgItemText(IDC_UPDATE_FILE_PATH, path);
    const HWND edit = ::GetDlgItem(m_hWnd, IDC_UPDATE_FILE_PATH);
    ::SendMessageW(edit, EM_SETSEL, path.GetLength(), path.GetLength());
    ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    // The message is stored for every language so a later language switch still shows it.
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        host->SetStatusMessage(GetTextPressUpdate(lang), lang);
    host->ShowStatusMessage(host->GetStatusMessage(), 0);
    Job.Progress = -1;
    Job.Ended = 0;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
}

HBRUSH CDialogFirmwareUpdate::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CWizardPage::OnCtlColor(dc, wnd, ctlColor);
    WizardHost* host = Host();
    if (!host)
        return brush;
    ::SetBkMode(dc->m_hDC, TRANSPARENT);
    if (wnd && wnd->m_hWnd == ::GetDlgItem(m_hWnd, IDC_UPDATE_LATEST_VERSION))
        ::SetTextColor(dc->m_hDC, Job.HasLatestVersion() ? RGB(0, 0, 0) : NO_SERVER_COLOUR);
    return host->GetWhiteBrush();
}

void CDialogFirmwareUpdate::OnLanguageChanged(int applyToFirmware)
{
    // Refetches only when languages are listed and the change applies to the firmware.
    if (SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && applyToFirmware == 1) {
        // Fetch the list again so the voice-prompt language follows; that
        // fetch offers no new firmware. Until it runs the page shows what it
        // has, in the new language.
        NewFirmwareCheckEnabled = 0;
        ListFetchDue = true;
        LanguageRefetchDue = true;
        SetTimer(TIMER_FETCH_FIRMWARE_LIST, 10);
    }
    RefreshUpdatePageLabels();
}

void CDialogFirmwareUpdate::CancelLanguageRefetch()
{
    // Undoes only a refetch that OnLanguageChanged scheduled; an ordinary list fetch is left
    // alone.
    if (!LanguageRefetchDue)
        return;
    KillTimer(TIMER_FETCH_FIRMWARE_LIST);
    LanguageRefetchDue = false;
    ListFetchDue = false;
    NewFirmwareCheckEnabled = 1;
}

bool CDialogFirmwareUpdate::IsActionEnabled()
{
    // Update is offered once a file path is filled in.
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

void CDialogFirmwareUpdate::RunAction(int withBackup)
{
    WizardHost* host = Host();
    if (!host)
        return;
    // Stops any device-return poll left from an earlier job before this one starts.
    StopDeviceReturnTimer();
    DeviceReturnArmed = 0;
    // A list fetch still due would end the busy state and the stage under the job.
    CancelLanguageRefetch();
    KillTimer(TIMER_FETCH_FIRMWARE_LIST);
    ListFetchDue = false;
    FirmwareJobStatus& job = CurrentJob();
    job.Stage = JOB_STAGE_STARTING;
    job.ClearMessages();
    host->Busy = 1;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
    const LRESULT selected = SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCURSEL);
    // The combo lists the job's revision languages in order, so the selected index picks the
    // language directly.
    if (SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && selected != CB_ERR)
        host->FirmwareLanguage = job.RevisionLanguage(static_cast<int>(selected));
    CString path;
    GetDlgItemText(IDC_UPDATE_FILE_PATH, path);
    job.SetFirmwarePath(path);
    if (withBackup)
        StartFirmwareUpdate();
    else
        StartDfuUpdateWithoutBackup();
    // Watching starts after the job is launched, with both branches followed by the same
    // one-second tick.
    StartJobWatch();
}

void CDialogFirmwareUpdate::StartJobWatch()
{
    FinishTicks = 0;
    Watcher.StartJob();
    SetTimer(TIMER_JOB_WATCH, 1000);
}

void CDialogFirmwareUpdate::OnTimer(UINT_PTR eventId)
{
    switch (eventId) {
    case TIMER_FETCH_FIRMWARE_LIST: FetchFirmwareList(); break;
    case TIMER_JOB_WATCH: Watcher.Tick(); break;
    case TIMER_UPDATE_POLL: OnDeviceReturnTick(); break;
    case TIMER_DOWNLOAD_FIRMWARE: StartImageDownload(); break;
    case TIMER_DOWNLOAD_PROGRESS: PollImageDownload(); break;
    default: break;
    }
    // Every timer also reaches the base handler.
    CDialog::OnTimer(eventId);
}

void CDialogFirmwareUpdate::OnWorkerEvent(WPARAM event, LPARAM /*detail*/)
{
    switch (event) {
    case UPDATE_EVENT_TRANSFER_DONE: StartDeviceReturnTimer(); break;
    case UPDATE_EVENT_WORKER_EXITED:
        // Joins only once the worker reports it no longer runs, so the UI thread never blocks on a
        // live worker here.
        if (WorkerRunning == 0)
            JoinWorker();
        break;
    default: break;
    }
}
