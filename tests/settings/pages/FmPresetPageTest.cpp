// The FM presets page as a user edits it: typed frequencies snapped or
// refused at each region's limits, the arrows on the grid with their wrap,
// the check boxes, the region change, and the per-model layout.
#include "tests/settings/pages/SettingsPageFixture.h"

#include "device/model/FmFrequency.h"
#include "resources/DeviceSettingFm_rc.h"
#include "resources/MessageBox_rc.h"
#include "texts/FmPresetTexts.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// Product code used as the FM model throughout; it is passed as both codes to TakeAsRecognised.
constexpr int FM_MODEL = 0x5424;

// Helpers that drive the FM page through real window messages and read back the page's working
// profile.
class FmPresetPageTest : public SettingsPageTest
{
protected:
    // A recognised FM model on the FM page; presets in 10 kHz units, 0 empty.
    void ShowFmPage(int productCode, int region, std::vector<int> presets = {})
    {
        // Changes of an earlier case are discarded on the way.
        guitest::MessageBoxCloser no(Main(), IDCANCEL);
        TakeAsRecognised(productCode, productCode, 1, 0);
        // The values go into MainProfile, the device's copy, before the step is shown, so the page
        // loads them on entry; slots past the given list are set to 0.
        DeviceProfile& device = Dialog->MainProfile;
        device.Values[SLOT_FM_REGION] = region;
        for (int i = 0; i < FM_PRESET_COUNT; ++i)
            device.Values[SLOT_FM_PRESET_FIRST + i] = i < static_cast<int>(presets.size()) ? presets[i] : 0;
        // WaitUntilIdle lets the page finish building and loading before the test reads it.
        Dialog->ShowFmPresetStep(1);
        WaitUntilIdle();
    }
    HWND PageWindow() const { return Dialog->FmPresetPage.m_hWnd; }
    HWND Control(int id) const { return ::GetDlgItem(PageWindow(), id); }
    // Reads the page's working copy, so edits not yet saved are visible.
    int Preset(int i) const { return Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_PRESET_FIRST + i]; }
    // (The preset edits are numbered in order, 1129 to 1138.)
    // Types a frequency into preset i's edit and leaves it, as a user would.
    void Type(int i, const wchar_t* text)
    {
        // Focus goes in, the text is replaced and focus moves to DEFAULT, as a user finishing an
        // entry; callers pump messages before checking.
        HWND edit = Control(IDC_FM_PRESET_EDIT_1 + i);
        ::SetFocus(edit);
        ::SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        ::SetFocus(Control(IDC_FM_DEFAULT));
    }
    // One step of preset i's arrows by delta units (the up-down moves within its range).
    void Arrow(int i, int delta)
    {
        // The new position is clamped to the range the page gave the up-down, so any wrap a test
        // sees comes from how the page handles the new position.
        HWND spin = Control(SpinId(i));
        const int position = static_cast<int>(::SendMessageW(spin, UDM_GETPOS32, 0, 0));
        int lowest = 0;
        int highest = 0;
        ::SendMessageW(spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
        int next = position + delta;
        next = next < lowest ? lowest : next > highest ? highest : next;
        ::SendMessageW(spin, UDM_SETPOS32, 0, next);
    }
    // The spin and check ids are looked up per preset instead of added to the first id; i must be
    // 0 to 9.
    static int SpinId(int i)
    {
        static const int ids[] = {IDC_FM_PRESET_SPIN_1, IDC_FM_PRESET_SPIN_2, IDC_FM_PRESET_SPIN_3,
                                  IDC_FM_PRESET_SPIN_4, IDC_FM_PRESET_SPIN_5, IDC_FM_PRESET_SPIN_6,
                                  IDC_FM_PRESET_SPIN_7, IDC_FM_PRESET_SPIN_8, IDC_FM_PRESET_SPIN_9,
                                  IDC_FM_PRESET_SPIN_10};
        return ids[i];
    }
    static int CheckId(int i)
    {
        static const int ids[] = {IDC_FM_PRESET_CHECK_1, IDC_FM_PRESET_CHECK_2, IDC_FM_PRESET_CHECK_3,
                                  IDC_FM_PRESET_CHECK_4, IDC_FM_PRESET_CHECK_5, IDC_FM_PRESET_CHECK_6,
                                  IDC_FM_PRESET_CHECK_7, IDC_FM_PRESET_CHECK_8, IDC_FM_PRESET_CHECK_9,
                                  IDC_FM_PRESET_CHECK_10};
        return ids[i];
    }
};

