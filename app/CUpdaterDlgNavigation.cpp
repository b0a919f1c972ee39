// Main dialog: the step switchers, the save question when a changed settings
// page is left, and the handlers of the step buttons and sub-page controls.
#include "app/CUpdaterDlg.h"

#include "texts/MainDialogCaptions.h"
#include "wizard/CDialogMessageBox.h"
#include "app/NavigationRules.h"
#include "device/model/ModelCatalogue.h"
#include "recognition/RecognitionResult.h"
#include "resources/MainDialog_rc.h"
#include "texts/Captions.h"
#include "texts/SubPageCaption.h"

namespace {

// Fixed size handed to the message box with the save question's content; every call of
// AskToSaveBeforeLeaving uses the same one.
const SIZE SAVE_QUESTION_SIZE = {400, 130};

// Recognition results after which ShowRecognitionStep posts a Next click so recognition runs once
// more with messages: no device, or a count of interfaces that is fewer, more or odd. Every other
// result, success included, gives false and nothing is posted.
bool ResultAsksForInteractiveRetry(int result)
{
    switch (result) {
    case RECOGNITION_NO_DEVICE:
    case RECOGNITION_FEWER_INTERFACES_OBTAINED:
    case RECOGNITION_MORE_INTERFACES_OBTAINED:
    case RECOGNITION_FEWER_INTERFACES_FOUND:
    case RECOGNITION_MORE_INTERFACES_FOUND:
    case RECOGNITION_ODD_INTERFACES: return true;
    default: return false;
    }
}

} // namespace

// --- Pages ---

CWizardPage* CUpdaterDlg::PageOfStep(int step) const
{
    // StepPages is indexed directly by the step value; a step outside
    // STEP_WELCOME..STEP_SPEED_DIAL gives nullptr, which OnAction and ShowStepPage check.
    return step >= STEP_WELCOME && step <= STEP_SPEED_DIAL ? StepPages[step] : nullptr;
}

SettingsStepPage* CUpdaterDlg::SettingsPageOfStep(int step)
{
    // The override array covers only the setting steps, indexed from STEP_DEVICE_SETTING. A
    // non-null override wins over the step's fixed page; otherwise the fixed page is returned if
    // it is a SettingsStepPage, and nullptr if the cast fails.
    if (!IsSettingStep(step))
        return nullptr;
    if (SettingsStepPage* replaced = SettingsPageOverrides[step - STEP_DEVICE_SETTING])
        return replaced;
    return dynamic_cast<SettingsStepPage*>(PageOfStep(step));
}

void CUpdaterDlg::SetSettingsPageForStep(int step, SettingsStepPage* page)
{
    // A step that is not a setting step is ignored. Passing nullptr clears the override, so the
    // step falls back to its fixed page.
    if (IsSettingStep(step))
        SettingsPageOverrides[step - STEP_DEVICE_SETTING] = page;
}

void CUpdaterDlg::ShowFrameImage()
{
    // STM_SETIMAGE returns the bitmap it replaces. Anything other than FrameBitmap can only be a
    // snapshot from SnapshotPageIntoFrame, so each snapshot lives until the frame picture is put
    // back.
    HBITMAP previous =
        reinterpret_cast<HBITMAP>(::SendMessageW(Item(IDC_MAIN_PAGE_FRAME), STM_SETIMAGE, IMAGE_BITMAP,
                                                 reinterpret_cast<LPARAM>(static_cast<HBITMAP>(FrameBitmap))));
    // A snapshot of the page under the sub-page list is ours to free.
    if (previous && previous != static_cast<HBITMAP>(FrameBitmap))
        ::DeleteObject(previous);
}

