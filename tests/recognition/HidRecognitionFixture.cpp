/*
 * Runs the vendor-HID recognition route against devices plugged into an emulated bus. SetUp
 * installs the bus and speeds up the clock. Connect plugs a device, or a block model, and opens
 * its first one or two interfaces into the shared state. Recognize then wraps that state and
 * followUp in a context, runs the route and keeps the write-back failure flag. TearDown closes the
 * handles and restores the clock and the channel limits, so a test's settings do not reach the
 * next one. TraceLines renders what a device received, and StaleProfile gives a record of 77s that
 * shows which fields a run leaves alone.
 */
#include "tests/recognition/HidRecognitionFixture.h"
#include "tests/device/model/ProfileFields.h"

#include "device/access/DevicePathIds.h"
#include "device/access/HidChannel.h"
#include "platform/afx/Clock.h"
#include "platform/afx/TextConversion.h"
#include "platform/hid/HidEnumerator.h"
#include "recognition/RecognitionContext.h"
#include "recognition/VendorHidRecognition.h"
#include "tests/device/access/PluggedInterfacePath.h"

#include <cstdio>

namespace {

// Speeds up the route's fixed pauses (2 s after entering a loader, up to 20 s of retries).
constexpr unsigned CLOCK_SPEEDUP = 200;

} // namespace

void HidRecognitionFixture::SetUp()
{
    bus.Install();
    // TearDown sets the speedup back to 1; without that the fast clock would stay in force after
    // this fixture.
    Clock::SetSpeedup(CLOCK_SPEEDUP);
}

void HidRecognitionFixture::ShortenReadTimeout()
{
    // Only for devices that never answer: an answering device keeps the program's time-out.
    HidChannelLimits limits;
    // The time-out is in milliseconds; TearDown puts the default limits back.
    limits.ReadTimeoutMs = 300;
    SetHidChannelLimits(limits);
}

void HidRecognitionFixture::TearDown()
{
    CloseHandles();
    Clock::SetSpeedup(1);
    // Default-constructed limits undo ShortenReadTimeout, so a later test starts with the
    // channel's normal read time-out.
    SetHidChannelLimits(HidChannelLimits());
}

void HidRecognitionFixture::CloseHandles()
{
    // Each handle is set to null after closing, and a null one is skipped. Tests can therefore
    // call CloseHandles inside their loops and again through TearDown without closing a handle
    // twice.
    for (HANDLE* handle : {&state.PrimaryHidHandle, &state.SecondaryHidHandle}) {
        if (*handle != nullptr)
            CloseHandle(*handle);
        *handle = nullptr;
    }
}

void HidRecognitionFixture::Connect(const std::shared_ptr<EmulatedHidDevice>& device)
{
    bus.PlugHid(device);
    OpenInterfaces(*device);
}

void HidRecognitionFixture::OpenInterfaces(const EmulatedHidDevice& device)
{
    // Handles left by an earlier device in the same test are closed first, so looping over models
    // does not pile up open interfaces.
    CloseHandles();
    state.TargetProduct = device.ProductId();
    // Interface index 0 is the one TraceLines prints as "1:".
    state.PrimaryHidHandle = OpenHidPath(InterfacePath(device.ProductId(), 0).c_str());
    // A fatal assertion here returns only from this helper; gtest still records the failure for
    // the test.
    ASSERT_NE(state.PrimaryHidHandle, nullptr);
    // The secondary handle is opened only for devices with two or more interfaces; otherwise it
    // stays null from CloseHandles.
    if (device.Interfaces().size() > 1) {
        state.SecondaryHidHandle = OpenHidPath(InterfacePath(device.ProductId(), 1).c_str());
        ASSERT_NE(state.SecondaryHidHandle, nullptr);
    }
}

void HidRecognitionFixture::Connect(const HidBlockModel& model)
{
    PlugHidBlockModel(bus, model);
    OpenInterfaces(*model.Device);
}

int HidRecognitionFixture::Recognize(const DeviceProfile* saved)
{
    RecognitionContext context(state, followUp, saved);
    int result = RecognizeOverVendorHid(context);
    // The flag is copied out because the context is local and ends with this call.
    writeBackFailed = context.SavedSettingsWriteFailed;
    return result;
}

std::vector<std::string> HidRecognitionFixture::TraceLines(const EmulatedHidDevice& device)
{
    std::vector<std::string> lines;
    for (const HidTraceEntry& entry : device.Trace()) {
        size_t end = entry.Request.size();
        // Trailing zero bytes are dropped, but never below four bytes. For example, a read request
        // 01 03 3C followed only by zeros prints as "01 03 3C 00".
        while (end > 4 && entry.Request[end - 1] == 0)
            --end;
        // The trace interface index is zero-based and is printed one-based.
        std::string line = std::to_string(entry.Interface + 1) + ":";
        // Four chars hold a space, two hex digits and the terminator written by snprintf.
        char hex[4];
        for (size_t i = 0; i < end; ++i) {
            std::snprintf(hex, sizeof(hex), " %02X", entry.Request[i]);
            line += hex;
        }
        // 1023 is the channel's usual request length. Any other length, such as a 65-byte loader
        // report, gets a suffix like " (65 bytes)".
        if (entry.Request.size() != 1023)
            line += " (" + std::to_string(entry.Request.size()) + " bytes)";
        lines.push_back(line);
    }
    return lines;
}

DeviceProfile StaleProfile()
{
    DeviceProfile profile;
    profile.DeviceName = L"stale";
    profile.BdAddressRaw = L"AABBCCDDEEFF";
    profile.BdAddressText = L"stale address";
    profile.HardwareVersionText = L"stale hardware";
    // 77 serves as the marker: a test that still finds 77 after recognition knows the route never
    // wrote that field.
    for (int* field : GeneralSettingFields(profile))
        *field = 77;
    for (int& value : profile.Values)
        value = 77;
    for (CString& number : profile.SpeedDial)
        number = L"77";
    profile.Module2Firmware = {7, 7, 7, 7};
    return profile;
}
