// The general settings page's classic layouts on the real page: for one
// model of each of the 29 layouts, the rows shown, each control moved onto
// its row slot, the values loaded from two opposite device profiles, and a
// click on each shown row's other radio written into the working copy.
#include "tests/settings/pages/GeneralPageTestSupport.h"

#include "resources/DeviceSetting_rc.h"
#include "settings/pages/ClassicLayouts.h"
#include "settings/pages/ClassicRowValues.h"

#include <commctrl.h>

#include <vector>

namespace {

// One model per classic layout. The test first asserts that SelectClassicLayout really maps this
// code and firmware to layoutId, so a changed mapping stops the run before any page check.
struct LayoutCase
{
    int layoutId;
    int productCode;
    int major, minor;
};

// Ids 1 to 29 appear in order, one model each. Layout 21 uses 0x6461 and layout 29 uses 0x1234,
// which the presentation table sends to the List and to Nothing. Those two cases therefore check a
// page without classic rows and skip the clicks.
const LayoutCase kLayoutCases[] = {
    {1, 0x4D10, 3, 9},  {2, 0x4D10, 4, 0},  {3, 0x4D10, 4, 1},  {4, 0x4D20, 4, 1},  {5, 0x4D10, 4, 2},
    {6, 0x5020, 5, 0},  {7, 0x4D10, 5, 0},  {8, 0x4D20, 5, 0},  {9, 0x6000, 1, 0},  {10, 0x4D21, 1, 0},
    {11, 0x4040, 1, 0}, {12, 0x2020, 1, 1}, {13, 0x6110, 1, 0}, {14, 0x4110, 1, 0}, {15, 0x4120, 1, 0},
    {16, 0x6420, 1, 0}, {17, 0x6430, 1, 0}, {18, 0x4D05, 1, 1}, {19, 0x2010, 1, 0}, {20, 0x4D85, 1, 0},
    {21, 0x6461, 1, 0}, {22, 0x4D16, 1, 0}, {23, 0x2120, 1, 0}, {24, 0x5210, 1, 0}, {25, 0x4210, 1, 0},
    {26, 0x4210, 1, 1}, {27, 0x4210, 1, 2}, {28, 0x3030, 1, 0}, {29, 0x1234, 1, 0},
};

// Ties a row bit to its two radios, so a row can be skipped by testing its bit against a mask.
struct PairIds
{
    ClassicRow row;
    int enableId;
    int disableId;
};

// Each classic row's radio pair by its control numbers in the page's
// template (187), Enable first.
const PairIds kPairs[] = {
    {RowVoxPhone, 1038, 1039},
    {RowVoxIntercom, 1041, 1042},
    {RowEdr, 1045, 1046},
    {RowPlc, 1050, 1051},
    {RowHighQualityA2dp, 1054, 1055},
    {RowMicrophoneBoosting, 1058, 1059},
    {RowSidetone, 1078, 1079},
    {RowHushwell, 1094, 1095},
    {RowAutoGainControl, 1098, 1099},
    {RowAudioBoost, 1073, 1074},
    {RowConcurrix, 1085, 1086},
    {RowNavigationAppSupport, 1091, 1092},
};

// Every setting on: general ints, basic word 0 bits (EDR bit clear), word 2 bits.
void EverythingOn(DeviceProfile& p)
{
    // Edr, Hushwell and AutoGainControl are set to 0 here because for them 0 is the on sense, as
    // the mixed-value pairs below confirm. Word 18 (Audio Boost) follows the same inverted sense.
    p.HandsfreeVox = p.IntercomVox = p.Plc = p.BitpoolRate = p.MicrophoneBoost = p.Sidetone = 1;
    p.Edr = p.Hushwell = p.AutoGainControl = 0;
    p.Values[18] = 0;
    // Bit 2 of word 0 set means EDR Disable, as the word-layout test shows, so leaving it clear
    // keeps EDR on.
    p.Values[0] = 0x0121;
    p.Values[2] = 0x9A00;
}

// The mirror of EverythingOn. Every setting takes its off sense, word 0 holds only the EDR-off bit
// (value 4), and word 2 is empty.
void EverythingOff(DeviceProfile& p)
{
    p.HandsfreeVox = p.IntercomVox = p.Plc = p.BitpoolRate = p.MicrophoneBoost = p.Sidetone = 0;
    p.Edr = p.Hushwell = p.AutoGainControl = 1;
    p.Values[18] = 1;
    p.Values[0] = 0x0004;
    p.Values[2] = 0;
}

class GeneralPageLayoutsTest : public GeneralPageTest
{
protected:
    // The settings list must be visible exactly when the presentation is List. Every classic row
    // must be visible only when Classic is chosen and its bit is in the mask, and a shown row must
    // also be enabled. The "..." and MORE SETTINGS buttons must stay hidden, which the first
    // message ties to the English page.
    void ExpectRowsShown(const char* name, const GeneralPageChoice& choice)
    {
        const bool list = choice.presentation == GeneralPresentation::List;
        EXPECT_EQ(list, ::IsWindowVisible(Control(IDC_SETTING_LIST)) != 0) << name << ": settings list";
        // Walks each single bit from RowVoxPhone up to RowRestartNote by doubling, so a row whose
        // bit lies outside that range is not checked here.
        for (uint32_t bit = RowVoxPhone; bit <= RowRestartNote; bit <<= 1) {
            const bool shown = choice.presentation == GeneralPresentation::Classic && (choice.rows & bit) != 0;
            EXPECT_EQ(shown, RowVisible(static_cast<ClassicRow>(bit))) << name << ": row bit " << bit;
            if (shown) {
                EXPECT_TRUE(RowEnabled(static_cast<ClassicRow>(bit))) << name << ": row bit " << bit;
            }
        }
        EXPECT_FALSE(::IsWindowVisible(Control(IDC_RESTART_NOTE_MORE))) << name << ": \"...\" in English";
        EXPECT_FALSE(::IsWindowVisible(Control(IDC_SETTING_MORE))) << name << ": MORE SETTINGS";
    }