// Expected out-of-range text: the region's lowest and highest limits divided by 100.0 and put into
// the range message.
std::wstring RangeMessage(int region)
{
    CString text;
    text.Format(GetTextPresetRange(0), kFmRegionLimits.Lowest[region] / 100.0, kFmRegionLimits.Highest[region] / 100.0);
    return text.GetString();
}

// One decimal place, so 9110 becomes "91.1" and 10180 becomes "101.8".
std::wstring Megahertz(int units)
{
    wchar_t text[32];
    swprintf(text, 32, L"%0.1f", units / 100.0);
    return text;
}

// Each limit is taken as typed, and one step outside either limit gets the range message. A value
// 10 units above the lowest is refused as invalid in regions whose step is 20 and taken elsewhere.
// A refused entry leaves 9110, shown as "91.1".
TEST_F(FmPresetPageTest, TypedFrequenciesAreTakenAtEachRegionsLimitsAndRefusedOneStepOutside)
{
    const std::wstring invalid = GetTextPresetInvalid(0).GetString();
    for (int region = 0; region < FM_REGION_COUNT; ++region) {
        const int lowest = kFmRegionLimits.Lowest[region];
        const int highest = kFmRegionLimits.Highest[region];
        const int step = kFmRegionLimits.Step[region];
        struct Case
        {
            int Typed;
            int Stored; // 0: refused, the preset keeps 9110
            std::wstring Box;
        } cases[] = {
            {lowest, lowest, L""},
            {highest, highest, L""},
            {lowest - step, 0, RangeMessage(region)},
            {highest + step, 0, RangeMessage(region)},
            {lowest + 10, step == 20 ? 0 : lowest + 10, step == 20 ? invalid : L""},
        };
        // Opened once per region; each case ends by typing 91.1 again, so every case starts from
        // 9110.
        ShowFmPage(FM_MODEL, region, {9110});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "region " << region << ", typed " << c.Typed);
            // Answers OK to any box raised during the case and records it, so the box count and
            // text can be checked.
            guitest::MessageBoxCloser answerer(Main(), IDOK);
            Type(0, Megahertz(c.Typed).c_str());
            guitest::PumpFor(20);
            const int expected = c.Stored != 0 ? c.Stored : 9110;
            EXPECT_EQ(Preset(0), expected);
            EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1), Megahertz(expected));
            ASSERT_EQ(answerer.Boxes().size(), c.Box.empty() ? 0u : 1u);
            if (!c.Box.empty()) {
                EXPECT_EQ(answerer.Boxes()[0].Text, c.Box);
            }
            Type(0, L"91.1");
        }
    }
}

// In region 4, "101.75" is stored as 10180 and "101.74" as 10170. In region 1, "88.0" is refused
// as invalid while "88.1" is taken. Text that is not a number gets the range message.
TEST_F(FmPresetPageTest, TypedTextIsReadAsMegahertzAndSnapped)
{
    struct Case
    {
        int Region;
        const wchar_t* Typed;
        int Stored; // 0: refused
        std::wstring Box;
    } cases[] = {
        {4, L"101.75", 10180, L""},
        {4, L"101.74", 10170, L""},
        {1, L"88.0", 0, GetTextPresetInvalid(0).GetString()},
        {1, L"88.1", 8810, L""},
        {0, L"75.9", 0, RangeMessage(0)},
        {4, L"FM", 0, RangeMessage(4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "region " << c.Region << ", typed " << c.Typed);
        // Reopened for each case because the region changes.
        ShowFmPage(FM_MODEL, c.Region, {9110});
        guitest::MessageBoxCloser answerer(Main(), IDOK);
        Type(0, c.Typed);
        guitest::PumpFor(20);
        EXPECT_EQ(Preset(0), c.Stored != 0 ? c.Stored : 9110);
        ASSERT_EQ(answerer.Boxes().size(), c.Box.empty() ? 0u : 1u);
        if (!c.Box.empty()) {
            EXPECT_EQ(answerer.Boxes()[0].Text, c.Box);
        }
    }
}

TEST_F(FmPresetPageTest, ArrowsKeepTheGridAndWrapAroundTheBand)
{
    // Region 1 with presets at 87.5 and 107.9. One step up from 8750 gives 8770, and one step past
    // either end of the band comes back in at the other end.
    ShowFmPage(FM_MODEL, 1, {8750, 10790});
    Arrow(0, 10);
    EXPECT_EQ(Preset(0), 8770);
    EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1), L"87.7");
    Arrow(1, 10);
    EXPECT_EQ(Preset(1), 8750) << "up from the top wraps to the bottom";
    Arrow(1, -10);
    EXPECT_EQ(Preset(1), 10790) << "down from the bottom wraps to the top";
    // The arrow changes leave the working copy different from the device, so the main action is
    // enabled.
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));
}

