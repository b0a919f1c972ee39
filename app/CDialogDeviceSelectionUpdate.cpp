// WELCOME page: the program's self-update. The first showing in a run fetches
// the server's "Software" list (on a thread of its own, while the window
// stays busy and answers), offers a newer version, downloads the
// installer on its own thread and, once the thread reports it complete and
// signed by the maker, starts it and closes the program.
#include "app/CDialogDeviceSelection.h"

#include "wizard/CDialogMessageBox.h"
#include "app/InstallerSignature.h"
#include "app/ManagerDownloadJob.h"
#include "app/ManagerListJob.h"
#include "wizard/ProgramFolder.h"
#include "wizard/ServerBaseUrl.h"
#include "device/download/ServerListFormat.h"
#include "app/SoftwareList.h"
#include "wizard/WizardHost.h"
#include "device/download/DownloadUrl.h"
#include "platform/afx/CFileDialog.h"
#include "platform/afx/Clock.h"
#include "platform/shell/ShellLauncher.h"
#include "texts/Captions.h"
#include "texts/ManagerUpdateTexts.h"
#include "texts/UpdateTexts.h"

namespace {

constexpr UINT DOWNLOAD_PROGRESS_INTERVAL_MS = 1000;
// A download that shows no sign of life for this long is given up.
constexpr unsigned DOWNLOAD_STALL_LIMIT_MS = 120000;
const SIZE OFFER_BOX_SIZE = {530, 230};

CString WithFullStop(const CString& text)
{
    CString stopped;
    stopped.Format(L"%s.", text);
    return stopped;
}

// Why a download was refused, as the status line says it: the file message
// when the file could not be written, the check that failed for a file that
// arrived, and the server message for every other failure.
CString FailureStatusText(int failure, int lang)
{
    if (failure == MANAGER_FAILED_INCOMPLETE)
        return GetTextManagerUpdateIncomplete(lang);
    if (failure == MANAGER_FAILED_NOT_SIGNED)
        return GetTextManagerUpdateNotSigned(GetInstallerPublisher(), lang);
    return WithFullStop(failure == MANAGER_FAILED_FILE ? GetTextCannotOpenFile(lang)
                                                       : GetTextCannotConnectServer(lang));
}

} // namespace

// The timer's first tick starts the fetch; later ticks look whether it ended.
void CDialogDeviceSelection::OnCheckManagerUpdate()
{
    if (!ListFetch) {
        ListFetch = std::make_shared<ManagerListJob>();
        ListFetch->Url = GetServerBaseUrl() + L"x64/Software";
        if (StartManagerListThread(ListFetch))
            return;
        ListFetch->Done = 1;
    }
    if (!ListFetch->Done)
        return;
    KillTimer(TIMER_CHECK_MANAGER_UPDATE);
    const std::shared_ptr<ManagerListJob> fetched = std::move(ListFetch);
    if (fetched->Size <= 0) {
        EndManagerUpdateCheck();
        return;
    }
    ManagerListFetched = 1;
    const SoftwareListEntry entry = ParseSoftwareList(DecodeServerList(fetched->Buffer, fetched->Size));
    ManagerUpdateFile = entry.InstallerFile.c_str();
    if (!IsNewerManagerVersion(entry.Major, entry.Minor, entry.Build) || !OfferManagerUpdate(entry)
        || !ChooseInstallerPath()) {
        EndManagerUpdateCheck();
        return;
    }
    StartManagerDownload();
}

bool CDialogDeviceSelection::OfferManagerUpdate(const SoftwareListEntry& entry)
{
    WizardHost* host = Host();
    if (!host)
        return false;
    const int lang = host->UiLanguage;
    const CString third = L"Release Notes";
    const CString no = GetCaptionNo(lang);
    const CString yes = GetCaptionYes(lang);
    CDialogMessageBox box(host->MainWindow());
    box.SetContentWithThird(GetTextManagerUpdatePrompt(entry.Major, entry.Minor, entry.Build, lang), 0, &third, &no,
                            &yes, &OFFER_BOX_SIZE);
    return box.DoModal() == IDOK;
}