void CUpdaterDlg::ShowStepPage()
{
    // Every step page is hidden first, so at most one page shows after the switch. The loop
    // dereferences each page unchecked, so every entry in the range must exist.
    for (int step = STEP_WELCOME; step <= STEP_SPEED_DIAL; ++step)
        PageOfStep(step)->ShowWindow(SW_HIDE);
    CWizardPage* page = PageOfStep(WizardStep);
    // A WizardStep outside the range leaves all pages hidden and the frame image as it was.
    if (page == nullptr)
        return;
    // Putting the frame image back drops any snapshot left by an open sub-page list. The page is
    // enabled as well, because ToggleSubPageList disables it while the list is open.
    ShowFrameImage();
    page->EnableWindow(TRUE);
    page->ShowWindow(SW_SHOW);
}

int CUpdaterDlg::FindSubPageOfStep(int step)
{
    return FindSubPageIndex(*this, step);
}

int CUpdaterDlg::MatchesTargetProduct(int productCode)
{
    return MatchesTargetProductCode(TargetProduct, productCode);
}

// --- Save question ---

bool CUpdaterDlg::AskToSaveBeforeLeaving(int switcherStep)
{
    // SwitcherAsksToSave decides from the target and the current step whether leaving needs the
    // question. When it says no, the caller goes on with its own switch.
    if (!SwitcherAsksToSave(switcherStep, WizardStep))
        return false;
    // The page is used unchecked, so a yes from SwitcherAsksToSave relies on the current step
    // having a settings page.
    SettingsStepPage* page = SettingsPageOfStep(WizardStep);
    // PendingStep is recorded before the unsaved check, so the page holds the target even when
    // nothing needs saving. ShowSettingsSubStep sets it back to 0 on arrival.
    page->PendingStep = switcherStep;
    // Only a result of exactly 1 counts as unsaved changes; any other value lets the switch go on
    // at once.
    if (page->HasUnsavedChanges() != 1)
        return false;

    const CString yes = GetCaptionYes(UiLanguage);
    const CString no = GetCaptionNo(UiLanguage);
    CDialogMessageBox box(this);
    // The no caption is passed before the yes caption.
    box.SetContent(GetTextSaveChangesQuestion(UiLanguage), 0, &no, &yes, &SAVE_QUESTION_SIZE);
    // IDOK leads to writing the page to the device; any other result discards the changes.
    if (box.DoModal() == IDOK)
        page->WritePageToDevice();
    else
        page->DiscardPageChanges();
    // The write continues through recognition to the pending step; the
    // discard has already gone there.
    return true;
}

// --- Step switchers ---

void CUpdaterDlg::ForgetDevice()
{
    // With DeviceRecognized at 0, ShowSettingsSubStep sends a later settings step through
    // recognition again. ShowDeviceInfo shows the generic picture and the no-device header.
    DeviceRecognized = 0;
    ResetHidHandles();
    ResetSubPages();
    UsbStatus = 0;
    MainProfile.ApplyDefaults(0, 0, 0);
}

void CUpdaterDlg::ShowWelcomeStep()
{
    // True means the save question has taken over the navigation, so this switch stops here.
    if (AskToSaveBeforeLeaving(STEP_WELCOME))
        return;
    // WizardStep must be set before ShowStepPage and ComposeStepStatus, because both read it.
    WizardStep = STEP_WELCOME;
    ForgetDevice();
    ShowStepPage();
    SelectionPage.OnEnterStep(1);
    ComposeStepStatus();
    RefreshMainDialog();
}