TEST_F(FmPresetPageTest, CheckBoxesStartAtTheNearestCheckedPresetAndEmptyWhenCleared)
{
    // Region 4, with only presets 2 and 7 set.
    ShowFmPage(FM_MODEL, 4, {0, 9510, 0, 0, 0, 0, 9930});
    ASSERT_FALSE(guitest::IsChecked(PageWindow(), CheckId(4)));
    // An unchecked preset's edit is disabled; checking it enables the edit.
    EXPECT_FALSE(guitest::IsEnabled(PageWindow(), IDC_FM_PRESET_EDIT_1 + 4));
    ASSERT_TRUE(guitest::Click(PageWindow(), CheckId(4)));
    EXPECT_EQ(Preset(4), 9510) << "the nearest checked preset below";
    EXPECT_TRUE(guitest::IsEnabled(PageWindow(), IDC_FM_PRESET_EDIT_1 + 4));
    // After preset 5 took 9510, preset 1 has nothing checked below it, so it takes the nearest
    // checked preset above, preset 2 at 9510.
    ASSERT_TRUE(guitest::Click(PageWindow(), CheckId(0)));
    EXPECT_EQ(Preset(0), 9510) << "none below: the nearest above";
    ASSERT_TRUE(guitest::Click(PageWindow(), CheckId(1)));
    EXPECT_EQ(Preset(1), 0);
    EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1 + 1), L"Empty");

    // With nothing checked, a newly checked preset takes the region's lowest, 8750 in region 4.
    ShowFmPage(FM_MODEL, 4, {});
    ASSERT_TRUE(guitest::Click(PageWindow(), CheckId(2)));
    EXPECT_EQ(Preset(2), 8750) << "no checked preset: the region's lowest";
}

TEST_F(FmPresetPageTest, ChangingTheRegionEmptiesThePresetsItCannotReceive)
{
    // Moving from region 4 to region 5 keeps 8750 and 9500 and empties 9510 and 10800, unchecking
    // them and showing "Empty".
    ShowFmPage(FM_MODEL, 4, {8750, 9500, 9510, 10800, 7600});
    ASSERT_TRUE(guitest::SelectComboItem(PageWindow(), IDC_FM_REGION, 5));
    EXPECT_EQ(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_REGION], 5);
    EXPECT_EQ(Preset(0), 8750);
    EXPECT_EQ(Preset(1), 9500);
    EXPECT_EQ(Preset(2), 0);
    EXPECT_EQ(Preset(3), 0);
    EXPECT_FALSE(guitest::IsChecked(PageWindow(), CheckId(2)));
    EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1 + 3), L"Empty");
}

