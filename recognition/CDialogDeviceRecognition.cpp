/*
 * A wizard page that tells the user how to connect the device and shows product and OEM
 * instruction boxes. It opens links clicked in its rich-edit text and re-scans for the HID device
 * on a one-shot timer. Its texts come from free functions given the host's UI language, with 0
 * used when the page has no host. OnInitDialog prepares the fonts and the rich edit, and mode and
 * language changes rebuild the page through ResetRecognitionPage once the window exists. The
 * rescan timer and PendingRescanTimerId move together: both are cleared before each scan and set
 * again only when the scan fails.
 */
#include "recognition/CDialogDeviceRecognition.h"

#include "device/access/HidDeviceScan.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CRichEditCtrl.h"
#include "platform/shell/ShellSeam.h"
#include "recognition/ProductionBatch.h"
#include "recognition/RecognitionInstructions.h"
#include "resources/DeviceRecognition_rc.h"
#include "texts/Captions.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"

#include <richedit.h>

namespace {

// Text colour of the note line, applied in OnCtlColor.
constexpr COLORREF NOTE_COLOUR = RGB(255, 112, 0);
// Delay before the next HID scan after a failed one.
constexpr UINT RESCAN_INTERVAL_MS = 500;
// UI language value for which the OEM box is made wider.
constexpr int JAPANESE = 4;

} // namespace

CDialogDeviceRecognition::CDialogDeviceRecognition() : CWizardPage(IDD_DEVICE_RECOGNITION) {}

BOOL CDialogDeviceRecognition::Create(UINT templateId, CWnd* parent)
{
    AfxInitRichEdit5();
    return CWizardPage::Create(templateId, parent);
}

void CDialogDeviceRecognition::RefreshStepControls(WizardFrame& frame, bool /*settingsOpen*/)
{
    // The device steps open once a device is recognised.
    WizardHost* host = Host();
    // Only a value of exactly 1 counts, and a missing host leaves the three device steps disabled.
    const bool recognised = host && host->DeviceRecognized == 1;
    for (int step : {STEP_FIRMWARE_UPDATE, STEP_FIRMWARE_RESTORE, STEP_DEVICE_SETTING})
        frame.EnableStepTab(step, recognised);
    frame.HideAction();
    frame.ShowStepLink(STEP_NONE);
}

int CDialogDeviceRecognition::UiLanguage() const
{
    WizardHost* host = Host();
    return host != nullptr ? host->UiLanguage : 0;
}

BOOL CDialogDeviceRecognition::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    // The page starts with no rescan timer marked as armed.
    PendingRescanTimerId = 0;
    // A bold font one unit taller than the page's, for the instructions and the
    // note line; it lives as long as the program.
    CFont boldFont;
    // Detach takes the handle out of the CFont, so its destructor does not delete a font that the
    // two controls still use.
    if (boldFont.CreateBoldOf(m_hWnd, 1)) {
        const HFONT bold = static_cast<HFONT>(boldFont.Detach());
        for (int id : {IDC_RECOGNITION_TEXT, IDC_RECOGNITION_NOTE})
            ::SendMessageW(::GetDlgItem(m_hWnd, id), WM_SETFONT, reinterpret_cast<WPARAM>(bold), TRUE);
    }
    // The product text with its links stays ready in the rich edit.
    const HWND rich = ::GetDlgItem(m_hWnd, IDC_RECOGNITION_RICHTEXT);
    // URL detection plus the ENM_LINK mask make the control send the EN_LINK notifications that
    // OnNotify handles.
    if (rich != nullptr) {
        ::SendMessageW(rich, EM_AUTOURLDETECT, TRUE, 0);
        ::SendMessageW(rich, EM_SETEVENTMASK, 0, ENM_LINK);
        ::SetWindowTextW(rich, BuildProductInstructions());
    }
    return TRUE;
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
    // Mode and language changes can arrive before the dialog exists, and then nothing is touched.
    if (!m_hWnd)
        return;
    SetDlgItemText(IDC_RECOGNITION_TEXT, BuildConnectInstructions());
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_RECOGNITION_NOTE), SW_HIDE);
    // Both passes hide and disable the products and OEM buttons, and only the first also hides the
    // edit and rich-edit controls, so all four end hidden.
    for (int pass = 0; pass < 2; ++pass) {
        for (int id : {IDC_RECOGNITION_PRODUCTS, IDC_RECOGNITION_OEM}) {
            ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
            ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
        }
        if (pass == 0) {
            for (int id : {IDC_RECOGNITION_EDIT, IDC_RECOGNITION_RICHTEXT})
                ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
        }
    }
}

