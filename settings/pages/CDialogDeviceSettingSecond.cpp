/*
 * Runs the FM preset page: ten preset rows, each with a check box, a frequency edit, a number edit
 * with an up-down spin and a unit label, plus a region combo and RDS AF enable and disable
 * buttons, all reading and writing the working copy. On entry, ResetFmToDefaults is handed to
 * EnterPage. LoadFmPresetControls then puts the working copy into the controls, and
 * RefreshFmPresetPage sets texts and which controls take input; a region change and Default reload
 * the page the same way. A change in a number edit reaches UpdatePresetFromSpin, which reads the
 * spin position, moves it onto the region's grid or wraps it, and stores it as the preset. Presets
 * are kept in units of 10 kHz, 0 meaning empty, and WriteFmPresets sends them by the route the
 * target product uses.
 */
#include "settings/pages/CDialogDeviceSettingSecond.h"

#include "device/access/ConnectBlueCoreDevice.h"
#include "device/access/PsKeyAccess.h"
#include "device/model/FmFrequency.h"
#include "device/model/FmPresetBlock.h"
#include "device/model/PsKeys.h"
#include "resources/Bitmaps_rc.h"
#include "resources/DeviceSettingFm_rc.h"
#include "settings/pages/FmBlockRequests.h"
#include "settings/pages/SettingBlockRequests.h"
#include "settings/pages/SettingsWriteBack.h"
#include "settings/pages/WriteBackRoutes.h"
#include "texts/Captions.h"
#include "texts/FmPresetLabels.h"
#include "texts/FmPresetTexts.h"
#include "texts/SharedWords.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/WizardHost.h"

#include <commctrl.h>

namespace {

constexpr int CHECK_IDS[FM_PRESET_COUNT] = {
    IDC_FM_PRESET_CHECK_1, IDC_FM_PRESET_CHECK_2, IDC_FM_PRESET_CHECK_3, IDC_FM_PRESET_CHECK_4, IDC_FM_PRESET_CHECK_5,
    IDC_FM_PRESET_CHECK_6, IDC_FM_PRESET_CHECK_7, IDC_FM_PRESET_CHECK_8, IDC_FM_PRESET_CHECK_9, IDC_FM_PRESET_CHECK_10};
constexpr int EDIT_IDS[FM_PRESET_COUNT] = {
    IDC_FM_PRESET_EDIT_1, IDC_FM_PRESET_EDIT_2, IDC_FM_PRESET_EDIT_3, IDC_FM_PRESET_EDIT_4, IDC_FM_PRESET_EDIT_5,
    IDC_FM_PRESET_EDIT_6, IDC_FM_PRESET_EDIT_7, IDC_FM_PRESET_EDIT_8, IDC_FM_PRESET_EDIT_9, IDC_FM_PRESET_EDIT_10};
constexpr int NUMBER_IDS[FM_PRESET_COUNT] = {IDC_FM_PRESET_NUMBER_1, IDC_FM_PRESET_NUMBER_2, IDC_FM_PRESET_NUMBER_3,
                                             IDC_FM_PRESET_NUMBER_4, IDC_FM_PRESET_NUMBER_5, IDC_FM_PRESET_NUMBER_6,
                                             IDC_FM_PRESET_NUMBER_7, IDC_FM_PRESET_NUMBER_8, IDC_FM_PRESET_NUMBER_9,
                                             IDC_FM_PRESET_NUMBER_10};
constexpr int SPIN_IDS[FM_PRESET_COUNT] = {
    IDC_FM_PRESET_SPIN_1, IDC_FM_PRESET_SPIN_2, IDC_FM_PRESET_SPIN_3, IDC_FM_PRESET_SPIN_4, IDC_FM_PRESET_SPIN_5,
    IDC_FM_PRESET_SPIN_6, IDC_FM_PRESET_SPIN_7, IDC_FM_PRESET_SPIN_8, IDC_FM_PRESET_SPIN_9, IDC_FM_PRESET_SPIN_10};
constexpr int UNIT_IDS[FM_PRESET_COUNT] = {
    IDC_FM_PRESET_UNIT_1, IDC_FM_PRESET_UNIT_2, IDC_FM_PRESET_UNIT_3, IDC_FM_PRESET_UNIT_4, IDC_FM_PRESET_UNIT_5,
    IDC_FM_PRESET_UNIT_6, IDC_FM_PRESET_UNIT_7, IDC_FM_PRESET_UNIT_8, IDC_FM_PRESET_UNIT_9, IDC_FM_PRESET_UNIT_10};

// The model whose page has no region choice.
constexpr int NO_REGION_MODEL = 0x3128;
const SIZE PRESET_BOX_SIZE = {415, 130};
const SIZE HELP_BOX_SIZE = {540, 195};

// Index of a control id in one of the tables above; -1 when it is not there.
int IndexIn(const int (&ids)[FM_PRESET_COUNT], UINT id)
{
    for (int i = 0; i < FM_PRESET_COUNT; ++i) {
        if (ids[i] == static_cast<int>(id))
            return i;
    }
    return -1;
}

} // namespace

