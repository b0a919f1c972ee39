/*
 * Implements the job record's reset and string accessors; each string read or write holds the
 * record's mutex for one whole CString copy, so a worker and the UI thread never share one being
 * written.
 */
#include "firmware_update/FirmwareJobStatus.h"

namespace {

bool IsLanguage(int lang)
{
    return lang >= 0 && lang < LANGUAGE_COUNT;
}

} // namespace

void FirmwareJobStatus::Reset(int mode)
{
    std::lock_guard<std::mutex> guard(Lock);
    // Mode 3 leaves DetailsVisible as it was and any other mode leaves LatestVersion as it was;
    // the fields after the branch are cleared in both.
    if (mode == 3) {
        Stage = 1;
        LatestVersion = L"";
    } else {
        Stage = 0;
        DetailsVisible = 1;
    }
    SelectedFile = L"";
    RevisionCount = 0;
    Progress = -10;
    Ended = 0;
    for (CString& text : ResultTexts)
        text = L"";
}

CString FirmwareJobStatus::GetLatestVersion() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return LatestVersion;
}

void FirmwareJobStatus::SetLatestVersion(const CString& version)
{
    std::lock_guard<std::mutex> guard(Lock);
    LatestVersion = version;
}

CString FirmwareJobStatus::GetSelectedFile() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return SelectedFile;
}

void FirmwareJobStatus::SetSelectedFile(const CString& path)
{
    std::lock_guard<std::mutex> guard(Lock);
    SelectedFile = path;
}

CString FirmwareJobStatus::GetResultText(int lang) const
{
    std::lock_guard<std::mutex> guard(Lock);
    // An index outside 0..LANGUAGE_COUNT-1, such as -1, reads as empty and never indexes the
    // array; SetResultText ignores it the same way.
    return IsLanguage(lang) ? ResultTexts[lang] : CString();
}

void FirmwareJobStatus::SetResultText(int lang, const CString& text)
{
    std::lock_guard<std::mutex> guard(Lock);
    if (IsLanguage(lang))
        ResultTexts[lang] = text;
}
