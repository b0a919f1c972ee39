// The navigation decisions that depend only on the shared state, checked
// without windows.
#include <gtest/gtest.h>

#include "app/NavigationRules.h"
#include "device/model/ModelCatalogue.h"

namespace {

// One row of the settings rule table: the wizard's target, the USB status, the main profile's
// firmware version, and the step expected after NEXT.
struct SettingsRuleCase
{
    const char* Name;
    int Target;
    int UsbStatus;
    int Major;
    int Minor;
    int ExpectedNext; // step NEXT leads to from FIRMWARE UPDATE / RESTORE
};

// Rows pair each version threshold with a value below it and a value at it: 0x3570 at 1.0 goes to
// WELCOME and at 1.1 to DEVICE SETTING, and 0x3500 at 2.1 stays on WELCOME while 2.2 and 3.0 open
// settings. Version 9.9 on 0x3550 and 0x5345 shows that no version opens those models.
const SettingsRuleCase SETTINGS_RULE_CASES[] = {
    {"general model opens general settings", 0x4D10, 0x4D10, 1, 0, STEP_DEVICE_SETTING},
    {"vendor-HID speed-dial model", 0x6461, 0x6461, 1, 0, STEP_SPEED_DIAL},
    {"DFU speed-dial model", 0x6460, 0x6460, 1, 0, STEP_SPEED_DIAL},
    {"0x4111 opens speed dial", 0x4111, 0x4111, 1, 0, STEP_SPEED_DIAL},
    {"management mode goes to WELCOME", 0x6460, 0xE460, 1, 0, STEP_WELCOME},
    {"usb status exactly 0x8000", 0x4D10, 0x8000, 1, 0, STEP_WELCOME},
    {"model without settings 0x3550", 0x3550, 0x3550, 9, 9, STEP_WELCOME},
    {"model without settings 0x5345", 0x5345, 0x5345, 9, 9, STEP_WELCOME},
    {"0x3570 below 1.1", 0x3570, 0x3570, 1, 0, STEP_WELCOME},
    {"0x3570 at 1.1", 0x3570, 0x3570, 1, 1, STEP_DEVICE_SETTING},
    {"0x3560 below 1.1", 0x3560, 0x3560, 0, 9, STEP_WELCOME},
    {"0x3500 at 2.1", 0x3500, 0x3500, 2, 1, STEP_WELCOME},
    {"0x3500 at 2.2", 0x3500, 0x3500, 2, 2, STEP_DEVICE_SETTING},
    {"0x3500 at 3.0", 0x3500, 0x3500, 3, 0, STEP_DEVICE_SETTING},
};

TEST(NavigationRules, NextFromFirmwareStepsFollowsTheSettingsRule)
{
    for (const SettingsRuleCase& c : SETTINGS_RULE_CASES) {
        // A fresh state for each row keeps fields set by earlier rows out of the result.
        WizardState state;
        state.TargetProduct = c.Target;
        state.UsbStatus = c.UsbStatus;
        // The profile's product code is set equal to the target in every row, so no row tests the
        // two disagreeing.
        state.MainProfile.ProductCode = c.Target;
        state.MainProfile.Firmware.Major = c.Major;
        state.MainProfile.Firmware.Minor = c.Minor;
        // All rows run in one test, so the streamed name identifies the failing row.
        EXPECT_EQ(NextStepAfterFirmwareStep(state), c.ExpectedNext) << c.Name;
    }
}

TEST(NavigationRules, TabFormOfTheRuleIgnoresManagementMode)
{
    WizardState state;
    state.TargetProduct = 0x6460;
    state.UsbStatus = 0xE460;
    // Between this check and the next, only the second argument changes. For target 0x6460 with
    // status 0xE460, that argument alone decides the result.
    EXPECT_FALSE(IsSettingsStepOpen(state, 1));
    EXPECT_TRUE(IsSettingsStepOpen(state, 0));
    // The status stays 0xE460 and the argument stays 0, so the closed result here comes from the
    // model 0x3010 alone.
    state.TargetProduct = 0x3010;
    EXPECT_FALSE(IsSettingsStepOpen(state, 0)) << "models without settings stay closed";
}

TEST(NavigationRules, SuccessorModelsMatchTheirTarget)
{
    struct Case
    {
        int Target;
        int Code;
        int Expected;
    };
    // Each target accepts itself and its listed successors. For example, 0x4D10 takes 0x4D30 and
    // 0x4D40 but not 0x4D50, which pairs with 0x4D20. A target of 0 accepts no code.
    const Case cases[] = {
        {0x4D10, 0x4D10, 1},
        {0x4D10, 0x4D30, 1},
        {0x4D10, 0x4D40, 1},
        {0x4D10, 0x4D50, 0},
        {0x4D05, 0x4D35, 1},
        {0x4D05, 0x4D55, 1},
        {0x4D15, 0x4D45, 1},
        {0x4D15, 0x4D65, 1},
        {0x5040, 0x5050, 1},
        {0x4D20, 0x4D50, 1},
        {0x5010, 0x5060, 1},
        {0x5010, 0x5061, 1},
        {0x5020, 0x5070, 1},
        {0x5030, 0x5080, 1},
        // Pairs are one-way: the successor as target does not accept the original.
        {0x4D30, 0x4D10, 0},
        {0x5050, 0x5040, 0},
        {0x6461, 0x6460, 0},
        {0, 0x4D10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesTargetProductCode(c.Target, c.Code), c.Expected)
            << std::hex << "target 0x" << c.Target << " code 0x" << c.Code;
}

TEST(NavigationRules, SaveQuestionTableOfTheSwitchers)
{
    // Every switcher asks while a settings step (5, 6, 7) is current, also
    // the switcher of that same step: re-entering a page reloads it.
    for (int current = 0; current <= 7; ++current) {
        // Only current steps 5 to 7 make a switcher ask; from steps 0 to 4, not even a switcher to
        // a settings step asks.
        const bool settings = current >= 5 && current <= 7;
        for (int target = 1; target <= 7; ++target)
            EXPECT_EQ(SwitcherAsksToSave(target, current), settings) << target << " from " << current;
        // Targets 0 and 8 have no switcher, so they never ask, even while a settings step is
        // current.
        EXPECT_FALSE(SwitcherAsksToSave(0, current)) << "no switcher of step 0, from " << current;
        EXPECT_FALSE(SwitcherAsksToSave(8, current)) << "no switcher of step 8, from " << current;
    }
}

TEST(NavigationRules, SubPageOfStepFindsTheKindsIndex)
{
    WizardState state;
    state.SubPageCount = 3;
    state.SubPageKinds[0] = SUB_PAGE_BASIC;
    state.SubPageKinds[1] = SUB_PAGE_FM_RADIO;
    state.SubPageKinds[2] = SUB_PAGE_SPEED_DIAL;
    // The step is mapped to its kind, and the kind is searched in SubPageKinds: step 5 finds basic
    // at 0, 6 finds FM radio at 1, 7 finds speed dial at 2. Step 3 has no kind and gives -1.
    EXPECT_EQ(FindSubPageIndex(state, 5), 0);
    EXPECT_EQ(FindSubPageIndex(state, 6), 1);
    EXPECT_EQ(FindSubPageIndex(state, 7), 2);
    EXPECT_EQ(FindSubPageIndex(state, 3), -1);
    // SubPageKinds[2] still holds speed dial but lies past the count, so it is not searched.
    state.SubPageCount = 1;
    EXPECT_EQ(FindSubPageIndex(state, 7), -1) << "kinds beyond the count do not count";
}

} // namespace
