/*
 * Runs the speed-dial page. The three edits mirror WorkingProfile.SpeedDial, and each change is
 * filtered to the allowed characters and length before it lands in the working copy. Unsaved
 * changes are found by comparing that copy with the host's MainProfile. Writing opens a
 * SettingsWriteBack, picks the transfer by the product's SpeedDialRoute and passes the result to
 * End.
 */
#include "settings/pages/CDialogDeviceSettingSpeedDial.h"

#include "device/access/ConnectBlueCoreDevice.h"
#include "device/access/PsKeyAccess.h"
#include "device/model/PsKeys.h"
#include "device/model/SpeedDialStrings.h"
#include "resources/DeviceSettingSpeedDial_rc.h"
#include "settings/pages/SettingBlockRequests.h"
#include "settings/pages/SpeedDialBlockRequests.h"
#include "settings/pages/SettingsWriteBack.h"
#include "settings/pages/WriteBackRoutes.h"
#include "texts/Captions.h"
#include "texts/SubPageNames.h"
#include "wizard/WizardHost.h"

namespace {

// Index k in EDIT_IDS and LABEL_IDS is speed dial k in WorkingProfile.SpeedDial, so these arrays
// must keep the same order.
constexpr int EDIT_IDS[PROFILE_SPEED_DIAL_COUNT] = {IDC_SPEED_DIAL_EDIT_1, IDC_SPEED_DIAL_EDIT_2,
                                                    IDC_SPEED_DIAL_EDIT_3};
constexpr int LABEL_IDS[PROFILE_SPEED_DIAL_COUNT] = {IDC_SPEED_DIAL_LABEL_1, IDC_SPEED_DIAL_LABEL_2,
                                                     IDC_SPEED_DIAL_LABEL_3};
// Only these characters survive OnEnChangeSpeedDial. wcschr also matches the terminating null, so
// the filter loop rejects that separately.
const wchar_t SPEED_DIAL_CHARACTERS[] = L"0123456789#*+";

} // namespace

CDialogDeviceSettingSpeedDial::CDialogDeviceSettingSpeedDial()
    : SettingsPageShell(IDD_DEVICE_SETTING_SPEED_DIAL, STEP_SPEED_DIAL)
{}

BOOL CDialogDeviceSettingSpeedDial::OnInitDialog()
{
    SettingsPageShell::OnInitDialog();
    SetBoldFont({IDC_SPEED_DIAL_DEFAULT, IDC_SPEED_DIAL_CANCEL, IDC_SPEED_DIAL_LABEL_1, IDC_SPEED_DIAL_LABEL_2,
                 IDC_SPEED_DIAL_LABEL_3, IDC_SPEED_DIAL_EDIT_1, IDC_SPEED_DIAL_EDIT_2, IDC_SPEED_DIAL_EDIT_3});
    return TRUE;
}

BOOL CDialogDeviceSettingSpeedDial::OnCommand(UINT id, UINT code)
{
    // The edits report their index 0..2 only on EN_CHANGE. Other notifications from the default
    // button and the edits are consumed with TRUE rather than passed to the shell.
    switch (id) {
    case IDC_SPEED_DIAL_DEFAULT:
        if (code == BN_CLICKED)
            OnBnClickedDefault();
        return TRUE;
    case IDC_SPEED_DIAL_EDIT_1:
    case IDC_SPEED_DIAL_EDIT_2:
    case IDC_SPEED_DIAL_EDIT_3:
        if (code == EN_CHANGE)
            OnEnChangeSpeedDial(id == IDC_SPEED_DIAL_EDIT_1 ? 0 : id == IDC_SPEED_DIAL_EDIT_2 ? 1 : 2);
        return TRUE;
    default: return SettingsPageShell::OnCommand(id, code);
    }
}

int CDialogDeviceSettingSpeedDial::CancelButtonId() const
{
    return IDC_SPEED_DIAL_CANCEL;
}

