#pragma once
// The real main dialog with an emulated bus, driven as a user drives it to
// DEVICE RECOGNITION and through NEXT there.
#include "tests/app/MainDialogFixture.h"

#include "emulator/EmulatedShell.h"
#include "emulator/EmulatorBus.h"
#include "tests/guikit/MessageBoxCloser.h"

#include <memory>
#include <string>
#include <vector>

class RecognitionRoutineTest : public MainDialogTest
{
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
    }
    void TearDown() override
    {
        MainDialogTest::TearDown();
        bus.reset();
    }

    // WELCOME, then NEXT to DEVICE RECOGNITION.
    void GoToRecognition()
    {
        Dialog->ShowWelcomeStep();
        WaitForWelcome();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
    }
    void PressNextAndSettle()
    {
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        guitest::PumpFor(50);
    }
    std::wstring Status() const { return Text(IDC_MAIN_STATUS_TEXT); }

    std::unique_ptr<EmulatorBus> bus;
    EmulatedShell shell;
};

inline std::wstring English(const CString& text)
{
    return std::wstring(text.GetString());
}
