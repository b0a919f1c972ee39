// Where NEXT, BACK, ACTION, the tabs and the sub-page controls lead in the
// real main dialog, and the save question when a changed settings page is left.
#include "tests/app/MainDialogFixture.h"

#include "texts/MainDialogCaptions.h"
#include "device/model/ModelCatalogue.h"
#include "resources/DeviceSelection_rc.h"
#include "resources/FirmwareUpdate_rc.h"
#include "texts/Captions.h"
#include "texts/StepTexts.h"
#include "texts/SubPageCaption.h"
#include "texts/SubPageNames.h"

namespace {

// One device shown on a firmware step, with what NEXT should read there and where it should lead.
struct NextCase
{
    const char* Name;
    int Step; // 3 or 4
    int Code;
    int UsbStatus;
    int Major;
    int Minor;
    int NextStep; // where NEXT leads
    bool NewDevice; // NEXT reads NEW DEVICE
};

// NewDevice is true in exactly the rows that lead to WELCOME. Those are the same models and
// versions the settings rule closes: management mode, 0x3550, 0x3570 at 1.0 and 0x3500 at 2.1.
const NextCase NEXT_CASES[] = {
    {"general model from update", 3, 0x4D10, 0x4D10, 1, 0, STEP_DEVICE_SETTING, false},
    {"speed-dial model from update", 3, 0x6461, 0x6461, 1, 0, STEP_SPEED_DIAL, false},
    {"speed-dial model from restore", 4, 0x6491, 0x6491, 1, 0, STEP_SPEED_DIAL, false},
    {"management mode", 3, 0x6460, 0xE460, 1, 0, STEP_WELCOME, true},
    {"model without settings", 3, 0x3550, 0x3550, 1, 0, STEP_WELCOME, true},
    {"0x3570 at 1.0", 3, 0x3570, 0x3570, 1, 0, STEP_WELCOME, true},
    {"0x3570 at 1.1", 3, 0x3570, 0x3570, 1, 1, STEP_DEVICE_SETTING, false},
    {"0x3500 at 2.1 from restore", 4, 0x3500, 0x3500, 2, 1, STEP_WELCOME, true},
    {"0x3500 at 2.2", 3, 0x3500, 0x3500, 2, 2, STEP_DEVICE_SETTING, false},
};

TEST_F(MainDialogTest, NextFromTheFirmwareStepsFollowsTheModel)
{
    for (const NextCase& c : NEXT_CASES) {
        SCOPED_TRACE(c.Name);
        RecogniseAndShow(c.Code, c.UsbStatus, c.Major, c.Minor, c.Step);
        // The later checks assume this step, so a wrong step ends the test instead of piling up
        // failures.
        ASSERT_EQ(Dialog->WizardStep, c.Step);
        // Both captions come from the language-0 tables; NewDevice alone chooses between them.
        const std::wstring expectedCaption(c.NewDevice ? GetNewDeviceButtonCaption(0) : GetNextButtonCaption(0));
        EXPECT_EQ(Text(IDC_MAIN_NEXT), expectedCaption);
        EXPECT_EQ(Enabled(IDC_MAIN_TAB_SETTING), !c.NewDevice) << "DEVICE SETTING tab";
        // The tab of the firmware step being shown is pushed: UPDATE for step 3, RESTORE for step
        // 4.
        EXPECT_TRUE(Pushed(c.Step == 3 ? IDC_MAIN_TAB_UPDATE : IDC_MAIN_TAB_RESTORE));
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        // Waits for work queued by the click to finish before the step is read.
        WaitUntilIdle();
        EXPECT_EQ(Dialog->WizardStep, c.NextStep);
        // On a settings step, NEXT reads NEW DEVICE and ACTION reads SAVE. ACTION is visible but
        // disabled because nothing has changed yet.
        if (c.NextStep >= STEP_DEVICE_SETTING) {
            EXPECT_EQ(Text(IDC_MAIN_NEXT), std::wstring(GetNewDeviceButtonCaption(0)));
            EXPECT_EQ(Text(IDC_MAIN_ACTION), std::wstring(GetCaptionSave(0)));
            EXPECT_TRUE(Visible(IDC_MAIN_ACTION));
            EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "SAVE waits for a change";
            EXPECT_TRUE(Pushed(IDC_MAIN_TAB_SETTING));
        }
        if (c.NextStep == STEP_WELCOME) {
            EXPECT_EQ(Dialog->DeviceRecognized, 0) << "WELCOME forgets the device";
        }
    }
}

// A control pressed while step From is current, and the step it should reach.
struct MoveCase
{
    const char* Name;
    int From;
    int Control;
    int To;
};

// BACK from any settings step goes to step 3, not to the firmware step it came from. NEXT from a
// settings step starts over at step 1. The two links swap steps 3 and 4.
const MoveCase MOVE_CASES[] = {
    {"BACK from recognition", 2, IDC_MAIN_BACK, 1},
    {"BACK from update", 3, IDC_MAIN_BACK, 2},
    {"BACK from restore", 4, IDC_MAIN_BACK, 2},
    {"BACK from general settings", 5, IDC_MAIN_BACK, 3},
    {"BACK from FM presets", 6, IDC_MAIN_BACK, 3},
    {"BACK from speed dial", 7, IDC_MAIN_BACK, 3},
    {"NEXT from general settings", 5, IDC_MAIN_NEXT, 1},
    {"NEXT from speed dial", 7, IDC_MAIN_NEXT, 1},
    {"restore link from update", 3, IDC_MAIN_RESTORE_LINK, 4},
    {"update link from restore", 4, IDC_MAIN_UPDATE_LINK, 3},
    {"WELCOME tab", 3, IDC_MAIN_TAB_WELCOME, 1},
    {"RECOGNITION tab", 4, IDC_MAIN_TAB_RECOGNITION, 2},
    {"UPDATE tab", 4, IDC_MAIN_TAB_UPDATE, 3},
    {"RESTORE tab", 5, IDC_MAIN_TAB_RESTORE, 4},
    {"DEVICE SETTING tab", 3, IDC_MAIN_TAB_SETTING, 5},
    // ACTION writes the changed page; the write fails without a device, a box
    // says so, and the wizard starts over.
    {"ACTION on changed FM presets", 6, IDC_MAIN_ACTION, 1},
    {"ACTION on changed speed dial", 7, IDC_MAIN_ACTION, 1},
};

// Gives the settings page of `step` an unsaved change, so SAVE becomes usable.
void MakeUnsavedChange(CUpdaterDlg& dialog, int step)
{
    // XOR with 1 and appending a character both differ from whatever value was there. Any other
    // step, such as 5, gets no change, and no ACTION row starts from it.
    if (step == STEP_FM_PRESETS)
        dialog.FmPresetPage.WorkingProfile.Values[SLOT_FM_RDS] ^= 1;
    else if (step == STEP_SPEED_DIAL)
        dialog.SpeedDialPage.WorkingProfile.SpeedDial[0] += L"1";
    // The refresh lets the frame see the change.
    dialog.RefreshMainDialog();
}

TEST_F(MainDialogTest, BackLinksAndTabsLeadToTheirSteps)
{
    for (const MoveCase& c : MOVE_CASES) {
        SCOPED_TRACE(c.Name);
        // The FM page sends a model without an FM sub-page on; give it one.
        RecogniseWithAllThreeSubPages();
        // The step is entered directly, without a control, so each row starts from its own From.
        Dialog->GoToStep(c.From);
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, c.From);
        // Entering step 2 clears DeviceRecognized; every other From keeps the device.
        EXPECT_EQ(Dialog->DeviceRecognized, c.From == STEP_DEVICE_RECOGNITION ? 0 : 1)
            << "only DEVICE RECOGNITION forgets the device on the way in";
        int boxes = 0;
        // Only ACTION rows change a page and expect a box. The callback is scheduled before the
        // click, waits up to 5 s for a dialog owned by the main window, counts it and closes it
        // with OK.
        if (c.Control == IDC_MAIN_ACTION) {
            MakeUnsavedChange(*Dialog, c.From);
            guitest::RunLater(30, [&] {
                if (HWND box = guitest::WaitForOwnedDialog(Main(), 5000)) {
                    ++boxes;
                    ::SendMessageW(box, WM_COMMAND, IDOK, 0);
                }
            });
        }
        ASSERT_TRUE(guitest::Click(Main(), c.Control)) << "control " << c.Control << " is usable";
        WaitUntilIdle();
        // ACTION rows pump 60 ms more so the box callback and the restart after it finish before
        // the checks.
        guitest::PumpFor(c.Control == IDC_MAIN_ACTION ? 60 : 0);
        EXPECT_EQ(boxes, c.Control == IDC_MAIN_ACTION ? 1 : 0);
        EXPECT_EQ(Dialog->WizardStep, c.To);
        // For example, ACTION on changed FM presets ends on step 1 with DeviceRecognized back at
        // 0.
        EXPECT_EQ(Dialog->DeviceRecognized, c.To <= 2 ? 0 : 1) << "steps 1 and 2 forget the device";
    }
}

