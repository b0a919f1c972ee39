#pragma once
// The program's only message box: a text, a white (information) or orange
// (warning) look, up to three buttons with the caller's captions and the
// caller's size. Modal (DoModal returns IDOK or IDCANCEL) or modeless (the
// owner creates, shows and destroys it). Its OK also runs the camera's
// ten-second wait and releases a firmware worker's wait for the user, which
// it reports to the host (WizardHost::OnWorkerWaitAcknowledged).
#include "platform/afx/CDialog.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CString.h"

class WizardHost;

class CDialogMessageBox : public CDialog
{
public:
    explicit CDialogMessageBox(CWnd* parent = nullptr);

    // A null caption leaves that button out.
    void SetContent(const CString& text, int iconKind, const CString* cancelText, const CString* okText,
                    const SIZE* size);
    void SetContentWithThird(const CString& text, int iconKind, const CString* thirdText, const CString* cancelText,
                             const CString* okText, const SIZE* size);
    void SetContentEx(const CString& text, int iconKind, const CString* thirdText, const CString* cancelText,
                      const CString* okText, const SIZE* size);

    // Puts a link button in the Cancel position (in place of Cancel): only a
    // press of that button opens `target` with the shell's default action, and
    // then the box ends with IDC_MSGBOX_LINK. Esc and closing open nothing.
    void SetLinkButton(const CString& caption, const CString& target);

    // Creates the box modeless over `mainWindow`, sized and centred over it, and shows it.
    BOOL CreateModeless(CWnd* mainWindow);

    // Keeps every window of the thread served for `ms` milliseconds.
    static void PumpMessages(DWORD ms);

    CString MessageText;
    int IconKind = 0;
    int HasOkButton = 0;
    int HasCancelButton = 0;
    int HasThirdButton = 0;
    CString ThirdText;
    CString CancelText;
    CString OkText;
    CString LinkText;
    CString LinkTarget;
    SIZE BoxSize = {0, 0};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnCommand(UINT id, UINT code) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;

private:
    void OnReleaseNotes();
    void OnLink();
    void LayOutControls();
    WizardHost* Host() const;

    CFont BoldFont;
};
