// Main dialog: the refresh that brings the frame in line with the shared
// state, the device header and the status line.
#include "app/CUpdaterDlg.h"

#include "app/DeviceHeader.h"
#include "texts/MainDialogCaptions.h"
#include "app/NavigationRules.h"
#include "device/access/HidDeviceProbes.h"
#include "device/model/ModelCatalogue.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MainDialog_rc.h"
#include "texts/HeaderTexts.h"
#include "texts/StepTexts.h"
#include "texts/SubPageCaption.h"
#include "texts/SubPageNames.h"

namespace {

// One entry of a global text array; English for an index outside 0..12.
const wchar_t* ArrayText(const wchar_t* const (&texts)[LANGUAGE_COUNT], int lang)
{
    return texts[lang >= 0 && lang < LANGUAGE_COUNT ? lang : 0];
}

// SetStepTabCaptions indexes this with step - 1, starting at STEP_WELCOME. The order must
// therefore follow the step values, with STEP_WELCOME as 1.
constexpr int STEP_TABS[] = {
    IDC_MAIN_TAB_WELCOME, IDC_MAIN_TAB_RECOGNITION, IDC_MAIN_TAB_UPDATE, IDC_MAIN_TAB_RESTORE, IDC_MAIN_TAB_SETTING,
};

// Controls of the frame that the busy flag disables.
constexpr int BUSY_DISABLED[] = {
    IDC_MAIN_ABOUT,      IDC_MAIN_CLOSE,       IDC_MAIN_STATUS_DETAILS, IDC_MAIN_TAB_WELCOME, IDC_MAIN_TAB_RECOGNITION,
    IDC_MAIN_TAB_UPDATE, IDC_MAIN_TAB_RESTORE, IDC_MAIN_TAB_SETTING,    IDC_MAIN_BACK,        IDC_MAIN_UPDATE_LINK,
    IDC_MAIN_ACTION,     IDC_MAIN_NEXT,        IDC_MAIN_RESTORE_LINK,
};

} // namespace

// --- Control helpers (change a control only when its state differs, so a
// refresh does not make the frame flicker) ---

