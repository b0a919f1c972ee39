#pragma once
// What a recognition route works on: the main dialog's shared state that it reads
// and fills, the page's pending follow-up, the saved settings to write back
// before the device is read, and the clock for its pauses. Every member refers
// into the caller's objects and is valid for one run of RecognizeDevice only.
// The path never touches a window; the routine around it refreshes the dialog.
#include "wizard/WizardState.h"
#include "device/model/DeviceProfile.h"
#include "platform/afx/Clock.h"

#include <windows.h>

struct RecognitionContext
{
    RecognitionContext(WizardState& state, int& followUp, const DeviceProfile* savedProfile)
        : State(state), TargetProduct(state.TargetProduct), PrimaryHidHandle(state.PrimaryHidHandle),
          SecondaryHidHandle(state.SecondaryHidHandle), HidDeviceMode(state.HidDeviceMode), UsbStatus(state.UsbStatus),
          MainProfile(state.MainProfile), DeviceRecognized(state.DeviceRecognized), SubPageCount(state.SubPageCount),
          SubPageKinds(state.SubPageKinds), SelectedSubPage(state.SelectedSubPage), UiLanguage(state.UiLanguage),
          RecognitionFollowUp(followUp), WriteBackSavedSettings(savedProfile != nullptr), SavedProfile(savedProfile)
    {}

    // The whole shared state, for what the named members below do not cover.
    WizardState& State;

    // Product code the user works with; the vendor-HID route reads it, never writes it.
    int& TargetProduct;
    // Open vendor-HID handles of interface 1 and 2 (NULL when none).
    HANDLE& PrimaryHidHandle;
    HANDLE& SecondaryHidHandle;
    int& HidDeviceMode;
    // USB product id of the recognised device; 0x8000 and above: firmware-management mode.
    int& UsbStatus;
    // Identity, versions and settings of the recognised device.
    DeviceProfile& MainProfile;
    int& DeviceRecognized;
    // DEVICE SETTING sub-pages of the recognised model (GetSettingSubPages).
    int& SubPageCount;
    int (&SubPageKinds)[3];
    int& SelectedSubPage;
    // Index of the UI language (0..12).
    const int& UiLanguage;
    // The recognition page's follow-up (0 none, 3, 4, 5..7, 100 + step).
    int& RecognitionFollowUp;

    // True when SavedProfile is to be written to the device before its settings are read.
    bool WriteBackSavedSettings;
    // Settings saved before a firmware job or on a settings page; NULL when none.
    const DeviceProfile* SavedProfile;
    // Set by the path when a write of the saved settings failed (the user is told
    // that the settings could not be written back).
    bool SavedSettingsWriteFailed = false;

    // Pauses and tick counts of the route; tests speed the clock up.
    void (*Sleep)(unsigned ms) = &Clock::Sleep;
    unsigned (*TickCount)() = &Clock::TickCount;
};