void CDialogDeviceRecognition::KillRescanTimer(UINT_PTR id)
{
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

CString CDialogDeviceRecognition::FormatPressNextStep(int n) const
{
    return ::FormatPressNextStep(n, UiLanguage());
}

CString CDialogDeviceRecognition::BuildConnectInstructions() const
{
    return ::BuildConnectInstructions(UiLanguage());
}

CString CDialogDeviceRecognition::BuildRecognitionInstructions() const
{
    return ::BuildRecognitionInstructions(InstructionMode, UiLanguage());
}

CString CDialogDeviceRecognition::BuildProductInstructions() const
{
    return ::BuildProductInstructions(UiLanguage());
}

CString CDialogDeviceRecognition::BuildOemProductInstructions() const
{
    return ::BuildOemProductInstructions(UiLanguage());
}

int CDialogDeviceRecognition::IsLaterProductionBatch(const CString& lap) const
{
    WizardHost* host = Host();
    return ::IsLaterProductionBatch(lap, host != nullptr ? host->TargetProduct : 0);
}

int CDialogDeviceRecognition::MatchesAddressBatch5060(const CString& lap) const
{
    WizardHost* host = Host();
    return ::MatchesAddressBatch5060(lap, host != nullptr ? host->TargetProduct : 0);
}

int CDialogDeviceRecognition::MatchesAddressBatch4210(const CString& lap) const
{
    WizardHost* host = Host();
    return ::MatchesAddressBatch4210(lap, host != nullptr ? host->TargetProduct : 0);
}

HBRUSH CDialogDeviceRecognition::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    WizardHost* host = Host();
    // 0 stands for no usable window and matches none of the page's control ids.
    const int id = wnd != nullptr && wnd->m_hWnd != nullptr ? ::GetDlgCtrlID(wnd->m_hWnd) : 0;
    const bool ours = id == IDC_RECOGNITION_TEXT || id == IDC_RECOGNITION_NOTE || id == IDC_RECOGNITION_EDIT
        || id == IDC_RECOGNITION_RICHTEXT;
    // The page's text controls and the dialog background get transparent text on the host's white
    // brush. Any other control, or a page without a host, keeps the default brush.
    if (host != nullptr && (ours || ctlColor == CTLCOLOR_DLG)) {
        ::SetBkMode(dc->m_hDC, TRANSPARENT);
        if (id == IDC_RECOGNITION_NOTE)
            ::SetTextColor(dc->m_hDC, NOTE_COLOUR);
        return host->GetWhiteBrush();
    }
    return brush;
}

BOOL CDialogDeviceRecognition::OnCommand(UINT id, UINT code)
{
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_RECOGNITION_PRODUCTS: OnProductsButton(); return TRUE;
        case IDC_RECOGNITION_OEM: OnOemProductsButton(); return TRUE;
        default: break;
        }
    }
    return CWizardPage::OnCommand(id, code);
}

void CDialogDeviceRecognition::ShowInstructionBox(const CString& text, SIZE size)
{
    WizardHost* host = Host();
    // No box opens while the host is busy recognising or its sub-page list is open.
    if (host == nullptr || host->Busy || host->SubPageListOpen)
        return;
    CDialogMessageBox box(host->MainWindow());
    const CString ok = GetCaptionOk(host->UiLanguage);
    box.SetContent(text, 0, nullptr, &ok, &size);
    box.DoModal();
}