void CDialogDeviceSettingSpeedDial::ActivateSpeedDialPage()
{
    // EnterPage receives the speed-dial reset member and runs first. The edits are filled only
    // after it returns, from whatever the working copy then holds.
    EnterPage(&DeviceProfile::ResetSpeedDialToDefaults);
    LoadSpeedDialEdits();
    RefreshSpeedDialPage();
}

void CDialogDeviceSettingSpeedDial::LoadSpeedDialEdits()
{
    for (int k = 0; k < PROFILE_SPEED_DIAL_COUNT; ++k)
        SetDlgItemText(EDIT_IDS[k], WorkingProfile.SpeedDial[k]);
}

void CDialogDeviceSettingSpeedDial::RefreshPage()
{
    LoadSpeedDialEdits();
    RefreshSpeedDialPage();
}

void CDialogDeviceSettingSpeedDial::RefreshSpeedDialPage()
{
    WizardHost* host = Host();
    if (!host)
        return;
    // Without a host nothing is updated. Labels read as the page name followed by 1, 2 or 3, and
    // the edits are disabled while IsInputBlocked holds.
    const int lang = host->UiLanguage;
    SetDlgItemText(IDC_SPEED_DIAL_DEFAULT, GetCaptionDefault(lang));
    SetDlgItemText(IDC_SPEED_DIAL_CANCEL, GetCaptionCancel(lang));
    for (int k = 0; k < PROFILE_SPEED_DIAL_COUNT; ++k) {
        CString label;
        label.Format(L"%s %d", PickWordingText(SubPageNameSpeedDial, lang), k + 1);
        SetDlgItemText(LABEL_IDS[k], label);
        ::EnableWindow(::GetDlgItem(m_hWnd, EDIT_IDS[k]), IsInputBlocked() ? FALSE : TRUE);
    }
}

int CDialogDeviceSettingSpeedDial::IsSpeedDialModified()
{
    WizardHost* host = Host();
    if (!host)
        return 0;
    // One differing number is enough to report a change. With no host the result is 0.
    for (int k = 0; k < PROFILE_SPEED_DIAL_COUNT; ++k) {
        if (WorkingProfile.SpeedDial[k] != host->MainProfile.SpeedDial[k])
            return 1;
    }
    return 0;
}

void CDialogDeviceSettingSpeedDial::OnEnChangeSpeedDial(int k)
{
    WizardHost* host = Host();
    const int editId = EDIT_IDS[k];
    HWND edit = ::GetDlgItem(m_hWnd, editId);
    CString text;
    GetDlgItemText(editId, text);
    // The raw text is stored and the selection read before any reload, because SetDlgItemText
    // would lose the caret position.
    WorkingProfile.SpeedDial[k] = text;
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));

    CString kept;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (wcschr(SPEED_DIAL_CHARACTERS, text[i]) != nullptr && text[i] != L'\0')
            kept += text[i];
    }
    // Example: the edit holds "12" with the caret at 2, and typing "a" gives "12a" with selection
    // 3..3. Then kept is "12", which is stored and reloaded, and the caret returns to 2. The caret
    // steps back exactly one position however many characters were dropped, and the length cap
    // below is not applied in the same call.
    if (kept.GetLength() != text.GetLength()) {
        // The caret goes back to where the rejected character was typed.
        WorkingProfile.SpeedDial[k] = kept;
        LoadSpeedDialEdits();
        RefreshSpeedDialPage();
        ::SendMessageW(edit, EM_SETSEL, start > 0 ? start - 1 : 0, end > 0 ? end - 1 : 0);
        ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    } else if (text.GetLength() > SPEED_DIAL_UNITS) {
        // Text made only of allowed characters but longer than SPEED_DIAL_UNITS keeps its first
        // SPEED_DIAL_UNITS characters, and the caret returns to its old place.
        WorkingProfile.SpeedDial[k] = text.Left(SPEED_DIAL_UNITS);
        LoadSpeedDialEdits();
        RefreshSpeedDialPage();
        ::SendMessageW(edit, EM_SETSEL, start, end);
        ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    }
    if (host)
        host->RefreshMainDialog();
    ::InvalidateRect(edit, nullptr, TRUE);
}

