// The settings list of the real general page in the real main dialog: a
// press on a value check box changes the page's working copy, a help button
// opens the program's message box with its row's text, and the Concurrix
// exclusion rebuilds the page's list inside the press.
#include "settings/pages/CDialogDeviceSetting.h"
#include "settings/list/CCellCheckBox.h"
#include "tests/settings/pages/SettingsPageFixture.h"
#include "texts/HelpTextsAudio.h"
#include "texts/SettingNames.h"
#include "wizard/WizardSteps.h"

#include <gtest/gtest.h>

namespace {

constexpr int kValue = 2;

class GeneralPageListTest : public SettingsPageTest
{
protected:
    CConfigListCtrl& List() { return Dialog->SettingPage.SettingsList; }
    DeviceProfile& Working() { return Dialog->SettingPage.WorkingProfile; }

    void ShowListOf(int code, int major, int minor)
    {
        RecogniseAndShow(code, code, major, minor, STEP_DEVICE_SETTING);
        ASSERT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING);
        ASSERT_TRUE(guitest::PumpUntil([&] { return List().GetItemCount() > 0 && List().IsWindowVisible(); }));
        List().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        guitest::PumpPending();
    }
    RECT Cell(int row, int column)
    {
        RECT rect = {};
        List().GetSubItemRect(row, column, LVIR_LABEL, rect);
        return rect;
    }
    CCellCheckBox* CheckBox(int row) { return dynamic_cast<CCellCheckBox*>(List().GetCellCtrl(row, kValue)); }
    // Presses the half that is not chosen, as a user switching the box does.
    void SwitchCheckBox(int row)
    {
        CCellCheckBox* check = CheckBox(row);
        ASSERT_NE(check, nullptr) << "row " << row;
        const RECT r = Cell(row, kValue);
        const int quarter = (r.right - r.left) / 4;
        const int x = check->GetCheck() ? r.left + quarter : r.right - quarter;
        ASSERT_TRUE(guitest::MouseClickAt(List().m_hWnd, POINT{x, (r.top + r.bottom) / 2}));
        guitest::PumpPending();
    }
    bool Shows(int row, wchar_t state)
    {
        CCellCheckBox* check = CheckBox(row);
        return check != nullptr && check->GetText()[0] == state;
    }
};

TEST_F(GeneralPageListTest, CheckBoxPressChangesTheWorkingCopy)
{
    ShowListOf(0x5520, 1, 0); // row 1: VOX Phone, the general field
    const int before = Working().HandsfreeVox;
    SwitchCheckBox(1);
    ASSERT_TRUE(guitest::PumpUntil([&] { return (Working().HandsfreeVox != 0) != (before != 0); }));
    EXPECT_TRUE(Shows(1, before != 0 ? L'1' : L'0'));
    EXPECT_EQ(Dialog->SettingPage.HasUnsavedChanges(), 1);
    SwitchCheckBox(1);
    ASSERT_TRUE(guitest::PumpUntil([&] { return (Working().HandsfreeVox != 0) == (before != 0); }));
}

TEST_F(GeneralPageListTest, HelpButtonOpensTheRowsBox)
{
    ShowListOf(0x5520, 1, 0); // row 0: Audio Boost
    guitest::MessageBoxCloser answerer(Main(), IDOK);
    const RECT r = Cell(0, 0);
    ASSERT_TRUE(guitest::MouseClickAt(List().m_hWnd, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
    ASSERT_TRUE(guitest::PumpUntil([&] { return answerer.Boxes().size() == 1; }));
    CString expected;
    expected.Format(GetHelpTextAudioBoost(0), SettingNameAudioBoost[0]);
    EXPECT_EQ(answerer.Boxes()[0].Text, std::wstring(expected.GetString()));
}

TEST_F(GeneralPageListTest, ConcurrixExclusionRebuildsThePagesList)
{
    ShowListOf(0x3170, 1, 0); // rows 4 intercom Concurrix, 5 HD intercom, 6 HD voice
    Working().Values[0] |= 0x0800;
    Working().Values[1] &= ~0x0800;
    Dialog->SettingPage.BuildSettingsList();
    guitest::PumpPending();
    ASSERT_TRUE(Shows(5, L'0'));
    SwitchCheckBox(4);
    ASSERT_TRUE(guitest::PumpUntil([&] { return (Working().Values[1] & 0x0800) != 0; }));
    EXPECT_EQ(Working().Values[0] & 0x0800, 0);
    EXPECT_EQ(Working().Values[3] & 0x0400, 0);
    EXPECT_TRUE(Shows(5, L'1'));
    EXPECT_TRUE(Shows(6, L'1'));
    // The rebuilt list takes presses as before.
    SwitchCheckBox(5);
    ASSERT_TRUE(guitest::PumpUntil([&] { return (Working().Values[1] & 0x0800) == 0; }));
    EXPECT_TRUE(Shows(4, L'1'));
}

} // namespace
