/*
 * Downloads into TargetPath plus ".part" and renames that file over the target only on success.
 * End deletes the partial file on failure and publishes Result, then State. A started thread holds
 * its own shared_ptr, so the job outlives a page that drops its reference.
 */
#include "firmware_update/server/FirmwareImageDownload.h"

#include <windows.h>

#include "device/download/DownloadUrl.h"
#include "platform/afx/CWinThread.h"
#include "texts/UpdateTexts.h"

namespace {

constexpr int DOWNLOAD_EMPTY = 0; // a complete answer without a byte is no image

void End(FirmwareImageDownload& job, const CString& partial, int result)
{
    // A result of 0 fails as well as a negative code.
    if (result <= DOWNLOAD_EMPTY)
        ::DeleteFileW(partial);
    job.Result = result;
    // Result is stored before State, so a reader that sees DONE or FAILED finds the final Result.
    job.State = result > DOWNLOAD_EMPTY ? FIRMWARE_DOWNLOAD_DONE : FIRMWARE_DOWNLOAD_FAILED;
}

UINT DownloadThread(LPVOID parameter)
{
    auto* held = static_cast<std::shared_ptr<FirmwareImageDownload>*>(parameter);
    std::shared_ptr<FirmwareImageDownload> job = *held;
    delete held;
    RunFirmwareImageDownload(*job);
    return 0;
}

} // namespace

void RunFirmwareImageDownload(FirmwareImageDownload& job)
{
    job.State = FIRMWARE_DOWNLOAD_RUNNING;
    const CString partial = job.TargetPath + L".part";
    const int result = DownloadUrl(job.Url, nullptr, &partial, &job);
    if (result <= DOWNLOAD_EMPTY)
        return End(job, partial, result);
    // A page that gave up meanwhile gets a failed end, and nothing is moved into place.
    if (job.Abandoned)
        return End(job, partial, DOWNLOAD_READ_FAILED);
    if (!::MoveFileExW(partial, job.TargetPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return End(job, partial, DOWNLOAD_FILE_FAILED);
    // Makes FirmwareDownloadPercent read 100 for the finished job.
    job.DownloadDone = job.DownloadTotal.load();
    End(job, partial, result);
}

bool StartFirmwareImageDownloadThread(const std::shared_ptr<FirmwareImageDownload>& job)
{
    // This heap copy carries a reference into the thread, which copies and deletes it; if no
    // thread starts, it is deleted here.
    auto* held = new std::shared_ptr<FirmwareImageDownload>(job);
    if (AfxBeginThread(&DownloadThread, held) == nullptr) {
        delete held;
        return false;
    }
    return true;
}

int FirmwareDownloadPercent(const FirmwareImageDownload& job)
{
    const long long total = job.DownloadTotal;
    const long long done = job.DownloadDone;
    if (total <= 0)
        return 0;
    // Example: a total of 2000 and 500 done give 25, and done at or past the total gives 100; the
    // product is taken in long long.
    return static_cast<int>(done >= total ? 100 : done * 100 / total);
}

CString FirmwareDownloadFailureText(int result, int lang)
{
    CString text;
    text.Format(L"%s. %s", static_cast<const wchar_t*>(GetTextDownloadLatestFailed(lang)),
                static_cast<const wchar_t*>(result == DOWNLOAD_FILE_FAILED ? GetTextCannotOpenFile(lang)
                                                                           : GetTextCannotConnectServer(lang)));
    return text;
}