// What the frame shows and enables on each step, busy or not.
struct FrameCase
{
    const char* Name;
    int Step;
    int Recognised; // DeviceRecognized once the step shows
    const wchar_t* Path; // the update page's firmware file, null to leave it
    int DetailsVisible; // the restore page's archive flag, -1 to leave it
    // Nonzero turns off BACK, the UPDATE tab, the WELCOME tab and both links, and disables ACTION
    // even with a firmware file chosen.
    int Busy;
    bool ActionShown;
    bool ActionEnabled;
    bool UpdateLinkShown;
    bool RestoreLinkShown;
    bool BackEnabled;
    bool UpdateTabEnabled;
};

// ACTION is shown from step 3 on. It is enabled only when there is something to act on: a
// non-empty file path on step 3, or DetailsVisible 1 on step 4. Each firmware step shows the link
// to the other. On step 2 the UPDATE tab follows DeviceRecognized.
const FrameCase FRAME_CASES[] = {
    {"welcome", 1, 0, nullptr, -1, 0, false, false, false, false, false, false},
    {"recognition without a device", 2, 0, nullptr, -1, 0, false, false, false, false, true, false},
    {"recognition with a device", 2, 1, nullptr, -1, 0, false, false, false, false, true, true},
    {"update without a file", 3, 1, L"", -1, 0, true, false, false, true, true, true},
    {"update with a file", 3, 1, L"C:\\fw.bin", -1, 0, true, true, false, true, true, true},
    {"restore without an archive", 4, 1, nullptr, 0, 0, true, false, true, false, true, true},
    {"restore with an archive", 4, 1, nullptr, 1, 0, true, true, true, false, true, true},
    {"update while busy", 3, 1, L"C:\\fw.bin", -1, 1, true, false, false, true, false, false},
    {"speed dial unchanged", 7, 1, nullptr, -1, 0, true, false, false, false, true, true},
};

