// The Download button of the update page: the server's image saved where the
// user chooses (timer 206), its progress followed by timer 207, and ACTION
// pressed by itself after a complete download that the new-firmware question
// asked for.
#include "firmware_update/page/CDialogFirmwareUpdate.h"

#include "device/download/DownloadBody.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MainDialog_rc.h"
#include "texts/StepTexts.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdatePageTexts.h"
#include "texts/UpdateTexts.h"
#include "wizard/ProgramFolder.h"
#include "wizard/ServerBaseUrl.h"
#include "wizard/WizardHost.h"

namespace {

// Timer 206's delay after the save dialog's OK; the about-to-download status set by OnDownload
// shows during it.
constexpr UINT DOWNLOAD_START_DELAY_MS = 500;
// Period of timer 207: PollImageDownload reads the download's state and received count this often.
constexpr UINT DOWNLOAD_POLL_MS = 200;
// A download that receives nothing for this long is given up; WinINet's own
// time-outs do not hold under every system.
constexpr unsigned DOWNLOAD_STALL_LIMIT_MS = 90000;

// Keeps the trailing backslash, so C:\fw\img.bin gives C:\fw\; a path without any backslash gives
// an empty string.
CString FolderOfPath(const CString& path)
{
    const int slash = path.ReverseFind(L'\\');
    return slash < 0 ? CString() : path.Left(slash + 1);
}

} // namespace

// Runs on the Download button and on the click posted by OfferNewerFirmware; ignored while the
// host is busy, so a second press cannot start a second download.
void CDialogFirmwareUpdate::OnDownload()
{
    WizardHost* host = Host();
    if (!host || host->Busy)
        return;
    CancelLanguageRefetch();
    // The combo's rows follow the job's revisions in order, so the selected row picks the revision
    // file to fetch; with an empty combo or no selection the list's own choice stays.
    const LRESULT selected = SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCURSEL);
    if (SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && selected != CB_ERR)
        Job.SetSelectedFile(Job.RevisionFile(static_cast<int>(selected)));
    // The fetching stage and Busy hold the page from here on; Cancel below resets them, and
    // otherwise EndImageDownload does.
    Job.Stage = JOB_STAGE_FETCHING_IMAGE;
    host->Busy = 1;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();

    const CString file = Job.GetSelectedFile();
    CFileDialog save(FALSE, nullptr, file, OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_PATHMUSTEXIST | OFN_LONGNAMES,
                     GetFirmwareFileFilter(host->UiLanguage));
    const CString folder = host->CurrentPath.IsEmpty() ? GetProgramImageFolder() : host->CurrentPath;
    save.m_ofn.lpstrInitialDir = folder;
    // Cancel also clears a pending new-firmware download, so ACTION will not follow.
    if (save.DoModal() != IDOK) {
        NewFirmwareDownload = 0;
        Job.Stage = JOB_STAGE_IDLE;
        host->Busy = 0;
        host->RefreshMainDialog();
        RefreshUpdatePageLabels();
        return;
    }
    const CString path = save.GetPathName();
    // The chosen folder becomes the start folder of the next save dialog.
    host->CurrentPath = FolderOfPath(path);
    Job.SetFirmwarePath(path);
    // Each language gets the step's activity text followed by the about-to-download text, in the
    // job and in the main dialog.
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        CString text;
        text.Format(L"%s %s", static_cast<const wchar_t*>(GetTextStepActivity(host->WizardStep, host->UsbStatus, lang)),
                    static_cast<const wchar_t*>(GetTextAboutToDownloadLatest(lang)));
        Job.SetMessageText(lang, text);
        host->SetStatusMessage(text, lang);
    }
    host->ShowStatusMessage(host->GetStatusMessage(), 0);
    SetTimer(TIMER_DOWNLOAD_FIRMWARE, DOWNLOAD_START_DELAY_MS);
}

