#pragma once
// The real main dialog with an emulated bus, driven as a user drives it to
// DEVICE RECOGNITION and through NEXT there, and a closer for the boxes it shows.
#include "tests/app/MainDialogFixture.h"

#include "emulator/EmulatedShell.h"
#include "emulator/EmulatorBus.h"
#include "resources/MessageBox_rc.h"

#include <memory>
#include <string>
#include <vector>

// Closes every box the main dialog shows while the test waits, from a timer
// that runs inside the boxes' own message loops; records what each box said.
class BoxCloser
{
public:
    BoxCloser(HWND main, int button) : main_(main), button_(button) { Arm(); }
    ~BoxCloser() { *alive_ = false; }

    struct Box
    {
        std::wstring Text;
        int Width = 0;
        int Height = 0;
        // The main window's status line while the box was up.
        std::wstring Status;
    };
    const std::vector<Box>& Boxes() const { return boxes_; }

private:
    void Arm()
    {
        std::shared_ptr<bool> alive = alive_;
        guitest::RunLater(15, [this, alive]() {
            if (!*alive)
                return;
            if (HWND box = guitest::FindOwnedDialog(main_)) {
                RECT r;
                ::GetWindowRect(box, &r);
                boxes_.push_back(Box{guitest::GetText(box, IDC_MSGBOX_TEXT), r.right - r.left, r.bottom - r.top,
                                     guitest::GetText(main_, IDC_MAIN_STATUS_TEXT)});
                ::SendMessageW(box, WM_COMMAND, button_, 0);
            }
            Arm();
        });
    }

    HWND main_;
    int button_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Box> boxes_;
};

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
