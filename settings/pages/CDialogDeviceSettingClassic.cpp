// The classic rows of the general page: the model's layout loads the working
// copy into its rows and moves them onto evenly spaced row slots, and a choice
// in a row writes back into the working copy.
#include "settings/pages/CDialogDeviceSetting.h"

#include "resources/DeviceSetting_rc.h"
#include "settings/pages/ClassicLayouts.h"
#include "settings/pages/ClassicRowValues.h"
#include "wizard/WizardHost.h"

#include <commctrl.h>

namespace {

// One classic on/off row and the ids of its two radio buttons, the enable button first.
struct RadioPair
{
    ClassicRow row;
    int enableId;
    int disableId;
};

// The rows shown as an enable/disable radio pair. LoadClassicRows loads only the rows found here,
// and OnClassicCommand routes a click on either id to OnRadioChoice; rows not listed, such as the
// transmit gain, are handled on their own.
const RadioPair kRadioPairs[] = {
    {RowVoxPhone, IDC_VOX_PHONE_ENABLE, IDC_VOX_PHONE_DISABLE},
    {RowVoxIntercom, IDC_VOX_INTERCOM_ENABLE, IDC_VOX_INTERCOM_DISABLE},
    {RowEdr, IDC_EDR_ENABLE, IDC_EDR_DISABLE},
    {RowPlc, IDC_PLC_ENABLE, IDC_PLC_DISABLE},
    {RowHighQualityA2dp, IDC_A2DP_ENABLE, IDC_A2DP_DISABLE},
    {RowMicrophoneBoosting, IDC_MIC_BOOST_ENABLE, IDC_MIC_BOOST_DISABLE},
    {RowSidetone, IDC_SIDETONE_ENABLE, IDC_SIDETONE_DISABLE},
    {RowHushwell, IDC_HUSHWELL_ENABLE, IDC_HUSHWELL_DISABLE},
    {RowAutoGainControl, IDC_AGC_ENABLE, IDC_AGC_DISABLE},
    {RowAudioBoost, IDC_AUDIO_BOOST_ENABLE, IDC_AUDIO_BOOST_DISABLE},
    {RowConcurrix, IDC_CONCURRIX_ENABLE, IDC_CONCURRIX_DISABLE},
    {RowNavigationAppSupport, IDC_NAVIGATION_ENABLE, IDC_NAVIGATION_DISABLE},
};

// Linear search over the twelve pairs; null when the row has no radio pair, which LoadClassicRows
// uses to skip the rows it loads separately.
const RadioPair* FindPair(ClassicRow row)
{
    for (const RadioPair& pair : kRadioPairs) {
        if (pair.row == row)
            return &pair;
    }
    return nullptr;
}

} // namespace

// Does nothing without a host. The page's screen rectangle is taken once and used for every row
// slot.
void CDialogDeviceSetting::FillClassicLayout()
{
    WizardHost* host = Host();
    if (!host)
        return;
    RECT page;
    ::GetWindowRect(m_hWnd, &page);
    const VersionQuad& firmware = host->MainProfile.Firmware;
    // The layout is picked from the target product and the main profile's firmware major and minor
    // numbers.
    const int layoutId = SelectClassicLayout(host->TargetProduct, firmware.Major, firmware.Minor);
    const ClassicLayout& layout = GetClassicLayout(layoutId);

    LoadClassicRows(layoutId, ClassicLayoutLoadedRows(layout));
    // Values are loaded before any move. Then every control of each placed row goes onto that
    // placement's slot, so a row with several controls keeps them side by side on one line.
    for (size_t p = 0; p < layout.placementCount; ++p) {
        const ClassicPlacement& placement = layout.placements[p];
        size_t count = 0;
        const int* ids = ClassicRowControls(placement.row, &count);
        for (size_t i = 0; i < count; ++i)
            PlaceOnRow(page, layout.rowCount, layout.margin, placement.slot, ::GetDlgItem(m_hWnd, ids[i]));
    }
    // The settings list is rebuilt whichever layout was used.
    BuildSettingsList();
}

// ClassicRow values are single bits, so rows is a mask. The loop walks bits from 1 up to
// RowNavigationAppSupport and loads only set bits that have a radio pair; the gain, timeout and
// combo rows follow after it.
void CDialogDeviceSetting::LoadClassicRows(int layoutId, uint32_t rows)
{
    // Setting the timeout text and spin below raises EN_CHANGE; with this flag set,
    // OnEnChangeAudioChannelTimeout writes nothing back until it is cleared at the end.
    LoadingControls = true;
    for (uint32_t bit = 1; bit <= RowNavigationAppSupport; bit <<= 1) {
        if ((rows & bit) != 0 && FindPair(static_cast<ClassicRow>(bit)) != nullptr)
            LoadRadioPair(layoutId, static_cast<ClassicRow>(bit));
    }
    if (rows & RowRadioTransmitGain) {
        // The stored gain becomes an index from 0 to 2 added to IDC_RADIO_GAIN_LOW, which needs
        // the low, medium and high ids to be consecutive; index 1 checks the medium button.
        const int index = RadioTransmitGainToIndex(WorkingProfile.RadioTransmitGain);
        CheckOnly({IDC_RADIO_GAIN_LOW, IDC_RADIO_GAIN_MEDIUM, IDC_RADIO_GAIN_HIGH}, IDC_RADIO_GAIN_LOW + index);
    }
    if (rows & RowAudioChannelTimeout) {
        CString seconds;
        seconds.Format(L"%d", WorkingProfile.AudioChannelTimeout);
        SetDlgItemText(IDC_TIMEOUT_EDIT, seconds);
        // UDM_SETPOS takes a 16-bit position in the low word of lParam, so only the low 16 bits of
        // the timeout reach the spin.
        SendDlgItemMessage(IDC_TIMEOUT_SPIN, UDM_SETPOS, 0, MAKELPARAM(WorkingProfile.AudioChannelTimeout & 0xFFFF, 0));
    }
    if (rows & RowMotionSensorSensitivity)
        SendDlgItemMessage(IDC_MOTION_COMBO, CB_SETCURSEL,
                           MotionSensorComboIndex(WorkingProfile.GetMotionSensorSensitivity()));
    if (rows & RowIntercomBlendoraSensitivity)
        SendDlgItemMessage(IDC_BLENDORA_COMBO, CB_SETCURSEL,
                           BlendoraSensitivityComboIndex(WorkingProfile.GetIntercomBlendoraSensitivityInWord0()));
    LoadingControls = false;
}