void CUpdaterDlg::ShowRecognitionStep(int showStatus, const DeviceProfile* savedProfile, int followUp)
{
    if (AskToSaveBeforeLeaving(STEP_DEVICE_RECOGNITION))
        return;
    // The step is set and the device forgotten before the product check, so even a bounce to the
    // welcome step starts with no device.
    WizardStep = STEP_DEVICE_RECOGNITION;
    ForgetDevice();
    // Without a target product nothing can be recognised, so the wizard falls back to the welcome
    // step. OnNext sets DEFAULT_TARGET_PRODUCT before coming here from the welcome step.
    if (TargetProduct == 0) {
        ShowWelcomeStep();
        return;
    }
    ShowStepPage();
    RecognitionPage.RecognitionFollowUp = followUp;
    RecognitionPage.OnEnterStep(showStatus);
    // Only showStatus 1 composes the step prompt; other values leave the status line untouched.
    if (showStatus == 1)
        ComposeStepStatus();
    RefreshMainDialog();
    // With followUp 0, as from the tabs, Back and GoToStep, the page only shows and waits for
    // Next. A non-zero followUp recognises at once with the saved profile and 0, whereas OnNext
    // passes nullptr and 1.
    if (followUp != 0) {
        const int result = RecognitionPage.RecognizeDevice(savedProfile, 0);
        // Posting instead of calling lets this switch and its refresh finish before OnNext runs.
        // OnNext on the recognition step then calls RecognizeDevice(nullptr, 1). For example,
        // RECOGNITION_NO_DEVICE from the silent try is followed by one try with messages.
        if (ResultAsksForInteractiveRetry(result)) {
            // Try once more with messages, after this switch has finished.
            PostMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_NEXT, BN_CLICKED),
                        reinterpret_cast<LPARAM>(Item(IDC_MAIN_NEXT)));
        }
    }
}

void CUpdaterDlg::ShowFirmwareUpdateStep(int showStatus)
{
    // The five settings-side switchers share one shape: a save check with their own step as the
    // target, then ShowSettingsSubStep.
    if (AskToSaveBeforeLeaving(STEP_FIRMWARE_UPDATE))
        return;
    ShowSettingsSubStep(STEP_FIRMWARE_UPDATE, showStatus);
}

void CUpdaterDlg::ShowFirmwareRestoreStep(int showStatus)
{
    if (AskToSaveBeforeLeaving(STEP_FIRMWARE_RESTORE))
        return;
    ShowSettingsSubStep(STEP_FIRMWARE_RESTORE, showStatus);
}

void CUpdaterDlg::ShowDeviceSettingStep(int showStatus)
{
    if (AskToSaveBeforeLeaving(STEP_DEVICE_SETTING))
        return;
    ShowSettingsSubStep(STEP_DEVICE_SETTING, showStatus);
}

void CUpdaterDlg::ShowFmPresetStep(int showStatus)
{
    if (AskToSaveBeforeLeaving(STEP_FM_PRESETS))
        return;
    ShowSettingsSubStep(STEP_FM_PRESETS, showStatus);
}

void CUpdaterDlg::ShowSpeedDialStep(int showStatus)
{
    if (AskToSaveBeforeLeaving(STEP_SPEED_DIAL))
        return;
    ShowSettingsSubStep(STEP_SPEED_DIAL, showStatus);
}

// The common switch to a step that needs a recognised device (3 to 7).
void CUpdaterDlg::ShowSettingsSubStep(int step, int showStatus)
{
    // WizardStep already names this step when the fallbacks below run. Their own save checks
    // therefore treat this step as the one being left, with its PendingStep just cleared.
    WizardStep = step;
    if (IsSettingStep(step))
        SettingsPageOfStep(step)->PendingStep = 0;
    if (TargetProduct == 0) {
        ShowWelcomeStep();
        return;
    }
    // Without a recognised device the switch becomes recognition with no follow-up, so the user
    // has to press Next to recognise. WizardStep is then overwritten with the recognition step.
    if (DeviceRecognized == 0) {
        ShowRecognitionStep(1, nullptr, 0);
        return;
    }
    ShowStepPage();
    // PageOfStep is used unchecked; in this file the step always comes from one of the five
    // switchers above.
    PageOfStep(step)->OnEnterStep(showStatus);
    if (showStatus == 1)
        ComposeStepStatus();
    RefreshMainDialog();
}

void CUpdaterDlg::GoToStep(int step)
{
    // Every step is entered with showStatus 1, and recognition with no saved profile and no
    // follow-up; an unknown step does nothing.
    switch (step) {
    case STEP_WELCOME: ShowWelcomeStep(); break;
    case STEP_DEVICE_RECOGNITION: ShowRecognitionStep(1, nullptr, 0); break;
    case STEP_FIRMWARE_UPDATE: ShowFirmwareUpdateStep(1); break;
    case STEP_FIRMWARE_RESTORE: ShowFirmwareRestoreStep(1); break;
    case STEP_DEVICE_SETTING: ShowDeviceSettingStep(1); break;
    case STEP_FM_PRESETS: ShowFmPresetStep(1); break;
    case STEP_SPEED_DIAL: ShowSpeedDialStep(1); break;
    default: break;
    }
}

