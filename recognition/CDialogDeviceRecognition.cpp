#include "recognition/CDialogDeviceRecognition.h"

#include "app/WizardHost.h"
#include "platform/afx/CDC.h"
#include "recognition/RecognitionResult.h"
#include "resources/DeviceRecognition_rc.h"

CDialogDeviceRecognition::CDialogDeviceRecognition() : CDialog(IDD_DEVICE_RECOGNITION, nullptr) {}

WizardHost* CDialogDeviceRecognition::Host() const
{
    return FindWizardHost(m_hWnd);
}

void CDialogDeviceRecognition::SetInstructionMode(int mode)
{
    InstructionMode = mode;
    if (WizardHost* host = Host())
        host->ProgressPercent = -1;
    ResetRecognitionPage();
}

void CDialogDeviceRecognition::ResetRecognitionPage()
{
    if (!m_hWnd)
        return;
    // The connection instructions arrive with the recognition subsystem.
    SetDlgItemText(IDC_RECOGNITION_TEXT, L"");
    for (int id : {IDC_RECOGNITION_NOTE, IDC_RECOGNITION_EDIT, IDC_RECOGNITION_RICHTEXT})
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    for (int id : {IDC_RECOGNITION_PRODUCTS, IDC_RECOGNITION_OEM}) {
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
        ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    }
}

int CDialogDeviceRecognition::RecognizeDevice(const DeviceProfile* /*savedProfile*/, int /*showMessages*/)
{
    // The device search arrives with the recognition subsystem; until then no
    // device is ever found.
    return RECOGNITION_NO_DEVICE;
}

HBRUSH CDialogDeviceRecognition::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    WizardHost* host = Host();
    if (host && (ctlColor == CTLCOLOR_DLG || ctlColor == CTLCOLOR_STATIC)) {
        ::SetBkMode(dc->m_hDC, TRANSPARENT);
        return host->GetWhiteBrush();
    }
    return brush;
}

BOOL CDialogDeviceRecognition::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    WizardHost* host = Host();
    if (host && host->Busy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}
