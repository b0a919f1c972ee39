// Leaving or re-entering a settings page with and without unsaved changes, by
// every control that switches the step, answering the save question YES or
// NO: what reaches the device, what the page and the device values hold
// afterwards, and where the wizard is. The presses go through the message
// queue as a user's would.
#include "tests/settings/pages/SettingsPageFixture.h"

#include "device/access/HidChannel.h"
#include "device/access/HidReports.h"
#include "device/model/ModelCatalogue.h"
#include "emulator/VendorHidModels.h"
#include "resources/DeviceSetting_rc.h"
#include "resources/DeviceSettingFm_rc.h"
#include "resources/DeviceSettingSpeedDial_rc.h"
#include "texts/MainDialogCaptions.h"

#include <string>

namespace {

struct LeaveCase
{
    const char* Name;
    int Control; // the tab or button the user presses
    bool Changed;
    int Answer; // IDOK (YES) or IDCANCEL (NO)
    int StepAfter;
};

class UnsavedChangesTest : public SettingsPageTest
{
protected:
    HWND Edit(int k) const { return ::GetDlgItem(Dialog->SpeedDialPage.m_hWnd, IDC_SPEED_DIAL_EDIT_1 + 2 * k); }

    // Replaces the edit's text keystroke by keystroke.
    void TypeNumber(HWND edit, const wchar_t* number)
    {
        ::SetFocus(edit);
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        ::SendMessageW(edit, WM_CHAR, VK_BACK, 1);
        for (const wchar_t* c = number; *c; ++c)
            TypeChar(edit, *c);
    }

    // A press of a main-dialog control through the message queue; then the
    // wizard is left to settle.
    void PressAndSettle(int id)
    {
        ASSERT_TRUE(guitest::MouseClick(Main(), id)) << "control " << id << " not usable";
        WaitUntilIdle();
        guitest::PumpFor(30);
    }
};

TEST_F(UnsavedChangesTest, LeavingTheSpeedDialPageAsksOnlyWhenChangedAndGoesWhereTheUserAsked)
{
    const LeaveCase cases[] = {
        {"BACK, NO", IDC_MAIN_BACK, true, IDCANCEL, STEP_FIRMWARE_UPDATE},
        {"BACK, YES", IDC_MAIN_BACK, true, IDOK, STEP_FIRMWARE_UPDATE},
        {"NEXT, NO", IDC_MAIN_NEXT, true, IDCANCEL, STEP_WELCOME},
        {"NEXT, YES", IDC_MAIN_NEXT, true, IDOK, STEP_WELCOME},
        {"WELCOME tab, NO", IDC_MAIN_TAB_WELCOME, true, IDCANCEL, STEP_WELCOME},
        {"RECOGNITION tab, YES", IDC_MAIN_TAB_RECOGNITION, true, IDOK, STEP_DEVICE_RECOGNITION},
        {"UPDATE tab, YES", IDC_MAIN_TAB_UPDATE, true, IDOK, STEP_FIRMWARE_UPDATE},
        {"RESTORE tab, NO", IDC_MAIN_TAB_RESTORE, true, IDCANCEL, STEP_FIRMWARE_RESTORE},
        {"RESTORE tab, YES", IDC_MAIN_TAB_RESTORE, true, IDOK, STEP_FIRMWARE_RESTORE},
        // DEVICE SETTING re-enters the page the user is on.
        {"DEVICE SETTING tab, NO", IDC_MAIN_TAB_SETTING, true, IDCANCEL, STEP_SPEED_DIAL},
        {"DEVICE SETTING tab, YES", IDC_MAIN_TAB_SETTING, true, IDOK, STEP_SPEED_DIAL},
        {"BACK, unchanged", IDC_MAIN_BACK, false, IDOK, STEP_FIRMWARE_UPDATE},
        {"NEXT, unchanged", IDC_MAIN_NEXT, false, IDOK, STEP_WELCOME},
        {"UPDATE tab, unchanged", IDC_MAIN_TAB_UPDATE, false, IDOK, STEP_FIRMWARE_UPDATE},
        {"DEVICE SETTING tab, unchanged", IDC_MAIN_TAB_SETTING, false, IDOK, STEP_SPEED_DIAL},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        auto device = Bus->PlugHid(MakeVendorHidModel(0x6461));
        device->SetBlock(0x37, {'4', '2'});
        RecogniseByNext();
        NextToSettings(STEP_SPEED_DIAL);
        device->ClearTrace();
        if (c.Changed) {
            TypeNumber(Edit(0), L"4321");
            ASSERT_EQ(guitest::GetText(Edit(0)), L"4321");
        }

        guitest::MessageBoxCloser answerer(Main(), c.Answer);
        PressAndSettle(c.Control);

        const bool yes = c.Changed && c.Answer == IDOK;
        ASSERT_EQ(answerer.Boxes().size(), c.Changed ? 1u : 0u) << "one question, and only for a change";
        if (c.Changed) {
            EXPECT_EQ(answerer.Boxes()[0].Text, std::wstring(GetTextSaveChangesQuestion(0).GetString()));
        }
        EXPECT_EQ(Dialog->WizardStep, c.StepAfter);
        EXPECT_EQ(device->RequestCount(HID_CMD_WRITE_BLOCK), yes ? 3u : 0u);
        // YES: recognition re-read the device before going on.
        EXPECT_EQ(device->RequestCount(HID_CMD_GET_VERSION) > 0, yes);
        // (Going on to DEVICE RECOGNITION itself starts that step afresh.)
        if (yes && c.StepAfter != STEP_DEVICE_RECOGNITION) {
            EXPECT_EQ(Dialog->LastFollowUp, c.StepAfter + 100);
        }
        EXPECT_EQ(device->Block(0x37),
                  yes ? std::vector<uint16_t>({'4', '3', '2', '1'}) : std::vector<uint16_t>({'4', '2'}));
        // NO: the page's working copy holds the device values again.
        if (c.Changed && !yes) {
            EXPECT_EQ(std::wstring(Dialog->SpeedDialPage.WorkingProfile.SpeedDial[0].GetString()), L"42");
        }
        if (c.StepAfter == STEP_SPEED_DIAL) {
            EXPECT_EQ(guitest::GetText(Edit(0)), yes ? L"4321" : L"42");
            EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "the page and the device agree";
        }
    }
}

// The general and FM pages of a vendor-HID model whose blocks go out without
// a check (0x4D16: general settings in block 0x36, FM presets in block 'D').
// Recognition does not accept this model, so after YES the wizard waits on
// DEVICE RECOGNITION; the follow-up it was given says where it was to go.
class ChangedPageTest : public UnsavedChangesTest
{
protected:
    static constexpr int CODE = 0x4D16;