// --- Buttons ---

void CUpdaterDlg::OnNext()
{
    // Every button and tab handler returns early while IsNavigationBlocked says so.
    if (IsNavigationBlocked())
        return;
    switch (WizardStep) {
    case STEP_WELCOME:
        // Next from the welcome step always targets DEFAULT_TARGET_PRODUCT, replacing any earlier
        // choice.
        TargetProduct = DEFAULT_TARGET_PRODUCT;
        ShowRecognitionStep(1, nullptr, 0);
        break;
    // On the recognition step Next does not switch by itself; it runs recognition with 1 and
    // leaves the outcome to the page.
    case STEP_DEVICE_RECOGNITION: RecognitionPage.RecognizeDevice(nullptr, 1); break;
    case STEP_FIRMWARE_UPDATE:
    // On the firmware steps, NextStepAfterFirmwareStep picks the target from the dialog's state.
    case STEP_FIRMWARE_RESTORE: GoToStep(NextStepAfterFirmwareStep(*this)); break;
    case STEP_DEVICE_SETTING:
    case STEP_FM_PRESETS:
    // From a settings step, Next is captioned New device and leads to the welcome step, which
    // forgets the device.
    case STEP_SPEED_DIAL: ShowWelcomeStep(); break;
    default: break;
    }
}

void CUpdaterDlg::OnBack()
{
    if (IsNavigationBlocked())
        return;
    // Back goes one stage back: recognition to welcome, the firmware steps to recognition, and the
    // settings steps to the firmware update step. The welcome step has no Back target.
    switch (WizardStep) {
    case STEP_DEVICE_RECOGNITION: ShowWelcomeStep(); break;
    case STEP_FIRMWARE_UPDATE:
    case STEP_FIRMWARE_RESTORE: ShowRecognitionStep(1, nullptr, 0); break;
    case STEP_DEVICE_SETTING:
    case STEP_FM_PRESETS:
    case STEP_SPEED_DIAL: ShowFirmwareUpdateStep(1); break;
    default: break;
    }
}

void CUpdaterDlg::OnAction()
{
    if (IsNavigationBlocked())
        return;
    // The action button is handed to the current page; a step without a page ignores it.
    if (CWizardPage* page = PageOfStep(WizardStep))
        page->OnAction();
}

void CUpdaterDlg::OnWelcomeTab()
{
    // The tabs call the switchers directly, behind the same guard as the buttons.
    if (!IsNavigationBlocked())
        ShowWelcomeStep();
}

void CUpdaterDlg::OnRecognitionTab()
{
    if (!IsNavigationBlocked())
        ShowRecognitionStep(1, nullptr, 0);
}

void CUpdaterDlg::OnFirmwareUpdateTab()
{
    if (!IsNavigationBlocked())
        ShowFirmwareUpdateStep(1);
}

void CUpdaterDlg::OnFirmwareRestoreTab()
{
    if (!IsNavigationBlocked())
        ShowFirmwareRestoreStep(1);
}

void CUpdaterDlg::OnDeviceSettingTab()
{
    if (IsNavigationBlocked())
        return;
    // Management mode is left to the refresh, which keeps the tab disabled.
    if (!IsSettingsStepOpen(*this, 0))
        return;
    // FirstSettingStep depends on the product, so the tab opens whichever settings sub-step comes
    // first for it. The focus calls below still run when the save question stopped the switch.
    GoToStep(FirstSettingStep(TargetProduct));
    if (SubPageCount > 1)
        ::SetFocus(Item(IDC_MAIN_SUBPAGE_SECOND));
    SettingPage.FocusSettingList();
}

// --- Sub-pages ---

