// The general page brought up to date: texts for the UI language, then the
// classic rows the model has, the settings list, or nothing.
#include "settings/pages/CDialogDeviceSetting.h"

#include "resources/DeviceSetting_rc.h"
#include "settings/pages/ClassicLayouts.h"
#include "texts/Captions.h"
#include "texts/OptionNames.h"
#include "texts/SettingNames.h"
#include "texts/SettingPageNotes.h"
#include "texts/SharedWords.h"
#include "wizard/WizardHost.h"

namespace {

// The rows whose controls the page shows or hides as classic controls.
constexpr uint32_t kFirstClassicRow = RowVoxPhone;
// Bits from RowVoxPhone to RowRestartNote, shifted left one at a time, cover every row whose
// controls ShowClassicControls and ShowClassicRows touch.
constexpr uint32_t kLastClassicRow = RowRestartNote;

// A label control and the table of its wordings.
struct LabelText
{
    int id;
    // Points at an array with one wording per UI language, read through PickWordingText.
    const wchar_t* const (*wordings)[LANGUAGE_COUNT];
};

const LabelText kLabels[] = {
    {IDC_VOX_PHONE_LABEL, &SettingNameVoxPhone},
    {IDC_VOX_INTERCOM_LABEL, &SettingNameVoxIntercom},
    {IDC_EDR_LABEL, &SettingNameEdrLong},
    {IDC_PLC_LABEL, &SettingNamePlc},
    {IDC_A2DP_LABEL, &SettingNameHighQualityA2dp},
    {IDC_MIC_BOOST_LABEL, &SettingNameMicrophoneBoosting},
    {IDC_SIDETONE_LABEL, &SettingNameSidetone},
    {IDC_HUSHWELL_LABEL, &SettingNameHushwell},
    {IDC_AGC_LABEL, &SettingNameAutoGainControl},
    {IDC_RADIO_GAIN_LABEL, &SettingNameRadioTransmitGain},
    {IDC_TIMEOUT_LABEL, &SettingNameAudioChannelTimeout},
    {IDC_AUDIO_BOOST_LABEL, &SettingNameAudioBoost},
    {IDC_MOTION_LABEL, &SettingNameMotionSensorSensitivity},
    {IDC_CONCURRIX_LABEL, &SettingNameConcurrixTm},
    {IDC_BLENDORA_LABEL, &SettingNameIntercomBlendoraSensitivity},
    {IDC_NAVIGATION_LABEL, &SettingNameNavigationAppSupport},
};

// The enable and disable buttons of the twelve radio pairs, which get the shared enable and
// disable texts in SetPageTexts.
const int kEnableRadios[] = {IDC_VOX_PHONE_ENABLE,   IDC_VOX_INTERCOM_ENABLE, IDC_EDR_ENABLE,
                             IDC_PLC_ENABLE,         IDC_A2DP_ENABLE,         IDC_MIC_BOOST_ENABLE,
                             IDC_SIDETONE_ENABLE,    IDC_HUSHWELL_ENABLE,     IDC_AGC_ENABLE,
                             IDC_AUDIO_BOOST_ENABLE, IDC_CONCURRIX_ENABLE,    IDC_NAVIGATION_ENABLE};
const int kDisableRadios[] = {IDC_VOX_PHONE_DISABLE,   IDC_VOX_INTERCOM_DISABLE, IDC_EDR_DISABLE,
                              IDC_PLC_DISABLE,         IDC_A2DP_DISABLE,         IDC_MIC_BOOST_DISABLE,
                              IDC_SIDETONE_DISABLE,    IDC_HUSHWELL_DISABLE,     IDC_AGC_DISABLE,
                              IDC_AUDIO_BOOST_DISABLE, IDC_CONCURRIX_DISABLE,    IDC_NAVIGATION_DISABLE};

// Stored gain values, one per button in kGainRadios order; SetPageTexts maps each one through
// RadioTransmitGainToIndex to choose that button's option name.
constexpr int kGainValues[] = {12, 15, 17};
const int kGainRadios[] = {IDC_RADIO_GAIN_LOW, IDC_RADIO_GAIN_MEDIUM, IDC_RADIO_GAIN_HIGH};

// Labels and notes only show; everything else among the classic controls takes input.
bool IsStatic(HWND control)
{
    // The class name is compared case-insensitively; a longer name is cut to the buffer and then
    // does not match "Static".
    wchar_t name[16] = {};
    ::GetClassNameW(control, name, 16);
    return _wcsicmp(name, L"Static") == 0;
}

void ShowAndEnable(HWND control, bool show, bool enable)
{
    ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    ::EnableWindow(control, enable ? TRUE : FALSE);
}

} // namespace

