// Leaving the speed-dial page with and without unsaved changes, by tab, BACK
// and NEXT, answering the save question YES or NO: what reaches the device,
// what the page and the device values hold afterwards, and where the wizard is.
#include "tests/settings/SettingsPageFixture.h"

#include "device/access/HidReports.h"
#include "emulator/VendorHidModels.h"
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
        {"BACK, unchanged", IDC_MAIN_BACK, false, IDOK, STEP_FIRMWARE_UPDATE},
        {"NEXT, unchanged", IDC_MAIN_NEXT, false, IDOK, STEP_WELCOME},
        {"UPDATE tab, unchanged", IDC_MAIN_TAB_UPDATE, false, IDOK, STEP_FIRMWARE_UPDATE},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        auto device = Bus->PlugHid(MakeVendorHidModel(0x6461));
        device->SetBlock(0x37, {'4', '2'});
        RecogniseByNext();
        NextToSettings(STEP_SPEED_DIAL);
        device->ClearTrace();
        if (c.Changed)
            ::SendMessageW(Edit(0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"4321"));

        BoxAnswerer answerer(Main(), c.Answer);
        ClickAndSettle(c.Control);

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
            EXPECT_EQ(Dialog->RecognitionPage.RecognitionFollowUp, c.StepAfter + 100);
        }
        EXPECT_EQ(device->Block(0x37),
                  yes ? std::vector<uint16_t>({'4', '3', '2', '1'}) : std::vector<uint16_t>({'4', '2'}));
        // NO: the page's working copy holds the device values again.
        if (c.Changed && !yes) {
            EXPECT_EQ(std::wstring(Dialog->SpeedDialPage.WorkingProfile.SpeedDial[0].GetString()), L"42");
        }
    }
}

} // namespace
