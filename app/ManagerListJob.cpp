/*
 * Runs the list fetch on a thread that shares ownership of the job. The thread writes Size and
 * Buffer before setting the atomic Done, so a reader that sees Done set also sees both.
 */
#include "app/ManagerListJob.h"

#include "device/download/DownloadUrl.h"
#include "platform/afx/CWinThread.h"

namespace {

UINT ListThread(LPVOID parameter)
{
    auto* held = static_cast<std::shared_ptr<ManagerListJob>*>(parameter);
    std::shared_ptr<ManagerListJob> job = *held;
    delete held;
    job->Size = DownloadUrl(job->Url, &job->Buffer, nullptr, nullptr);
    job->Done = 1;
    return 0;
}

} // namespace

ManagerListJob::~ManagerListJob()
{
    FreeDownloadBuffer(Buffer);
}

bool StartManagerListThread(const std::shared_ptr<ManagerListJob>& job)
{
    auto* held = new std::shared_ptr<ManagerListJob>(job);
    if (AfxBeginThread(&ListThread, held) == nullptr) {
        delete held;
        return false;
    }
    return true;
}
