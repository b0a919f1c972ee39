/*
 * Shows the offered and the current firmware version and, when the update page's combo box holds
 * at least two entries, lets the user pick a voice-prompt language. On YES, that choice is written
 * back to the page's combo box by index. OnInitDialog fills the texts and versions from the wizard
 * host. Without a host it falls back to language 0, product 0 and an empty current version.
 * FillVoicePromptChoice copies the page's entries in, and OnOK copies the selection back before
 * the dialog closes.
 */
#include "firmware_update/page/CDialogNewUpdateFound.h"

#include <vector>

#include "firmware_update/server/NewFirmwareVersionText.h"
#include "platform/afx/CDC.h"
#include "resources/NewUpdateFound_rc.h"
#include "texts/Captions.h"
#include "texts/NewFirmwareTexts.h"
#include "texts/SettingNames.h"
#include "texts/Wordings.h"
#include "wizard/WizardHost.h"

namespace {

constexpr COLORREF BOX_TEXT_GROUND = RGB(236, 236, 216);

CString ComboItemText(HWND combo, int index)
{
    // CB_GETLBTEXTLEN counts characters without the terminating null, hence the extra element; a
    // bad index gives CB_ERR and an empty text.
    const LRESULT length = ::SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR)
        return CString();
    std::vector<wchar_t> text(static_cast<size_t>(length) + 1);
    ::SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return CString(text.data());
}

// Hidden controls are disabled too, so they cannot take the focus or keyboard input.
void ShowControl(HWND control, bool show)
{
    ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    ::EnableWindow(control, show ? TRUE : FALSE);
}

} // namespace

CDialogNewUpdateFound::CDialogNewUpdateFound(CWnd* parent, HWND pageLanguages, const int latestVersion[4])
    : CDialog(IDD_NEW_UPDATE_FOUND, parent), PageLanguages(pageLanguages)
{
    // The dialog keeps its own copy of the four parts for FormatOfferedVersion in OnInitDialog.
    for (int i = 0; i < 4; ++i)
        LatestVersion[i] = latestVersion[i];
}

WizardHost* CDialogNewUpdateFound::Host() const
{
    return FindWizardHost(m_hWnd);
}

BOOL CDialogNewUpdateFound::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Needs the child controls, which exist only after the base OnInitDialog has run.
    SetBoldFont();
    WizardHost* host = Host();
    const int language = host ? host->UiLanguage : 0;
    const int productCode = host ? host->TargetProduct : 0;
    SetDlgItemText(IDC_NEWFW_QUESTION, GetTextNewFirmwareQuestion(language));
    SetDlgItemText(IDC_NEWFW_CURRENT_LABEL, GetTextCurrentVersionLabel(language));
    SetDlgItemText(IDC_NEWFW_NEW_LABEL, GetTextNewVersionLabel(language));
    SetDlgItemText(IDOK, GetCaptionYes(language));
    SetDlgItemText(IDCANCEL, GetCaptionNo(language));
    SetDlgItemText(IDC_NEWFW_NEW_VERSION, FormatOfferedVersion(productCode, LatestVersion));
    SetDlgItemText(IDC_NEWFW_CURRENT_VERSION,
                   host ? FormatDeviceVersion(productCode, host->MainProfile.Firmware) : CString());
    FillVoicePromptChoice(language);
    return TRUE;
}

void CDialogNewUpdateFound::SetBoldFont()
{
    BoldFont.CreateBoldOf(m_hWnd);
    for (int id : {IDC_NEWFW_QUESTION, IDC_NEWFW_CURRENT_LABEL, IDC_NEWFW_CURRENT_VERSION, IDC_NEWFW_NEW_LABEL,
                   IDC_NEWFW_NEW_VERSION, IDC_NEWFW_VOICE_LANGUAGES, IDC_NEWFW_VOICE_LABEL, IDOK, IDCANCEL})
        SendDlgItemMessage(id, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(BoldFont)), TRUE);
}

// The page's voice-prompt entries, offered only when there is a choice.
void CDialogNewUpdateFound::FillVoicePromptChoice(int language)
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_NEWFW_VOICE_LANGUAGES);
    HWND label = ::GetDlgItem(m_hWnd, IDC_NEWFW_VOICE_LABEL);
    ::SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    const LRESULT count = PageLanguages ? ::SendMessageW(PageLanguages, CB_GETCOUNT, 0, 0) : 0;
    // With no page combo box, or fewer than two entries, there is no choice to offer, and the
    // reset combo box stays empty and hidden; OnOK relies on that emptiness.
    if (count < 2) {
        ShowControl(combo, false);
        ::ShowWindow(label, SW_HIDE);
        return;
    }
    // Entries are copied in order, so an index here names the same language in the page's combo
    // box, and the page's current selection can be mirrored as a plain index.
    for (int i = 0; i < count; ++i)
        ::SendMessageW(combo, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(static_cast<const wchar_t*>(ComboItemText(PageLanguages, i))));
    ::SendMessageW(combo, CB_SETCURSEL, ::SendMessageW(PageLanguages, CB_GETCURSEL, 0, 0), 0);
    ShowControl(combo, true);
    ::SetWindowTextW(label, PickWordingText(SettingNameVoicePrompt, language));
    ::ShowWindow(label, SW_SHOW);
}

void CDialogNewUpdateFound::OnOK()
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_NEWFW_VOICE_LANGUAGES);
    // The choice is written back only when the combo box was filled; it is empty whenever the
    // choice was hidden.
    if (PageLanguages && ::SendMessageW(combo, CB_GETCOUNT, 0, 0) > 0)
        ::SendMessageW(PageLanguages, CB_SETCURSEL, ::SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
    CDialog::OnOK();
}

HBRUSH CDialogNewUpdateFound::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    ::SetBkMode(dc->m_hDC, TRANSPARENT);
    ::SetBkColor(dc->m_hDC, BOX_TEXT_GROUND);
    // Text is drawn without its own background. Controls get the host's white brush when a host is
    // found, otherwise the base class's brush.
    if (WizardHost* host = Host())
        return host->GetWhiteBrush();
    return brush;
}
