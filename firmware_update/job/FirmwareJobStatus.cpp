/*
 * Implements the job record's operations: Reset, the parsing of the latest version, the growable
 * revision lists, and locked access to the shared strings and the log. Every string or list access
 * takes Lock and hands out copies, so the worker and the UI thread never see a half-written value.
 * The atomic fields are set without the lock.
 */
#include "firmware_update/job/FirmwareJobStatus.h"

#include "device/model/VersionCompare.h"

namespace {

// Guards every index into Messages: an out-of-range language reads as empty, and a write to one is
// dropped.
bool IsLanguage(int lang)
{
    return lang >= 0 && lang < LANGUAGE_COUNT;
}

} // namespace

// Both lists start with JOB_REVISION_BLOCK empty slots and are grown together, so they always have
// the same size.
FirmwareJobStatus::FirmwareJobStatus() : RevisionFiles(JOB_REVISION_BLOCK), RevisionLanguages(JOB_REVISION_BLOCK) {}

void FirmwareJobStatus::Reset(int mode)
{
    // Mode 3 leaves DetailsVisible alone and zeroes LatestVersion; any other mode keeps
    // LatestVersion.
    if (mode == 3) {
        Stage = JOB_STAGE_RESET;
        for (int& part : LatestVersion)
            part = 0;
    } else {
        Stage = JOB_STAGE_IDLE;
        DetailsVisible = 1;
    }
    {
        std::lock_guard<std::mutex> guard(Lock);
        SelectedFile = L"";
        for (CString& text : Messages)
            text = L"";
        UsedRevisions = 0;
    }
    // Progress and Ended are atomics, set after the lock has been released.
    Progress = -10;
    Ended = 0;
}

bool FirmwareJobStatus::HasLatestVersion() const
{
    // Any nonzero result from comparing the four stored parts with zeros counts as a known latest
    // version.
    return CompareVersion4(LatestVersion[0], LatestVersion[1], LatestVersion[2], LatestVersion[3], 0, 0, 0, 0, 0) != 0;
}

int FirmwareJobStatus::ParseLatestVersion2(const CString& text)
{
    return ParseVersion2(text, &LatestVersion[0], &LatestVersion[1]);
}

int FirmwareJobStatus::ParseLatestVersion4(const CString& text)
{
    // The four-part text fills [2] and [3] first, then [0] and [1], giving the camera order
    // described at LatestVersion.
    return ParseVersion4(text, &LatestVersion[2], &LatestVersion[3], &LatestVersion[0], &LatestVersion[1]);
}

void FirmwareJobStatus::AddRevision(const CString& file, const CString& language)
{
    std::lock_guard<std::mutex> guard(Lock);
    // The lists grow by a whole block only when full: the 51st revision finds 50 of 50 slots used,
    // both lists grow to 100, and it lands in slot 50.
    if (UsedRevisions == static_cast<int>(RevisionFiles.size())) {
        RevisionFiles.resize(RevisionFiles.size() + JOB_REVISION_BLOCK);
        RevisionLanguages.resize(RevisionLanguages.size() + JOB_REVISION_BLOCK);
    }
    RevisionFiles[UsedRevisions] = file;
    RevisionLanguages[UsedRevisions] = language;
    ++UsedRevisions;
}

int FirmwareJobStatus::FindRevisionLanguage(const CString& language) const
{
    std::lock_guard<std::mutex> guard(Lock);
    // The scan runs from index 0, so with duplicate languages the earliest added revision wins.
    for (int i = 0; i < UsedRevisions; ++i) {
        if (RevisionLanguages[i].CompareNoCase(language) == 0)
            return i;
    }
    return -1;
}

int FirmwareJobStatus::RevisionCount() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return UsedRevisions;
}

int FirmwareJobStatus::RevisionCapacity() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return static_cast<int>(RevisionFiles.size());
}

CString FirmwareJobStatus::RevisionFile(int index) const
{
    std::lock_guard<std::mutex> guard(Lock);
    return index >= 0 && index < UsedRevisions ? RevisionFiles[index] : CString();
}

CString FirmwareJobStatus::RevisionLanguage(int index) const
{
    std::lock_guard<std::mutex> guard(Lock);
    return index >= 0 && index < UsedRevisions ? RevisionLanguages[index] : CString();
}

void FirmwareJobStatus::ClearRevisions()
{
    std::lock_guard<std::mutex> guard(Lock);
    // Only the count is reset; the old strings stay in their slots until overwritten and cannot be
    // reached through RevisionFile.
    UsedRevisions = 0;
}

CString FirmwareJobStatus::GetSelectedFile() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return SelectedFile;
}

void FirmwareJobStatus::SetSelectedFile(const CString& file)
{
    std::lock_guard<std::mutex> guard(Lock);
    SelectedFile = file;
}

CString FirmwareJobStatus::GetFirmwarePath() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return FirmwarePath;
}

void FirmwareJobStatus::SetFirmwarePath(const CString& path)
{
    std::lock_guard<std::mutex> guard(Lock);
    FirmwarePath = path;
}

CString FirmwareJobStatus::GetMessageText(int lang) const
{
    std::lock_guard<std::mutex> guard(Lock);
    return IsLanguage(lang) ? Messages[lang] : CString();
}

void FirmwareJobStatus::SetMessageText(int lang, const CString& text)
{
    std::lock_guard<std::mutex> guard(Lock);
    if (IsLanguage(lang))
        Messages[lang] = text;
}

CString FirmwareJobStatus::TakeMessageText(int lang)
{
    std::lock_guard<std::mutex> guard(Lock);
    if (!IsLanguage(lang))
        return CString();
    // The copy and the clear happen under one hold of the lock, so another thread sees the message
    // either whole or already taken.
    CString text = Messages[lang];
    Messages[lang] = L"";
    return text;
}

void FirmwareJobStatus::ClearMessages()
{
    std::lock_guard<std::mutex> guard(Lock);
    for (CString& text : Messages)
        text = L"";
}

void FirmwareJobStatus::AppendLog(const CString& line)
{
    std::lock_guard<std::mutex> guard(Lock);
    Log.push_back(line);
}

std::vector<CString> FirmwareJobStatus::LogLines() const
{
    std::lock_guard<std::mutex> guard(Lock);
    // Returns a copy of the whole log, so the caller can walk it while the worker keeps appending.
    return Log;
}

void FirmwareJobStatus::ClearLog()
{
    std::lock_guard<std::mutex> guard(Lock);
    Log.clear();
}
