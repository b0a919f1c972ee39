// FIRMWARE RESTORE page: what the page shows of the archive (version, date,
// voice-prompt choice, the archived settings of the selected sub-page) and
// which of its controls are visible.
#include "firmware_restore/CDialogFirmwareRestore.h"

#include "platform/afx/CTime.h"
#include "resources/FirmwareRestore_rc.h"
#include "texts/DateTimeFormat.h"
#include "texts/FmPresetLabels.h"
#include "texts/LanguageNames.h"
#include "texts/RestorePageTexts.h"
#include "texts/SettingNames.h"
#include "texts/SharedWords.h"
#include "texts/SubPageNames.h"
#include "wizard/WizardHost.h"

namespace {

constexpr int PAIR_COUNT = 6;
constexpr int SUB_PAGE_SPEED_DIAL = 2;
constexpr int CAMERA_VERSION_CODE = 0x3020;

int PairLabel(int pair)
{
    return IDC_RESTORE_PAIR_LABEL_1 + 2 * (pair - 1);
}

int PairValue(int pair)
{
    return IDC_RESTORE_PAIR_VALUE_1 + 2 * (pair - 1);
}

// The version as the model writes it: the camera's four parts, the dual-module
// models' three, two for every other model.
CString VersionValueText(int productCode, const VersionQuad& v)
{
    CString text;
    if (productCode == CAMERA_VERSION_CODE)
        text.Format(L"v%d.%d.%d.%d", v.Type, v.Build, v.Major, v.Minor);
    else if (productCode == 0x5345 || productCode == 0x5346)
        text.Format(L"v%d.%d.%d", v.Major, v.Minor, v.Build);
    else
        text.Format(L"v%d.%d", v.Major, v.Minor);
    return text;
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
    for (int pair = 1; pair <= PAIR_COUNT; ++pair) {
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

void CDialogFirmwareRestore::ShowBackupInformation()
{
    WizardHost* host = Host();
    if (!host)
        return;
    const int lang = UiLanguage();
    const int code = host->TargetProduct;
    const VersionQuad& version = ArchiveProfile.Firmware;
    for (int pair = 1; pair <= 5; ++pair)
        CWnd::FromHandle(::GetDlgItem(m_hWnd, PairLabel(pair)))->ModifyStyle(0, SS_RIGHT);
    SetDlgItemText(IDC_RESTORE_TITLE, GetTextBackupFirmwareInformation(lang));

    // With a choice of languages the version shares its line with the combo;
    // the combo shows from two entries on, and so does this form.
    CWnd* versionLabel = CWnd::FromHandle(::GetDlgItem(m_hWnd, IDC_RESTORE_VERSION_LABEL));
    CString label;
    if (SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT) > 1) {
        versionLabel->ModifyStyle(SS_RIGHT, SS_CENTER);
        if (code == CAMERA_VERSION_CODE)
            label.Format(L"%s: v%d.%d.%d.%d", GetTextVersion(lang).GetString(), version.Type, version.Build,
                         version.Major, version.Minor);
        else
            label.Format(L"%s: v%d.%d", GetTextVersion(lang).GetString(), version.Major, version.Minor);
    } else {
        versionLabel->ModifyStyle(SS_CENTER, SS_RIGHT);
        label.Format(L"%s:", GetTextVersion(lang).GetString());
    }
    SetDlgItemText(IDC_RESTORE_VERSION_LABEL, label);
    SetDlgItemText(IDC_RESTORE_VERSION, VersionValueText(code, version));

    CString dateLabel;
    dateLabel.Format(L"%s:", LabelDate[lang]);
    SetDlgItemText(IDC_RESTORE_DATE_LABEL, dateLabel);
    CString date = CTime(ArchiveProfile.ArchiveTime).Format(GetTextDateTimeFormat(lang));
    SetDlgItemText(IDC_RESTORE_DATE, date.Trim());

    if (SelectedSubPage >= 0 && SelectedSubPage < SubPageCount && SubPageKinds[SelectedSubPage] == SUB_PAGE_SPEED_DIAL)
        ShowSpeedDialRows();
}

void CDialogFirmwareRestore::ShowSpeedDialRows()
{
    const int lang = UiLanguage();
    for (int n = 1; n <= PROFILE_SPEED_DIAL_COUNT; ++n) {
        CString label;
        label.Format(L"%s %d:", SubPageNameSpeedDial[lang], n);
        SetDlgItemText(PairLabel(n), label);
        const CString& number = ArchiveProfile.SpeedDial[n - 1];
        SetDlgItemText(PairValue(n), number.IsEmpty() ? OptionNameEmpty[lang] : number.GetString());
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
    // The speed-dial view fills pairs 1-3; the views of the other sub-pages
    // are not shown yet.
    const bool speedDial =
        SelectedSubPage >= 0 && SelectedSubPage < SubPageCount && SubPageKinds[SelectedSubPage] == SUB_PAGE_SPEED_DIAL;
    for (int pair = 1; pair <= PAIR_COUNT; ++pair) {
        const bool show = speedDial && pair <= PROFILE_SPEED_DIAL_COUNT;
        ShowItem(PairLabel(pair), show);
        ShowItem(PairValue(pair), show);
    }
}
