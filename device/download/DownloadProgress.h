#pragma once
// The progress pair of a file download: written by the downloading thread,
// polled by a UI timer on another thread, hence atomic.

#include <atomic>

struct DownloadProgress
{
    std::atomic<int> DownloadTotal{0};
    std::atomic<int> DownloadDone{0};
};