// Builds on template IDD_DEVICE_SETTING_FM as wizard step STEP_FM_PRESETS; the preset handlers
// below do nothing while the host is at another step.
CDialogDeviceSettingSecond::CDialogDeviceSettingSecond() : SettingsPageShell(IDD_DEVICE_SETTING_FM, STEP_FM_PRESETS) {}

int CDialogDeviceSettingSecond::CancelButtonId() const
{
    return IDC_FM_CANCEL;
}

BOOL CDialogDeviceSettingSecond::OnInitDialog()
{
    SettingsPageShell::OnInitDialog();
    SetBoldFont({IDC_FM_DEFAULT, IDC_FM_CANCEL, IDC_FM_REGION_LABEL, IDC_FM_REGION, IDC_FM_TITLE, IDC_FM_RDS_AF_LABEL,
                 IDC_FM_RDS_AF_ENABLE, IDC_FM_RDS_AF_DISABLE});
    // The arrows step by 10 units (one 100 kHz step), by 10 after a second
    // and by 100 after two.
    static UDACCEL acceleration[] = {{0, 10}, {1, 10}, {2, 100}};
    // Each row's controls get the bold font, and its spin gets the three-entry acceleration table.
    for (int i = 0; i < FM_PRESET_COUNT; ++i) {
        SetBoldFont({CHECK_IDS[i], EDIT_IDS[i], NUMBER_IDS[i], UNIT_IDS[i]});
        SendDlgItemMessage(SPIN_IDS[i], UDM_SETACCEL, 3, reinterpret_cast<LPARAM>(acceleration));
    }
    // The RDS AF help button uses the same bitmap for all four states and is sized to it.
    HelpButton.SubclassDlgItem(IDC_FM_HELP_RDS_AF, this);
    HelpButton.LoadBitmaps(IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON);
    HelpButton.SizeToContent();
    return TRUE;
}

// Fixed ids are handled first; any other id is looked up in the preset tables. Every id of the
// page returns TRUE, even for notifications it ignores, and only other ids go on to the shell.
BOOL CDialogDeviceSettingSecond::OnCommand(UINT id, UINT code)
{
    int i = -1;
    switch (id) {
    case IDC_FM_DEFAULT:
        if (code == BN_CLICKED)
            OnBnClickedDefault();
        return TRUE;
    case IDC_FM_RDS_AF_ENABLE:
    case IDC_FM_RDS_AF_DISABLE:
        if (code == BN_CLICKED)
            OnRdsAf(id == IDC_FM_RDS_AF_ENABLE ? 1 : 0);
        return TRUE;
    case IDC_FM_HELP_RDS_AF:
        if (code == BN_CLICKED)
            OnHelpRdsAf();
        return TRUE;
    case IDC_FM_REGION:
        if (code == CBN_SELCHANGE)
            OnRegionChanged();
        return TRUE;
    default: break;
    }
    if ((i = IndexIn(CHECK_IDS, id)) >= 0) {
        if (code == BN_CLICKED)
            OnPresetCheckClicked(i);
        return TRUE;
    }
    if ((i = IndexIn(NUMBER_IDS, id)) >= 0) {
        if (code == EN_CHANGE)
            UpdatePresetFromSpin(i);
        return TRUE;
    }
    // In a frequency edit, gaining focus selects all the text, a text change repaints the edit,
    // and losing focus checks what was typed.
    if ((i = IndexIn(EDIT_IDS, id)) >= 0) {
        if (code == EN_SETFOCUS)
            SendDlgItemMessage(EDIT_IDS[i], EM_SETSEL, 0, -1);
        else if (code == EN_CHANGE)
            ::InvalidateRect(::GetDlgItem(m_hWnd, EDIT_IDS[i]), nullptr, TRUE);
        else if (code == EN_KILLFOCUS)
            ValidatePresetEdit(i);
        return TRUE;
    }
    return SettingsPageShell::OnCommand(id, code);
}

