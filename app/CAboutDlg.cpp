#include "app/CAboutDlg.h"

#include "app/OnlineHelp.h"
#include "app/SoftwareList.h"
#include "wizard/WizardHost.h"
#include "platform/afx/CDC.h"
#include "resources/AboutDlg_rc.h"
#include "resources/Bitmaps_rc.h"
#include "texts/Captions.h"
#include "texts/MainDialogTexts.h"
#include "texts/ProductTexts.h"
#include "texts/SharedWords.h"

namespace {

constexpr COLORREF ABOUT_TEXT_GROUND = RGB(236, 236, 216);

} // namespace

CAboutDlg::CAboutDlg(CWnd* parent, int language) : CDialog(IDD_ABOUT_BOX, parent), Language(language) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BoldFont.CreateBoldOf(m_hWnd);

    CString product;
    // %d.%d prints the numbers unpadded, so major 3 and minor 12 give "3.12".
    product.Format(L"%s %s %d.%d%s", GetTextProductName(), GetTextVersion(Language), MANAGER_VERSION_MAJOR,
                   MANAGER_VERSION_MINOR, L"");
    SetDlgItemText(IDC_ABOUT_PRODUCT, product);
    SetDlgItemText(IDC_ABOUT_COPYRIGHT, GetTextCopyright());
    SetDlgItemText(IDOK, GetCaptionOk(Language));
    SetDlgItemText(IDC_ABOUT_ONLINE_HELP, GetCaptionOnlineHelp(Language));
    HBITMAP picture = ::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO));
    HBITMAP old = reinterpret_cast<HBITMAP>(
        SendDlgItemMessage(IDC_ABOUT_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
    // STM_SETIMAGE returns the bitmap the control held before. It is deleted unless it is the one
    // just set, which the control now uses.
    if (old && old != picture)
        ::DeleteObject(old);
    // WM_SETFONT does not hand the font over, so BoldFont, a member, has to outlive these
    // controls.
    for (int id : {IDC_ABOUT_PRODUCT, IDC_ABOUT_COPYRIGHT, IDOK, IDC_ABOUT_ONLINE_HELP})
        SendDlgItemMessage(id, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(BoldFont)), TRUE);
    return TRUE;
}

BOOL CAboutDlg::OnCommand(UINT id, UINT code)
{
    if (id == IDC_ABOUT_ONLINE_HELP && code == BN_CLICKED) {
        OpenOnlineHelp(m_hWnd);
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    ::SetBkMode(dc->m_hDC, TRANSPARENT);
    ::SetBkColor(dc->m_hDC, ABOUT_TEXT_GROUND);
    if (WizardHost* host = FindWizardHost(m_hWnd))
        return host->GetWhiteBrush();
    return brush;
}