void CDialogDeviceSettingSpeedDial::OnBnClickedDefault()
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked())
        return;
    // Blocked input or no host leaves the working copy untouched. Otherwise DefaultsProfile is
    // copied in, and the main dialog and the edits are redrawn from it.
    WorkingProfile.CopyProfile(DefaultsProfile, 0);
    host->RefreshMainDialog();
    LoadSpeedDialEdits();
    RefreshSpeedDialPage();
}

// --- Write-back ---

void CDialogDeviceSettingSpeedDial::WriteSpeedDial()
{
    WizardHost* host = Host();
    if (!host)
        return;
    // The write-back object exists before the transfer starts, and End receives whether
    // SendSpeedDialToDevice returned nonzero.
    SettingsWriteBack writeBack(*host, *this);
    writeBack.End(SendSpeedDialToDevice(*host) != 0);
}

int CDialogDeviceSettingSpeedDial::SendSpeedDialToDevice(WizardHost& host)
{
    const int code = host.TargetProduct;
    const DeviceProfile& device = host.MainProfile;
    // SpeedDialChecksModule1Version decides whether the version check compares against
    // Module1Firmware instead of Firmware.
    const VersionQuad& primaryReference =
        SpeedDialChecksModule1Version(code) ? device.Module1Firmware : device.Firmware;
    const SpeedDialRoute route = SpeedDialRouteOf(code);
    switch (route) {
    case SpeedDialRoute::BlocksZTwoInterfaces:
        // && keeps the blocks from being sent unless the version or mode check passed first. The
        // two-interface route also checks Module2Firmware.
        return VerifyHidDeviceVersion(host, primaryReference, &device.Module2Firmware)
            && SendSpeedDialBlocks(host, route, WorkingProfile);
    case SpeedDialRoute::BlocksZ:
        return VerifyHidDeviceVersion(host, primaryReference, nullptr)
            && SendSpeedDialBlocks(host, route, WorkingProfile);
    case SpeedDialRoute::QueryModeThenBlocks7:
        return DeviceReportsNormalMode(host) && SendSpeedDialBlocks(host, route, WorkingProfile);
    case SpeedDialRoute::Blocks7: return SendSpeedDialBlocks(host, route, WorkingProfile);
    case SpeedDialRoute::PersistentStore: return SendSpeedDialKeys(host);
    }
    return 0;
}

// Keys 0x2280..0x2282, 20 units each, zero behind the number. A device that
// is not the recognised one, cannot be connected or refuses a key fails.
int CDialogDeviceSettingSpeedDial::SendSpeedDialKeys(WizardHost& host)
{
    const BlueCoreOutcome outcome =
        ConnectBlueCoreDevice(host.TargetProduct, host.UsbStatus, host.MainProfile, [this](DFUTransportCOM& device) {
            for (int k = 0; k < PROFILE_SPEED_DIAL_COUNT; ++k) {
                // Each number is packed into a zeroed buffer of SPEED_DIAL_UNITS words and written
                // to consecutive keys from PS_KEY_SPEED_DIAL_1. The first refused key stops the
                // loop, and keys already written are not undone here.
                WORD units[SPEED_DIAL_UNITS] = {};
                PackWideString20(units, WorkingProfile.SpeedDial[k]);
                if (!WritePsWords(device, PS_KEY_SPEED_DIAL_1 + k, units, SPEED_DIAL_UNITS, PS_SPEED_DIAL_BYTES))
                    return false;
            }
            return true;
        });
    // Any outcome other than Finished, including a failed connection, returns 0.
    return outcome == BlueCoreOutcome::Finished ? 1 : 0;
}