    // Each control of each placed row must sit on the top that ClassicRowSlotTop gives for its
    // slot. The control's own height is passed, so centring within the row is part of what is
    // checked.
    void ExpectRowsOnTheirSlots(const char* name, const ClassicLayout& layout)
    {
        RECT page;
        ::GetWindowRect(PageWindow(), &page);
        // Starting at -1 lets the first row pass with any top from 0 upward.
        int previousTop = -1;
        for (size_t p = 0; p < layout.placementCount; ++p) {
            const ClassicPlacement& placement = layout.placements[p];
            size_t count = 0;
            const int* ids = ClassicRowControls(placement.row, &count);
            for (size_t i = 0; i < count; ++i) {
                RECT control;
                ::GetWindowRect(Control(ids[i]), &control);
                // The page and control rectangles are in screen coordinates, so page.top is
                // subtracted to compare with TopInPage.
                const int expected = ClassicRowSlotTop(page.top, page.bottom, layout.rowCount, layout.margin,
                                                       placement.slot, control.bottom - control.top)
                    - page.top;
                EXPECT_EQ(expected, TopInPage(ids[i])) << name << ": control " << ids[i];
            }
            // Rows go down the page in the layout's order (half rows between).
            const int rowTop = TopInPage(ids[0]);
            // GE rather than GT allows two placements to share a top.
            EXPECT_GE(rowTop, previousTop) << name << ": row of control " << ids[0];
            previousTop = rowTop;
        }
    }