TEST_F(MainDialogTest, FrameControlsFollowTheStep)
{
    for (const FrameCase& c : FRAME_CASES) {
        SCOPED_TRACE(c.Name);
        // Every row starts from the same model and version, so only the row's own fields vary.
        RecogniseAndShow(0x6461, 0x6461, 1, 0, c.Step);
        ASSERT_EQ(Dialog->WizardStep, c.Step);
        // The fields are forced after the step shows; RefreshMainDialog then rebuilds the frame
        // from them.
        Dialog->DeviceRecognized = c.Recognised;
        if (c.Path)
            guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, c.Path);
        if (c.DetailsVisible >= 0)
            Dialog->RestorePage.Job.DetailsVisible = c.DetailsVisible;
        Dialog->Busy = c.Busy;
        Dialog->RefreshMainDialog();
        EXPECT_EQ(Visible(IDC_MAIN_ACTION), c.ActionShown);
        EXPECT_EQ(Enabled(IDC_MAIN_ACTION), c.ActionEnabled);
        EXPECT_EQ(Visible(IDC_MAIN_UPDATE_LINK), c.UpdateLinkShown);
        // Each link's enabled state is derived rather than listed: shown and not busy.
        EXPECT_EQ(Enabled(IDC_MAIN_UPDATE_LINK), c.UpdateLinkShown && !c.Busy);
        EXPECT_EQ(Visible(IDC_MAIN_RESTORE_LINK), c.RestoreLinkShown);
        EXPECT_EQ(Enabled(IDC_MAIN_RESTORE_LINK), c.RestoreLinkShown && !c.Busy);
        EXPECT_EQ(Enabled(IDC_MAIN_BACK), c.BackEnabled);
        EXPECT_EQ(Enabled(IDC_MAIN_TAB_UPDATE), c.UpdateTabEnabled);
        EXPECT_EQ(Enabled(IDC_MAIN_TAB_WELCOME), !c.Busy);
        EXPECT_FALSE(Visible(IDC_MAIN_STATUS_DETAILS));
        // Busy and the path are cleared so the next row does not inherit them.
        Dialog->Busy = 0;
        guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, L"");
    }
}