// ClassicEnableChecked decides from the working copy and this layout whether the row reads as
// enabled; the matching button is checked and the other one cleared.
void CDialogDeviceSetting::LoadRadioPair(int layoutId, ClassicRow row)
{
    const RadioPair* pair = FindPair(row);
    const bool enable = ClassicEnableChecked(WorkingProfile, layoutId, row);
    CheckOnly({pair->enableId, pair->disableId}, enable ? pair->enableId : pair->disableId);
}

void CDialogDeviceSetting::PlaceOnRow(const RECT& page, float rowCount, int margin, float row, HWND control)
{
    RECT w;
    ::GetWindowRect(control, &w);
    const int height = w.bottom - w.top;
    // GetWindowRect gives screen coordinates, and the slot top is computed in them too.
    // Subtracting the page's left and top makes them page-relative, while the control keeps its
    // horizontal offset, width and height. Example: page top 200 and slot top 260 put the control
    // at y 60.
    const int top = ClassicRowSlotTop(page.top, page.bottom, rowCount, margin, row, height);
    ::MoveWindow(control, w.left - page.left, top - page.top, w.right - w.left, height, TRUE);
}

// Checks checkedId and unchecks every other id listed; a checkedId outside the list leaves all of
// them unchecked.
void CDialogDeviceSetting::CheckOnly(std::initializer_list<int> ids, int checkedId)
{
    for (int id : ids)
        CheckDlgButton(id, id == checkedId ? BST_CHECKED : BST_UNCHECKED);
}

// Returns true when the command belongs to a classic control, so the caller can stop there. On
// BN_CLICKED the radio pairs are tried first, then the gain range, the restart note's button and
// the help buttons.
bool CDialogDeviceSetting::OnClassicCommand(UINT id, UINT code)
{
    const int control = static_cast<int>(id);
    if (code == BN_CLICKED) {
        for (const RadioPair& pair : kRadioPairs) {
            if (control == pair.enableId || control == pair.disableId) {
                OnRadioChoice(pair.row, control);
                return true;
            }
        }
        if (control >= IDC_RADIO_GAIN_LOW && control <= IDC_RADIO_GAIN_HIGH) {
            OnRadioTransmitGain(control);
            return true;
        }
        if (control == IDC_RESTART_NOTE_MORE) {
            OnBnClickedShowNote();
            return true;
        }
        if (IsHelpButton(control)) {
            OnHelpButton(control);
            return true;
        }
    }
    if (code == CBN_SELCHANGE && (control == IDC_MOTION_COMBO || control == IDC_BLENDORA_COMBO)) {
        OnComboChoice(control);
        return true;
    }
    if (code == EN_CHANGE && control == IDC_TIMEOUT_EDIT) {
        OnEnChangeAudioChannelTimeout();
        return true;
    }
    return false;
}

// Ignored without a host or while input is blocked. The choice is stored in the working copy
// first; then the pair's buttons are set to match the click and the main dialog is refreshed.
void CDialogDeviceSetting::OnRadioChoice(ClassicRow row, int clickedId)
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked())
        return;
    const RadioPair* pair = FindPair(row);
    StoreClassicChoice(WorkingProfile, host->TargetProduct, row, clickedId == pair->enableId);
    CheckOnly({pair->enableId, pair->disableId}, clickedId);
    host->RefreshMainDialog();
}

void CDialogDeviceSetting::OnRadioTransmitGain(int clickedId)
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked())
        return;
    // The clicked id minus the low id gives the index: medium gives 1 and high gives 2.
    StoreRadioTransmitGainIndex(WorkingProfile, clickedId - IDC_RADIO_GAIN_LOW);
    CheckOnly({IDC_RADIO_GAIN_LOW, IDC_RADIO_GAIN_MEDIUM, IDC_RADIO_GAIN_HIGH}, clickedId);
    host->RefreshMainDialog();
}

void CDialogDeviceSetting::OnComboChoice(int comboId)
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked())
        return;
    // The combo's selected position, not a stored value, is handed to the matching Store function,
    // which puts it into the working copy.
    const int index = static_cast<int>(SendDlgItemMessage(comboId, CB_GETCURSEL));
    if (comboId == IDC_MOTION_COMBO)
        StoreMotionSensorComboIndex(WorkingProfile, index);
    else
        StoreBlendoraComboIndex(WorkingProfile, index);
    host->RefreshMainDialog();
}

void CDialogDeviceSetting::OnEnChangeAudioChannelTimeout()
{
    // The arrows work even while busy; the page's own loading writes nothing.
    WizardHost* host = Host();
    HWND spin = ::GetDlgItem(m_hWnd, IDC_TIMEOUT_SPIN);
    if (!host || spin == nullptr || LoadingControls)
        return;
    // The value is taken from the spin's 32-bit position rather than parsed from the edit's text.
    WorkingProfile.AudioChannelTimeout = static_cast<int>(::SendMessageW(spin, UDM_GETPOS32, 0, 0));
    host->RefreshMainDialog();
}
