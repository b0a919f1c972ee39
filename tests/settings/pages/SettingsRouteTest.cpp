// The settings route end to end for the six accepted models, through the real
// main dialog and the emulator: numbers typed into the speed-dial page and
// saved with ACTION or with YES on leaving the page, general settings chosen
// with the page's own radio buttons, and recognition (right after the save,
// and again after the device was pulled out and plugged back) reading the
// new values from the device.
#include "tests/settings/pages/SettingsRouteSupport.h"

#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"
#include "resources/DeviceSetting_rc.h"
#include "texts/StepTexts.h"

#include <vector>

namespace {

const SpeedDialNumbers FACTORY_NUMBERS = {L"555", L"", L"0701"};
const SpeedDialNumbers EDITED_NUMBERS = {L"+4930123#", L"112", L""};

// The two ways the page saves: ACTION, and YES to the question when the user
// leaves it with unsaved numbers.
struct SaveRoute
{
    const char* Name;
    int Button;
    size_t Questions;
    int FollowUp; // recognition re-reads the device, then shows this step
};

const SaveRoute SAVE_ROUTES[] = {
    {"ACTION", IDC_MAIN_ACTION, 0, STEP_SPEED_DIAL},
    {"YES on leaving with NEXT", IDC_MAIN_NEXT, 1, STEP_WELCOME + 100},
};

TEST_F(SettingsRouteTest, SpeedDialsTypedAndSavedAreReadBackByRecognition)
{
    for (const SaveRoute& route : SAVE_ROUTES) {
        for (int code : ACCEPTED_CODES) {
            SCOPED_TRACE(testing::Message() << route.Name << ", product code 0x" << std::hex << code);
            ResetBus();
            RouteDevice device(code, FACTORY_NUMBERS);
            PlugInAndReachSpeedDial(device);
            if (HasFatalFailure())
                return;
            EXPECT_EQ(ShownSpeedDials(), FACTORY_NUMBERS) << "recognition read the stored numbers";
            EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "nothing changed yet";

            TypeSpeedDials(EDITED_NUMBERS);
            EXPECT_EQ(ShownSpeedDials(), EDITED_NUMBERS);
            ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
            {
                guitest::MessageBoxCloser yes(Main(), IDOK);
                ClickAndSettle(route.Button);
                EXPECT_EQ(yes.Boxes().size(), route.Questions);
            }

            EXPECT_EQ(device.StoredSpeedDials(), EDITED_NUMBERS) << "the device holds the new numbers";
            EXPECT_EQ(Dialog->LastFollowUp, route.FollowUp) << "recognition re-read the device";
            EXPECT_EQ(Dialog->StatusIsNormal, 1);
            if (route.FollowUp == STEP_SPEED_DIAL) {
                EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL) << "recognition came back to the page";
                EXPECT_EQ(Status(), std::wstring(GetTextStepSucceeded(STEP_SPEED_DIAL, 0, 0).GetString()));
                EXPECT_EQ(ShownSpeedDials(), EDITED_NUMBERS);
                EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "the page and the device agree";
            } else {
                EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME) << "where NEXT was going";
            }

            // Pulled out and plugged back: a new recognition reads the device alone.
            device.UnplugFrom(*Bus);
            device.PlugInto(*Bus);
            if (Dialog->WizardStep == STEP_SPEED_DIAL)
                RecogniseAgainFromSettings();
            else
                RecogniseAndReachSpeedDial();
            if (HasFatalFailure())
                return;
            EXPECT_EQ(ShownSpeedDials(), EDITED_NUMBERS);
            EXPECT_EQ(device.StoredSpeedDials(), EDITED_NUMBERS);
        }
    }
}

class GeneralRouteTest : public SettingsRouteTest
{
protected:
    // A fresh bus with the model plugged in and recognised, its general page shown.
    RouteDevice OnGeneralPage(int code)
    {
        ResetBus();
        RouteDevice device(code, FACTORY_NUMBERS);
        PlugInAndReachSpeedDial(device);
        ShowGeneralPage();
        return device;
    }
};

// The general page of the library models: VOX Phone and EDR.
TEST_F(GeneralRouteTest, LibraryModelsTakeVoxPhoneAndEdrAndRecognitionReadsThemBack)
{
    for (int code : {0x6460, 0x6480, 0x6490}) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << code);
        const RouteDevice device = OnGeneralPage(code);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(guitest::IsVisible(GeneralPage(), IDC_VOX_PHONE_DISABLE));
        ASSERT_TRUE(guitest::IsVisible(GeneralPage(), IDC_EDR_DISABLE));
        EXPECT_TRUE(GeneralChecked(IDC_VOX_PHONE_ENABLE)) << "factory: VOX Phone on";
        EXPECT_TRUE(GeneralChecked(IDC_EDR_ENABLE)) << "factory: EDR on";
        EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));

        ASSERT_TRUE(guitest::Click(GeneralPage(), IDC_VOX_PHONE_DISABLE));
        ASSERT_TRUE(guitest::Click(GeneralPage(), IDC_EDR_DISABLE));
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
        ClickAndSettle(IDC_MAIN_ACTION);

        const std::vector<uint16_t> feature = device.Dfu().KeyWords(PS_KEY_FEATURE_WORD);
        ASSERT_FALSE(feature.empty());
        EXPECT_EQ(feature[0] & 0x0001, 0) << "VOX Phone off in the stored feature word";
        EXPECT_EQ(feature[0] & 0x0004, 0x0004) << "EDR off in the stored feature word";
        EXPECT_EQ(device.Dfu().Key(PS_KEY_LMP_FEATURES), std::vector<uint8_t>(PS_EDR_MASK_OFF, PS_EDR_MASK_OFF + 8));
        EXPECT_EQ(device.StoredSpeedDials(), FACTORY_NUMBERS) << "the speed dials are not touched";
        EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING) << "recognition came back to the page";
        EXPECT_EQ(Dialog->StatusIsNormal, 1);
        EXPECT_TRUE(GeneralChecked(IDC_VOX_PHONE_DISABLE));
        EXPECT_TRUE(GeneralChecked(IDC_EDR_DISABLE));
        EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));

        device.UnplugFrom(*Bus);
        device.PlugInto(*Bus);
        RecogniseAgainFromSettings();
        ShowGeneralPage();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(GeneralChecked(IDC_VOX_PHONE_DISABLE)) << "read back after replugging";
        EXPECT_FALSE(GeneralChecked(IDC_VOX_PHONE_ENABLE));
        EXPECT_TRUE(GeneralChecked(IDC_EDR_DISABLE));
        EXPECT_FALSE(GeneralChecked(IDC_EDR_ENABLE));
    }
}

// The vendor-HID models keep no general setting the program can write: their
// general page offers nothing and ACTION stays off.
TEST_F(GeneralRouteTest, VendorHidModelsOfferNoGeneralSettingToSave)
{
    for (int code : {0x6461, 0x6481, 0x6491}) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << code);
        const RouteDevice device = OnGeneralPage(code);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(guitest::ListViewRowCount(GeneralPage(), IDC_SETTING_LIST), 0);
        for (int radio : {IDC_VOX_PHONE_DISABLE, IDC_EDR_DISABLE})
            EXPECT_FALSE(guitest::IsVisible(GeneralPage(), radio)) << radio;
        EXPECT_FALSE(guitest::Click(Main(), IDC_MAIN_ACTION)) << "ACTION stays off";
        EXPECT_EQ(device.Hid().RequestCount(HID_CMD_WRITE_BLOCK), 0u);
    }
}

} // namespace