TEST_F(MainDialogTest, StepsWithoutADeviceFallBack)
{
    WaitForWelcome();
    Dialog->TargetProduct = 0x4D10;
    // WELCOME clears DeviceRecognized, so asking for step 3 with a target but no device lands on
    // step 2 and shows step 2's prompt.
    Dialog->ShowFirmwareUpdateStep(1);
    WaitUntilIdle();
    EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION) << "not recognised: DEVICE RECOGNITION";
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(2, 0, 0)));
    EXPECT_FALSE(Enabled(IDC_MAIN_TAB_UPDATE));
    EXPECT_FALSE(Visible(IDC_MAIN_ACTION));

    // With no target at all, each step from 2 to 7 falls back further, to WELCOME.
    Dialog->TargetProduct = 0;
    for (int step : {2, 3, 4, 5, 6, 7}) {
        Dialog->GoToStep(step);
        WaitUntilIdle();
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME) << "no target: WELCOME from " << step;
    }
}

TEST_F(MainDialogTest, NextOnWelcomeAlwaysTargetsTheDefaultModel)
{
    WaitForWelcome();
    // A target other than the default is set first, so the replacement by 0x4D10 is visible.
    Dialog->TargetProduct = 0x6461;
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
    EXPECT_EQ(Dialog->TargetProduct, 0x4D10);
    EXPECT_TRUE(Pushed(IDC_MAIN_TAB_RECOGNITION));
    EXPECT_TRUE(Enabled(IDC_MAIN_BACK));
}

// The WELCOME picture leads on like NEXT: whatever target was there before,
// the default model is the target and DEVICE RECOGNITION shows.
TEST_F(MainDialogTest, APressOnTheWelcomePictureTargetsTheDefaultModel)
{
    WaitForWelcome();
    // The targets cover none, another model, the default itself and a model without settings; each
    // ends as 0x4D10.
    for (int target : {0, 0x6461, 0x4D10, 0x3550}) {
        SCOPED_TRACE(target);
        // Each round returns from the previous round's DEVICE RECOGNITION to WELCOME.
        Dialog->ShowWelcomeStep();
        WaitForWelcome();
        Dialog->TargetProduct = target;
        HWND picture = ::GetDlgItem(Dialog->SelectionPage.m_hWnd, IDC_SELECTION_PICTURE);
        ASSERT_TRUE(::IsWindowVisible(picture));
        // The returned window must be the picture, which shows that nothing covered it when the
        // press landed.
        ASSERT_EQ(guitest::MouseClickAtScreen(guitest::ScreenCentre(picture)), picture);
        WaitUntilIdle();
        EXPECT_EQ(Dialog->TargetProduct, 0x4D10);
        EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
        EXPECT_TRUE(Dialog->RecognitionPage.IsWindowVisible());
        EXPECT_FALSE(Dialog->SelectionPage.IsWindowVisible());
        EXPECT_TRUE(Pushed(IDC_MAIN_TAB_RECOGNITION));
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(STEP_DEVICE_RECOGNITION, 0, 0)));
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(Main(), IDC_MAIN_NEXT)) << "the focus is on NEXT";
    }
}

TEST_F(MainDialogTest, NavigationIsRefusedWhileBusyOrWhileTheListIsOpen)
{
    RecogniseAndShow(0x4D10, 0x4D10, 1, 0, STEP_FIRMWARE_UPDATE);
    const int controls[] = {IDC_MAIN_NEXT,
                            IDC_MAIN_BACK,
                            IDC_MAIN_ACTION,
                            IDC_MAIN_TAB_WELCOME,
                            IDC_MAIN_TAB_RECOGNITION,
                            IDC_MAIN_TAB_RESTORE,
                            IDC_MAIN_TAB_SETTING,
                            IDC_MAIN_RESTORE_LINK};
    // Round one is busy with the list closed; round two is idle with the list open. In both, each
    // control is refused and the step stays at FIRMWARE UPDATE.
    for (int busy : {1, 0}) {
        Dialog->Busy = busy;
        Dialog->SubPageListOpen = busy ? 0 : 1;
        for (int id : controls) {
            // A command is sent instead of a click, so the unchanged step shows the handler itself
            // refusing, whether or not the control is disabled.
            Command(id);
            EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << "control " << id << " busy " << busy;
        }
    }
    // Busy alone, with the list closed, must disable the listed controls after a refresh.
    Dialog->SubPageListOpen = 0;
    Dialog->Busy = 1;
    Dialog->RefreshMainDialog();
    for (int id : {IDC_MAIN_NEXT, IDC_MAIN_BACK, IDC_MAIN_TAB_WELCOME, IDC_MAIN_ABOUT, IDC_MAIN_CLOSE})
        EXPECT_FALSE(Enabled(id)) << "control " << id << " is disabled while busy";
    // Busy is reset so the fixture's teardown does not meet a busy dialog.
    Dialog->Busy = 0;
}

