/*
 * Backs each RouteDevice with a vendor-HID or a DFU-library emulated model, chosen from the
 * product code. The three speed-dial numbers are stored and read as 16-bit units, in HID blocks or
 * in PS key words. The constructor sets one of hid_ and dfu_, and every other method branches on
 * hid_ to reach it. SettingsRouteTest finds, reads and types into the speed-dial edits, and walks
 * the wizard with BACK and NEXT.
 */
#include "tests/settings/pages/SettingsRouteSupport.h"

#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/VendorHidModels.h"
#include "resources/DeviceSettingSpeedDial_rc.h"

namespace {

bool IsVendorHidCode(int productCode)
{
    // A low nibble of 1 means vendor HID: 0x6461 gives 1, and 0x6460 gives 0, so it takes the DFU
    // path.
    return (productCode & 0xF) == 1;
}

// Units up to the first zero, one character each.
std::wstring NumberOfUnits(const std::vector<uint16_t>& units)
{
    std::wstring number;
    for (uint16_t unit : units) {
        // Reading stops at the first zero unit, which ends the number.
        if (unit == 0)
            break;
        number += static_cast<wchar_t>(unit);
    }
    return number;
}

std::vector<uint16_t> UnitsOf(const std::wstring& number)
{
    // The result is always 20 units, zero-padded: L"112" becomes 0x31, 0x32, 0x32 followed by 17
    // zeros. A longer number is cut at 20 units and then has no zero after it.
    std::vector<uint16_t> units(20, 0);
    for (size_t i = 0; i < number.size() && i < units.size(); ++i)
        units[i] = static_cast<uint16_t>(number[i]);
    return units;
}

} // namespace

RouteDevice::RouteDevice(int productCode, const SpeedDialNumbers& stored) : code_(productCode)
{
    if (IsVendorHidCode(productCode)) {
        hid_ = MakeVendorHidModel(productCode);
        // The block and key ids run consecutively from _1, so k = 0, 1, 2 covers all three
        // entries.
        for (int k = 0; k < 3; ++k)
            hid_->SetBlock(HID_BLOCK_SPEED_DIAL_1 + k, UnitsOf(stored[k]));
    } else {
        dfu_ = MakeDfuRecognitionModel(productCode);
        for (int k = 0; k < 3; ++k)
            dfu_->SetKeyWords(PS_KEY_SPEED_DIAL_1 + k, UnitsOf(stored[k]));
    }
}

SpeedDialNumbers RouteDevice::StoredSpeedDials() const
{
    SpeedDialNumbers numbers;
    for (int k = 0; k < 3; ++k)
        numbers[k] = NumberOfUnits(hid_ ? hid_->Block(HID_BLOCK_SPEED_DIAL_1 + k)
                                        : dfu_->KeyWords(PS_KEY_SPEED_DIAL_1 + k));
    return numbers;
}

void RouteDevice::PlugInto(EmulatorBus& bus) const
{
    if (hid_)
        bus.PlugHid(hid_);
    else
        bus.PlugDfu(dfu_);
}

void RouteDevice::UnplugFrom(EmulatorBus& bus) const
{
    if (hid_)
        bus.Unplug(hid_);
    else
        bus.Unplug(dfu_);
}

bool RouteDevice::IsPluggedInto(const EmulatorBus& bus) const
{
    return hid_ ? bus.IsPlugged(hid_.get()) : bus.IsPlugged(dfu_.get());
}

HWND SettingsRouteTest::SpeedDialEdit(int k) const
{
    // The edit IDs step by 2 from IDC_SPEED_DIAL_EDIT_1, so edit k = 2 is IDC_SPEED_DIAL_EDIT_1 +
    // 4.
    return ::GetDlgItem(Dialog->SpeedDialPage.m_hWnd, IDC_SPEED_DIAL_EDIT_1 + 2 * k);
}

SpeedDialNumbers SettingsRouteTest::ShownSpeedDials() const
{
    SpeedDialNumbers shown;
    for (int k = 0; k < 3; ++k)
        shown[k] = guitest::GetText(SpeedDialEdit(k));
    return shown;
}

void SettingsRouteTest::TypeSpeedDial(int k, const std::wstring& number)
{
    HWND edit = SpeedDialEdit(k);
    // Selecting all and then sending a backspace empties the edit through the keyboard path. An
    // empty number leaves the edit empty.
    SetCaret(edit, 0, -1);
    TypeChar(edit, L'\b');
    for (wchar_t ch : number)
        TypeChar(edit, ch);
}

void SettingsRouteTest::TypeSpeedDials(const SpeedDialNumbers& numbers)
{
    for (int k = 0; k < 3; ++k)
        TypeSpeedDial(k, numbers[k]);
}

void SettingsRouteTest::RecogniseAndReachSpeedDial()
{
    RecogniseByNext();
    // A failed ASSERT in RecogniseByNext returns only from that method, so the fatal failure is
    // checked here to keep NEXT from being clicked.
    if (::testing::Test::HasFatalFailure())
        return;
    NextToSettings(STEP_SPEED_DIAL);
}

void SettingsRouteTest::PlugInAndReachSpeedDial(const RouteDevice& device)
{
    device.PlugInto(*Bus);
    RecogniseAndReachSpeedDial();
}

void SettingsRouteTest::RecogniseAgainFromSettings()
{
    // BACK twice reaches DEVICE RECOGNITION, and the NEXT that follows runs recognition again on
    // the device now on the bus.
    ClickAndSettle(IDC_MAIN_BACK);
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    ClickAndSettle(IDC_MAIN_BACK);
    ASSERT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
    ClickAndSettle(IDC_MAIN_NEXT);
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << "recognition found the device again";
    ASSERT_EQ(Dialog->DeviceRecognized, 1);
    NextToSettings(STEP_SPEED_DIAL);
}

void SettingsRouteTest::ShowGeneralPage()
{
    Dialog->ShowDeviceSettingStep(1);
    // The step is checked only once the switch has settled.
    WaitUntilIdle();
    ASSERT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING);
}