void CUpdaterDlg::GoToSubPageKind(int kind)
{
    // Any kind other than basic or speed dial, unknown kinds included, opens the FM preset step.
    if (kind == SUB_PAGE_BASIC)
        ShowDeviceSettingStep(1);
    else if (kind == SUB_PAGE_SPEED_DIAL)
        ShowSpeedDialStep(1);
    else
        ShowFmPresetStep(1);
}

SubPageSet CUpdaterDlg::CurrentSubPages(bool& own) const
{
    // A page that supplies its own sub-pages (GetOwnSubPages true) fills the set and sets own.
    // Otherwise the dialog's settings sub-pages are used.
    SubPageSet set;
    CWizardPage* page = CurrentSubPageOwner();
    own = page != nullptr && page->GetOwnSubPages(set);
    if (!own) {
        set.Count = SubPageCount;
        set.Kinds = SubPageKinds;
        set.Selected = SelectedSubPage;
    }
    return set;
}

void CUpdaterDlg::OnSubPageButton1()
{
    // Sub-page controls are guarded by Busy, not by IsNavigationBlocked. Button 1 acts only with
    // two entries and the second one selected; with three or more it only shows the selected
    // caption.
    if (Busy)
        return;
    bool own = false;
    const SubPageSet subPages = CurrentSubPages(own);
    if (own) {
        if (subPages.Count == 2 && subPages.Selected == 1)
            CurrentSubPageOwner()->SelectOwnSubPage(0);
    } else if (IsSettingStep(WizardStep)) {
        // SelectedSubPage is set before switching, because the switcher's refresh reads it. For
        // example, with kinds {basic, speed dial} and 1 selected, it becomes 0 and
        // ShowDeviceSettingStep(1) runs.
        if (SubPageCount == 2 && SelectedSubPage == 1) {
            SelectedSubPage = 0;
            GoToSubPageKind(SubPageKinds[0]);
        }
    }
}

void CUpdaterDlg::OnSubPageButton2()
{
    if (Busy)
        return;
    bool own = false;
    const SubPageSet subPages = CurrentSubPages(own);
    // Outside a setting step, only a page with its own sub-pages reacts.
    if (!own && !IsSettingStep(WizardStep))
        return;
    const int count = subPages.Count;
    // With two entries, button 2 selects the second one. With three or more it carries the More
    // caption from RefreshSubPageCaptions and opens or closes the list.
    if (count == 2) {
        if (own) {
            CurrentSubPageOwner()->SelectOwnSubPage(1);
        } else {
            SelectedSubPage = 1;
            GoToSubPageKind(SubPageKinds[1]);
        }
    } else if (count >= 3) {
        ToggleSubPageList();
    }
}

void CUpdaterDlg::ToggleSubPageList()
{
    // Opening snapshots the page into the frame so it still appears under the list, then hides and
    // disables the page. Closing puts back the frame picture and the page.
    SubPageListOpen = SubPageListOpen ? 0 : 1;
    CWizardPage* page = CurrentSubPageOwner();
    if (SubPageListOpen) {
        // The snapshot must come before hiding, or it would capture no page.
        SnapshotPageIntoFrame();
        page->EnableWindow(FALSE);
        page->ShowWindow(SW_HIDE);
        bool own = false;
        const SubPageSet subPages = CurrentSubPages(own);
        const int count = subPages.Count;
        const int* kinds = subPages.Kinds;
        const int selected = subPages.Selected;
        HWND list = Item(IDC_MAIN_SUBPAGE_LIST);
        ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
        // At most three entries are listed. With a count of 4, only kinds 0 to 2 appear.
        for (int i = 0; i < count && i < 3; ++i) {
            const CString caption = GetSubPageCaption(kinds[i], UiLanguage);
            ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const wchar_t*>(caption)));
        }
        ::SendMessageW(list, LB_SETCURSEL, selected, 0);
    } else {
        ShowFrameImage();
        page->EnableWindow(TRUE);
        page->ShowWindow(SW_SHOW);
    }
    // The refresh shows the list only while SubPageListOpen is 1, through ShowSubPageControls.
    RefreshMainDialog();
}