TEST_F(MainDialogTest, TwoSubPagesSwitchWithTheirButtons)
{
    // DeviceRecognized and the two sub-pages are set by hand, so the settings step can show
    // without recognising a device.
    RecogniseAndShow(0x4D10, 0x4D10, 1, 0, STEP_WELCOME);
    Dialog->DeviceRecognized = 1;
    Dialog->SubPageCount = 2;
    Dialog->SubPageKinds[0] = SUB_PAGE_BASIC;
    Dialog->SubPageKinds[1] = SUB_PAGE_SPEED_DIAL;
    Dialog->ShowDeviceSettingStep(1);
    WaitUntilIdle();
    EXPECT_EQ(Text(IDC_MAIN_SUBPAGE_FIRST), std::wstring(GetSubPageCaption(SUB_PAGE_BASIC, 0)));
    EXPECT_EQ(Text(IDC_MAIN_SUBPAGE_SECOND), std::wstring(GetSubPageCaption(SUB_PAGE_SPEED_DIAL, 0)));
    // The first button stands for sub-page 0, which is current.
    EXPECT_FALSE(Enabled(IDC_MAIN_SUBPAGE_FIRST)) << "the current sub-page's button is disabled";
    // The second button leads to the step of the second kind, speed dial, and selects sub-page 1.
    // The two buttons then swap their enabled states.
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_SUBPAGE_SECOND));
    EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);
    EXPECT_EQ(Dialog->SelectedSubPage, 1);
    EXPECT_TRUE(Enabled(IDC_MAIN_SUBPAGE_FIRST));
    EXPECT_FALSE(Enabled(IDC_MAIN_SUBPAGE_SECOND));
    EXPECT_TRUE(Visible(IDC_MAIN_SUBPAGE_FIRST));
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_SUBPAGE_FIRST));
    EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING);
}

// A real press (through the message queue and PreTranslateMessage) at the
// centre of a control of the main dialog; the window it reached.
HWND PressOn(HWND main, int id)
{
    // Callers compare the returned window with the intended control to tell whether the press
    // reached it.
    return guitest::MouseClickAtScreen(guitest::ScreenCentre(::GetDlgItem(main, id)));
}

// A real press on an entry of the sub-page list.
HWND PressListEntry(HWND main, int index)
{
    HWND list = ::GetDlgItem(main, IDC_MAIN_SUBPAGE_LIST);
    // LB_GETITEMRECT gives the entry's rectangle in the list's client coordinates; its centre is
    // converted to screen coordinates before the press.
    RECT item = {};
    ::SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    POINT centre = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ::ClientToScreen(list, &centre);
    return guitest::MouseClickAtScreen(centre);
}