// DEFAULT takes region Worldwide (Americas for 0x4210 from 1.1), no presets
// and RDS AF off; CANCEL brings the device values back; the RDS AF radios
// store their choice. All pressed through the message queue.
TEST_F(FmPresetPageTest, DefaultCancelAndRdsAfWorkThroughThePage)
{
    struct Case
    {
        const char* Name;
        int ProductCode, Major, Minor;
        int DefaultRegion;
    } cases[] = {
        {"0x5424", FM_MODEL, 1, 0, 0},
        {"0x4210 at 1.0", 0x4210, 1, 0, 0},
        {"0x4210 at 1.1", 0x4210, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            // Answers Cancel to a box raised while taking the device, so changes from an earlier
            // case are dropped; it goes out of scope before the page's own clicks.
            guitest::MessageBoxCloser no(Main(), IDCANCEL);
            TakeAsRecognised(c.ProductCode, c.ProductCode, c.Major, c.Minor);
            DeviceProfile& device = Dialog->MainProfile;
            // Device values: region 4, preset 1 at 101.8, preset 3 at 88.0, RDS AF on, and every
            // other preset empty.
            device.Values[SLOT_FM_REGION] = 4; // Europe
            for (int i = 0; i < FM_PRESET_COUNT; ++i)
                device.Values[SLOT_FM_PRESET_FIRST + i] = 0;
            device.Values[SLOT_FM_PRESET_FIRST] = 10180;
            device.Values[SLOT_FM_PRESET_FIRST + 2] = 8800;
            device.Values[SLOT_FM_RDS] = 1;
            Dialog->ShowFmPresetStep(1);
            WaitUntilIdle();
        }
        ASSERT_EQ(Dialog->WizardStep, STEP_FM_PRESETS);
        // Checked on entry and again after CANCEL: the page shows the device's values and the main
        // action is disabled.
        auto expectDeviceValuesShown = [&](const char* when) {
            EXPECT_EQ(guitest::GetComboSelection(PageWindow(), IDC_FM_REGION), 4) << when;
            EXPECT_EQ(guitest::GetText(Control(IDC_FM_REGION)), L"Europe") << when;
            EXPECT_TRUE(guitest::IsChecked(PageWindow(), CheckId(0))) << when;
            EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1), L"101.8") << when;
            EXPECT_FALSE(guitest::IsChecked(PageWindow(), CheckId(1))) << when;
            EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1 + 1), L"Empty") << when;
            EXPECT_TRUE(guitest::IsChecked(PageWindow(), CheckId(2))) << when;
            EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1 + 2), L"88.0") << when;
            EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_ENABLE)) << when;
            EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_DISABLE)) << when;
            EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << when << ": nothing to save";
        };
        expectDeviceValuesShown("on entry");

        // RDS AF: Disable, then Enable again.
        ASSERT_TRUE(guitest::MouseClick(PageWindow(), IDC_FM_RDS_AF_DISABLE));
        // Each radio writes SLOT_FM_RDS at once, 0 for Disable and 1 for Enable. Going back to the
        // device's value disables the main action again, so the page compares with the device and
        // does not just note that a click happened.
        EXPECT_EQ(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_RDS], 0);
        EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_DISABLE));
        EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_ENABLE));
        EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << "RDS AF changed";
        ASSERT_TRUE(guitest::MouseClick(PageWindow(), IDC_FM_RDS_AF_ENABLE));
        EXPECT_EQ(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_RDS], 1);
        EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_ENABLE));
        EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_DISABLE));
        EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "RDS AF as on the device again";

        // DEFAULT.
        ASSERT_TRUE(guitest::MouseClick(PageWindow(), IDC_FM_DEFAULT));
        // DEFAULT changes only the working copy: region 0, or 1 for 0x4210 at 1.1, every preset
        // empty and RDS AF off. MainProfile keeps 10180.
        EXPECT_EQ(guitest::GetComboSelection(PageWindow(), IDC_FM_REGION), c.DefaultRegion);
        EXPECT_EQ(guitest::GetText(Control(IDC_FM_REGION)), c.DefaultRegion == 0 ? L"Worldwide" : L"Americas");
        for (int i = 0; i < FM_PRESET_COUNT; ++i) {
            EXPECT_FALSE(guitest::IsChecked(PageWindow(), CheckId(i))) << "preset " << i + 1;
            EXPECT_EQ(guitest::GetText(PageWindow(), IDC_FM_PRESET_EDIT_1 + i), L"Empty") << "preset " << i + 1;
            EXPECT_EQ(Preset(i), 0) << "preset " << i + 1;
        }
        EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_DISABLE));
        EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_FM_RDS_AF_ENABLE));
        EXPECT_EQ(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_REGION], c.DefaultRegion);
        EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << "the defaults differ from the device";
        EXPECT_EQ(Dialog->MainProfile.Values[SLOT_FM_PRESET_FIRST], 10180) << "the device values stay";

        // CANCEL.
        ASSERT_TRUE(guitest::MouseClick(PageWindow(), IDC_FM_CANCEL));
        expectDeviceValuesShown("after CANCEL");
        EXPECT_EQ(Preset(0), 10180);
        EXPECT_EQ(Preset(2), 8800);
    }
}

