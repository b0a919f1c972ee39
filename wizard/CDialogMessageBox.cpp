/*
 * Shows a box with a picture, a message and up to three push buttons plus a link button, all sized
 * and placed from the BoxSize given with the content. SetContent, SetContentWithThird or
 * SetContentEx must run before the window is created, because OnInitDialog copies the stored texts
 * and flags into the controls. SetLinkButton must come after them, since SetContentEx sets
 * HasCancelButton again. While open, the box looks up its WizardHost from its own window. OK can
 * hold the user for a camera wait and report a worker acknowledgement, and the host's Busy flag
 * and brushes drive the cursor and colours.
 */
#include "wizard/CDialogMessageBox.h"

#include "device/model/ProductCodeSet.h"
#include "wizard/MessagePump.h"
#include "wizard/ServerBaseUrl.h"
#include "wizard/WizardHost.h"
#include "platform/afx/CDC.h"
#include "platform/shell/ShellLauncher.h"
#include "platform/shell/ShellSeam.h"
#include "resources/Bitmaps_rc.h"
#include "resources/MessageBox_rc.h"

namespace {

// Compared with WizardHost::TargetProduct in OnOK to decide whether the extra wait applies.
constexpr int CAMERA_PRODUCT = 0x3020;
constexpr DWORD CAMERA_WAIT_MS = 10000;
// Background colour given to each control's device context in OnCtlColor.
constexpr COLORREF BOX_TEXT_GROUND = RGB(236, 236, 216);

// Button row: OK rightmost, then Cancel, then the third button.
constexpr int BUTTON_WIDTH = 115;
constexpr int BUTTON_HEIGHT = 24;
// Each offset runs from the box's right edge to a button's left edge. With a 500-wide box, OK
// spans 365..480, Cancel 249..364 and the third button 134..249, leaving 20 px right of OK.
constexpr int OK_FROM_RIGHT = 135;
constexpr int CANCEL_FROM_RIGHT = 251;
constexpr int THIRD_FROM_RIGHT = 366;
// Buttons run from h-44 down to h-20, leaving a 20 px bottom margin.
constexpr int BUTTON_FROM_BOTTOM = 44;

// A non-zero present shows and enables the button with its caption; otherwise the button is
// disabled as well as hidden.
void ApplyButton(HWND button, int present, const CString& caption)
{
    if (present) {
        ::SetWindowTextW(button, caption);
        ::EnableWindow(button, TRUE);
        ::ShowWindow(button, SW_SHOW);
    } else {
        ::EnableWindow(button, FALSE);
        ::ShowWindow(button, SW_HIDE);
    }
}

} // namespace

CDialogMessageBox::CDialogMessageBox(CWnd* parent) : CDialog(IDD_MESSAGE_BOX, parent) {}

void CDialogMessageBox::SetContent(const CString& text, int iconKind, const CString* cancelText, const CString* okText,
                                   const SIZE* size)
{
    SetContentWithThird(text, iconKind, nullptr, cancelText, okText, size);
}

void CDialogMessageBox::SetContentWithThird(const CString& text, int iconKind, const CString* thirdText,
                                            const CString* cancelText, const CString* okText, const SIZE* size)
{
    SetContentEx(text, iconKind, thirdText, cancelText, okText, size);
}

// A null caption pointer means that button is absent; a caption stored earlier stays in its member
// but is not shown. size must point to a SIZE, as it is read without a check.
void CDialogMessageBox::SetContentEx(const CString& text, int iconKind, const CString* thirdText,
                                     const CString* cancelText, const CString* okText, const SIZE* size)
{
    MessageText = text;
    IconKind = iconKind;
    HasThirdButton = thirdText != nullptr;
    if (thirdText)
        ThirdText = *thirdText;
    HasCancelButton = cancelText != nullptr;
    if (cancelText)
        CancelText = *cancelText;
    HasOkButton = okText != nullptr;
    if (okText)
        OkText = *okText;
    BoxSize = *size;
}

