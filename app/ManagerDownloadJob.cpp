/*
 * Runs the installer download. DownloadUrl writes into the partial file while reporting progress
 * through the job, and the file must pass the signature check before it is moved over the target.
 * Every failure deletes the partial file and records its reason.
 */
#include "app/ManagerDownloadJob.h"

#include <windows.h>

#include "app/InstallerSignature.h"
#include "device/download/DownloadUrl.h"
#include "platform/afx/CWinThread.h"

namespace {

void Fail(ManagerDownloadJob& job, const CString& partial, ManagerDownloadFailure failure)
{
    ::DeleteFileW(partial);
    job.Failure = failure;
    job.State = MANAGER_DOWNLOAD_FAILED;
}

ManagerDownloadFailure FailureOfDownload(int result)
{
    if (result == DOWNLOAD_FILE_FAILED)
        return MANAGER_FAILED_FILE;
    if (result == DOWNLOAD_READ_FAILED)
        return MANAGER_FAILED_INCOMPLETE;
    return MANAGER_FAILED_SERVER;
}

UINT DownloadThread(LPVOID parameter)
{
    // The heap copy of the shared pointer carries the job across the thread start; copying it and
    // deleting the holder leaves the thread as one of its owners.
    auto* held = static_cast<std::shared_ptr<ManagerDownloadJob>*>(parameter);
    std::shared_ptr<ManagerDownloadJob> job = *held;
    delete held;
    RunManagerDownload(*job);
    return 0;
}

} // namespace

CString PartialDownloadPath(const CString& targetPath)
{
    return targetPath + L".part";
}

void RunManagerDownload(ManagerDownloadJob& job)
{
    job.State = MANAGER_DOWNLOAD_STARTED;
    const CString partial = PartialDownloadPath(job.TargetPath);
    const int result = DownloadUrl(job.Url, nullptr, &partial, &job);
    if (result < 0)
        return Fail(job, partial, FailureOfDownload(result));
    if (CheckInstallerSignature(partial, job.Publisher) != INSTALLER_SIGNED_BY_PUBLISHER)
        return Fail(job, partial, MANAGER_FAILED_NOT_SIGNED);
    // Checked after the signature and just before the move, so a job the page gave up on is failed
    // and its partial file deleted.
    if (job.Abandoned)
        return Fail(job, partial, MANAGER_FAILED_SERVER);
    if (!::MoveFileExW(partial, job.TargetPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Fail(job, partial, MANAGER_FAILED_FILE);
    // Progress shows as complete once the file is in place.
    job.DownloadDone = job.DownloadTotal.load();
    job.State = MANAGER_DOWNLOAD_DONE;
}

bool StartManagerDownloadThread(const std::shared_ptr<ManagerDownloadJob>& job)
{
    auto* held = new std::shared_ptr<ManagerDownloadJob>(job);
    if (AfxBeginThread(&DownloadThread, held) == nullptr) {
        // No thread took the holder, so it is released here.
        delete held;
        return false;
    }
    return true;
}