// --- Helpers ---

int CDialogDeviceSettingSecond::Region() const
{
    // The stored region is passed through ValidFmRegion before it is used as an index into
    // kFmRegionLimits and the region combo.
    return ValidFmRegion(WorkingProfile.Values[SLOT_FM_REGION]);
}

bool CDialogDeviceSettingSecond::IsChecked(int i) const
{
    return ::SendMessageW(::GetDlgItem(m_hWnd, CHECK_IDS[i]), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int CDialogDeviceSettingSecond::SpinPosition(int i) const
{
    return static_cast<int>(::SendMessageW(::GetDlgItem(m_hWnd, SPIN_IDS[i]), UDM_GETPOS32, 0, 0));
}

// Only the low 16 bits of the position are passed on.
void CDialogDeviceSettingSecond::SetSpinPosition(int i, int position)
{
    ::SendMessageW(::GetDlgItem(m_hWnd, SPIN_IDS[i]), UDM_SETPOS32, 0, position & 0xFFFF);
}

void CDialogDeviceSettingSecond::SetNumberEdit(int i, int value)
{
    CString text;
    text.Format(L"%d", value);
    SetDlgItemText(NUMBER_IDS[i], text);
}

void CDialogDeviceSettingSecond::ShowPresetText(int i)
{
    WizardHost* host = Host();
    CString text;
    // 0 shows the empty wording, in language 0 when there is no host; any other value is divided
    // by 100 and shown with one decimal, so 8750 shows 87.5.
    if (Preset(i) == 0)
        text = PickWording(OptionNameEmpty, host ? host->UiLanguage : 0);
    else
        text.Format(L"%0.1f", Preset(i) / 100.0);
    SetDlgItemText(EDIT_IDS[i], text);
}

// --- Entry, loading, refresh ---

void CDialogDeviceSettingSecond::ActivateFmPresetPage()
{
    // The order matters: the controls are loaded from the working copy before the texts and
    // enabled states are set.
    EnterPage(&DeviceProfile::ResetFmToDefaults);
    LoadFmPresetControls();
    RefreshFmPresetPage();
}

// Products with six presets hide the check box, frequency edit, spin and unit of rows
// FM_SIX_PRESETS onward; other products show them again, so switching products brings the rows
// back.
void CDialogDeviceSettingSecond::HideExtraPresets()
{
    WizardHost* host = Host();
    const bool six = host && HasSixFmPresets(host->TargetProduct);
    for (int i = FM_SIX_PRESETS; i < FM_PRESET_COUNT; ++i) {
        for (const int* ids : {CHECK_IDS, EDIT_IDS, SPIN_IDS, UNIT_IDS})
            ::ShowWindow(::GetDlgItem(m_hWnd, ids[i]), six ? SW_HIDE : SW_SHOW);
    }
}

void CDialogDeviceSettingSecond::LoadFmPresetControls()
{
    WizardHost* host = Host();
    if (!host)
        return;
    HideExtraPresets();
    // A product without FM sends the wizard to device setting step 1 instead, after the extra rows
    // have been set.
    if (!IsFmProductCode(host->TargetProduct)) {
        host->ShowDeviceSettingStep(1);
        return;
    }
    // The region is normalised and written back, so the working copy and the combo agree before
    // its limits are read.
    const int region = Region();
    WorkingProfile.Values[SLOT_FM_REGION] = region;
    SendDlgItemMessage(IDC_FM_REGION, CB_SETCURSEL, region, 0);
    const int lowest = kFmRegionLimits.Lowest[region];
    const int highest = kFmRegionLimits.Highest[region];
    // A preset that fails the region's check is cleared and left unchecked. An unchecked row's
    // spin rests at the region's lowest frequency.
    for (int i = 0; i < FM_PRESET_COUNT; ++i) {
        // One past either end lets the arrows step over it and wrap around.
        SendDlgItemMessage(SPIN_IDS[i], UDM_SETRANGE32, lowest - 1, highest + 1);
        const bool valid = CheckFmFrequency(region, Preset(i)) == 0;
        if (!valid)
            Preset(i) = 0;
        SendDlgItemMessage(CHECK_IDS[i], BM_SETCHECK, valid ? BST_CHECKED : BST_UNCHECKED, 0);
        SetSpinPosition(i, valid ? Preset(i) : lowest);
        ShowPresetText(i);
    }
    // Any nonzero RDS value checks the enable button and clears the disable button.
    const int rds = WorkingProfile.Values[SLOT_FM_RDS] != 0;
    SendDlgItemMessage(IDC_FM_RDS_AF_ENABLE, BM_SETCHECK, rds ? BST_CHECKED : BST_UNCHECKED, 0);
    SendDlgItemMessage(IDC_FM_RDS_AF_DISABLE, BM_SETCHECK, rds ? BST_UNCHECKED : BST_CHECKED, 0);
}

void CDialogDeviceSettingSecond::RefreshPage()
{
    LoadFmPresetControls();
    RefreshFmPresetPage();
}

void CDialogDeviceSettingSecond::RefreshFmPresetPage()
{
    WizardHost* host = Host();
    if (!host)
        return;
    const int lang = host->UiLanguage;
    SetRedraw(FALSE);
    const int regionShown = host->TargetProduct == NO_REGION_MODEL ? SW_HIDE : SW_SHOW;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_FM_REGION_LABEL), regionShown);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_FM_REGION), regionShown);
    SendDlgItemMessage(IDC_FM_REGION, CB_RESETCONTENT, 0, 0);
    // Region names come from a flat table with OptionNameFmRegionCount entries per language; a
    // missing name falls back to the first language's entry for that region.
    for (int r = 0; r < OptionNameFmRegionCount; ++r) {
        const wchar_t* name = OptionNameFmRegion[lang * OptionNameFmRegionCount + r];
        if (name == nullptr)
            name = OptionNameFmRegion[r];
        SendDlgItemMessage(IDC_FM_REGION, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
    }
    SendDlgItemMessage(IDC_FM_REGION, CB_SETCURSEL, Region(), 0);
    SetDlgItemText(IDC_FM_DEFAULT, GetCaptionDefault(lang));
    SetDlgItemText(IDC_FM_CANCEL, GetCaptionCancel(lang));
    SetDlgItemText(IDC_FM_REGION_LABEL, PickWording(SettingNameRegion, lang));
    SetDlgItemText(IDC_FM_TITLE, PickWording(SettingNameFmRadioPresets, lang));
    SetDlgItemText(IDC_FM_RDS_AF_LABEL, PickWording(SettingNameRdsAf, lang));
    SetDlgItemText(IDC_FM_RDS_AF_ENABLE, GetTextEnable(lang));
    SetDlgItemText(IDC_FM_RDS_AF_DISABLE, GetTextDisable(lang));

    const bool blocked = IsInputBlocked();
    auto enable = [this](int id, bool on) { ::EnableWindow(::GetDlgItem(m_hWnd, id), on ? TRUE : FALSE); };
    enable(IDC_FM_REGION, !blocked);
    for (int i = 0; i < FM_PRESET_COUNT; ++i) {
        // Empty presets get the empty wording again, so a language change reaches them too.
        if (Preset(i) == 0)
            SetDlgItemText(EDIT_IDS[i], PickWording(OptionNameEmpty, lang));
        // Check boxes take input unless input is blocked; a row's edits and spin also need the row
        // to be checked.
        const bool editable = !blocked && IsChecked(i);
        enable(CHECK_IDS[i], !blocked);
        enable(EDIT_IDS[i], editable);
        enable(NUMBER_IDS[i], editable);
        enable(SPIN_IDS[i], editable);
    }
    enable(IDC_FM_RDS_AF_ENABLE, !blocked);
    enable(IDC_FM_RDS_AF_DISABLE, !blocked);
    enable(IDC_FM_HELP_RDS_AF, !blocked);
    SetRedraw(TRUE);
    Invalidate();
}

