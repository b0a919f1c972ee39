/*
 * Runs the real main dialog against an emulator bus and drives the wizard with its own buttons.
 * SetUp builds a bus after the base setup, and TearDown drops the bus only after the base
 * teardown. ResetBus closes the dialog's HID handles before the old bus is destroyed and a new one
 * is installed. The edit helpers send the same messages that keystrokes, pastes and selections
 * would.
 */
#include "tests/settings/pages/SettingsPageFixture.h"

void SettingsPageTest::SetUp()
{
    MainDialogTest::SetUp();
    ResetBus();
}

void SettingsPageTest::TearDown()
{
    MainDialogTest::TearDown();
    Bus.reset();
}

void SettingsPageTest::ResetBus()
{
    // Dialog is null before the base SetUp has created it, so the handles are closed only when a
    // dialog exists.
    if (Dialog)
        Dialog->CloseHidHandles();
    Bus.reset();
    Bus = std::make_unique<EmulatorBus>();
    Bus->Install();
}

void SettingsPageTest::ClickAndSettle(int id)
{
    ASSERT_TRUE(guitest::Click(Main(), id)) << "control " << id << " not clickable";
    // Waits until the dialog is idle, then keeps pumping messages for 30 more, so work posted by
    // the click is handled.
    WaitUntilIdle();
    guitest::PumpFor(30);
}

void SettingsPageTest::RecogniseByNext()
{
    // Waits until the wizard is on some step, then moves it to WELCOME if it is elsewhere, so that
    // the two NEXT clicks always start from there.
    ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep != STEP_NONE; }));
    WaitUntilIdle();
    if (Dialog->WizardStep != STEP_WELCOME)
        Dialog->ShowWelcomeStep();
    WaitForWelcome();
    ClickAndSettle(IDC_MAIN_NEXT);
    ASSERT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
    ClickAndSettle(IDC_MAIN_NEXT);
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    ASSERT_EQ(Dialog->DeviceRecognized, 1);
}

void SettingsPageTest::NextToSettings(int expectedStep)
{
    ClickAndSettle(IDC_MAIN_NEXT);
    ASSERT_EQ(Dialog->WizardStep, expectedStep);
}

void SettingsPageTest::TypeChar(HWND edit, wchar_t ch)
{
    ::SendMessageW(edit, WM_CHAR, ch, 1);
}

void SettingsPageTest::Paste(HWND edit, const wchar_t* text)
{
    ::SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void SettingsPageTest::SetCaret(HWND edit, int start, int end)
{
    ::SendMessageW(edit, EM_SETSEL, start, end);
}

int SettingsPageTest::CaretStart(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
}

void SettingsPageTest::TakeAsRecognised(int productCode, int usbStatus, int major, int minor)
{
    // The fields written after RecogniseAndShow override whatever it left in the dialog and its
    // main profile.
    RecogniseAndShow(productCode, usbStatus, major, minor, STEP_WELCOME);
    Dialog->TargetProduct = productCode;
    Dialog->UsbStatus = usbStatus;
    Dialog->DeviceRecognized = 1;
    DeviceProfile& device = Dialog->MainProfile;
    device.ProductCode = productCode;
    device.Firmware.Major = major;
    device.Firmware.Minor = minor;
}