    // The expected state comes from ClassicEnableChecked on the dialog's MainProfile. This checks
    // that the page agrees with that function rather than with fixed values; the sample test below
    // pins fixed values.
    void ExpectPairsLoaded(const char* name, const char* profile, int layoutId, uint32_t loaded)
    {
        for (const PairIds& pair : kPairs) {
            // Only rows that ClassicLayoutLoadedRows reports are compared. Such rows can include
            // rows the layout does not show, as C15 does with VOX.
            if ((loaded & pair.row) == 0)
                continue;
            const bool enable = ClassicEnableChecked(Dialog->MainProfile, layoutId, pair.row);
            EXPECT_EQ(enable, guitest::IsChecked(PageWindow(), pair.enableId))
                << name << ", " << profile << ": Enable " << pair.enableId;
            EXPECT_EQ(!enable, guitest::IsChecked(PageWindow(), pair.disableId))
                << name << ", " << profile << ": Disable " << pair.disableId;
        }
    }
};

TEST_F(GeneralPageLayoutsTest, EachLayoutShowsPlacesLoadsAndStoresItsRows)
{
    for (const LayoutCase& c : kLayoutCases) {
        const std::string name = "layout C" + std::to_string(c.layoutId);
        SCOPED_TRACE(name);
        // ASSERT inside the loop ends the whole test at the first wrong mapping; the later layouts
        // are then not checked.
        ASSERT_EQ(c.layoutId, SelectClassicLayout(c.productCode, c.major, c.minor));
        const ClassicLayout& layout = GetClassicLayout(c.layoutId);
        const uint32_t loaded = ClassicLayoutLoadedRows(layout);

        // Loading two opposite profiles makes a radio stuck on one value fail in one pass. Because
        // the all-on profile is loaded last, the clicks below can rely on Disable being the
        // unchecked choice.
        ShowGeneralPage(c.productCode, c.major, c.minor, EverythingOff);
        ExpectPairsLoaded(name.c_str(), "all off", c.layoutId, loaded);
        ShowGeneralPage(c.productCode, c.major, c.minor, EverythingOn);
        ExpectPairsLoaded(name.c_str(), "all on", c.layoutId, loaded);

        const GeneralPageChoice choice = ChooseGeneralPresentation(c.productCode, c.major, c.minor);
        ExpectRowsShown(name.c_str(), choice);
        ExpectRowsOnTheirSlots(name.c_str(), layout);
        // The List and Nothing cases stop here, after the visibility and slot checks.
        if (choice.presentation != GeneralPresentation::Classic)
            continue;

        // The action button must start disabled, so its enabling after the clicks can be credited
        // to them.
        ASSERT_FALSE(Enabled(IDC_MAIN_ACTION)) << name << ": nothing changed yet";
        int clicked = 0;
        for (const PairIds& pair : kPairs) {
            if ((choice.rows & pair.row) == 0)
                continue;
            // Everything is on: Disable is the other choice.
            ASSERT_TRUE(guitest::Click(PageWindow(), pair.disableId)) << name << ": " << pair.disableId;
            // A click must reach the working copy, read back through the same ClassicEnableChecked
            // used for loading.
            EXPECT_FALSE(ClassicEnableChecked(Working(), c.layoutId, pair.row)) << name << ": " << pair.disableId;
            EXPECT_TRUE(guitest::IsChecked(PageWindow(), pair.disableId)) << name << ": " << pair.disableId;
            EXPECT_FALSE(guitest::IsChecked(PageWindow(), pair.enableId)) << name << ": " << pair.enableId;
            ++clicked;
        }
        // A classic layout whose rows are none of kPairs, such as 0x5210 with its gain and timeout
        // rows, gets no click, so the action button is not expected to change.
        if (clicked > 0) {
            EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << name << ": ACTION after " << clicked << " changes";
        }
    }
}

// The row slot's top relative to the page, as the classic layout places a
// control of height h on row k of n rows with margin m: fewer than 8 rows
// count as 8; the row height and the slack are single precision; a control
// shorter than the row is centred in it, a taller one starts at its top.
int ExpectedSlotTop(int pageTop, int pageBottom, float n, int m, float k, int h)
{
    if (n < 8.0f)
        n = 8.0f;
    // Example: page 100..330 with margin 5 gives (230 - 10) / 8 = 27.5.
    const float rowHeight = static_cast<float>(pageBottom - pageTop - 2 * m) / n;
    float slack = rowHeight - static_cast<float>(h);
    if (slack < 0.0f)
        slack = 0.0f;
    // The first example below gives 105 + 27.5 * 3 + 11.5 / 2 = 193.25. The cast truncates this to
    // 193, which is 93 relative to the page.
    const int top = static_cast<int>(static_cast<float>(pageTop + m) + rowHeight * k + slack / 2.0f);
    return top - pageTop;
}

// Tests the helper itself against hand-worked values, so the slot expectations that use it rest on
// checked arithmetic.
TEST(ClassicSlotArithmetic, TheWorkedExample)
{
    // Page 100..330, margin 5, 6.5 rows (as 8), row 3, a control 16 high: y = 93.
    EXPECT_EQ(ExpectedSlotTop(100, 330, 6.5f, 5, 3.0f, 16), 93);
    // A control taller than its row starts at the row's top.
    EXPECT_EQ(ExpectedSlotTop(100, 330, 8.0f, 5, 2.0f, 40), 5 + 55);
}

// The controls of the classic rows by their template ids.
const std::vector<int> BUTTON_ROW = {1035, 1036};
const std::vector<int> VOX_PHONE = {1037, 1038, 1039};
const std::vector<int> VOX_INTERCOM = {1040, 1041, 1042};
const std::vector<int> EDR = {1043, 1044, 1045, 1046};
const std::vector<int> EDR_NOTE = {1047};
const std::vector<int> HIGH_QUALITY_A2DP = {1052, 1053, 1054, 1055};
const std::vector<int> MICROPHONE_BOOSTING = {1056, 1057, 1058, 1059};
const std::vector<int> SIDETONE = {1076, 1077, 1078, 1079};
const std::vector<int> HUSHWELL = {1082, 1093, 1094, 1095};
const std::vector<int> AUTO_GAIN_CONTROL = {1096, 1097, 1098, 1099};
const std::vector<int> AUDIO_BOOST = {1071, 1072, 1073, 1074};
const std::vector<int> RESTART_NOTE = {1069, 1075};
// C28 places this control on slot 7, where the other samples put the restart note.
const std::vector<int> MORE_SETTINGS = {1100};

// Slot is a float because ExpectedSlotTop takes the row index as a float. Controls points at one
// of the shared id lists above.
struct SlotRow
{
    float Slot;
    const std::vector<int>* Controls;
};

// Enable / Disable pair of a row and whether Enable is checked for the mixed
// device values below.
struct LoadedPair
{
    int Enable;
    int Disable;
    bool EnableForMixed;
};

// RowCount is a float, so C1 can give 6.5 rows, which the slot arithmetic counts as 8. Pairs lists
// every radio pair whose state is checked, whether or not its row is in Rows.
struct SampleLayout
{
    const char* Name;
    int ProductCode, Major, Minor;
    float RowCount;
    int Margin;
    std::vector<SlotRow> Rows;
    std::vector<LoadedPair> Pairs;
};

// VOX Phone on, VOX Intercom off, EDR off, High Quality A2DP on, Microphone
// Boost off, Sidetone on, Hushwell's disable flag set, Auto Gain Control's
// clear, Audio Boost's (word 18) set.
void MixedValues(DeviceProfile& p)
{
    // Each field alternates between on and off senses, so across the two profiles every radio is
    // seen both checked and unchecked. BitpoolRate 1 loads as High Quality A2DP Enable.
    p.HandsfreeVox = 1;
    p.IntercomVox = 0;
    p.Edr = 1;
    p.BitpoolRate = 1;
    p.MicrophoneBoost = 0;
    p.Sidetone = 1;
    p.Hushwell = 1;
    p.AutoGainControl = 0;
    p.Values[18] = 1;
}

// Every value of MixedValues turned the other way.
void OppositeValues(DeviceProfile& p)
{
    p.HandsfreeVox = 0;
    p.IntercomVox = 1;
    p.Edr = 0;
    p.BitpoolRate = 0;
    p.MicrophoneBoost = 1;
    p.Sidetone = 0;
    p.Hushwell = 0;
    p.AutoGainControl = 1;
    p.Values[18] = 0;
}

// EnableForMixed follows MixedValues. Fields where 1 is on and that are set to 1 give true, as do
// AutoGainControl's 0 and, elsewhere, Sidetone. Edr, Hushwell and word 18 set to 1 give false, and
// so do the two fields set to 0 whose on sense is 1.
const LoadedPair VOX_PHONE_PAIR = {1038, 1039, true};
const LoadedPair VOX_INTERCOM_PAIR = {1041, 1042, false};
// EDR 1 is EDR off everywhere (the project keeps one sense, C1 included).
const LoadedPair EDR_PAIR = {1045, 1046, false};
const LoadedPair A2DP_PAIR = {1054, 1055, true};
const LoadedPair MIC_BOOST_PAIR = {1058, 1059, false};
const LoadedPair SIDETONE_PAIR = {1078, 1079, true};
const LoadedPair HUSHWELL_PAIR = {1094, 1095, false};
const LoadedPair AGC_PAIR = {1098, 1099, true};
const LoadedPair AUDIO_BOOST_PAIR = {1073, 1074, false};

TEST_F(GeneralPageLayoutsTest, SampleLayoutsPlaceAndLoadTheirRowsAsTheTableGivesThem)
{
    // C24 places only the button row and restart note and checks no pair, since its gain and
    // timeout rows are tested on their own below.
    const SampleLayout samples[] = {
        {"C1: 0x4D10 at 3.9",
         0x4D10,
         3,
         9,
         6.5f,
         5,
         {{0, &BUTTON_ROW}, {1, &VOX_PHONE}, {2, &VOX_INTERCOM}, {3, &EDR}, {4, &EDR_NOTE}, {7, &RESTART_NOTE}},
         {VOX_PHONE_PAIR, VOX_INTERCOM_PAIR, EDR_PAIR}},
        {"C7: 0x4D10 at 5.0",
         0x4D10,
         5,
         0,
         8.0f,
         5,
         {{0, &BUTTON_ROW},
          {1, &VOX_PHONE},
          {2, &VOX_INTERCOM},
          {3, &EDR},
          {4, &HIGH_QUALITY_A2DP},
          {5, &SIDETONE},
          {6, &MICROPHONE_BOOSTING},
          {7, &RESTART_NOTE}},
         {VOX_PHONE_PAIR, VOX_INTERCOM_PAIR, EDR_PAIR, A2DP_PAIR, SIDETONE_PAIR, MIC_BOOST_PAIR}},
        {"C15: 0x4120",
         0x4120,
         1,
         0,
         7.0f,
         5,
         {{0, &BUTTON_ROW},
          {1, &EDR},
          {2, &HIGH_QUALITY_A2DP},
          {3, &SIDETONE},
          {4, &HUSHWELL},
          {5, &AUTO_GAIN_CONTROL},
          {7, &RESTART_NOTE}},
         // VOX Phone and VOX Intercom are loaded where the template left them.
         {EDR_PAIR, A2DP_PAIR, SIDETONE_PAIR, HUSHWELL_PAIR, AGC_PAIR, VOX_PHONE_PAIR, VOX_INTERCOM_PAIR}},
        {"C24: 0x5210", 0x5210, 1, 0, 4.0f, 5, {{0, &BUTTON_ROW}, {7, &RESTART_NOTE}}, {}},
        {"C28: 0x3030",
         0x3030,
         1,
         0,
         7.0f,
         5,
         {{0, &BUTTON_ROW},
          {1, &AUDIO_BOOST},
          {2, &VOX_PHONE},
          {3, &VOX_INTERCOM},
          {4, &HIGH_QUALITY_A2DP},
          {5, &SIDETONE},
          {6, &HUSHWELL},
          {7, &MORE_SETTINGS}},
         {AUDIO_BOOST_PAIR, VOX_PHONE_PAIR, VOX_INTERCOM_PAIR, A2DP_PAIR, SIDETONE_PAIR, HUSHWELL_PAIR}},
    };
    for (const SampleLayout& c : samples) {
        SCOPED_TRACE(c.Name);
        // true loads MixedValues and false loads OppositeValues; the expected radio is flipped to
        // match.
        for (bool mixed : {true, false}) {
            ShowGeneralPage(c.ProductCode, c.Major, c.Minor, mixed ? MixedValues : OppositeValues);
            for (const LoadedPair& pair : c.Pairs) {
                const bool enable = mixed ? pair.EnableForMixed : !pair.EnableForMixed;
                EXPECT_EQ(guitest::IsChecked(PageWindow(), pair.Enable), enable)
                    << (mixed ? "mixed" : "opposite") << " values: Enable " << pair.Enable;
                EXPECT_EQ(guitest::IsChecked(PageWindow(), pair.Disable), !enable)
                    << (mixed ? "mixed" : "opposite") << " values: Disable " << pair.Disable;
            }
        }
        // Slots are checked once, on the page as the opposite profile left it.
        RECT page;
        ::GetWindowRect(PageWindow(), &page);
        for (const SlotRow& row : c.Rows) {
            for (int id : *row.Controls) {
                RECT control;
                // GetWindowRect fails when the id has no control, so a missing control stops this
                // sample instead of comparing garbage.
                ASSERT_TRUE(::GetWindowRect(Control(id), &control)) << "control " << id;
                EXPECT_EQ(TopInPage(id),
                          ExpectedSlotTop(page.top, page.bottom, c.RowCount, c.Margin, row.Slot,
                                          control.bottom - control.top))
                    << "control " << id << " on row " << row.Slot;
            }
        }
    }
}

TEST_F(GeneralPageLayoutsTest, RadioGainAndTimeoutOfTheRadioModelLoadAndStoreInPlace)
{
    // Only these two fields are set; the checks below show that 17 loads as High and 30 fills both
    // the edit and the spin.
    ShowGeneralPage(0x5210, 1, 0, [](DeviceProfile& p) {
        p.RadioTransmitGain = 17;
        p.AudioChannelTimeout = 30;
    });
    EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_RADIO_GAIN_LOW));
    EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_RADIO_GAIN_MEDIUM));
    EXPECT_TRUE(guitest::IsChecked(PageWindow(), IDC_RADIO_GAIN_HIGH));
    EXPECT_EQ(L"30", guitest::GetText(PageWindow(), IDC_TIMEOUT_EDIT));
    EXPECT_EQ(30, ::SendMessageW(Control(IDC_TIMEOUT_SPIN), UDM_GETPOS32, 0, 0));
    // Neither row moves: both stay where the template put them.
    RECT low = {170, 18, 208, 28};
    ::MapDialogRect(PageWindow(), &low);
    EXPECT_EQ(low.top, TopInPage(IDC_RADIO_GAIN_LOW));
    RECT edit = {175, 29, 224, 41};
    ::MapDialogRect(PageWindow(), &edit);
    EXPECT_EQ(edit.top, TopInPage(IDC_TIMEOUT_EDIT));

    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_RADIO_GAIN_LOW));
    // A Low click stores 12 in the working copy and clears High, and the changed value enables the
    // action button.
    EXPECT_EQ(12, Working().RadioTransmitGain);
    EXPECT_FALSE(guitest::IsChecked(PageWindow(), IDC_RADIO_GAIN_HIGH));
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));

    // The arrows store at once, even while the wizard is busy, and stop at 60.
    HWND timeout = Control(IDC_TIMEOUT_EDIT);
    ::SendMessageW(timeout, WM_KEYDOWN, VK_UP, 0);
    // An Up arrow key sent to the edit steps the timeout by one and stores it in the working copy
    // at once.
    EXPECT_EQ(31, Working().AudioChannelTimeout);
    Dialog->Busy = 1;
    ::SendMessageW(timeout, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(30, Working().AudioChannelTimeout);
    // Busy is cleared so the limit check runs in the page's normal state.
    Dialog->Busy = 0;
    ::SendMessageW(Control(IDC_TIMEOUT_SPIN), UDM_SETPOS32, 0, 60);
    ::SendMessageW(timeout, WM_KEYDOWN, VK_UP, 0);
    // Set to 60 first, one more Up keeps both the stored value and the edit at 60.
    EXPECT_EQ(60, Working().AudioChannelTimeout);
    EXPECT_EQ(L"60", guitest::GetText(PageWindow(), IDC_TIMEOUT_EDIT));
}

