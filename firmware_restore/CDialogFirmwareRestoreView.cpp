// FIRMWARE RESTORE page: what the page shows of the archive (version, date,
// voice-prompt choice, the archived settings of the selected sub-page) and
// which of its controls are visible.
#include "firmware_restore/CDialogFirmwareRestore.h"

#include "firmware_restore/BackupSummaryView.h"
#include "firmware_restore/RestorePageRows.h"
#include "resources/FirmwareRestore_rc.h"
#include "texts/LanguageNames.h"
#include "texts/SettingNames.h"
#include "wizard/WizardHost.h"

namespace {

int PairLabel(int pair)
{
    return IDC_RESTORE_PAIR_LABEL_1 + 2 * (pair - 1);
}

int PairValue(int pair)
{
    return IDC_RESTORE_PAIR_VALUE_1 + 2 * (pair - 1);
}

} // namespace

void CDialogFirmwareRestore::ShowItem(int id, bool show)
{
    ::ShowWindow(::GetDlgItem(m_hWnd, id), show ? SW_SHOW : SW_HIDE);
}

void CDialogFirmwareRestore::HideBackupDetails()
{
    for (int id : {IDC_RESTORE_VERSION_LABEL, IDC_RESTORE_VERSION, IDC_RESTORE_DATE_LABEL, IDC_RESTORE_DATE})
        ShowItem(id, false);
    ShowDetailPairs(false);
    ShowItem(IDC_RESTORE_BACKUP_LIST, false);
}

void CDialogFirmwareRestore::ShowDetailPairs(bool show)
{
    for (int pair = 1; pair <= RESTORE_PAIR_COUNT; ++pair) {
        ShowItem(PairLabel(pair), show);
        ShowItem(PairValue(pair), show);
    }
}

void CDialogFirmwareRestore::ShowBackupInfoList()
{
    ShowItem(IDC_RESTORE_BACKUP_LIST, Job.DetailsVisible == 1);
}

void CDialogFirmwareRestore::SetBackupListColumnWidths()
{
    BackupList.SetColumnWidth(0, 322);
    BackupList.SetColumnWidth(1, 11);
    BackupList.SetColumnWidth(2, 177);
}

int CDialogFirmwareRestore::SelectedKind() const
{
    return SelectedSubPage >= 0 && SelectedSubPage < SubPageCount ? SubPageKinds[SelectedSubPage] : 0;
}

void CDialogFirmwareRestore::ShowBackupInformation()
{
    WizardHost* host = Host();
    if (!host)
        return;
    const int choices = static_cast<int>(SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT));
    const BackupSummaryView view =
        ComputeBackupInformation(host->TargetProduct, ArchiveProfile, SelectedKind(), choices, UiLanguage());
    SetDlgItemText(IDC_RESTORE_TITLE, view.Title);
    CWnd* versionLabel = CWnd::FromHandle(::GetDlgItem(m_hWnd, IDC_RESTORE_VERSION_LABEL));
    if (view.VersionLabelCentred)
        versionLabel->ModifyStyle(SS_RIGHT, SS_CENTER);
    else
        versionLabel->ModifyStyle(SS_CENTER, SS_RIGHT);
    SetDlgItemText(IDC_RESTORE_VERSION_LABEL, view.VersionLabel);
    SetDlgItemText(IDC_RESTORE_VERSION, view.VersionValue);
    SetDlgItemText(IDC_RESTORE_DATE_LABEL, view.DateLabel);
    SetDlgItemText(IDC_RESTORE_DATE, view.DateValue);
    // Labels 1..5 are flush left only in the FM view; the sixth never changes.
    for (int pair = 1; pair < RESTORE_PAIR_COUNT; ++pair) {
        CWnd* label = CWnd::FromHandle(::GetDlgItem(m_hWnd, PairLabel(pair)));
        if (view.PairLabelsLeftAligned)
            label->ModifyStyle(SS_RIGHT, 0);
        else
            label->ModifyStyle(0, SS_RIGHT);
    }
    for (int pair = 1; pair <= RESTORE_PAIR_COUNT; ++pair) {
        const BackupPairText& text = view.Pairs[pair - 1];
        if (!text.Written)
            continue;
        SetDlgItemText(PairLabel(pair), text.Label);
        SetDlgItemText(PairValue(pair), text.Value);
    }
}

void CDialogFirmwareRestore::FillVoiceLanguageCombo()
{
    const HWND combo = ::GetDlgItem(m_hWnd, IDC_RESTORE_VOICE_LANGUAGES);
    const int count = static_cast<int>(::SendMessageW(combo, CB_GETCOUNT, 0, 0));
    const bool choice = count > 1;
    if (choice) {
        // The entries again in the current language, the choice kept.
        const LRESULT selected = ::SendMessageW(combo, CB_GETCURSEL, 0, 0);
        ::SendMessageW(combo, CB_RESETCONTENT, 0, 0);
        for (int i = 0; i < Job.RevisionCount(); ++i) {
            const CString name = TranslateLanguageName(Job.RevisionLanguage(i), UiLanguage());
            ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.GetString()));
        }
        ::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
        SetDlgItemText(IDC_RESTORE_VOICE_LABEL, SettingNameVoicePrompt[UiLanguage()]);
    }
    ShowItem(IDC_RESTORE_VOICE_LANGUAGES, choice);
    ShowItem(IDC_RESTORE_VOICE_LABEL, choice);
}

void CDialogFirmwareRestore::RefreshRestorePage()
{
    WizardHost* host = Host();
    if (!host || ArchiveRead == 0) {
        HideBackupDetails();
        return;
    }
    SendMessage(WM_SETREDRAW, FALSE, 0);
    ShowBackupInformation();
    FillBackupInfoList();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_RESTORE_VOICE_LANGUAGES), !host->Busy && !host->SubPageListOpen);
    for (int id : {IDC_RESTORE_VERSION_LABEL, IDC_RESTORE_VERSION, IDC_RESTORE_DATE_LABEL, IDC_RESTORE_DATE})
        ShowItem(id, true);
    ShowDetailPairs(true);
    ShowItem(IDC_RESTORE_BACKUP_LIST, false);
    FillVoiceLanguageCombo();
    if (Job.DetailsVisible == 0) {
        ShowItem(IDC_RESTORE_VOICE_LANGUAGES, false);
        ShowItem(IDC_RESTORE_VOICE_LABEL, false);
        CWnd::FromHandle(::GetDlgItem(m_hWnd, PairLabel(1)))->ModifyStyle(0, SS_RIGHT);
        HideBackupDetails();
    } else {
        ShowModelRows();
    }
    SendMessage(WM_SETREDRAW, TRUE, 0);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CDialogFirmwareRestore::ShowModelRows()
{
    WizardHost* host = Host();
    if (!host)
        return;
    const RestorePageRows rows = ComputeRestorePageRows(host->TargetProduct, ArchiveProfile, SelectedKind());
    for (int pair = 1; pair <= RESTORE_PAIR_COUNT; ++pair) {
        if (!rows.PairShown[pair - 1]) {
            ShowItem(PairLabel(pair), false);
            ShowItem(PairValue(pair), false);
        }
    }
    if (rows.ListShown)
        ShowBackupInfoList();
}
