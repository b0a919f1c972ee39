// The shared state's start values: what the configuration reader starts
// from, and what it must leave alone (the device's open handles and mode).
#include <gtest/gtest.h>

#include "texts/LanguageNames.h"
#include "wizard/WizardState.h"

namespace {

// Every field is first set to a value unlike its start value, so an unreset field fails its check;
// the handles and the device mode are set too, to show that the reset leaves them alone.
TEST(WizardStateTest, ResetGivesEveryFieldItsStartValueAndKeepsTheDeviceHandles)
{
    WizardState state;
    // These handle values are only compared and are never used as handles.
    HANDLE primary = reinterpret_cast<HANDLE>(0x1234);
    HANDLE secondary = reinterpret_cast<HANDLE>(0x5678);
    state.PrimaryHidHandle = primary;
    state.SecondaryHidHandle = secondary;
    state.HidDeviceMode = 4;
    state.WizardStep = STEP_SPEED_DIAL;
    state.DeviceRecognized = 1;
    state.SubPageCount = 3;
    state.SubPageKinds[0] = 1;
    state.SubPageKinds[1] = 2;
    state.SubPageKinds[2] = 3;
    state.SelectedSubPage = 2;
    state.SubPageListOpen = 1;
    state.TargetProduct = 0x6461;
    state.CameraWaitPending = 1;
    state.WaitForUserAck = 1;
    state.UiLanguage = 5;
    state.ApplyLanguageToFirmware = 0;
    state.FirmwareLanguage = L"Korean";
    for (CString& message : state.StatusMessages)
        message = L"busy";
    state.CurrentPath = L"C:\\fw";
    state.UsbStatus = 0xE460;
    state.Busy = 1;
    state.StatusIsNormal = 0;
    state.ProgressPercent = 40;

    state.ResetSharedState();

    EXPECT_EQ(state.WizardStep, STEP_NONE);
    EXPECT_EQ(state.DeviceRecognized, 0);
    EXPECT_EQ(state.SubPageCount, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(state.SubPageKinds[i], 0) << "kind " << i;
    EXPECT_EQ(state.SelectedSubPage, 0);
    EXPECT_EQ(state.SubPageListOpen, 0);
    EXPECT_EQ(state.TargetProduct, 0);
    EXPECT_EQ(state.CameraWaitPending, 0);
    EXPECT_EQ(state.WaitForUserAck, 0);
    EXPECT_EQ(state.UiLanguage, 0);
    // ApplyLanguageToFirmware and StatusIsNormal start at 1 rather than 0.
    EXPECT_EQ(state.ApplyLanguageToFirmware, 1);
    // FirmwareLanguage returns to the name of language 0, matching UiLanguage 0.
    EXPECT_EQ(state.FirmwareLanguage, GetLanguageName(0));
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        EXPECT_TRUE(state.StatusMessages[lang].IsEmpty()) << "language " << lang;
    EXPECT_TRUE(state.CurrentPath.IsEmpty());
    EXPECT_EQ(state.UsbStatus, 0);
    EXPECT_EQ(state.Busy, 0);
    EXPECT_EQ(state.StatusIsNormal, 1);
    // ProgressPercent resets to -1, outside the range 0 to 100, replacing the 40 set above.
    EXPECT_EQ(state.ProgressPercent, -1);

    // The device's open handles and its mode pass through the reset unchanged.
    EXPECT_EQ(state.PrimaryHidHandle, primary);
    EXPECT_EQ(state.SecondaryHidHandle, secondary);
    EXPECT_EQ(state.HidDeviceMode, 4);
}

} // namespace
