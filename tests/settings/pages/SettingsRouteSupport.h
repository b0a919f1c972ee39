#pragma once
// One of the six accepted models plugged into the emulator bus, vendor HID or
// DFU library alike, and the real main dialog driven along the settings route
// with its own buttons: recognition by NEXT, the speed-dial page, typing into
// its edits, recognition once more by BACK and NEXT.
#include "tests/settings/pages/SettingsPageFixture.h"

#include <array>
#include <memory>
#include <string>

using SpeedDialNumbers = std::array<std::wstring, 3>;

// The product codes recognition accepts: three vendor-HID, three DFU-library models.
constexpr int ACCEPTED_CODES[] = {0x6461, 0x6481, 0x6491, 0x6460, 0x6480, 0x6490};

class RouteDevice
{
public:
    // The model in its factory state, with these numbers stored.
    RouteDevice(int productCode, const SpeedDialNumbers& stored);

    int Code() const { return code_; }
    bool IsHid() const { return hid_ != nullptr; }
    EmulatedHidDevice& Hid() const { return *hid_; }
    EmulatedDfuDevice& Dfu() const { return *dfu_; }

    // The three numbers as the device holds them now.
    SpeedDialNumbers StoredSpeedDials() const;

    void PlugInto(EmulatorBus& bus) const;
    void UnplugFrom(EmulatorBus& bus) const;
    bool IsPluggedInto(const EmulatorBus& bus) const;

private:
    int code_;
    std::shared_ptr<EmulatedHidDevice> hid_;
    std::shared_ptr<EmulatedDfuDevice> dfu_;
};

class SettingsRouteTest : public SettingsPageTest
{
protected:
    HWND SpeedDialEdit(int k) const;
    SpeedDialNumbers ShownSpeedDials() const;
    // Replaces edit k's text keystroke by keystroke, as a user types it.
    void TypeSpeedDial(int k, const std::wstring& number);
    void TypeSpeedDials(const SpeedDialNumbers& numbers);

    // WELCOME, NEXT (recognition runs), NEXT: the speed-dial page.
    void RecogniseAndReachSpeedDial();
    // The device plugged into the bus, then as above.
    void PlugInAndReachSpeedDial(const RouteDevice& device);
    // From a settings page: BACK, BACK to DEVICE RECOGNITION, NEXT runs
    // recognition again, NEXT back to the speed-dial page.
    void RecogniseAgainFromSettings();

    // The general settings page is not in these models' sub-page list, so it
    // is shown with the main dialog's own step switcher; everything on it is
    // then done with its controls.
    void ShowGeneralPage();
    HWND GeneralPage() const { return Dialog->SettingPage.m_hWnd; }
    bool GeneralChecked(int id) const { return guitest::IsChecked(GeneralPage(), id); }
};