void CDialogMessageBox::SetLinkButton(const CString& caption, const CString& target)
{
    // The link takes the Cancel position; a Cancel button would share the
    // press of Esc with it, so there is none.
    HasCancelButton = 0;
    LinkText = caption;
    LinkTarget = target;
}

BOOL CDialogMessageBox::CreateModeless(CWnd* mainWindow)
{
    // Create runs OnInitDialog, which centres the box once; the position is then worked out again
    // over mainWindow.
    if (!Create(IDD_MESSAGE_BOX, mainWindow))
        return FALSE;
    RECT main;
    ::GetWindowRect(mainWindow->m_hWnd, &main);
    // Example: a main window from x 100 to 900 and a 400-wide box give a left edge of (800 - 400)
    // / 2 + 100 = 300.
    const int left = (main.right - main.left - BoxSize.cx) / 2 + main.left;
    const int top = (main.bottom - main.top - BoxSize.cy) / 2 + main.top;
    ::SetWindowPos(m_hWnd, nullptr, left, top, BoxSize.cx, BoxSize.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialogMessageBox::PumpMessages(DWORD ms)
{
    ::PumpMessages(ms);
}

WizardHost* CDialogMessageBox::Host() const
{
    // May return nullptr; every caller in this class checks before use.
    return FindWizardHost(m_hWnd);
}

BOOL CDialogMessageBox::OnInitDialog()
{
    CDialog::OnInitDialog();

    BoldFont.CreateBoldOf(m_hWnd);
    // The mail link stands in for Cancel, so it takes the buttons' font too.
    for (int id : {IDC_MSGBOX_TEXT, IDOK, IDCANCEL, IDC_MSGBOX_THIRD, IDC_MSGBOX_LINK})
        SendDlgItemMessage(id, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(BoldFont)), TRUE);

    SetDlgItemText(IDC_MSGBOX_TEXT, MessageText);
    // Any non-zero IconKind picks the warning bitmap; 0 picks the logo.
    HBITMAP picture =
        ::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IconKind != 0 ? IDB_WARNING : IDB_LOGO));
    HBITMAP old = reinterpret_cast<HBITMAP>(
        SendDlgItemMessage(IDC_MSGBOX_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
    // STM_SETIMAGE returns the image the control held before; it is deleted unless it is the one
    // just set.
    if (old && old != picture)
        ::DeleteObject(old);

    ApplyButton(::GetDlgItem(m_hWnd, IDCANCEL), HasCancelButton, CancelText);
    ApplyButton(::GetDlgItem(m_hWnd, IDOK), HasOkButton, OkText);
    ApplyButton(::GetDlgItem(m_hWnd, IDC_MSGBOX_THIRD), HasThirdButton, ThirdText);
    // The link button shows only once SetLinkButton has given a non-empty target.
    ApplyButton(::GetDlgItem(m_hWnd, IDC_MSGBOX_LINK), !LinkTarget.IsEmpty(), LinkText);

    ::SetWindowPos(m_hWnd, nullptr, 0, 0, BoxSize.cx, BoxSize.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // LayOutControls reads BoxSize, so it runs after the window has been given that size.
    LayOutControls();
    // Centred over the main window at its final size (a modeless box is
    // placed again by CreateModeless).
    CenterWindow();
    return TRUE;
}

void CDialogMessageBox::LayOutControls()
{
    const int w = BoxSize.cx;
    const int h = BoxSize.cy;
    const bool anyButton = HasOkButton || HasCancelButton || HasThirdButton;
    auto place = [this](int id, int x, int y, int width, int height) {
        ::MoveWindow(::GetDlgItem(m_hWnd, id), x, y, width, height, TRUE);
    };
    place(IDC_MSGBOX_PICTURE, 20, 20, 64, 64);
    // The text starts right of the 64 px picture. With buttons it ends 20 px above their row (20 +
    // h-84 = h-64, with the buttons at h-44); without them it ends 20 px above the bottom.
    place(IDC_MSGBOX_TEXT, 104, 20, w - 124, anyButton ? h - 84 : h - 40);
    place(IDOK, w - OK_FROM_RIGHT, h - BUTTON_FROM_BOTTOM, BUTTON_WIDTH, BUTTON_HEIGHT);
    place(IDCANCEL, w - CANCEL_FROM_RIGHT, h - BUTTON_FROM_BOTTOM, BUTTON_WIDTH, BUTTON_HEIGHT);
    // The link button takes Cancel's exact rectangle.
    place(IDC_MSGBOX_LINK, w - CANCEL_FROM_RIGHT, h - BUTTON_FROM_BOTTOM, BUTTON_WIDTH, BUTTON_HEIGHT);
    place(IDC_MSGBOX_THIRD, w - THIRD_FROM_RIGHT, h - BUTTON_FROM_BOTTOM, BUTTON_WIDTH, BUTTON_HEIGHT);
}

void CDialogMessageBox::OnOK()
{
    // Without an OK button, Enter neither closes the box nor runs the host steps.
    if (!HasOkButton)
        return;
    WizardHost* host = Host();
    if (host) {
        if (host->TargetProduct == CAMERA_PRODUCT && host->CameraWaitPending == 1) {
            // The camera needs ten more seconds before the user goes on.
            host->CameraWaitPending = 0;
            HWND ok = ::GetDlgItem(m_hWnd, IDOK);
            ::EnableWindow(ok, FALSE);
            // Busy makes OnSetCursor show the wait cursor while PumpMessages keeps messages
            // flowing and OK stays disabled.
            host->Busy = 1;
            PumpMessages(CAMERA_WAIT_MS);
            host->Busy = 0;
            ::EnableWindow(ok, TRUE);
        }
        if (host->WaitForUserAck == 1) {
            // Cleared before the call, so the acknowledgement goes out once per wait.
            host->WaitForUserAck = 0;
            host->OnWorkerWaitAcknowledged();
        }
    }
    CDialog::OnOK();
}

void CDialogMessageBox::OnCancel()
{
    // Without a Cancel button, as after SetLinkButton, neither Esc nor the close box dismisses the
    // box.
    if (!HasCancelButton)
        return;
    CDialog::OnCancel();
}

BOOL CDialogMessageBox::OnCommand(UINT id, UINT code)
{
    // Both extra buttons are handled here and return TRUE, so CDialog::OnCommand never sees them;
    // every other command goes to it.
    if (id == IDC_MSGBOX_THIRD && code == BN_CLICKED) {
        OnReleaseNotes();
        return TRUE;
    }
    if (id == IDC_MSGBOX_LINK && code == BN_CLICKED) {
        OnLink();
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

void CDialogMessageBox::OnReleaseNotes()
{
    if (!HasThirdButton)
        return;
    // Opens a fixed English release-notes page under the server base URL; the box stays open.
    const CString page = GetServerBaseUrl()
        + L"NuvaloBluetoothDeviceManagerForWindowsHelp/Contents/Resources/English/release_notes.html";
    ShellOpen(m_hWnd, L"open", page, L"", L"", SW_SHOW);
}

void CDialogMessageBox::OnLink()
{
    if (LinkTarget.IsEmpty())
        return;
    ShellSeam::Current().Open(m_hWnd, nullptr, std::wstring(LinkTarget.GetString()), SW_SHOWNORMAL);
    // Closes with IDC_MSGBOX_LINK as the result, so the caller can tell the link from OK or
    // Cancel.
    EndDialog(IDC_MSGBOX_LINK);
}

HBRUSH CDialogMessageBox::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    ::SetBkMode(dc->m_hDC, TRANSPARENT);
    ::SetBkColor(dc->m_hDC, BOX_TEXT_GROUND);
    // Warning boxes take the host's error brush and all others its white brush, for every control
    // colour request; without a host the base brush is returned.
    if (WizardHost* host = Host())
        return IconKind != 0 ? host->GetErrorBrush() : host->GetWhiteBrush();
    return brush;
}

BOOL CDialogMessageBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    WizardHost* host = Host();
    if (host && host->Busy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        // Returning TRUE stops the default handler from setting the cursor back.
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}
