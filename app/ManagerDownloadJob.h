#pragma once
// The installer download of the program's self-update, run on a thread of its
// own. The thread downloads into a partial file beside the chosen path, checks
// the installer's signature, and only then moves it to the chosen path; it
// reports started, done and failed through its state, which the WELCOME
// page's progress timer polls. A refused or broken download is deleted and
// leaves any earlier file at the chosen path as it was.
#include <atomic>
#include <memory>

#include "device/download/DownloadProgress.h"
#include "platform/afx/CString.h"

enum ManagerDownloadState {
    MANAGER_DOWNLOAD_WAITING, // the thread has not begun
    MANAGER_DOWNLOAD_STARTED,
    MANAGER_DOWNLOAD_DONE, // complete, signed by the maker, at the chosen path
    MANAGER_DOWNLOAD_FAILED,
};

enum ManagerDownloadFailure {
    MANAGER_FAILED_NONE,
    MANAGER_FAILED_SERVER, // the address cannot be opened or answered no file
    MANAGER_FAILED_FILE, // the file cannot be written or put in place
    MANAGER_FAILED_INCOMPLETE, // the transfer broke off before the announced length
    MANAGER_FAILED_NOT_SIGNED, // no valid signature of the maker
};

struct ManagerDownloadJob : DownloadProgress
{
    // Set before the thread starts, read-only afterwards.
    CString Url;
    CString TargetPath;
    CString Publisher;

    std::atomic<int> State{MANAGER_DOWNLOAD_WAITING};
    std::atomic<int> Failure{MANAGER_FAILED_NONE};
    // Set by the page when it gave up waiting: the thread then puts nothing in place.
    std::atomic<int> Abandoned{0};
};

// Where the download is written until it has been checked.
CString PartialDownloadPath(const CString& targetPath);

// The thread's work, run to its end on the calling thread.
void RunManagerDownload(ManagerDownloadJob& job);
// Starts RunManagerDownload on its own thread (never joined); the thread
// keeps the job alive. False when no thread could be started.
bool StartManagerDownloadThread(const std::shared_ptr<ManagerDownloadJob>& job);
