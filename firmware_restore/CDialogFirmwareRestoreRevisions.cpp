// FIRMWARE RESTORE page: the revision-list timer. It reads the model's
// settings archive, finds the archived version in the server's "Revisions"
// list, offers its voice-prompt languages and tells the user what to do.
#include "firmware_restore/CDialogFirmwareRestore.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "device/download/DownloadBody.h"
#include "device/download/DownloadUrl.h"
#include "device/download/ServerListFormat.h"
#include "device/model/ModelCatalogue.h"
#include "firmware_restore/BackupArchiveReader.h"
#include "firmware_restore/BackupArchiveText.h"
#include "firmware_restore/RevisionListScan.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "resources/FirmwareRestore_rc.h"
#include "texts/LanguageNames.h"
#include "texts/StepTexts.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdateTexts.h"
#include "wizard/ProgramFolder.h"
#include "wizard/ServerBaseUrl.h"
#include "wizard/WizardHost.h"

namespace {

constexpr int CAMERA_VERSION_CODE = 0x3020;
// An archive is a few kilobytes; anything this large is not one of ours.
constexpr ULONGLONG ARCHIVE_SIZE_LIMIT = 8u << 20;

// The file is read in pieces of this size: an archive is a few kilobytes,
// and a large file is never held whole.
constexpr UINT ARCHIVE_PIECE_SIZE = 64u << 10;

// Streams the file through the archive reader and sets `stored` to the number
// of lines whose value was stored; false when the file cannot be opened or
// read or is too large to be an archive (the profile may then hold part of it).
bool ReadArchiveFile(const CString& path, DeviceProfile& profile, int* stored)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    ULONGLONG left = file.GetLength();
    if (left > ARCHIVE_SIZE_LIMIT)
        return false;
    BackupArchiveReader reader(profile);
    std::string piece(ARCHIVE_PIECE_SIZE, '\0');
    try {
        while (left > 0) {
            const UINT got = file.Read(&piece[0], static_cast<UINT>(std::min<ULONGLONG>(left, ARCHIVE_PIECE_SIZE)));
            if (got == 0)
                break;
            reader.Feed(std::string_view(piece.data(), got));
            left -= got;
        }
    } catch (CFileException* error) {
        delete error;
        return false;
    }
    *stored = reader.Finish();
    return true;
}

} // namespace

int CDialogFirmwareRestore::ReadBackupArchive()
{
    WizardHost* host = Host();
    CString folder;
    if (!host || !GetProgramFolder(&folder))
        return 0;
    ArchiveRead = 1;
    CString path;
    path.Format(L"%sIMG\\%s.%s", folder.GetString(), GetModelName(host->TargetProduct, 1).GetString(), L"qanrtarch");
    // A key the archive lacks keeps the device's own value, never one left by
    // an earlier read (possibly of another model).
    ArchiveProfile.CopyProfile(host->MainProfile, 1);
    int stored = 0;
    // A file in which no key is known (another encoding, binary, empty) is
    // not an archive: read as one, it would offer the device's own settings.
    // A file that fails part way keeps none of what was read.
    if (!ReadArchiveFile(path, ArchiveProfile, &stored) || stored == 0) {
        ArchiveProfile.CopyProfile(host->MainProfile, 1);
        KeepArchivedFmRegionInRange(ArchiveProfile);
        return 0;
    }
    return BackupArchiveAllowsRestore(ArchiveProfile) ? 1 : 0;
}

void CDialogFirmwareRestore::SetEveryStatus(const CString (&texts)[LANGUAGE_COUNT])
{
    if (WizardHost* host = Host()) {
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            host->SetStatusMessage(texts[lang], lang);
    }
}