int CDialogDeviceSettingSecond::IsFmPresetsModified()
{
    WizardHost* host = Host();
    // Reports 1 when the working copy's settings differ from the main profile's, and 0 without a
    // host.
    return host && WorkingProfile.SettingsDiffer(host->MainProfile, 1) ? 1 : 0;
}

// --- Editing ---

void CDialogDeviceSettingSecond::ValidatePresetEdit(int i)
{
    // Runs when a frequency edit loses the focus, only on the FM step, for a checked row and while
    // input is not blocked.
    WizardHost* host = Host();
    // The box below takes the focus from the edit again; one box at a time.
    if (!host || IsInputBlocked() || host->WizardStep != STEP_FM_PRESETS || !IsChecked(i) || ValidatingPreset)
        return;
    CString text;
    GetDlgItemText(EDIT_IDS[i], text);
    // The typed text is parsed into units. CheckFmFrequency gives 0 when the value fits the region
    // and 1 when it is outside its limits; any other code gets the invalid text.
    const int v = ParseTypedFmFrequency(text);
    const int region = Region();
    const int problem = CheckFmFrequency(region, v);
    // A valid value is put into the number edit and then handed to the same path that an arrow
    // step takes.
    if (problem == 0) {
        SetNumberEdit(i, v);
        UpdatePresetFromSpin(i);
        return;
    }
    const int lang = host->UiLanguage;
    CString message;
    // The range message shows the region's limits in MHz, the units divided by 100.
    if (problem == 1)
        message.Format(GetTextPresetRange(lang), kFmRegionLimits.Lowest[region] / 100.0,
                       kFmRegionLimits.Highest[region] / 100.0);
    else
        message = GetTextPresetInvalid(lang);
    const CString ok = GetCaptionOk(lang);
    CDialogMessageBox box(this);
    box.SetContent(message, 1, nullptr, &ok, &PRESET_BOX_SIZE);
    ValidatingPreset = true;
    box.DoModal();
    ValidatingPreset = false;
    // After the box, the row is brought back from the spin position, which the rejected text did
    // not change, and the focus returns to the edit for another try.
    UpdatePresetFromSpin(i);
    ::SetFocus(::GetDlgItem(m_hWnd, EDIT_IDS[i]));
}

