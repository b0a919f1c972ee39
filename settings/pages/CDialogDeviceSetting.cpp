/*
 * Sets up the device settings page: OnInitDialog wires the settings list, the help bitmap buttons,
 * the timeout spin and the sensitivity combo, and BuildSettingsList fills the list from the host's
 * profiles through a builder and a sink. Activation, defaults, refresh and a language change each
 * fill the classic layout and refresh the page. Key and mouse messages aimed at an open cell
 * pop-up skip the page's own translation, and hiding the page cancels the cell edit. Each method
 * here that reads the WizardHost checks it for null first.
 */
#include "settings/pages/CDialogDeviceSetting.h"

#include "platform/afx/CDC.h"
#include "resources/DeviceSetting_rc.h"
#include "settings/pages/GeneralDefaultsAdjustment.h"
#include "settings/pages/ClassicLayouts.h"
#include "settings/list/CCellCtrl.h"
#include "settings/list/CListCtrlCellWnd.h"
#include "settings/builder/ConfigListSink.h"
#include "settings/builder/HidDeviceProbeProvider.h"
#include "settings/builder/SettingsListBuilder.h"
#include "texts/HelpTextsCamera.h"
#include "wizard/WizardHost.h"

#include <commctrl.h>

namespace {

constexpr int kJapanese = 4;
constexpr COLORREF kNoteColour = RGB(255, 112, 0);
constexpr int kTimeoutLowest = 3;
constexpr int kTimeoutHighest = 60;

// The classic help buttons, all showing the help icon.
const int kHelpButtonIds[] = {IDC_EDR_HELP,      IDC_PLC_HELP,         IDC_A2DP_HELP,   IDC_MIC_BOOST_HELP,
                              IDC_SIDETONE_HELP, IDC_HUSHWELL_HELP,    IDC_AGC_HELP,    IDC_RADIO_GAIN_HELP,
                              IDC_TIMEOUT_HELP,  IDC_AUDIO_BOOST_HELP, IDC_MOTION_HELP, IDC_CONCURRIX_HELP,
                              IDC_BLENDORA_HELP, IDC_NAVIGATION_HELP};
// Stops the build when an id is added or removed without changing this count.
static_assert(sizeof(kHelpButtonIds) / sizeof(kHelpButtonIds[0]) == 14, "one object per help button");

} // namespace

CDialogDeviceSetting::CDialogDeviceSetting() : SettingsPageShell(IDD_DEVICE_SETTING, STEP_DEVICE_SETTING) {}

void CDialogDeviceSetting::DoDataExchange(CDataExchange* dx)
{
    SettingsPageShell::DoDataExchange(dx);
    DDX_Control(dx, IDC_SETTING_LIST, SettingsList);
    // kHelpButtonIds and HelpButtons run in the same order, so button i subclasses control
    // kHelpButtonIds[i].
    for (int i = 0; i < kHelpButtonCount; ++i)
        DDX_Control(dx, kHelpButtonIds[i], HelpButtons[i]);
}