    std::shared_ptr<EmulatedHidDevice> PlugAndTakeAsRecognised()
    {
        ResetBus();
        auto device = Bus->PlugHid(std::make_shared<EmulatedHidDevice>(CODE));
        {
            guitest::MessageBoxCloser no(Main(), IDCANCEL);
            TakeAsRecognised(CODE, CODE, 1, 0);
        }
        Dialog->SubPageCount = 2;
        Dialog->SubPageKinds[0] = SUB_PAGE_BASIC;
        Dialog->SubPageKinds[1] = SUB_PAGE_FM_RADIO;
        DeviceProfile& values = Dialog->MainProfile;
        values.Values[SLOT_FM_REGION] = 2;
        values.Values[SLOT_FM_CURRENT_FREQUENCY] = 8750;
        values.Values[SLOT_FM_PRESET_FIRST] = 8750;
        values.Values[SLOT_FM_RDS] = 1;
        Dialog->PrimaryHidHandle = OpenHidDevice(CODE);
        EXPECT_NE(Dialog->PrimaryHidHandle, nullptr);
        return device;
    }
};

struct PageCase
{
    const char* Name;
    int Page; // STEP_DEVICE_SETTING or STEP_FM_PRESETS
    int Control;
    int Answer;
    int PendingStep; // where the user was going
};

TEST_F(ChangedPageTest, GeneralAndFmPagesAskOnEveryDepartureAndReentry)
{
    const PageCase cases[] = {
        {"general, DEVICE SETTING tab, NO", STEP_DEVICE_SETTING, IDC_MAIN_TAB_SETTING, IDCANCEL, STEP_DEVICE_SETTING},
        {"general, DEVICE SETTING tab, YES", STEP_DEVICE_SETTING, IDC_MAIN_TAB_SETTING, IDOK, STEP_DEVICE_SETTING},
        {"general, FM sub-page, NO", STEP_DEVICE_SETTING, IDC_MAIN_SUBPAGE_SECOND, IDCANCEL, STEP_FM_PRESETS},
        {"general, UPDATE tab, YES", STEP_DEVICE_SETTING, IDC_MAIN_TAB_UPDATE, IDOK, STEP_FIRMWARE_UPDATE},
        {"general, RESTORE tab, NO", STEP_DEVICE_SETTING, IDC_MAIN_TAB_RESTORE, IDCANCEL, STEP_FIRMWARE_RESTORE},
        {"FM, DEVICE SETTING tab, NO", STEP_FM_PRESETS, IDC_MAIN_TAB_SETTING, IDCANCEL, STEP_DEVICE_SETTING},
        {"FM, DEVICE SETTING tab, YES", STEP_FM_PRESETS, IDC_MAIN_TAB_SETTING, IDOK, STEP_DEVICE_SETTING},
        {"FM, general sub-page, YES", STEP_FM_PRESETS, IDC_MAIN_SUBPAGE_FIRST, IDOK, STEP_DEVICE_SETTING},
        {"FM, BACK, NO", STEP_FM_PRESETS, IDC_MAIN_BACK, IDCANCEL, STEP_FIRMWARE_UPDATE},
        {"FM, NEXT, YES", STEP_FM_PRESETS, IDC_MAIN_NEXT, IDOK, STEP_WELCOME},
        {"FM, WELCOME tab, NO", STEP_FM_PRESETS, IDC_MAIN_TAB_WELCOME, IDCANCEL, STEP_WELCOME},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto device = PlugAndTakeAsRecognised();
        const bool general = c.Page == STEP_DEVICE_SETTING;
        Dialog->GoToStep(c.Page);
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, c.Page);
        HWND page = general ? Dialog->SettingPage.m_hWnd : Dialog->FmPresetPage.m_hWnd;
        // The user turns VOX Phone, or RDS AF, the other way.
        int changed = 0;
        int kept = 0;
        if (general) {
            const bool on = guitest::IsChecked(page, IDC_VOX_PHONE_ENABLE);
            changed = on ? IDC_VOX_PHONE_DISABLE : IDC_VOX_PHONE_ENABLE;
            kept = on ? IDC_VOX_PHONE_ENABLE : IDC_VOX_PHONE_DISABLE;
        } else {
            ASSERT_TRUE(guitest::IsChecked(page, IDC_FM_RDS_AF_ENABLE)) << "the device's RDS AF is on";
            changed = IDC_FM_RDS_AF_DISABLE;
            kept = IDC_FM_RDS_AF_ENABLE;
        }
        ASSERT_TRUE(guitest::MouseClick(page, changed));
        ASSERT_TRUE(guitest::IsChecked(page, changed));
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION)) << "the page has a change";
        device->ClearTrace();

        guitest::MessageBoxCloser answerer(Main(), c.Answer);
        PressAndSettle(c.Control);

        ASSERT_GE(answerer.Boxes().size(), 1u);
        EXPECT_EQ(answerer.Boxes()[0].Text, std::wstring(GetTextSaveChangesQuestion(0).GetString()));
        if (c.Answer == IDOK) {
            ASSERT_EQ(device->RequestCount(HID_CMD_WRITE_BLOCK), 1u);
            // The device took the change: VOX Phone is bit 0 of basic word 0;
            // RDS AF is word 13 of the FM block.
            if (general) {
                ASSERT_FALSE(device->Block(0x36).empty());
                EXPECT_EQ((device->Block(0x36)[0] & 1) != 0, changed == IDC_VOX_PHONE_ENABLE);
            } else {
                ASSERT_EQ(device->Block('D').size(), 15u);
                EXPECT_EQ(device->Block('D')[13], 0);
            }
            EXPECT_EQ(Dialog->LastFollowUp, c.PendingStep + 100);
            EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
        } else {
            EXPECT_EQ(answerer.Boxes().size(), 1u) << "no second question";
            EXPECT_EQ(device->RequestCount(HID_CMD_WRITE_BLOCK), 0u);
            EXPECT_EQ(Dialog->WizardStep, c.PendingStep);
            const SettingsPageShell& shell = general ? static_cast<const SettingsPageShell&>(Dialog->SettingPage)
                                                     : static_cast<const SettingsPageShell&>(Dialog->FmPresetPage);
            EXPECT_FALSE(shell.WorkingProfile.SettingsDiffer(Dialog->MainProfile, general ? 0 : 1))
                << "the page holds the device values again";
            if (c.PendingStep == c.Page) {
                // Back on the same page, showing the device values.
                EXPECT_TRUE(guitest::IsChecked(page, kept));
                EXPECT_FALSE(guitest::IsChecked(page, changed));
                EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
            }
        }
        Dialog->CloseHidHandles();
    }
}

} // namespace