void CDialogFirmwareUpdate::StartImageDownload()
{
    // Timer 206 fires once: it is killed on its first tick.
    KillTimer(TIMER_DOWNLOAD_FIRMWARE);
    WizardHost* host = Host();
    ImageDownload = std::make_shared<FirmwareImageDownload>();
    ImageDownload->Url = GetServerBaseUrl() + Job.GetSelectedFile();
    ImageDownload->TargetPath = Job.GetFirmwarePath();
    // When the download thread cannot start, the object is dropped and the download ends as an
    // open failure, which resets the busy state and shows the failure text.
    if (!StartFirmwareImageDownloadThread(ImageDownload)) {
        ImageDownload.reset();
        return EndImageDownload(DOWNLOAD_OPEN_FAILED);
    }
    // The stall clock starts now, so a download that never receives a byte is also given up after
    // the limit.
    DownloadSeen = 0;
    DownloadSeenTick = Clock::TickCount();
    host->ProgressPercent = 0;
    host->RefreshMainDialog();
    SetTimer(TIMER_DOWNLOAD_PROGRESS, DOWNLOAD_POLL_MS);
}

void CDialogFirmwareUpdate::PollImageDownload()
{
    WizardHost* host = Host();
    // Without a download object the timer only stops itself.
    if (!ImageDownload) {
        KillTimer(TIMER_DOWNLOAD_PROGRESS);
        return;
    }
    // A finished or failed download ends with the result the download thread stored.
    const int state = ImageDownload->State;
    if (state == FIRMWARE_DOWNLOAD_DONE || state == FIRMWARE_DOWNLOAD_FAILED)
        return EndImageDownload(ImageDownload->Result);
    const int done = ImageDownload->DownloadDone;
    // Any change of the received count restarts the stall clock. Example: last change at tick 1000
    // and now 91001 gives 90001 > 90000, so the download is abandoned as a read failure.
    if (done != DownloadSeen) {
        DownloadSeen = done;
        DownloadSeenTick = Clock::TickCount();
    } else if (Clock::TickCount() - DownloadSeenTick > DOWNLOAD_STALL_LIMIT_MS) {
        // Abandoned marks the object for the download thread; the page ends its side without
        // waiting for that thread.
        ImageDownload->Abandoned = 1;
        return EndImageDownload(DOWNLOAD_READ_FAILED);
    }
    const int percent = FirmwareDownloadPercent(*ImageDownload);
    // The main dialog is redrawn only when the percentage changes, not on every tick.
    if (percent != host->ProgressPercent) {
        host->ProgressPercent = percent;
        host->RefreshMainDialog();
    }
}

// ACTION follows by itself only after a complete download that the
// new-firmware question asked for; any failure leaves the choice to the user.
void CDialogFirmwareUpdate::EndImageDownload(int result)
{
    KillTimer(TIMER_DOWNLOAD_PROGRESS);
    ImageDownload.reset();
    WizardHost* host = Host();
    // Results above zero count as complete; any other result picks its failure text in each
    // language.
    const bool complete = result > 0;
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        // After a complete download the new-firmware question asked for, no press-update hint is
        // set: the activity texts replace it.
        if (!complete)
            host->SetStatusMessage(FirmwareDownloadFailureText(result, lang), lang);
        else if (NewFirmwareDownload == 0)
            host->SetStatusMessage(GetTextPressUpdate(lang), lang);
    }
    if (complete && NewFirmwareDownload != 0)
        host->SetActivityStatusTexts();
    if (complete) {
        const CString path = Job.GetFirmwarePath();
        // The field shows the saved path with the caret at its end, scrolled so the file name is
        // visible.
        SetDlgItemText(IDC_UPDATE_FILE_PATH, path);
        SendDlgItemMessage(IDC_UPDATE_FILE_PATH, EM_SETSEL, path.GetLength(), path.GetLength());
        SendDlgItemMessage(IDC_UPDATE_FILE_PATH, EM_SCROLLCARET);
    }
    Job.Stage = JOB_STAGE_IDLE;
    host->Busy = 0;
    host->ProgressPercent = -1;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
    // The status shows as an error only when the download failed.
    host->ShowStatusMessage(host->GetStatusMessage(), complete ? 0 : 1);
    if (!complete) {
        NewFirmwareDownload = 0;
        return;
    }
    // The click is posted, so ACTION runs after this handler has cleared Busy and refreshed the
    // page.
    if (NewFirmwareDownload == 1) {
        CWnd* main = host->MainWindow();
        main->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_ACTION, BN_CLICKED),
                          reinterpret_cast<LPARAM>(::GetDlgItem(main->m_hWnd, IDC_MAIN_ACTION)));
    }
}