TEST_F(MainDialogTest, ThreeSubPagesUseTheList)
{
    RecogniseWithAllThreeSubPages();
    Dialog->ShowDeviceSettingStep(1);
    WaitUntilIdle();
    HWND list = ::GetDlgItem(Main(), IDC_MAIN_SUBPAGE_LIST);
    HWND more = ::GetDlgItem(Main(), IDC_MAIN_SUBPAGE_SECOND);
    // With three sub-pages, the second button reads the "More..." text and opens a list of all
    // three instead of switching.
    EXPECT_EQ(Text(IDC_MAIN_SUBPAGE_SECOND), std::wstring(SubPageNameMore[0]));
    ASSERT_EQ(PressOn(Main(), IDC_MAIN_SUBPAGE_SECOND), more);
    EXPECT_EQ(Dialog->SubPageListOpen, 1);
    EXPECT_TRUE(Visible(IDC_MAIN_SUBPAGE_LIST));
    EXPECT_FALSE(Dialog->SettingPage.IsWindowVisible()) << "a still picture replaces the page";
    EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 3);

    // A press on the "More..." button again closes the list through its own command.
    ASSERT_EQ(PressOn(Main(), IDC_MAIN_SUBPAGE_SECOND), more);
    EXPECT_EQ(Dialog->SubPageListOpen, 0);
    EXPECT_FALSE(Visible(IDC_MAIN_SUBPAGE_LIST));
    EXPECT_TRUE(Dialog->SettingPage.IsWindowVisible());

    // A press on the entry already chosen closes the list and shows the same page.
    ASSERT_EQ(PressOn(Main(), IDC_MAIN_SUBPAGE_SECOND), more);
    // Entry 0 is the basic page, which is already chosen.
    ASSERT_EQ(PressListEntry(Main(), 0), list);
    EXPECT_EQ(Dialog->SubPageListOpen, 0);
    EXPECT_FALSE(Visible(IDC_MAIN_SUBPAGE_LIST));
    EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING);
    EXPECT_TRUE(Dialog->SettingPage.IsWindowVisible());

    // A press on another entry goes to its page.
    ASSERT_EQ(PressOn(Main(), IDC_MAIN_SUBPAGE_SECOND), more);
    // Entry 1 is FM radio. Afterwards the first button carries the caption of the current
    // sub-page.
    ASSERT_EQ(PressListEntry(Main(), 1), list);
    EXPECT_EQ(Dialog->WizardStep, STEP_FM_PRESETS);
    EXPECT_EQ(Dialog->SelectedSubPage, 1);
    EXPECT_EQ(Text(IDC_MAIN_SUBPAGE_FIRST), std::wstring(GetSubPageCaption(SUB_PAGE_FM_RADIO, 0)));
}

// While the sub-page list is open, a press anywhere but on the list or its
// button only closes the list: NEXT, BACK and the tabs do not act.
TEST_F(MainDialogTest, APressOutsideTheOpenSubPageListOnlyClosesIt)
{
    RecogniseWithAllThreeSubPages();
    Dialog->ShowDeviceSettingStep(1);
    WaitUntilIdle();
    struct Case
    {
        const char* Name;
        int Id; // the control pressed; 0: the page frame's still picture
    };
    const Case cases[] = {
        {"NEXT", IDC_MAIN_NEXT},
        {"BACK", IDC_MAIN_BACK},
        {"WELCOME tab", IDC_MAIN_TAB_WELCOME},
        {"FIRMWARE UPDATE tab", IDC_MAIN_TAB_UPDATE},
        {"still picture of the page", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each round opens the list again, because the previous press closed it.
        ASSERT_EQ(PressOn(Main(), IDC_MAIN_SUBPAGE_SECOND), ::GetDlgItem(Main(), IDC_MAIN_SUBPAGE_SECOND));
        ASSERT_EQ(Dialog->SubPageListOpen, 1);
        // The frame is a picture: a press there reaches the main window itself.
        HWND expected = c.Id != 0 ? ::GetDlgItem(Main(), c.Id) : Main();
        POINT where = guitest::ScreenCentre(::GetDlgItem(Main(), c.Id != 0 ? c.Id : IDC_MAIN_PAGE_FRAME));
        // For the frame, the point is moved from its centre to 4 pixels in from its bottom-right
        // corner.
        if (c.Id == 0) {
            RECT frame;
            ::GetWindowRect(::GetDlgItem(Main(), IDC_MAIN_PAGE_FRAME), &frame);
            where = POINT{frame.right - 4, frame.bottom - 4};
        }
        EXPECT_EQ(guitest::MouseClickAtScreen(where), expected);
        // The close is handled through the message queue, so 50 ms are pumped before the state is
        // read.
        guitest::PumpFor(50);
        EXPECT_EQ(Dialog->SubPageListOpen, 0);
        EXPECT_FALSE(Visible(IDC_MAIN_SUBPAGE_LIST));
        EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING) << "the press did nothing else";
        EXPECT_TRUE(Dialog->SettingPage.IsWindowVisible());
    }
}