// Does nothing without a host. Redraw is held off while fonts, texts and visibility change, and
// the whole page is repainted once at the end.
void CDialogDeviceSetting::RefreshSettingPage()
{
    WizardHost* host = Host();
    if (!host)
        return;
    SetRedraw(FALSE);
    ApplyBoldFont();
    const int language = host->UiLanguage;
    SetPageTexts(language);
    FillMotionSensorCombo(language);
    // The more-settings button is hidden and disabled on every refresh.
    ShowAndEnable(::GetDlgItem(m_hWnd, IDC_SETTING_MORE), false, false);

    HWND list = SettingsList.m_hWnd;
    // While input is blocked, the classic input controls and the list are only disabled.
    if (IsInputBlocked()) {
        // What the last refresh showed stays; it only takes no input now.
        ShowClassicControls(0, 0);
        ::EnableWindow(list, FALSE);
    } else {
        // Otherwise every classic control is first shown and enabled and the list is hidden; the
        // presentation chosen from product and firmware major and minor then narrows this down.
        ShowClassicControls(1, 1);
        ShowAndEnable(list, false, false);
        const VersionQuad& firmware = host->MainProfile.Firmware;
        const GeneralPageChoice choice = ChooseGeneralPresentation(host->TargetProduct, firmware.Major, firmware.Minor);
        switch (choice.presentation) {
        // Every row not in choice.rows is hidden and disabled; the rows in it stay as shown above.
        case GeneralPresentation::Classic: ShowClassicRows(~choice.rows, false); break;
        case GeneralPresentation::List:
            // Hides and disables every classic control, sets the column widths, then shows and
            // enables the list.
            ShowClassicControls(0, 1);
            SetListColumnWidths();
            ShowAndEnable(list, true, true);
            break;
        // With nothing to present, the classic controls are hidden and the list stays hidden from
        // above.
        case GeneralPresentation::Nothing: ShowClassicControls(0, 1); break;
        }
    }
    SetRedraw(TRUE);
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CDialogDeviceSetting::SetPageTexts(int language)
{
    SetDlgItemText(IDC_SETTING_MORE, GetCaptionMoreSettings(language));
    SetDlgItemText(IDC_SETTING_DEFAULT, GetCaptionDefault(language));
    SetDlgItemText(IDC_SETTING_CANCEL, GetCaptionCancel(language));
    // Each label takes its wording for the language from its own table.
    for (const LabelText& label : kLabels)
        SetDlgItemText(label.id, PickWordingText(*label.wordings, language));
    SetDlgItemText(IDC_EDR_NOTE, GetTextEdrNote(language));
    SetDlgItemText(IDC_RESTART_NOTE, GetTextRestartNote(language));
    SetDlgItemText(IDC_TIMEOUT_RANGE, GetTextTimeoutRange(language));
    const CString enable = GetTextEnable(language);
    const CString disable = GetTextDisable(language);
    for (int id : kEnableRadios)
        SetDlgItemText(id, enable);
    for (int id : kDisableRadios)
        SetDlgItemText(id, disable);
    for (int k = 0; k < 3; ++k) {
        const int index = RadioTransmitGainToIndex(kGainValues[k]);
        // OptionNameLowMediumHigh is flat, one row of OptionNameLowMediumHighCount names per
        // language; for language 2 and index 1 the entry read is 2 * count + 1.
        SetDlgItemText(kGainRadios[k], OptionNameLowMediumHigh[language * OptionNameLowMediumHighCount + index]);
    }
}

void CDialogDeviceSetting::FillMotionSensorCombo(int language)
{
    HWND combo = ::GetDlgItem(m_hWnd, IDC_MOTION_COMBO);
    ::SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    // Three items: the disable text, then the first and third low/medium/high names. The selection
    // is the working copy's sensitivity minus one, so sensitivity 1 selects the disable item.
    const CString items[] = {GetTextDisable(language),
                             OptionNameLowMediumHigh[language * OptionNameLowMediumHighCount + 0],
                             OptionNameLowMediumHigh[language * OptionNameLowMediumHighCount + 2]};
    for (const CString& item : items)
        ::SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.GetString()));
    ::SendMessageW(combo, CB_SETCURSEL, WorkingProfile.GetMotionSensorSensitivity() - 1, 0);
}

// Walks every classic row's controls except the restart note's "..." button, which is handled
// after the loop. With showToo set, each control is shown and enabled, or hidden and disabled, by
// enable; without it, only non-static controls change their enabled state.
void CDialogDeviceSetting::ShowClassicControls(int enable, int showToo)
{
    for (uint32_t bit = kFirstClassicRow; bit <= kLastClassicRow; bit <<= 1) {
        size_t count = 0;
        const int* ids = ClassicRowControls(static_cast<ClassicRow>(bit), &count);
        for (size_t i = 0; i < count; ++i) {
            if (ids[i] == IDC_RESTART_NOTE_MORE)
                continue;
            HWND control = ::GetDlgItem(m_hWnd, ids[i]);
            // A label hidden and disabled by an earlier refresh is enabled
            // again with its row, or it would be drawn grey; while busy the
            // labels keep their state and only the input controls follow.
            if (showToo)
                ShowAndEnable(control, enable != 0, enable != 0);
            else if (!IsStatic(control))
                ::EnableWindow(control, enable ? TRUE : FALSE);
        }
    }
    HWND more = ::GetDlgItem(m_hWnd, IDC_RESTART_NOTE_MORE);
    WizardHost* host = Host();
    // When not showing, only the "..." button's enabled state follows. When showing, it appears
    // only if a host exists and the UI language calls for it; otherwise it is hidden and disabled.
    if (!showToo) {
        ::EnableWindow(more, enable ? TRUE : FALSE);
    } else if (host && RestartNoteMoreButtonShown(host->UiLanguage)) {
        ShowAndEnable(more, enable != 0, enable != 0);
    } else {
        ShowAndEnable(more, false, false);
    }
}

// Only rows whose bit is set in rows change. Each of their controls, labels included, is shown and
// enabled, or hidden and disabled, in one step.
void CDialogDeviceSetting::ShowClassicRows(uint32_t rows, bool show)
{
    for (uint32_t bit = kFirstClassicRow; bit <= kLastClassicRow; bit <<= 1) {
        if ((rows & bit) == 0)
            continue;
        size_t count = 0;
        const int* ids = ClassicRowControls(static_cast<ClassicRow>(bit), &count);
        for (size_t i = 0; i < count; ++i)
            ShowAndEnable(::GetDlgItem(m_hWnd, ids[i]), show, show);
    }
}
