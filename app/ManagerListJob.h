#pragma once
// The fetch of the program's own version list, run on a thread of its own so
// that the window keeps answering while a slow server holds the list. The
// WELCOME page polls Done; until then the main dialog stays busy and refuses
// navigation, closing and the menus as at any other busy time.
#include <atomic>
#include <memory>

#include "platform/afx/CString.h"

struct ManagerListJob
{
    ManagerListJob() = default;
    ManagerListJob(const ManagerListJob&) = delete;
    ManagerListJob& operator=(const ManagerListJob&) = delete;
    ~ManagerListJob();

    // Set before the thread starts, read-only afterwards.
    CString Url;
    // Written by the thread before it sets Done, read by the page after.
    int Size = 0; // bytes received, or a negative code of DownloadUrl
    char* Buffer = nullptr; // released with the job
    std::atomic<int> Done{0};
};

// Starts the fetch on its own thread (never joined); the thread keeps the job
// alive. False when no thread could be started.
bool StartManagerListThread(const std::shared_ptr<ManagerListJob>& job);