// Ignored without a host, while input is blocked, or off the FM step. An unchecked row stores 0.
void CDialogDeviceSettingSecond::UpdatePresetFromSpin(int i)
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked() || host->WizardStep != STEP_FM_PRESETS)
        return;
    if (!IsChecked(i)) {
        Preset(i) = 0;
    } else {
        const int region = Region();
        const int lowest = kFmRegionLimits.Lowest[region];
        const int highest = kFmRegionLimits.Highest[region];
        int p = SpinPosition(i);
        // A 10-unit step in a 20-unit region lands on the next valid
        // frequency in the direction of travel.
        if (CheckFmFrequency(region, p) == 2 && kFmRegionLimits.Step[region] == 20) {
            if (p > Preset(i))
                p += 10;
            else if (p < Preset(i))
                p -= 10;
            SetSpinPosition(i, p);
        }
        // Wraps a position still outside the region: highest + 1 becomes lowest and lowest - 1
        // becomes highest. The number edit is rewritten to match.
        if (CheckFmFrequency(region, p) != 0) {
            if (p < lowest)
                p = highest;
            else if (p > highest)
                p = lowest;
            SetSpinPosition(i, p);
            SetNumberEdit(i, p);
        }
        Preset(i) = p;
    }
    // Every path ends by showing the stored preset in the frequency edit and refreshing the main
    // dialog.
    ShowPresetText(i);
    host->RefreshMainDialog();
}

// Unchecking clears the preset and parks the spin at the region's lowest frequency. Checking
// starts from a neighbouring checked preset that is not 0, or from the lowest frequency when there
// is none.
void CDialogDeviceSettingSecond::OnPresetCheckClicked(int i)
{
    if (IsInputBlocked())
        return;
    const int lowest = kFmRegionLimits.Lowest[Region()];
    const bool checked = IsChecked(i);
    if (!checked) {
        SetSpinPosition(i, lowest);
        Preset(i) = 0;
    } else {
        // Start from the nearest checked preset, below first, then above.
        int start = 0;
        // Example: checking index 3 when only indices 1 and 5 hold checked presets starts it at
        // index 1's value, because every row below is searched before any row above.
        for (int j = i - 1; j >= 0 && start == 0; --j) {
            if (IsChecked(j) && Preset(j) > 0)
                start = Preset(j);
        }
        for (int j = i + 1; j < FM_PRESET_COUNT && start == 0; ++j) {
            if (IsChecked(j) && Preset(j) > 0)
                start = Preset(j);
        }
        SetSpinPosition(i, start != 0 ? start : lowest);
    }
    // The row's edits and spin follow the check box; the spin position is then written into the
    // number edit and stored.
    for (int id : {EDIT_IDS[i], NUMBER_IDS[i], SPIN_IDS[i]})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), checked ? TRUE : FALSE);
    SetNumberEdit(i, SpinPosition(i));
    UpdatePresetFromSpin(i);
}

