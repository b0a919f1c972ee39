// FIRMWARE RESTORE page: construction, the step's entry and frame, the
// page's colours and fonts, and the messages it receives.
#include "firmware_restore/CDialogFirmwareRestore.h"

#include "device/model/ModelCatalogue.h"
#include "platform/afx/CDC.h"
#include "resources/FirmwareRestore_rc.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"

namespace {

// The controls that carry the page's bold font.
const int BOLD_CONTROLS[] = {
    IDC_RESTORE_TITLE,        IDC_RESTORE_VERSION_LABEL, IDC_RESTORE_VERSION,      IDC_RESTORE_VOICE_LANGUAGES,
    IDC_RESTORE_VOICE_LABEL,  IDC_RESTORE_DATE_LABEL,    IDC_RESTORE_DATE,         IDC_RESTORE_PAIR_LABEL_1,
    IDC_RESTORE_PAIR_VALUE_1, IDC_RESTORE_PAIR_LABEL_2,  IDC_RESTORE_PAIR_VALUE_2, IDC_RESTORE_PAIR_LABEL_3,
    IDC_RESTORE_PAIR_VALUE_3, IDC_RESTORE_PAIR_LABEL_4,  IDC_RESTORE_PAIR_VALUE_4, IDC_RESTORE_PAIR_LABEL_5,
    IDC_RESTORE_PAIR_VALUE_5, IDC_RESTORE_PAIR_LABEL_6,  IDC_RESTORE_PAIR_VALUE_6, IDC_RESTORE_BACKUP_LIST,
};

const COLORREF TITLE_COLOUR = RGB(56, 117, 215);
// The main dialog's list of sub-pages, which keeps the focus while open.
constexpr int MAIN_SUB_PAGE_LIST = 1171;

} // namespace

CDialogFirmwareRestore::CDialogFirmwareRestore() : CWizardPage(IDD_FIRMWARE_RESTORE) {}

CDialogFirmwareRestore::~CDialogFirmwareRestore()
{
    JoinDownloadThread();
}

int CDialogFirmwareRestore::UiLanguage() const
{
    WizardHost* host = Host();
    return host != nullptr ? host->UiLanguage : 0;
}

void CDialogFirmwareRestore::ResetJob()
{
    Job.Reset(4);
    Job.DetailsVisible = 1;
    JobUi.CloseProgressBox();
}

BOOL CDialogFirmwareRestore::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    // One bold font for the whole page; it lives as long as the program.
    CFont boldFont;
    if (boldFont.CreateBoldOf(m_hWnd)) {
        const HFONT bold = static_cast<HFONT>(boldFont.Detach());
        for (int id : BOLD_CONTROLS)
            ::SendMessageW(::GetDlgItem(m_hWnd, id), WM_SETFONT, reinterpret_cast<WPARAM>(bold), FALSE);
    }
    ArchiveRead = 0;
    BackupList.SubclassDlgItem(IDC_RESTORE_BACKUP_LIST, this);
    // On this step the labels stand against the separator column.
    BackupList.SetFirstColumnRightAlignedWhile([this] {
        const WizardHost* host = Host();
        return host != nullptr && host->WizardStep == STEP_FIRMWARE_RESTORE;
    });
    for (int column = 0; column < 3; ++column)
        BackupList.InsertColumn(column, L"", LVCFMT_LEFT, -1, -1);
    SetBackupListColumnWidths();
    return TRUE;
}

HBRUSH CDialogFirmwareRestore::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    const HBRUSH brush = CWizardPage::OnCtlColor(dc, wnd, ctlColor);
    if (wnd != nullptr && ::GetDlgCtrlID(wnd->m_hWnd) == IDC_RESTORE_TITLE)
        ::SetTextColor(dc->GetSafeHdc(), TITLE_COLOUR);
    WizardHost* host = Host();
    if (host != nullptr && host->SubPageListOpen) {
        if (const HWND list = ::GetDlgItem(host->MainWindow()->m_hWnd, MAIN_SUB_PAGE_LIST))
            ::SetFocus(list);
    }
    return brush;
}

void CDialogFirmwareRestore::StartRestorePage(int showStatus)
{
    WizardHost* host = Host();
    if (!host)
        return;
    ArchiveRead = 0;
    ShowStatus = showStatus;
    LanguageRefetchDue = false;
    host->ProgressPercent = -1;
    ResetRestoreSubPages();
    ResetJob();
    SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_RESETCONTENT);
    host->Busy = 1;
    host->RefreshMainDialog();
    // The page stays unpainted until the timer has read the archive and the list.
    SendMessage(WM_SETREDRAW, FALSE, 0);
    RefreshRestorePage();
    SetTimer(TIMER_FETCH_REVISIONS, 500);
}

void CDialogFirmwareRestore::ResetRestoreSubPages()
{
    ClearSettingSubPages(&SubPageCount, SubPageKinds, &SelectedSubPage);
    if (WizardHost* host = Host())
        host->SubPageListOpen = 0;
}

void CDialogFirmwareRestore::OnLanguageChanged(int applyToFirmware)
{
    if (SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT) > 0 && applyToFirmware == 1) {
        // The list is read again so that the voice-prompt language follows.
        LanguageRefetchDue = true;
        SetTimer(TIMER_FETCH_REVISIONS, 10);
    }
    RefreshRestorePage();
}

void CDialogFirmwareRestore::RefreshStepControls(WizardFrame& frame, bool settingsOpen)
{
    frame.ShowAction(StepAction::Restore, IsActionEnabled());
    if (!settingsOpen)
        frame.EnableStepTab(STEP_DEVICE_SETTING, false);
    frame.ShowStepLink(STEP_FIRMWARE_UPDATE);
    // The archive's own sub-pages, once there is an archive to show.
    if (Job.DetailsVisible == 1)
        frame.ShowSubPageControls(SubPageCount, SelectedSubPage);
}

bool CDialogFirmwareRestore::GetOwnSubPages(SubPageSet& set) const
{
    set.Count = SubPageCount;
    set.Kinds = SubPageKinds;
    set.Selected = SelectedSubPage;
    return true;
}

void CDialogFirmwareRestore::SelectOwnSubPage(int index)
{
    SelectedSubPage = index;
    if (WizardHost* host = Host())
        host->RefreshMainDialog();
    ShowBackupInformation();
    RefreshRestorePage();
}

void CDialogFirmwareRestore::OnTimer(UINT_PTR eventId)
{
    if (eventId == TIMER_FETCH_REVISIONS)
        FetchRevisions();
    CDialog::OnTimer(eventId);
}

LRESULT CDialogFirmwareRestore::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RESTORE_DOWNLOAD_DONE) {
        OnRestoreDownloadDone(static_cast<int>(wParam));
        return 0;
    }
    return CWizardPage::WindowProc(message, wParam, lParam);
}

void CDialogFirmwareRestore::OnDestroy()
{
    KillTimer(TIMER_FETCH_REVISIONS);
    JoinDownloadThread();
    CWizardPage::OnDestroy();
}
