// Main dialog: the pop-up menu and its commands, the "?" button, the language
// flag, the tool tips, online help and the status details box.
#include "app/CUpdaterDlg.h"

#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "wizard/CDialogMessageBox.h"
#include "app/OnlineHelp.h"
#include "platform/afx/CMenu.h"
#include "resources/ContextMenu_rc.h"
#include "resources/MainDialog_rc.h"
#include "texts/Captions.h"
#include "texts/MainDialogTexts.h"
#include "texts/StepTexts.h"

namespace {

// The size given to the message box that OnShowMessageDetails opens.
const SIZE DETAILS_BOX_SIZE = {510, 160};

} // namespace

// BN_CLICKED is zero, which is also the notification code of a menu command, so both the buttons
// and the pop-up menu's commands pass this test. Returns TRUE only for the ids handled here; FALSE
// lets the caller route any other id.
BOOL CUpdaterDlg::OnShellCommand(UINT id, UINT code)
{
    if (code != BN_CLICKED)
        return FALSE;
    switch (id) {
    case IDC_MAIN_ABOUT: OnAbout(); return TRUE;
    case IDC_MAIN_LANGUAGE_FLAG: OnManagerLanguage(); return TRUE;
    case IDC_MAIN_STATUS_DETAILS: OnShowMessageDetails(); return TRUE;
    case ID_MENU_ABOUT: OnMenuAbout(); return TRUE;
    case ID_MENU_ONLINE_HELP: OnOnlineHelp(); return TRUE;
    case ID_MENU_MANAGER_LANGUAGE: OnManagerLanguage(); return TRUE;
    case ID_MENU_DIAGNOSTIC_LOG: WriteDiagnosticLog(); return TRUE;
    case ID_MENU_CLOSE: OnMenuClose(); return TRUE;
    default: return FALSE;
    }
}

// The menu is loaded again on every right click and destroyed once TrackPopupMenu returns. Its
// items are retitled from UiLanguage each time, so a language change shows in the next menu. The
// chosen command reaches this window as WM_COMMAND.
void CUpdaterDlg::OnContextMenu(CWnd* /*wnd*/, CPoint point)
{
    if (IsNavigationBlocked())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONTEXT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    const struct
    {
        UINT Command;
        CString Caption;
    } captions[] = {
        {ID_MENU_ABOUT, GetCaptionAbout(UiLanguage)},
        {ID_MENU_ONLINE_HELP, GetCaptionOnlineHelp(UiLanguage)},
        {ID_MENU_MANAGER_LANGUAGE, GetCaptionManagerLanguage(UiLanguage)},
        {ID_MENU_DIAGNOSTIC_LOG, GetCaptionDiagnosticLog(UiLanguage)},
        {ID_MENU_CLOSE, GetCaptionClose(UiLanguage)},
    };
    // Each item keeps its command id; only its text is replaced.
    for (const auto& item : captions)
        popup->ModifyMenu(item.Command, MF_BYCOMMAND | MF_STRING, item.Command, item.Caption);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    menu.DestroyMenu();
}

void CUpdaterDlg::OnAbout()
{
    if (IsNavigationBlocked())
        return;
    CAboutDlg about(this, UiLanguage);
    about.DoModal();
}

// Posts a click of the "?" button, so the about box opens through OnAbout, which checks for a
// blocked state again.
void CUpdaterDlg::OnMenuAbout()
{
    if (IsNavigationBlocked())
        return;
    // Runs once the menu has closed.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_ABOUT, BN_CLICKED), reinterpret_cast<LPARAM>(Item(IDC_MAIN_ABOUT)));
}

// Posts IDOK with the close button's handle, so closing from the menu takes the same path as the
// dialog's own OK.
void CUpdaterDlg::OnMenuClose()
{
    if (IsNavigationBlocked())
        return;
    PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(Item(IDC_MAIN_CLOSE)));
}

void CUpdaterDlg::OnOnlineHelp()
{
    OpenOnlineHelp(m_hWnd);
}

// The language dialog starts from the current choices. Only its OK applies them, and the tool tips
// are rebuilt because their texts depend on UiLanguage.
void CUpdaterDlg::OnManagerLanguage()
{
    if (IsNavigationBlocked())
        return;
    CDialogLanguageManager dialog(nullptr);
    dialog.ChosenLanguage = UiLanguage;
    dialog.ApplyToFirmware = ApplyLanguageToFirmware;
    if (dialog.DoModal() != IDOK)
        return;
    ApplyLanguage(dialog.ChosenLanguage, dialog.ApplyToFirmware);
    SetupToolTips();
}

// Does nothing until the tool tip window exists. Each tool is deleted before it is added, so a
// call after a language change replaces the old text and does not add a second tool.
void CUpdaterDlg::SetupToolTips()
{
    if (ToolTip.m_hWnd == nullptr)
        return;
    const struct
    {
        int Id;
        CString Text;
    } tools[] = {
        {IDC_MAIN_LANGUAGE_FLAG, GetCaptionManagerLanguage(UiLanguage)},
        {IDC_MAIN_CLOSE, GetCaptionClose(UiLanguage)},
        {IDC_MAIN_ABOUT, GetCaptionAbout(UiLanguage)},
    };
    for (const auto& tool : tools) {
        CWnd* control = CWnd::FromHandle(Item(tool.Id));
        ToolTip.DelTool(control);
        ToolTip.AddTool(control, tool.Text);
    }
}

// The box shows the step name in brackets, followed by the status message in the user's language.
// The second argument is 1 only when StatusIsNormal is 0.
void CUpdaterDlg::OnShowMessageDetails()
{
    CString text;
    text.Format(L"[%s]\n%s", GetStepName(WizardStep, UiLanguage), StatusMessages[UiLanguage]);
    const CString ok = GetCaptionOk(UiLanguage);
    CDialogMessageBox box(this);
    box.SetContent(text, StatusIsNormal == 0 ? 1 : 0, nullptr, &ok, &DETAILS_BOX_SIZE);
    box.DoModal();
}