void CDialogDeviceSettingSecond::OnRegionChanged()
{
    WizardHost* host = Host();
    if (!host)
        return;
    const int selected = static_cast<int>(SendDlgItemMessage(IDC_FM_REGION, CB_GETCURSEL, 0, 0));
    // The selection is normalised like the stored region. Presets not valid in the new region are
    // cleared before the controls reload.
    const int region = ValidFmRegion(selected);
    WorkingProfile.Values[SLOT_FM_REGION] = region;
    for (int i = 0; i < FM_PRESET_COUNT; ++i) {
        if (CheckFmFrequency(region, Preset(i)) != 0)
            Preset(i) = 0;
    }
    host->RefreshMainDialog();
    LoadFmPresetControls();
    RefreshFmPresetPage();
}

void CDialogDeviceSettingSecond::OnRdsAf(int enabled)
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked())
        return;
    // Stores 1 or 0 directly and sets the two buttons to match.
    WorkingProfile.Values[SLOT_FM_RDS] = enabled;
    SendDlgItemMessage(IDC_FM_RDS_AF_ENABLE, BM_SETCHECK, enabled ? BST_CHECKED : BST_UNCHECKED, 0);
    SendDlgItemMessage(IDC_FM_RDS_AF_DISABLE, BM_SETCHECK, enabled ? BST_UNCHECKED : BST_CHECKED, 0);
    host->RefreshMainDialog();
}

void CDialogDeviceSettingSecond::OnHelpRdsAf()
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked())
        return;
    const int lang = host->UiLanguage;
    const CString ok = GetCaptionOk(lang);
    CDialogMessageBox box(host->MainWindow());
    box.SetContent(GetHelpTextRdsAf(lang), 0, nullptr, &ok, &HELP_BOX_SIZE);
    box.DoModal();
}

void CDialogDeviceSettingSecond::OnBnClickedDefault()
{
    WizardHost* host = Host();
    if (!host)
        return;
    // Copies the defaults profile into the working copy, then reloads the page the same way a
    // region change does.
    WorkingProfile.CopyProfile(DefaultsProfile, 0);
    host->RefreshMainDialog();
    LoadFmPresetControls();
    RefreshFmPresetPage();
}

// --- Write-back ---

void CDialogDeviceSettingSecond::WriteFmPresets()
{
    WizardHost* host = Host();
    if (!host)
        return;
    // The write-back object wraps the send, and End is told whether the send succeeded.
    SettingsWriteBack writeBack(*host, *this);
    writeBack.End(SendFmBlockToDevice(*host) != 0);
}

int CDialogDeviceSettingSecond::SendFmBlockToDevice(WizardHost& host)
{
    const int code = host.TargetProduct;
    const DeviceProfile& device = host.MainProfile;
    // The route is chosen by product code.
    switch (FmRouteOf(code)) {
    case FmRoute::Block15Secondary:
        // Every block route first checks the device's version; because of &&, no block is sent
        // when that check fails.
        return VerifyHidDeviceVersion(host, device.Module1Firmware, &device.Module2Firmware)
            && SendFmBlocks(host, code, WorkingProfile);
    case FmRoute::Block15: {
        // FmChecksModule1Version decides whether module 1's firmware or the main firmware is the
        // reference for this product.
        const VersionQuad& reference = FmChecksModule1Version(code) ? device.Module1Firmware : device.Firmware;
        return VerifyHidDeviceVersion(host, reference, nullptr) && SendFmBlocks(host, code, WorkingProfile);
    }
    case FmRoute::BlockD:
        // For products that query the mode first, nothing is sent unless the device reports normal
        // mode.
        return (!FmQueriesModeFirst(code) || DeviceReportsNormalMode(host)) && SendFmBlocks(host, code, WorkingProfile);
    case FmRoute::Block15ElevenWords:
        return VerifyHidDeviceVersion(host, device.Firmware, nullptr) && SendFmBlocks(host, code, WorkingProfile);
    case FmRoute::PersistentStore: break;
    }
    // Models whose store keeps no FM block: nothing would be written, which is no success.
    if (!FmHasPersistentStoreBlock(code))
        return 0;
    // The persistent-store route packs the presets into a word block with FM_MAGIC_ALTERNATE and
    // writes it under the FM PS key over a BlueCore connection; only a Finished outcome counts as
    // success.
    WORD words[FM_BLOCK_WORDS] = {};
    const int count = PackFmPresetBlock(WorkingProfile, false, FM_MAGIC_ALTERNATE, words);
    return ConnectBlueCoreDevice(code, host.UsbStatus, device,
                                 [&](DFUTransportCOM& transport) {
                                     return WritePsWords(transport, PS_KEY_FM_BLOCK, words, count, 2 * count);
                                 })
            == BlueCoreOutcome::Finished
        ? 1
        : 0;
}