TEST_F(GeneralPageLayoutsTest, WordLayoutsLoadTheirCombosAndBits)
{
    // 0x4210 at 1.2 is classic layout 27, whose controls are combos filled from words 0 and 3
    // rather than radio pairs.
    ShowGeneralPage(0x4210, 1, 2, [](DeviceProfile& p) {
        p.Values[0] = 10;
        p.Values[3] = 1;
    });
    EXPECT_EQ(0, guitest::GetComboSelection(PageWindow(), IDC_BLENDORA_COMBO)) << "sensitivity 10 is \" 1\"";
    EXPECT_EQ(0, guitest::GetComboSelection(PageWindow(), IDC_MOTION_COMBO)) << "stored 1 is \"Disable\"";
    // The text check confirms the item label as well as the index.
    EXPECT_EQ(L" 1", guitest::GetText(Control(IDC_BLENDORA_COMBO)));

    ShowGeneralPage(0x4D16, 1, 0, [](DeviceProfile& p) { p.Values[0] = 0x0004; });
    // With only bit 2 of word 0 set, all four rows load Disable. For VOX Phone, A2DP and Sidetone
    // a clear bit means Disable, while for EDR the set bit means Disable.
    for (int id : {IDC_VOX_PHONE_DISABLE, IDC_EDR_DISABLE, IDC_A2DP_DISABLE, IDC_SIDETONE_DISABLE})
        EXPECT_TRUE(guitest::IsChecked(PageWindow(), id)) << "control " << id;
    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_EDR_ENABLE));
    EXPECT_EQ(0, Working().Values[0]) << "EDR Enable clears bit 2 of word 0";
    // On this layout EDR is stored only in word 0; the Edr field keeps the main profile's value.
    EXPECT_EQ(Dialog->MainProfile.Edr, Working().Edr) << "and leaves the general int alone";
}

} // namespace