// The restore page's archive has sub-pages of its own: the same buttons and
// list switch between them without leaving the step.
TEST_F(MainDialogTest, RestoreSubPagesSwitchInsideTheStep)
{
    struct Case
    {
        const char* Name;
        int Count;
        int Choose; // the sub-page to go to
    };
    const Case cases[] = {
        {"two sub-pages, second button", 2, 1},
        {"three sub-pages, from the list", 3, 2},
    };
    // All three kinds are always written; Count decides how many of them the page uses.
    const int kinds[3] = {SUB_PAGE_BASIC, SUB_PAGE_FM_RADIO, SUB_PAGE_SPEED_DIAL};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_RESTORE);
        CDialogFirmwareRestore& page = Dialog->RestorePage;
        page.SubPageCount = c.Count;
        for (int i = 0; i < 3; ++i)
            page.SubPageKinds[i] = kinds[i];
        page.SelectedSubPage = 0;
        // The restore page is given an archive (DetailsVisible 1) before the frame is refreshed.
        page.Job.DetailsVisible = 1;
        Dialog->RefreshMainDialog();
        EXPECT_EQ(Text(IDC_MAIN_SUBPAGE_FIRST), std::wstring(GetSubPageCaption(kinds[0], 0)));
        EXPECT_TRUE(Visible(IDC_MAIN_SUBPAGE_SECOND));
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_SUBPAGE_SECOND));
        if (c.Count >= 3) {
            ASSERT_EQ(Dialog->SubPageListOpen, 1);
            EXPECT_EQ(::SendDlgItemMessageW(Main(), IDC_MAIN_SUBPAGE_LIST, LB_GETCOUNT, 0, 0), 3);
            ::SendDlgItemMessageW(Main(), IDC_MAIN_SUBPAGE_LIST, LB_SETCURSEL, c.Choose, 0);
            Command(IDC_MAIN_SUBPAGE_LIST, LBN_SELCHANGE);
            EXPECT_EQ(Dialog->SubPageListOpen, 0);
            EXPECT_EQ(Text(IDC_MAIN_SUBPAGE_FIRST), std::wstring(GetSubPageCaption(kinds[c.Choose], 0)));
        } else {
            EXPECT_TRUE(Enabled(IDC_MAIN_SUBPAGE_FIRST)) << "the other sub-page's button is usable";
            EXPECT_FALSE(Enabled(IDC_MAIN_SUBPAGE_SECOND));
        }
        EXPECT_EQ(page.SelectedSubPage, c.Choose);
        // The restore page keeps its own selection, so the wizard's SelectedSubPage stays 0.
        EXPECT_EQ(Dialog->SelectedSubPage, 0) << "the wizard's own sub-pages stay as they were";
        EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_RESTORE);
        EXPECT_TRUE(page.IsWindowVisible());
        if (c.Count == 2) {
            ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_SUBPAGE_FIRST));
            EXPECT_EQ(page.SelectedSubPage, 0);
        }
        // Clearing the count leaves the restore page without sub-pages for the next row.
        page.SubPageCount = 0;
    }
}

// --- Save question ---

struct SaveCase
{
    const char* Name;
    int From;
    int Control;
    int Answer; // IDOK (YES) or IDCANCEL (NO)
    // The step the stub saw pending when the answer came, which is the control's destination.
    int ExpectedPending;
    int ExpectedStep; // after the answer (YES: recognition runs first)
};

// YES writes the page and runs recognition first, so the row ends on DEVICE RECOGNITION. NO
// discards the change and goes straight to the destination: BACK to 3, NEXT to 1, the restore tab
// to 4.
const SaveCase SAVE_CASES[] = {
    {"BACK, YES", 7, IDC_MAIN_BACK, IDOK, 3, STEP_DEVICE_RECOGNITION},
    {"BACK, NO", 7, IDC_MAIN_BACK, IDCANCEL, 3, STEP_FIRMWARE_UPDATE},
    {"NEXT, NO", 7, IDC_MAIN_NEXT, IDCANCEL, 1, STEP_WELCOME},
    {"WELCOME tab, YES", 5, IDC_MAIN_TAB_WELCOME, IDOK, 1, STEP_DEVICE_RECOGNITION},
    {"restore tab, NO", 6, IDC_MAIN_TAB_RESTORE, IDCANCEL, 4, STEP_FIRMWARE_RESTORE},
};