bool CDialogFirmwareRestore::ScanServerRevisions()
{
    WizardHost* host = Host();
    char* buffer = nullptr;
    const int size = DownloadUrl(GetServerBaseUrl() + L"Revisions", &buffer, nullptr, nullptr);
    if (size < 1) {
        FreeDownloadBuffer(buffer);
        return false;
    }
    const std::wstring list = DecodeServerList(buffer, size);
    FreeDownloadBuffer(buffer);

    RevisionListQuery query;
    query.ModelKey = GetModelName(host->TargetProduct, 1).GetString();
    query.Archived = ArchiveProfile.Firmware;
    query.FourPartVersion = host->TargetProduct == CAMERA_VERSION_CODE;
    query.FirmwareLanguage = host->FirmwareLanguage.GetString();
    const RevisionListScan scan = ScanRevisionList(list, query);

    Job.DetailsVisible = scan.DetailsVisible;
    if (scan.Ended)
        Job.Ended = 1;
    if (scan.HasLatestVersion) {
        Job.LatestVersion[0] = scan.LatestVersion.Major;
        Job.LatestVersion[1] = scan.LatestVersion.Minor;
        Job.LatestVersion[2] = scan.LatestVersion.Type;
        Job.LatestVersion[3] = scan.LatestVersion.Build;
    }
    Job.SetSelectedFile(CString(scan.SelectedFile.c_str()));
    const HWND combo = ::GetDlgItem(m_hWnd, IDC_RESTORE_VOICE_LANGUAGES);
    for (const RevisionEntry& revision : scan.Revisions) {
        Job.AddRevision(CString(revision.File.c_str()), CString(revision.Language.c_str()));
        const CString name = TranslateLanguageName(CString(revision.Language.c_str()), host->UiLanguage);
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
    }
    if (scan.SelectedRevision >= 0)
        ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(scan.SelectedRevision), 0);
    return true;
}

void CDialogFirmwareRestore::FetchRevisions()
{
    KillTimer(TIMER_FETCH_REVISIONS);
    WizardHost* host = Host();
    if (!host)
        return;
    if (LanguageRefetchDue) {
        // What the page showed since the language change gives way to the list's.
        ResetJob();
        SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_RESETCONTENT);
        LanguageRefetchDue = false;
    }
    Job.Stage = JOB_STAGE_IDLE;
    Job.DetailsVisible = ReadBackupArchive();
    CString status[LANGUAGE_COUNT];
    bool failed = false;
    auto fail = [&](CString (*reason)(int)) {
        failed = true;
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            status[lang].Format(L"%s. %s", GetTextStepFailed(host->WizardStep, host->UsbStatus, lang).GetString(),
                                reason(lang).GetString());
    };
    if (Job.DetailsVisible == 0) {
        fail(GetTextNoBackupFirmware);
    } else {
        Job.DetailsVisible = 0;
        if (!ScanServerRevisions())
            fail(GetTextCannotConnectServer);
        else if (Job.DetailsVisible == 0)
            fail(GetTextNoBackupOnServer);
    }

    const HWND combo = ::GetDlgItem(m_hWnd, IDC_RESTORE_VOICE_LANGUAGES);
    if (Job.DetailsVisible == 1) {
        const LRESULT choices = ::SendMessageW(combo, CB_GETCOUNT, 0, 0);
        if (choices > 0 && host->ApplyLanguageToFirmware) {
            const int match = Job.FindRevisionLanguage(GetLanguageNameIn(host->UiLanguage, 0));
            if (match >= 0) {
                ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(match), 0);
                Job.SetSelectedFile(Job.RevisionFile(match));
            }
        }
        // The page shows a choice of languages from two on: only then does
        // the instruction ask the user to select one.
        if (ShowStatus == 1) {
            for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
                status[lang] = choices > 1 ? GetTextPressRestoreAfterLanguage(lang) : GetTextPressRestore(lang);
        }
    }
    // Without an instruction or a failure the status line keeps its text and
    // colour (after a restore job: what recognition reported of it).
    const bool writesStatus = failed || (Job.DetailsVisible == 1 && ShowStatus == 1);
    if (writesStatus)
        SetEveryStatus(status);

    GetSettingSubPages(ArchiveProfile.ProductCode, ArchiveProfile.Firmware.Major, ArchiveProfile.Firmware.Minor,
                       &SubPageCount, SubPageKinds, &SelectedSubPage, host->HidDeviceMode);
    if (writesStatus)
        host->ShowStatusMessage(host->GetStatusMessage(), Job.DetailsVisible == 0 ? 1 : 0);
    host->Busy = 0;
    host->RefreshMainDialog();
    RefreshRestorePage();
    SendMessage(WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}