BOOL CDialogDeviceSetting::OnInitDialog()
{
    SettingsPageShell::OnInitDialog();
    ApplyBoldFont();

    // Columns 0, 1 and 2 go in as centred, left and centred; for each one the list rekeys its
    // cells before the insertion and shifts its item texts after it.
    const int formats[] = {LVCFMT_CENTER, LVCFMT_LEFT, LVCFMT_CENTER};
    for (int column = 0; column < 3; ++column) {
        SettingsList.RekeyCellsForInsertedColumn(column);
        SettingsList.InsertColumn(column, L"", formats[column]);
        SettingsList.ShiftItemTextsRight(column);
    }
    // OnShowWindow reads CellPopupOpen, whose address the list receives here.
    SettingsList.SetPopupOpenFlag(&CellPopupOpen);

    for (CBitmapButton& button : HelpButtons) {
        // All four button states show the same help bitmap.
        button.LoadBitmaps(SETTINGS_HELP_BITMAP, SETTINGS_HELP_BITMAP, SETTINGS_HELP_BITMAP, SETTINGS_HELP_BITMAP);
        button.SizeToContent();
    }

    // The spin is buddied to the timeout edit and limited to kTimeoutLowest .. kTimeoutHighest, 3
    // .. 60.
    HWND spin = ::GetDlgItem(m_hWnd, IDC_TIMEOUT_SPIN);
    ::SendMessageW(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(::GetDlgItem(m_hWnd, IDC_TIMEOUT_EDIT)), 0);
    ::SendMessageW(spin, UDM_SETRANGE32, kTimeoutLowest, kTimeoutHighest);

    // " 1" .. "10": the item index is 10 minus the stored sensitivity.
    for (int level = 1; level <= 10; ++level) {
        CString item;
        item.Format(L"%2d", level);
        SendDlgItemMessage(IDC_BLENDORA_COMBO, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetString()));
    }
    return TRUE;
}

void CDialogDeviceSetting::ApplyBoldFont()
{
    SetBoldFont({IDC_SETTING_LIST});
    const WPARAM bold = reinterpret_cast<WPARAM>(static_cast<HFONT>(BoldFont));
    // Visits each single-bit ClassicRow value from 1 up to RowMoreSettings and gives every control
    // of that row the bold font.
    for (uint32_t bit = 1; bit <= RowMoreSettings; bit <<= 1) {
        size_t count = 0;
        const int* ids = ClassicRowControls(static_cast<ClassicRow>(bit), &count);
        for (size_t i = 0; i < count; ++i)
            SendDlgItemMessage(ids[i], WM_SETFONT, bold, TRUE);
    }
    WizardHost* host = Host();
    if (!host || host->UiLanguage != kJapanese)
        return;
    // The Japanese EDR note wraps onto a third line in the page's own bold size.
    if (static_cast<HFONT>(JapaneseNoteFont) == nullptr) {
        LOGFONTW description = {};
        ::GetObjectW(static_cast<HFONT>(BoldFont), sizeof(description), &description);
        description.lfHeight -= 1;
        JapaneseNoteFont.CreateFontIndirect(&description);
    }
    SendDlgItemMessage(IDC_EDR_NOTE, WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(JapaneseNoteFont)), TRUE);
}

HBRUSH CDialogDeviceSetting::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // The base class brush is returned only when no host is attached.
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    ::SetBkMode(dc->m_hDC, TRANSPARENT);
    const int id = wnd != nullptr ? ::GetDlgCtrlID(wnd->m_hWnd) : 0;
    // Only the two note statics get the note colour; the transparent mode lets every control's
    // text sit on the host's white brush.
    if (id == IDC_EDR_NOTE || id == IDC_RESTART_NOTE)
        ::SetTextColor(dc->m_hDC, kNoteColour);
    WizardHost* host = Host();
    return host ? host->GetWhiteBrush() : brush;
}

BOOL CDialogDeviceSetting::OnCommand(UINT id, UINT code)
{
    switch (id) {
    case IDC_SETTING_DEFAULT:
        if (code == BN_CLICKED)
            OnBnClickedDefault();
        return TRUE;
    // Consumed with no action on this page.
    case IDC_SETTING_MORE: return TRUE;
    default:
        // The classic controls get the command before the base page does.
        if (OnClassicCommand(id, code))
            return TRUE;
        return SettingsPageShell::OnCommand(id, code);
    }
}