TEST_F(MainDialogTest, LeavingAChangedSettingsPageAsksWhetherToSave)
{
    for (const SaveCase& c : SAVE_CASES) {
        SCOPED_TRACE(c.Name);
        RecogniseWithAllThreeSubPages();
        Dialog->GoToStep(c.From);
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, c.From);

        // The stub counts asks, writes and discards and records the pending step. It is taken out
        // after the click because it lives only for this row.
        StubSettingsPage stub(*Dialog);
        Dialog->SetSettingsPageForStep(c.From, &stub);
        std::wstring question;
        std::wstring yes;
        std::wstring no;
        RECT box = {};
        bool answered = false;
        // The callback reads the box's question text, its YES and NO captions and its size, then
        // presses the row's answer.
        guitest::RunLater(50, [&] {
            HWND dialog = guitest::WaitForOwnedDialog(Main(), 3000);
            if (!dialog)
                return;
            question = guitest::GetText(dialog, 1026);
            yes = guitest::GetText(dialog, IDOK);
            no = guitest::GetText(dialog, IDCANCEL);
            ::GetWindowRect(dialog, &box);
            answered = guitest::Click(dialog, c.Answer);
        });
        ASSERT_TRUE(guitest::Click(Main(), c.Control));
        WaitUntilIdle();
        Dialog->SetSettingsPageForStep(c.From, nullptr);

        EXPECT_TRUE(answered) << "the question was shown and answered";
        EXPECT_EQ(question, std::wstring(GetTextSaveChangesQuestion(0)));
        EXPECT_EQ(yes, std::wstring(GetCaptionYes(0)));
        EXPECT_EQ(no, std::wstring(GetCaptionNo(0)));
        // The box is 400 by 130 pixels.
        EXPECT_EQ(box.right - box.left, 400);
        EXPECT_EQ(box.bottom - box.top, 130);
        EXPECT_EQ(stub.Writes, c.Answer == IDOK ? 1 : 0);
        EXPECT_EQ(stub.Discards, c.Answer == IDOK ? 0 : 1);
        EXPECT_EQ(stub.PendingAtAnswer, c.ExpectedPending);
        EXPECT_EQ(Dialog->WizardStep, c.ExpectedStep);
        if (c.Answer == IDOK) {
            // With YES, the recognition follow-up is the pending step plus 100: 103 for BACK, 101
            // for the WELCOME tab.
            EXPECT_EQ(Dialog->RecognitionPage.RecognitionFollowUp, c.ExpectedPending + 100);
        }
    }
}

TEST_F(MainDialogTest, UnchangedPagesAskNothingAndTheSamePageAsksWhenChanged)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_WELCOME);
    Dialog->DeviceRecognized = 1;
    Dialog->SubPageCount = 1;
    Dialog->SubPageKinds[0] = SUB_PAGE_SPEED_DIAL;
    Dialog->GoToStep(STEP_SPEED_DIAL);
    WaitUntilIdle();

    StubSettingsPage stub(*Dialog);
    // The stub starts out reporting a change, so the first press asks.
    Dialog->SetSettingsPageForStep(STEP_SPEED_DIAL, &stub);
    // The DEVICE SETTING tab re-enters the changed speed-dial page: it asks,
    // and NO discards and comes back to the same page.
    int boxes = 0;
    guitest::RunLater(30, [&] {
        if (HWND box = guitest::WaitForOwnedDialog(Main(), 3000)) {
            ++boxes;
            guitest::Click(box, IDCANCEL);
        }
    });
    ASSERT_TRUE(guitest::MouseClick(Main(), IDC_MAIN_TAB_SETTING));
    WaitUntilIdle();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(stub.Discards, 1);
    // The pending step is the speed-dial step itself, because re-entering the current page counts
    // as leaving it.
    EXPECT_EQ(stub.PendingAtAnswer, STEP_SPEED_DIAL);
    EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);

    // Without changes the same tab asks the page but shows no box.
    stub.Changed = 0;
    // The count is saved so the next two presses can each be shown to ask the page exactly once.
    const int asked = stub.Asked;
    ASSERT_TRUE(guitest::MouseClick(Main(), IDC_MAIN_TAB_SETTING));
    WaitUntilIdle();
    EXPECT_EQ(stub.Asked, asked + 1);
    // No owned dialog means no box was shown.
    EXPECT_EQ(guitest::FindOwnedDialog(Main()), nullptr);
    EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);

    // Leaving without changes asks the page but shows no box.
    ASSERT_TRUE(guitest::MouseClick(Main(), IDC_MAIN_BACK));
    WaitUntilIdle();
    // The stub is taken out before it goes out of scope.
    Dialog->SetSettingsPageForStep(STEP_SPEED_DIAL, nullptr);
    EXPECT_EQ(stub.Asked, asked + 2);
    // BACK records step 3 as pending even without a box. Writes stay 0 and discards stay at the
    // one from the NO answer.
    EXPECT_EQ(stub.PendingStep, STEP_FIRMWARE_UPDATE);
    EXPECT_EQ(stub.Writes, 0);
    EXPECT_EQ(stub.Discards, 1);
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
}

} // namespace