void CUpdaterDlg::OnSubPageListSelChange()
{
    // LB_GETCURSEL gives -1 when nothing is selected. That fails the index checks below and shows
    // the current page again.
    const int index = static_cast<int>(::SendMessageW(Item(IDC_MAIN_SUBPAGE_LIST), LB_GETCURSEL, 0, 0));
    // Any selection closes the list, whether or not it changes the page.
    SubPageListOpen = 0;
    // Undoes what opening the list did: frame picture, page enabled and shown, refresh.
    auto showCurrentAgain = [this]() {
        ShowFrameImage();
        CWizardPage* page = CurrentSubPageOwner();
        page->EnableWindow(TRUE);
        page->ShowWindow(SW_SHOW);
        RefreshMainDialog();
    };
    bool own = false;
    const SubPageSet subPages = CurrentSubPages(own);
    if (own) {
        if (index >= 0 && index < subPages.Count && index != subPages.Selected) {
            CWizardPage* page = CurrentSubPageOwner();
            page->EnableWindow(TRUE);
            page->ShowWindow(SW_SHOW);
            page->SelectOwnSubPage(index);
        } else {
            showCurrentAgain();
        }
    } else if (IsSettingStep(WizardStep)) {
        // For example, with count 3, selected 0 and index 2 of kind FM radio, SelectedSubPage
        // becomes 2. ShowFmPresetStep(1) then runs, and its ShowStepPage puts the frame picture
        // back.
        if (index >= 0 && index < SubPageCount && index != SelectedSubPage) {
            SelectedSubPage = index;
            switch (SubPageKinds[index]) {
            case SUB_PAGE_BASIC: ShowDeviceSettingStep(1); break;
            case SUB_PAGE_SPEED_DIAL: ShowSpeedDialStep(1); break;
            case SUB_PAGE_FM_RADIO: ShowFmPresetStep(1); break;
            // An unknown kind keeps the new selection but only refreshes.
            default: RefreshMainDialog(); break;
            }
        } else {
            showCurrentAgain();
        }
    } else {
        RefreshMainDialog();
    }
}

void CUpdaterDlg::SnapshotPageIntoFrame()
{
    CWizardPage* page = CurrentSubPageOwner();
    // Without a sub-page owner nothing is captured, and the frame keeps its picture.
    if (page == nullptr)
        return;
    HWND frame = Item(IDC_MAIN_PAGE_FRAME);
    RECT frameRect;
    RECT pageRect;
    ::GetClientRect(frame, &frameRect);
    ::GetClientRect(page->m_hWnd, &pageRect);
    HDC screen = ::GetDC(frame);
    HDC memory = ::CreateCompatibleDC(screen);
    // The bitmap has the frame's client size. The frame is copied first as background, then the
    // page over it from the top-left corner, so frame areas beyond the page stay visible.
    HBITMAP snapshot = ::CreateCompatibleBitmap(screen, frameRect.right, frameRect.bottom);
    // The original object is selected back before DeleteDC, so the snapshot is free of the memory
    // DC when the frame takes it.
    HGDIOBJ original = ::SelectObject(memory, snapshot);
    ::BitBlt(memory, 0, 0, frameRect.right, frameRect.bottom, screen, 0, 0, SRCCOPY);
    HDC pageDc = ::GetDC(page->m_hWnd);
    ::BitBlt(memory, 0, 0, pageRect.right, pageRect.bottom, pageDc, 0, 0, SRCCOPY);
    ::ReleaseDC(page->m_hWnd, pageDc);
    ::SelectObject(memory, original);
    ::DeleteDC(memory);
    ::ReleaseDC(frame, screen);
    // The frame now shows the snapshot; ShowFrameImage or the next snapshot deletes it.
    HBITMAP previous = reinterpret_cast<HBITMAP>(
        ::SendMessageW(frame, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(snapshot)));
    // The frame's own picture is a member; a snapshot set before is ours to free.
    if (previous && previous != static_cast<HBITMAP>(FrameBitmap))
        ::DeleteObject(previous);
}
