#pragma once
// The download of a firmware image from the server into the file the user
// chose, run on a thread of its own so that the page can show its progress.
// The image is written to a partial file beside the chosen path and moved
// there only when every announced byte has arrived with HTTP status 200 and
// the file is closed; on any failure the partial file is removed and a file
// already at the chosen path stays as it was.
#include <atomic>
#include <memory>

#include "device/download/DownloadProgress.h"
#include "platform/afx/CString.h"

enum FirmwareDownloadState {
    FIRMWARE_DOWNLOAD_WAITING, // the thread has not begun
    FIRMWARE_DOWNLOAD_RUNNING,
    FIRMWARE_DOWNLOAD_DONE, // complete, at the chosen path
    FIRMWARE_DOWNLOAD_FAILED, // Result tells why
};

struct FirmwareImageDownload : DownloadProgress
{
    // Set before the thread starts, read-only afterwards.
    CString Url;
    CString TargetPath;

    std::atomic<int> State{FIRMWARE_DOWNLOAD_WAITING};
    // Once ended: the bytes received, or a negative code of DownloadBody.h.
    std::atomic<int> Result{0};
    // Set by the page when it gave up waiting: the thread then puts nothing in place.
    std::atomic<int> Abandoned{0};
};

// The thread's work, run to its end on the calling thread.
void RunFirmwareImageDownload(FirmwareImageDownload& job);
// Starts RunFirmwareImageDownload on its own thread (never joined); the thread
// keeps the job alive. False when no thread could be started.
bool StartFirmwareImageDownloadThread(const std::shared_ptr<FirmwareImageDownload>& job);

// 0..100 of the announced length; 0 while none is known.
int FirmwareDownloadPercent(const FirmwareImageDownload& job);

// The status text of a failed download in one language: "Failed to download
// latest firmware" and why ("Cannot open file" when the chosen file cannot be
// written, else "Cannot connect to the server"), joined by ". ".
CString FirmwareDownloadFailureText(int result, int lang);
