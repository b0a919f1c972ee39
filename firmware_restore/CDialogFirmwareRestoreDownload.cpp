// FIRMWARE RESTORE page: RESTORE downloads the chosen image into the "IMG"
// folder on a thread of its own, then hands it to the update page as a
// restore job.
#include "firmware_restore/CDialogFirmwareRestore.h"

#include "device/download/DownloadBody.h"
#include "device/download/DownloadUrl.h"
#include "device/model/ModelCatalogue.h"
#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "resources/FirmwareRestore_rc.h"
#include "texts/StepTexts.h"
#include "texts/UpdateTexts.h"
#include "wizard/ProgramFolder.h"
#include "wizard/ServerBaseUrl.h"
#include "wizard/WizardHost.h"

namespace {

int ResultOfDownload(int received)
{
    if (received > 0)
        return RESTORE_DOWNLOAD_DONE;
    return received == DOWNLOAD_FILE_FAILED ? RESTORE_DOWNLOAD_CANNOT_CREATE_FILE : RESTORE_DOWNLOAD_FAILED;
}

} // namespace

void CDialogFirmwareRestore::JoinDownloadThread()
{
    // The download's own time-outs bound this wait.
    if (DownloadThread.joinable())
        DownloadThread.join();
}

void CDialogFirmwareRestore::StartRestoreDownload()
{
    WizardHost* host = Host();
    if (!host || host->Busy)
        return;
    // The download takes the revision the page shows; a list read still due
    // after a language change would change the job under it.
    if (LanguageRefetchDue) {
        KillTimer(TIMER_FETCH_REVISIONS);
        LanguageRefetchDue = false;
    }
    Job.Stage = JOB_STAGE_STARTING;
    Job.ClearMessages();
    host->Busy = 1;
    host->RefreshMainDialog();
    RefreshRestorePage();
    const int chosen = static_cast<int>(SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCURSEL));
    if (SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && chosen >= 0
        && chosen < Job.RevisionCount()) {
        host->FirmwareLanguage = Job.RevisionLanguage(chosen);
        Job.SetSelectedFile(Job.RevisionFile(chosen));
    }
    const CString file = Job.GetSelectedFile();
    if (file.IsEmpty()) {
        // Nothing to fetch: a server address ending in a folder is no image.
        OnRestoreDownloadDone(RESTORE_DOWNLOAD_FAILED);
        return;
    }
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        CString text;
        text.Format(L"%s %s", GetTextStepActivity(host->WizardStep, host->UsbStatus, lang).GetString(),
                    GetTextAboutToDownloadBackup(lang).GetString());
        host->SetStatusMessage(text, lang);
        Job.SetMessageText(lang, text);
    }
    host->ShowStatusMessage(host->GetStatusMessage(), 0);

    CString path;
    path.Format(L"%s%s.%s", GetProgramImageFolder().GetString(), GetModelName(host->TargetProduct, 1).GetString(),
                L"img");
    Job.SetFirmwarePath(path);
    const CString url = GetServerBaseUrl() + file;
    const HWND page = m_hWnd;
    JoinDownloadThread();
    DownloadThread = std::thread([this, url, path, page] {
        Job.Stage = JOB_STAGE_FETCHING_IMAGE;
        const int received = DownloadUrl(url, nullptr, &path, nullptr);
        ::PostMessageW(page, WM_RESTORE_DOWNLOAD_DONE, static_cast<WPARAM>(ResultOfDownload(received)), 0);
    });
}

void CDialogFirmwareRestore::OnRestoreDownloadDone(int result)
{
    WizardHost* host = Host();
    if (!host)
        return;
    JoinDownloadThread();
    if (result == RESTORE_DOWNLOAD_DONE && UpdatePage != nullptr) {
        // The update page's procedures and watcher take the job over; the
        // wizard stays busy until the watcher ends it.
        UpdatePage->StartFirmwareUpdate();
        UpdatePage->SetTimer(TIMER_JOB_WATCH, 1000);
        return;
    }
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        CString text;
        text.Format(L"%s. %s", GetTextDownloadLatestFailed(lang).GetString(),
                    (result == RESTORE_DOWNLOAD_CANNOT_CREATE_FILE ? GetTextCannotOpenFile(lang)
                                                                   : GetTextCannotConnectServer(lang))
                        .GetString());
        host->SetStatusMessage(text, lang);
    }
    host->ShowStatusMessage(host->GetStatusMessage(), 1);
    host->Busy = 0;
    host->RefreshMainDialog();
}
