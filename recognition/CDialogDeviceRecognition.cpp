#include "recognition/CDialogDeviceRecognition.h"

#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"
#include "platform/afx/CRichEditCtrl.h"
#include "recognition/RecognitionResult.h"
#include "resources/DeviceRecognition_rc.h"

CDialogDeviceRecognition::CDialogDeviceRecognition() : CWizardPage(IDD_DEVICE_RECOGNITION) {}

BOOL CDialogDeviceRecognition::Create(UINT templateId, CWnd* parent)
{
    AfxInitRichEdit5();
    return CWizardPage::Create(templateId, parent);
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

void CDialogDeviceRecognition::RefreshStepControls(WizardFrame& frame, bool /*settingsOpen*/)
{
    // The device steps open once a device is recognised.
    WizardHost* host = Host();
    const bool recognised = host && host->DeviceRecognized == 1;
    for (int step : {STEP_FIRMWARE_UPDATE, STEP_FIRMWARE_RESTORE, STEP_DEVICE_SETTING})
        frame.EnableStepTab(step, recognised);
    frame.HideAction();
    frame.ShowStepLink(STEP_NONE);
}