void CUpdaterDlg::ShowItem(int id, bool show) const
{
    HWND control = Item(id);
    // The control's own flag: while the dialog itself is hidden (start-up)
    // every control reports itself invisible.
    const bool shown = (::GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
    if (shown != show)
        ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void CUpdaterDlg::EnableItem(int id, bool enable) const
{
    HWND control = Item(id);
    // IsWindowEnabled is compared as a truth value, so any non-zero result counts as enabled.
    if ((::IsWindowEnabled(control) != FALSE) != enable)
        ::EnableWindow(control, enable ? TRUE : FALSE);
}

void CUpdaterDlg::SetItemText(int id, const CString& text) const
{
    HWND control = Item(id);
    // Text of 512 characters or more is read back cut short. It then never matches, and it is set
    // again on every refresh.
    wchar_t current[512] = {};
    ::GetWindowTextW(control, current, 512);
    if (text != current)
        ::SetWindowTextW(control, text);
}

// --- Refresh ---

void CUpdaterDlg::RefreshMainDialog()
{
    // 1. The UI language's flag.
    HBITMAP flag = LanguageFlag(UiLanguage);
    HBITMAP shownFlag =
        reinterpret_cast<HBITMAP>(::SendMessageW(Item(IDC_MAIN_LANGUAGE_FLAG), STM_GETIMAGE, IMAGE_BITMAP, 0));
    // The flag is set only on a change, so the control is not repainted on every refresh.
    if (shownFlag != flag)
        ::SendMessageW(Item(IDC_MAIN_LANGUAGE_FLAG), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(flag));

    // 2. Tabs and header; 3. the fixed captions.
    SetStepTabCaptions();
    // ShowDeviceInfo may load a bitmap and, for some products, query the device for its variant.
    ShowDeviceInfo();
    SetItemText(IDC_MAIN_BACK, GetBackButtonCaption(UiLanguage));
    SetItemText(IDC_MAIN_UPDATE_LINK, GetUpdateLinkCaption(UiLanguage));
    SetItemText(IDC_MAIN_RESTORE_LINK, GetRestoreLinkCaption(UiLanguage));

    // 4. Sub-page captions (a page's own sub-pages, as the restore page's archive has).
    bool ownSubPages = false;
    const SubPageSet subPages = CurrentSubPages(ownSubPages);
    // Captions are updated only for a page's own sub-pages or a setting step; otherwise they stay
    // as they were while the controls stay hidden.
    if (ownSubPages || IsSettingStep(WizardStep))
        RefreshSubPageCaptions(subPages.Count, subPages.Kinds, subPages.Selected);

    // 5. Sub-page controls hidden until step 12 shows them.
    for (int id : {IDC_MAIN_SUBPAGE_FIRST, IDC_MAIN_SUBPAGE_SECOND, IDC_MAIN_SUBPAGE_LIST}) {
        // While busy, step 12 never runs, so the sub-page buttons and list stay hidden through
        // every busy refresh.
        ShowItem(id, false);
        EnableItem(id, false);
    }

    // 6. NEXT or NEW DEVICE.
    const bool settingsOpen = IsSettingsStepOpen(*this);
    switch (WizardStep) {
    case STEP_WELCOME:
    case STEP_DEVICE_RECOGNITION: SetItemText(IDC_MAIN_NEXT, GetNextButtonCaption(UiLanguage)); break;
    case STEP_FIRMWARE_UPDATE:
    case STEP_FIRMWARE_RESTORE:
        SetItemText(IDC_MAIN_NEXT,
                    settingsOpen ? GetNextButtonCaption(UiLanguage) : GetNewDeviceButtonCaption(UiLanguage));
        break;
    case STEP_DEVICE_SETTING:
    case STEP_FM_PRESETS:
    case STEP_SPEED_DIAL: SetItemText(IDC_MAIN_NEXT, GetNewDeviceButtonCaption(UiLanguage)); break;
    default: break;
    }

    // 7. The current step's tab pushed, the others released.
    const int currentTab = TabOfStep(WizardStep);
    for (int tab : STEP_TABS) {
        const BOOL pushed = tab == currentTab ? TRUE : FALSE;
        const BOOL shown = (::SendMessageW(Item(tab), BM_GETSTATE, 0, 0) & BST_PUSHED) ? TRUE : FALSE;
        // BM_SETSTATE is sent only when the pushed state differs.
        if (pushed != shown)
            ::SendMessageW(Item(tab), BM_SETSTATE, pushed, 0);
    }

    // While busy, only enabling changes. Visibility stays as the last idle refresh left it, and
    // the page's own refresh is skipped.
    if (Busy) {
        // 8. Everything of the frame disabled; nothing shown or hidden.
        for (int id : BUSY_DISABLED)
            EnableItem(id, false);
    } else {
        // 9. Common to every step, then 10 by step (with 12 inside it).
        EnableItem(IDC_MAIN_ABOUT, true);
        EnableItem(IDC_MAIN_CLOSE, true);
        EnableItem(IDC_MAIN_STATUS_DETAILS, false);
        ShowItem(IDC_MAIN_STATUS_DETAILS, false);
        for (int tab : STEP_TABS)
            EnableItem(tab, true);
        EnableItem(IDC_MAIN_BACK, true);
        EnableItem(IDC_MAIN_UPDATE_LINK, true);
        ShowItem(IDC_MAIN_ACTION, true);
        EnableItem(IDC_MAIN_ACTION, true);
        EnableItem(IDC_MAIN_NEXT, true);
        EnableItem(IDC_MAIN_RESTORE_LINK, true);
        // The progress controls are hidden by default; step 11 shows them again whenever
        // ProgressPercent is 0 or more.
        ShowItem(IDC_MAIN_PROGRESS, false);
        ShowItem(IDC_MAIN_PERCENT_SIGN, false);
        ShowItem(IDC_MAIN_PROGRESS_NUMBER, false);
        UpdatePage.ShowInstruction(true);
        // The page's own refresh runs after the defaults above, so whatever it sets overrides
        // them.
        RefreshStepControls(settingsOpen);
    }

    // 11. Progress, busy or not.
    RefreshProgress();
}

void CUpdaterDlg::RefreshSubPageCaptions(int count, const int* kinds, int selected)
{
    // With two entries both kinds are captioned. With three or more, the selected kind is followed
    // by More. A selected value outside 0..2 falls back to 0, e.g. 5 shows kinds[0]. A count below
    // 2 leaves the captions unchanged.
    if (count == 2) {
        SetItemText(IDC_MAIN_SUBPAGE_FIRST, GetSubPageCaption(kinds[0], UiLanguage));
        SetItemText(IDC_MAIN_SUBPAGE_SECOND, GetSubPageCaption(kinds[1], UiLanguage));
    } else if (count >= 3) {
        const int index = selected >= 0 && selected < 3 ? selected : 0;
        SetItemText(IDC_MAIN_SUBPAGE_FIRST, GetSubPageCaption(kinds[index], UiLanguage));
        SetItemText(IDC_MAIN_SUBPAGE_SECOND, ArrayText(SubPageNameMore, UiLanguage));
    }
}

void CUpdaterDlg::RefreshStepControls(bool settingsOpen)
{
    if (CWizardPage* page = PageOfStep(WizardStep))
        page->RefreshStepControls(*this, settingsOpen);
}

// --- The frame as the pages set it up ---

void CUpdaterDlg::EnableStepTab(int step, bool enable)
{
    // A step for which TabOfStep gives 0 has no tab and is skipped.
    if (const int tab = TabOfStep(step))
        EnableItem(tab, enable);
}

void CUpdaterDlg::EnableBackButton(bool enable)
{
    EnableItem(IDC_MAIN_BACK, enable);
}

void CUpdaterDlg::ShowAction(StepAction action, bool enable)
{
    switch (action) {
    case StepAction::Update: SetItemText(IDC_MAIN_ACTION, GetActionUpdateCaption(UiLanguage)); break;
    case StepAction::Restore: SetItemText(IDC_MAIN_ACTION, GetActionRestoreCaption(UiLanguage)); break;
    // The caption is set first; enabling is separate, so a page can show a disabled action.
    case StepAction::Save: SetItemText(IDC_MAIN_ACTION, GetCaptionSave(UiLanguage)); break;
    }
    ShowItem(IDC_MAIN_ACTION, true);
    EnableItem(IDC_MAIN_ACTION, enable);
}

void CUpdaterDlg::HideAction()
{
    EnableItem(IDC_MAIN_ACTION, false);
    ShowItem(IDC_MAIN_ACTION, false);
}

void CUpdaterDlg::ShowStepLink(int step)
{
    const struct
    {
        int Step;
        int Link;
    } links[] = {{STEP_FIRMWARE_UPDATE, IDC_MAIN_UPDATE_LINK}, {STEP_FIRMWARE_RESTORE, IDC_MAIN_RESTORE_LINK}};
    // Only the link whose step matches is shown and enabled. For example, STEP_FIRMWARE_RESTORE
    // turns the restore link on and the update link off; any other step hides both.
    for (const auto& link : links) {
        EnableItem(link.Link, link.Step == step);
        ShowItem(link.Link, link.Step == step);
    }
}

void CUpdaterDlg::ShowSubPageControls(int count, int selected)
{
    if (count == 2) {
        // With two entries only the unselected button is enabled, e.g. selected 0 enables the
        // second; the selected one stays disabled from step 5. With three or more, the first stays
        // disabled and the More button is enabled.
        EnableItem(selected == 0 ? IDC_MAIN_SUBPAGE_SECOND : IDC_MAIN_SUBPAGE_FIRST, true);
        ShowItem(IDC_MAIN_SUBPAGE_FIRST, true);
        ShowItem(IDC_MAIN_SUBPAGE_SECOND, true);
    } else if (count >= 3) {
        EnableItem(IDC_MAIN_SUBPAGE_SECOND, true);
        ShowItem(IDC_MAIN_SUBPAGE_FIRST, true);
        ShowItem(IDC_MAIN_SUBPAGE_SECOND, true);
        if (SubPageListOpen == 1) {
            EnableItem(IDC_MAIN_SUBPAGE_LIST, true);
            ShowItem(IDC_MAIN_SUBPAGE_LIST, true);
        }
    }
}

void CUpdaterDlg::RefreshProgress()
{
    // One reading: a worker may change the value meanwhile.
    const int percent = ProgressPercent;
    // A negative value means no progress. The controls then keep the state steps 8 or 9 left them
    // in. For example, 42 puts the bar at 42 and shows "42".
    if (percent < 0)
        return;
    ShowItem(IDC_MAIN_PROGRESS, true);
    ::SendMessageW(Item(IDC_MAIN_PROGRESS), PBM_SETPOS, percent, 0);
    ShowItem(IDC_MAIN_PERCENT_SIGN, true);
    ShowItem(IDC_MAIN_PROGRESS_NUMBER, true);
    CString number;
    number.Format(L"%d", percent);
    SetItemText(IDC_MAIN_PROGRESS_NUMBER, number);
    // The update page's instruction gives way to the progress while it shows.
    UpdatePage.ShowInstruction(false);
}

void CUpdaterDlg::SetStepTabCaptions()
{
    // Only the steps up to the device setting step have tabs; STEP_TABS has five entries.
    for (int step = STEP_WELCOME; step <= STEP_DEVICE_SETTING; ++step)
        SetItemText(STEP_TABS[step - 1], GetStepName(step, UiLanguage));
}

// --- Header ---

void CUpdaterDlg::SetHeaderPicture(HBITMAP picture)
{
    // Setting the same handle again would delete a picture still in use, so it returns early.
    if (picture == CurrentHeaderPicture)
        return;
    ::SendMessageW(Item(IDC_MAIN_DEVICE_PICTURE), STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    // The new picture is in place before the old one is deleted. The old one is deleted only when
    // owned, so GenericDevicePicture is never deleted here.
    if (OwnsHeaderPicture && CurrentHeaderPicture)
        ::DeleteObject(CurrentHeaderPicture);
    CurrentHeaderPicture = picture;
    OwnsHeaderPicture = picture != GenericDevicePicture;
    // The caller sets HeaderPictureId after a load; any other picture leaves it 0.
    HeaderPictureId = 0;
    ::InvalidateRect(Item(IDC_MAIN_DEVICE_PICTURE), nullptr, TRUE);
}

void CUpdaterDlg::ShowDeviceInfo()
{
    if (DeviceRecognized == 0) {
        SetHeaderPicture(GenericDevicePicture);
        SetItemText(IDC_MAIN_HEADER_NAME, ArrayText(HeaderTextNoDevice, UiLanguage));
        SetItemText(IDC_MAIN_HEADER_VERSION, ArrayText(HeaderTextRecognized, UiLanguage));
        return;
    }
    // A device in management mode or beyond shows the generic picture and the firmware and
    // management texts instead of its profile.
    if (UsbStatus >= USB_STATUS_MANAGEMENT_MODE) {
        SetHeaderPicture(GenericDevicePicture);
        SetItemText(IDC_MAIN_HEADER_NAME, ArrayText(HeaderTextFirmware, UiLanguage));
        SetItemText(IDC_MAIN_HEADER_VERSION, ArrayText(HeaderTextManagement, UiLanguage));
        return;
    }
    const int pictureId = GetDevicePictureId();
    // The picture is reloaded when its id changes or when the generic picture is showing. For
    // example, after a no-device refresh the same id is loaded again.
    if (pictureId != HeaderPictureId || !OwnsHeaderPicture) {
        SetHeaderPicture(::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(pictureId)));
        HeaderPictureId = pictureId;
    }
    SetItemText(IDC_MAIN_HEADER_NAME, GetHeaderDeviceName(MainProfile));
    SetItemText(IDC_MAIN_HEADER_VERSION, GetHeaderVersionText(MainProfile));
}

int CUpdaterDlg::GetDevicePictureId()
{
    const int code = MainProfile.ProductCode;
    // The device is queried for its variant only for product codes that need it; otherwise 0 is
    // used.
    const int variant = DevicePictureNeedsVariant(code) ? QueryHidDeviceVariant(*this) : 0;
    return GetDevicePictureIdForCode(code, variant);
}

// --- Status line ---

CString CUpdaterDlg::GetStatusMessage()
{
    // A UiLanguage outside 0..LANGUAGE_COUNT-1 reads entry 0.
    return StatusMessages[UiLanguage >= 0 && UiLanguage < LANGUAGE_COUNT ? UiLanguage : 0];
}

void CUpdaterDlg::SetStatusMessage(const CString& text, int lang)
{
    if (lang >= 0 && lang < LANGUAGE_COUNT)
        StatusMessages[lang] = text;
}

CString CUpdaterDlg::SetPromptStatusTexts()
{
    // Texts for every language are stored, so ReshowStatusMessage can show the same message after
    // a language change.
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        SetStatusMessage(GetTextStepPrompt(WizardStep, UsbStatus, lang), lang);
    return GetStatusMessage();
}

CString CUpdaterDlg::SetActivityStatusTexts()
{
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        SetStatusMessage(GetTextStepActivity(WizardStep, UsbStatus, lang), lang);
    return GetStatusMessage();
}

void CUpdaterDlg::ShowStatusMessage(const CString& text, int isError)
{
    // StatusIsNormal is the inverse of isError and is read when the area repaints.
    StatusIsNormal = isError == 0 ? 1 : 0;
    SetDlgItemText(IDC_MAIN_STATUS_AREA, L"");
    SetDlgItemText(IDC_MAIN_STATUS_TEXT, text);
    // The colour is chosen when the area repaints.
    ::InvalidateRect(Item(IDC_MAIN_STATUS_AREA), nullptr, TRUE);
    ::InvalidateRect(Item(IDC_MAIN_STATUS_TEXT), nullptr, TRUE);
}

void CUpdaterDlg::ComposeStepStatus()
{
    ShowStatusMessage(SetPromptStatusTexts(), 0);
}

// StatusIsNormal is left as it was, so the message keeps its colour in the new language.
void CUpdaterDlg::ReshowStatusMessage()
{
    SetDlgItemText(IDC_MAIN_STATUS_AREA, L"");
    SetDlgItemText(IDC_MAIN_STATUS_TEXT, GetStatusMessage());
}
