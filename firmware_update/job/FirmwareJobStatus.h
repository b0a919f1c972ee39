#pragma once
// The record of one firmware job (update or restore), shared by the UI thread
// and the job's worker: what the page offers (the server's revisions and
// latest version), the file flashed, the stage and progress, and the result in
// every language. Numbers are atomic; strings are under the record's lock and
// handed out as copies. The record holds no window: the job's modeless
// progress box is the page's FirmwareJobUi. A worker tells its page about a
// change through a WorkerEventPoster (wizard/); only the page starts timers.
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/afx/CString.h"
#include "texts/Wordings.h"

// Stages of a job (FirmwareJobStatus::Stage); 8 and 10 are not used.
constexpr int JOB_STAGE_IDLE = 0;
constexpr int JOB_STAGE_RESET = 1;
constexpr int JOB_STAGE_FETCHING_IMAGE = 2;
constexpr int JOB_STAGE_STARTING = 3;
constexpr int JOB_STAGE_CHECKING = 4;
constexpr int JOB_STAGE_BACKUP = 5;
constexpr int JOB_STAGE_RECONFIGURE = 6;
constexpr int JOB_STAGE_DOWNLOADING = 7;
constexpr int JOB_STAGE_DONE = 9;
constexpr int JOB_STAGE_BACKUP_FAILED = 11;

// MessageState values.
constexpr int JOB_MESSAGE_NONE = 0;
constexpr int JOB_MESSAGE_TEXT = 1;
constexpr int JOB_MESSAGE_DEVICE_MISMATCH = 2;

// Slots the revision lists grow by.
constexpr int JOB_REVISION_BLOCK = 50;

class FirmwareJobStatus
{
public:
    FirmwareJobStatus();
    FirmwareJobStatus(const FirmwareJobStatus&) = delete;
    FirmwareJobStatus& operator=(const FirmwareJobStatus&) = delete;

    // Mode 3 (update): stage 1 and no latest version; any other mode: stage 0
    // and details visible. Both clear the selected file, the messages and the
    // revision count, set the progress to -10 (not started) and the end flag
    // to 0; the image path, the message state, the tool and hold flags and the
    // watcher's counters are left to the job start.
    void Reset(int mode);

    // --- Written by the worker, read by the watcher (and the other way round) ---
    std::atomic<int> Stage{JOB_STAGE_IDLE};
    // Percent 0..100; negative: no transfer under way (-10 after Reset, -1 after Browse).
    std::atomic<int> Progress{-10};
    std::atomic<int> ExternalToolDone{0};
    std::atomic<int> Ended{0};
    std::atomic<int> MessageState{JOB_MESSAGE_NONE};
    // 1 while the device waits for the user to hold a key.
    std::atomic<int> FinalWait{0};
    // 1: the hold notice names one key; anything else: two.
    std::atomic<int> HoldKeyKind{0};
    std::atomic<int> BoxTicks{0};
    std::atomic<int> PhaseTicks{0};
    // 1: the restore page shows its archive details; 0 while it fetches.
    std::atomic<int> DetailsVisible{1};
    // Set when the page goes away: a running worker gives up at its next wait.
    std::atomic<int> CancelRequested{0};

    // --- UI thread only ---
    // Latest version on the server: [0] major, [1] minor, [2] 0, [3] an
    // optional fourth number; camera order (c, d, a, b) for a four-part one.
    int LatestVersion[4] = {0, 0, 0, 0};
    bool HasLatestVersion() const;
    // "a.b" into [0], [1] (both 0 on failure); 1 on success. [2], [3] stay.
    int ParseLatestVersion2(const CString& text);
    // "a.b.c.d" into [2], [3], [0], [1]; 1 on success.
    int ParseLatestVersion4(const CString& text);

    // --- Server revisions ---
    void AddRevision(const CString& file, const CString& language);
    // Index of the first revision whose language matches ignoring case; -1 when none.
    int FindRevisionLanguage(const CString& language) const;
    int RevisionCount() const;
    int RevisionCapacity() const;
    // Empty outside 0..count-1.
    CString RevisionFile(int index) const;
    CString RevisionLanguage(int index) const;
    // Forgets the revisions in use (the slots keep their capacity).
    void ClearRevisions();

    // --- Strings shared with the worker ---
    CString GetSelectedFile() const;
    void SetSelectedFile(const CString& file);
    CString GetFirmwarePath() const;
    void SetFirmwarePath(const CString& path);
    // The job's message in one language; empty for an index outside 0..12.
    CString GetMessageText(int lang) const;
    void SetMessageText(int lang, const CString& text);
    // The message of `lang`, emptied in the same step (so it is shown once).
    CString TakeMessageText(int lang);
    void ClearMessages();
    // The job's log: lines on what the job went past without failing.
    void AppendLog(const CString& line);
    std::vector<CString> LogLines() const;
    void ClearLog();

private:
    mutable std::mutex Lock;
    CString SelectedFile;
    CString FirmwarePath;
    CString Messages[LANGUAGE_COUNT];
    std::vector<CString> Log;
    std::vector<CString> RevisionFiles;
    std::vector<CString> RevisionLanguages;
    int UsedRevisions = 0;
};
