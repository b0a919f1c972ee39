#include "firmware_update/CDialogFirmwareUpdate.h"

#include "app/WizardHost.h"
#include "resources/FirmwareUpdate_rc.h"

int FirmwareListFetchedOnce = 0;

CDialogFirmwareUpdate::CDialogFirmwareUpdate() : CWizardPage(IDD_FIRMWARE_UPDATE) {}

void CDialogFirmwareUpdate::ResetUpdatePage()
{
    WizardHost* host = Host();
    if (!host)
        return;
    host->ProgressPercent = -1;
    Job.Reset(3);
    SetDlgItemText(IDC_UPDATE_FILE_PATH, L"");
    SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
    host->Busy = 1;
    host->RefreshMainDialog();
    RefreshUpdatePageLabels();
    SetTimer(TIMER_FETCH_FIRMWARE_LIST, 500);
}

void CDialogFirmwareUpdate::RefreshUpdatePageLabels()
{
    WizardHost* host = Host();
    if (!host)
        return;
    const BOOL enable = host->Busy ? FALSE : TRUE;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_UPDATE_VOICE_LANGUAGES), enable);
}

void CDialogFirmwareUpdate::OnAction()
{
    // The update procedures arrive with the update subsystem.
}

void CDialogFirmwareUpdate::OnActionWithoutBackup()
{
    // The DFU-library update arrives with the update subsystem.
}

void CDialogFirmwareUpdate::OnTimer(UINT_PTR eventId)
{
    if (eventId == TIMER_FETCH_FIRMWARE_LIST) {
        KillTimer(TIMER_FETCH_FIRMWARE_LIST);
        // The "Firmware" list fetch arrives with the update subsystem; the
        // step becomes usable again as after a fetch that found nothing.
        if (FirmwareListFetchedOnce == 0)
            FirmwareListFetchedOnce = 1;
        if (WizardHost* host = Host()) {
            host->Busy = 0;
            host->RefreshMainDialog();
            RefreshUpdatePageLabels();
        }
    }
    CDialog::OnTimer(eventId);
}
