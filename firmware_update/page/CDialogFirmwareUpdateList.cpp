// Timer 201 of the update page: the server's "Firmware" list, its latest
// version and voice-prompt languages (the job's revisions, the combo box
// 1032), and the new-firmware question when the server offers newer firmware.
#include "firmware_update/page/CDialogFirmwareUpdate.h"

#include "device/download/DownloadUrl.h"
#include "device/download/ServerListFormat.h"
#include "firmware_update/page/CDialogNewUpdateFound.h"
#include "firmware_update/server/FirmwareListSelection.h"
#include "firmware_update/server/ServerFirmwareModel.h"
#include "resources/FirmwareUpdate_rc.h"
#include "wizard/ServerBaseUrl.h"
#include "wizard/WizardHost.h"

// Starts enabled, so the first fetch may offer newer firmware.
std::atomic<int> NewFirmwareCheckEnabled{1};

void CDialogFirmwareUpdate::FetchFirmwareList()
{
    KillTimer(TIMER_FETCH_FIRMWARE_LIST);
    WizardHost* host = Host();
    if (!host)
        return;
    // The job record is reset and the combo emptied before the list adds its rows, so no revision
    // appears twice.
    if (LanguageRefetchDue) {
        // The entries shown since the language change give way to the list's.
        ResetJob(3);
        SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
        LanguageRefetchDue = false;
    }
    // From here a missing version means the list could not be read.
    ListFetchDue = false;
    char* buffer = nullptr;
    const int size = DownloadUrl(GetServerBaseUrl() + L"Firmware", &buffer, nullptr, nullptr);
    // At least one byte is parsed for the target product; an empty or failed download zeroes all
    // four parts of the latest version.
    if (size >= 1) {
        FirmwareListRequest request;
        request.ModelKey = FirmwareListKey(host->TargetProduct);
        request.ProductCode = host->TargetProduct;
        request.FirmwareLanguage = host->FirmwareLanguage;
        request.UiLanguage = host->UiLanguage;
        request.ApplyLanguageToFirmware = host->ApplyLanguageToFirmware;
        ShowServerList(ParseFirmwareList(DecodeServerList(buffer, size), request));
    } else {
        for (int& part : Job.LatestVersion)
            part = 0;
    }
    FreeDownloadBuffer(buffer);
    // Asked while Busy is still set: a Download click posted from the question is handled only
    // after this method has cleared Busy, so OnDownload does not ignore it.
    OfferNewerFirmware();
    Job.Stage = JOB_STAGE_IDLE;
    host->Busy = 0;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
}

void CDialogFirmwareUpdate::ShowServerList(const FirmwareListSelection& list)
{
    for (int i = 0; i < 4; ++i)
        Job.LatestVersion[i] = list.LatestVersion[i];
    // Combo rows and job revisions are added in the same order, so a combo index is also a
    // revision index, as OnDownload relies on.
    for (const FirmwareListRevision& revision : list.Revisions) {
        SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_ADDSTRING, 0,
                           reinterpret_cast<LPARAM>(static_cast<const wchar_t*>(revision.ComboText)));
        Job.AddRevision(revision.File, revision.Language);
    }
    // A negative selection leaves the combo without a selected row.
    if (list.ComboSelection >= 0)
        SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_SETCURSEL, list.ComboSelection);
    Job.SetSelectedFile(list.SelectedFile);
}

// Every fetch may offer newer firmware, except the one after a language change.
void CDialogFirmwareUpdate::OfferNewerFirmware()
{
    WizardHost* host = Host();
    // A skipped check re-arms itself, so the next fetch checks again.
    if (NewFirmwareCheckEnabled != 1) {
        NewFirmwareCheckEnabled = 1;
        return;
    }
    // Only a result of 1 leads to the question.
    NewFirmwareDownload = CheckNewerFirmware(host->MainProfile, host->TargetProduct, Job.LatestVersion);
    if (NewFirmwareDownload != 1)
        return;
    CDialogNewUpdateFound question(host->MainWindow(), ::GetDlgItem(m_hWnd, IDC_UPDATE_VOICE_LANGUAGES),
                                   Job.LatestVersion);
    // OK keeps NewFirmwareDownload at 1, so a complete download presses ACTION by itself; Cancel
    // clears it.
    if (question.DoModal() == IDOK)
        PostMessage(WM_COMMAND, MAKEWPARAM(IDC_UPDATE_DOWNLOAD, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDC_UPDATE_DOWNLOAD)));
    else
        NewFirmwareDownload = 0;
}