void CDialogDeviceRecognition::OnProductsButton()
{
    ShowInstructionBox(BuildProductInstructions(), SIZE{840, 260});
}

void CDialogDeviceRecognition::OnOemProductsButton()
{
    // For JAPANESE the box is 900 wide, otherwise 700, and the height stays 180.
    ShowInstructionBox(BuildOemProductInstructions(), SIZE{UiLanguage() == JAPANESE ? 900 : 700, 180});
}

BOOL CDialogDeviceRecognition::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->idFrom == IDC_RECOGNITION_RICHTEXT && header->code == EN_LINK) {
        const ENLINK* link = reinterpret_cast<const ENLINK*>(lParam);
        // Every EN_LINK from the rich edit is consumed, but only a left-button release opens the
        // link.
        if (link->msg == WM_LBUTTONUP) {
            const long length = link->chrg.cpMax - link->chrg.cpMin;
            // One extra slot holds the terminator that EM_GETTEXTRANGE writes: a range of 10 to 30
            // gives 20 characters and a 21-slot buffer, and an empty or inverted range still gets
            // one slot.
            std::wstring text(length > 0 ? static_cast<size_t>(length) + 1 : 1, L'\0');
            TEXTRANGEW range = {link->chrg, &text[0]};
            ::SendMessageW(header->hwndFrom, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
            // The string is cut at the first terminator, so the opened target carries no trailing
            // zeros.
            text.resize(wcslen(text.c_str()));
            ShellSeam::Current().Open(m_hWnd, L"open", text, SW_SHOWMAXIMIZED);
        }
        *result = 0;
        return TRUE;
    }
    return CWizardPage::OnNotify(wParam, lParam, result);
}

BOOL CDialogDeviceRecognition::PreTranslateMessage(MSG* msg)
{
    const HWND rich = m_hWnd ? ::GetDlgItem(m_hWnd, IDC_RECOGNITION_RICHTEXT) : nullptr;
    // Only messages for the rich edit are changed, and all others go straight to the base class.
    if (rich != nullptr && msg->hwnd == rich) {
        if (msg->message == WM_MOUSEWHEEL) {
            // A delta of exactly WHEEL_DELTA scrolls one line up and any other delta one line
            // down. The wheel message then still goes on to the base class.
            const short delta = GET_WHEEL_DELTA_WPARAM(msg->wParam);
            ::SendMessageW(rich, WM_VSCROLL, delta == WHEEL_DELTA ? SB_LINEUP : SB_LINEDOWN, 0);
        } else if (msg->message == WM_KEYDOWN) {
            // Key presses in the rich edit are swallowed, so its text cannot be edited or
            // navigated from the keyboard.
            return TRUE;
        }
    }
    return CWizardPage::PreTranslateMessage(msg);
}

void CDialogDeviceRecognition::OnTimer(UINT_PTR eventId)
{
    // The base handler runs for every timer id, including the rescan timer.
    if (eventId == TIMER_HID_RESCAN)
        OnRescanTimer();
    CWizardPage::OnTimer(eventId);
}

void CDialogDeviceRecognition::OnRescanTimer()
{
    // Killing the timer first makes each tick a single scan, and the timer only runs again if it
    // is re-armed below.
    KillRescanTimer(TIMER_HID_RESCAN);
    PendingRescanTimerId = 0;
    WizardHost* host = Host();
    if (host == nullptr)
        return;
    // The scan opens fresh handles; the old ones are closed first, not dropped.
    host->CloseHidHandles();
    // On success the handles are closed again and nothing is re-armed, so PendingRescanTimerId
    // stays 0.
    if (ScanDualInterfaceHidDevice(*host, 0, 0, 0)) {
        host->CloseHidHandles();
        return;
    }
    // A failed scan records the armed timer and schedules the next attempt 500 ms later.
    PendingRescanTimerId = static_cast<int>(TIMER_HID_RESCAN);
    host->CloseHidHandles();
    ::SetTimer(m_hWnd, TIMER_HID_RESCAN, RESCAN_INTERVAL_MS, nullptr);
}
