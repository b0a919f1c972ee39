#pragma once
// The record a firmware job's worker (update or restore) shares with the UI:
// its stage, the chosen file, progress, end flag and result message in every
// language. Numbers are atomic; strings are under the record's lock and are
// read and written as copies. The record holds no window: the UI state of a
// job (its modeless progress box) is the page's FirmwareJobUi. A worker tells
// its page about a change through a WorkerEventPoster (wizard/); the page
// reacts on the UI thread, and only the page starts its own timers.
#include <atomic>
#include <mutex>

#include "platform/afx/CString.h"
#include "texts/Wordings.h"

class FirmwareJobStatus
{
public:
    // Mode 3 (update): stage 1 and no latest version; any other mode: stage 0
    // and details visible. Both clear the file, the revisions, the progress
    // (-10: not started), the end flag and the results.
    void Reset(int mode);

    std::atomic<int> Stage{0};
    std::atomic<int> RevisionCount{0};
    std::atomic<int> Progress{-10};
    std::atomic<int> Ended{0};
    std::atomic<int> DetailsVisible{0};

    CString GetLatestVersion() const;
    void SetLatestVersion(const CString& version);
    CString GetSelectedFile() const;
    void SetSelectedFile(const CString& path);
    // Empty for a language outside 0..12.
    CString GetResultText(int lang) const;
    void SetResultText(int lang, const CString& text);

private:
    mutable std::mutex Lock;
    CString LatestVersion;
    CString SelectedFile;
    CString ResultTexts[LANGUAGE_COUNT];
};