TEST_F(FmPresetPageTest, RdsAfHelpOpensItsBoxOverTheMainDialog)
{
    ShowFmPage(FM_MODEL, 4);
    ASSERT_EQ(Dialog->WizardStep, STEP_FM_PRESETS);
    std::wstring text;
    std::wstring ok;
    bool cancelShown = true;
    RECT box = {};
    bool closed = false;
    // Scheduled 30 ms ahead of the click, the callback waits up to 3000 ms for a dialog owned by
    // the main window. It records the text, the OK caption, whether Cancel is visible and the
    // box's size, then presses OK.
    guitest::RunLater(30, [&] {
        HWND dialog = guitest::WaitForOwnedDialog(Main(), 3000);
        // With no box, closed stays false and the 5000 ms PumpUntil assertion fails.
        if (!dialog)
            return;
        text = guitest::GetText(dialog, IDC_MSGBOX_TEXT);
        ok = guitest::GetText(dialog, IDOK);
        cancelShown = guitest::IsVisible(dialog, IDCANCEL);
        ::GetWindowRect(dialog, &box);
        closed = guitest::Click(dialog, IDOK);
    });
    ASSERT_TRUE(guitest::MouseClick(PageWindow(), IDC_FM_HELP_RDS_AF));
    ASSERT_TRUE(guitest::PumpUntil([&] { return closed; }, 5000)) << "the help box opened and closed";
    EXPECT_EQ(text,
              L"[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System Alternative "
              L"Frequencies) enables the headset to re-tune to an alternative frequency for the same radio "
              L"station if the primary frequency loses signal strength. Please check that your local radio "
              L"stations support the RDS AF feature.");
    EXPECT_EQ(ok, L"OK");
    EXPECT_FALSE(cancelShown) << "one button";
    // The box's outer size must be 540 by 195 pixels.
    EXPECT_EQ(box.right - box.left, 540);
    EXPECT_EQ(box.bottom - box.top, 195);
    EXPECT_EQ(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_RDS], Dialog->MainProfile.Values[SLOT_FM_RDS])
        << "help changes nothing";
}

TEST_F(FmPresetPageTest, ModelLayoutsAndDeviceValuesOutsideTheGrid)
{
    // A region outside 0..5 from the device reads as Worldwide; a preset off
    // the grid shows empty.
    ShowFmPage(FM_MODEL, 9, {9115, 9120});
    EXPECT_EQ(guitest::GetComboSelection(PageWindow(), IDC_FM_REGION), 0);
    // 9115 is off the grid and reads as 0, while 9120 is kept.
    EXPECT_EQ(Preset(0), 0);
    EXPECT_EQ(Preset(1), 9120);
    // The FM model shows all ten presets; 0x6010 shows six, and 0x3128 hides the region combo and
    // its label.
    EXPECT_TRUE(guitest::IsVisible(PageWindow(), CheckId(9)));

    ShowFmPage(0x6010, 4, {});
    EXPECT_TRUE(guitest::IsVisible(PageWindow(), CheckId(5)));
    for (int i = 6; i < FM_PRESET_COUNT; ++i)
        EXPECT_FALSE(guitest::IsVisible(PageWindow(), CheckId(i))) << "preset " << i + 1;

    ShowFmPage(0x3128, 4, {});
    EXPECT_FALSE(guitest::IsVisible(PageWindow(), IDC_FM_REGION));
    EXPECT_FALSE(guitest::IsVisible(PageWindow(), IDC_FM_REGION_LABEL));

    ShowFmPage(0x6461, 4, {});
    // A model with no FM page lands on the general settings step instead.
    EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING) << "a model without FM goes to the general settings";
}

} // namespace