bool CDialogDeviceSelection::ChooseInstallerPath()
{
    WizardHost* host = Host();
    if (!host)
        return false;
    ManagerUpdatePath = host->CurrentPath.IsEmpty() ? GetProgramImageFolder() : host->CurrentPath;
    CFileDialog save(FALSE, nullptr, ManagerUpdateFile,
                     OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES,
                     GetTextManagerUpdateFilter(), nullptr);
    save.m_ofn.lpstrInitialDir = ManagerUpdatePath;
    if (save.DoModal() != IDOK)
        return false;
    ManagerUpdatePath = save.GetPathName();
    host->CurrentPath = ManagerUpdatePath.Left(ManagerUpdatePath.ReverseFind(L'\\') + 1);
    return true;
}

void CDialogDeviceSelection::StartManagerDownload()
{
    WizardHost* host = Host();
    if (!host)
        return;
    auto job = std::make_shared<ManagerDownloadJob>();
    job->Url = GetServerBaseUrl() + ManagerUpdateFile;
    job->TargetPath = ManagerUpdatePath;
    job->Publisher = GetInstallerPublisher();
    host->ProgressPercent = 0;
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        host->SetStatusMessage(GetTextManagerUpdateDownloading(lang), lang);
    host->ShowStatusMessage(host->GetStatusMessage(), 0);
    Download = job;
    LastProgressDone = -1;
    LastProgressTick = Clock::TickCount();
    if (!StartManagerDownloadThread(job)) {
        job->Failure = MANAGER_FAILED_FILE;
        job->State = MANAGER_DOWNLOAD_FAILED;
    }
    SetTimer(TIMER_MANAGER_DOWNLOAD_PROGRESS, DOWNLOAD_PROGRESS_INTERVAL_MS);
    host->RefreshMainDialog();
    RefreshSelectionButtons();
}

void CDialogDeviceSelection::OnManagerDownloadProgress()
{
    WizardHost* host = Host();
    if (!host || !Download)
        return;
    ManagerDownloadJob& job = *Download;
    const int state = job.State;
    if (state == MANAGER_DOWNLOAD_DONE || state == MANAGER_DOWNLOAD_FAILED) {
        KillTimer(TIMER_MANAGER_DOWNLOAD_PROGRESS);
        FinishManagerDownload(state == MANAGER_DOWNLOAD_DONE, job.Failure);
        return;
    }
    const int total = job.DownloadTotal;
    const int done = job.DownloadDone;
    if (done != LastProgressDone) {
        LastProgressDone = done;
        LastProgressTick = Clock::TickCount();
    }
    if (Clock::TickCount() - LastProgressTick >= DOWNLOAD_STALL_LIMIT_MS) {
        // The thread cannot be stopped; it will put nothing in place.
        job.Abandoned = 1;
        KillTimer(TIMER_MANAGER_DOWNLOAD_PROGRESS);
        FinishManagerDownload(false, MANAGER_FAILED_SERVER);
        return;
    }
    if (total > 0 && done >= 0) {
        const long long percent = static_cast<long long>(done) * 100 / total;
        host->ProgressPercent = static_cast<int>(percent > 100 ? 100 : percent);
    }
    host->RefreshMainDialog();
    RefreshSelectionButtons();
}

void CDialogDeviceSelection::FinishManagerDownload(bool succeeded, int failure)
{
    WizardHost* host = Host();
    Download.reset();
    if (!host)
        return;
    if (!succeeded) {
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            host->SetStatusMessage(FailureStatusText(failure, lang), lang);
        host->ShowStatusMessage(host->GetStatusMessage(), 1);
        // The status line alone says why; the program stays open.
        EndManagerUpdateCheck();
        return;
    }
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        host->SetStatusMessage(GetTextManagerUpdateDownloaded(lang), lang);
    host->ShowStatusMessage(host->GetStatusMessage(), 0);
    ManagerUpdatePath = L"\"" + ManagerUpdatePath + L"\"";
    ShellOpen(nullptr, L"open", ManagerUpdatePath, nullptr, nullptr, SW_SHOWNORMAL);
    EndManagerUpdateCheck();
    // The installer replaces the program: close it as the close button does.
    host->MainWindow()->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CDialogDeviceSelection::EndManagerUpdateCheck()
{
    WizardHost* host = Host();
    if (!host)
        return;
    host->Busy = 0;
    host->ProgressPercent = -1;
    host->RefreshMainDialog();
    RefreshSelectionButtons();
}