BOOL CDialogDeviceSetting::PreTranslateMessage(MSG* msg)
{
    const bool press = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        || (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
    // A cell pop-up handles its own keys and clicks. (A press elsewhere while
    // one is open is the main window's to handle: it only closes the pop-up.)
    if (press && CListCtrlCellWnd::IsCellPopupWindow(msg->hwnd))
        return FALSE;
    return SettingsPageShell::PreTranslateMessage(msg);
}

void CDialogDeviceSetting::OnShowWindow(BOOL show, UINT status)
{
    // A cell pop-up is a window of its own: it must not stay on the screen
    // once its page is hidden.
    if (!show && CellPopupOpen && SettingsList.m_hWnd != nullptr)
        SettingsList.CancelCellEdit();
    SettingsPageShell::OnShowWindow(show, status);
}

void CDialogDeviceSetting::ActivateSettingPage()
{
    // The order is: enter the page with its reset-to-defaults function, fill the classic layout,
    // refresh, then focus the list.
    EnterPage(&DeviceProfile::ResetGeneralToDefaults);
    FillClassicLayout();
    RefreshSettingPage();
    FocusSettingList();
}

void CDialogDeviceSetting::OnBnClickedDefault()
{
    WizardHost* host = Host();
    // Does nothing while input is blocked.
    if (!host || IsInputBlocked())
        return;
    // Defaults are fitted to the recognised profile and target product, copied into the working
    // profile, and then the main dialog and this page are refreshed.
    AdjustGeneralDefaults(DefaultsProfile, host->MainProfile, host->TargetProduct);
    WorkingProfile.CopyProfile(DefaultsProfile, 0);
    host->RefreshMainDialog();
    FillClassicLayout();
    RefreshSettingPage();
}

void CDialogDeviceSetting::OnBnClickedCancel()
{
    RestoreDeviceValues();
}

void CDialogDeviceSetting::RefreshPage()
{
    FillClassicLayout();
    RefreshSettingPage();
}

void CDialogDeviceSetting::BuildSettingsList()
{
    WizardHost* host = Host();
    if (!host || SettingsList.m_hWnd == nullptr)
        return;
    // probes is a local whose address the inputs hold, so the build has to finish inside this
    // call.
    HidDeviceProbeProvider probes(*host);
    SettingsListInputs inputs;
    inputs.ProductCode = host->TargetProduct;
    inputs.Language = host->UiLanguage;
    inputs.Recognised = &host->MainProfile;
    inputs.Working = &WorkingProfile;
    inputs.Probes = &probes;
    ConfigListSink sink(SettingsList);
    // The build runs while this UpdateScope on the list is alive, until the function returns.
    CConfigListCtrl::UpdateScope quiet(SettingsList);
    ::BuildSettingsList(sink, inputs);
}

void CDialogDeviceSetting::SetListColumnWidths()
{
    if (WizardHost* host = Host())
        ::SetListColumnWidths(SettingsList, host->TargetProduct, host->UiLanguage);
}

void CDialogDeviceSetting::FocusSettingList()
{
    ::SetFocus(SettingsList.m_hWnd);
}

CString CDialogDeviceSetting::GetHelpTextVideoMode() const
{
    // Before a device is recognised the firmware counts as older than 2.0.
    WizardHost* host = Host();
    if (host == nullptr)
        return ::GetHelpTextVideoMode(-1, 0);
    // The comparison with firmware 2.0 picks the help text, in the host's UI language.
    return ::GetHelpTextVideoMode(host->MainProfile.CompareFirmwareMajorMinor(2, 0), host->UiLanguage);
}

void CDialogDeviceSetting::OnLanguageChanged(int /*applyToFirmware*/)
{
    // The fonts are redone first, since ApplyBoldFont picks the note font by UiLanguage.
    ApplyBoldFont();
    RefreshSettingPage();
    FillClassicLayout();
}

int CDialogDeviceSetting::HasUnsavedChanges()
{
    WizardHost* host = Host();
    // 1 when a host exists and the working profile differs from its main profile; 0 otherwise,
    // including when no host is attached.
    return host && WorkingProfile.SettingsDiffer(host->MainProfile, 0) ? 1 : 0;
}

int CDialogDeviceSetting::CancelButtonId() const
{
    return IDC_SETTING_CANCEL;
}
