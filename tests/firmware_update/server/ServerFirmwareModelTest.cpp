// The server list's view of a device against the emulator: the key of its
// lines and the newer-firmware answer, which for 0x5060 depend on the
// production batch read from the first DFU-library device.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "firmware_update/server/ServerFirmwareModel.h"

namespace {

// Values given to the emulated device as its lap; per the case names, the first lies inside the
// batch and the second outside it.
constexpr unsigned IN_BATCH = 0x333000;
constexpr unsigned OUTSIDE_BATCH = 0x334000;

struct Case
{
    const char* Name;
    int ProductCode;
    std::function<void(EmulatorBus&)> Plug;
    VersionQuad Device;
    const wchar_t* Key;
    int Newer; // with the server's 1.3
};

TEST(ServerFirmwareModel, KeyAndOfferFollowTheBatch)
{
    // Returns a plug action for a DFU device of code 0x5060 with the given lap. usbId 0xE480 is
    // used for the management-mode case.
    auto plug = [](unsigned lap, int usbId = 0x6460) {
        return [lap, usbId](EmulatorBus& bus) { bus.PlugDfu(MakeDfuDeviceOfCode(usbId, 0x5060, 13, lap, "LQN42")); };
    };
    // A batch device whose address key cannot be read.
    auto unreadable = [](EmulatorBus& bus) {
        auto device = MakeDfuDeviceOfCode(0x6460, 0x5060, 13, IN_BATCH, "LQN42");
        device->MakeKeyUnreadable(PS_KEY_BD_ADDRESS);
        bus.PlugDfu(device);
    };
    auto refusing = [](EmulatorBus& bus) {
        auto device = MakeDfuDeviceOfCode(0x6460, 0x5060, 13, IN_BATCH, "LQN42");
        device->FailConnects(-1);
        bus.PlugDfu(device);
    };
    auto none = [](EmulatorBus&) {};
    // For 0x5060 the key follows the batch: "V-P_LQN42" inside it and "LQN42" outside it. Inside
    // the batch the server's 1.3 is offered even to a device already at 1.3, while outside only
    // 1.2 is offered. Without a readable, connecting device, the key is empty and nothing is
    // offered, even to 1.2.
    const Case cases[] = {
        {"plain model, no device asked", 0x6460, none, {1, 2, 0, 0}, L"V42", 1},
        {"plain model, up to date", 0x6460, none, {1, 3, 0, 0}, L"V42", 0},
        {"0x5060 of the batch", 0x5060, plug(IN_BATCH), {1, 3, 0, 0}, L"V-P_LQN42", 1},
        {"0x5060 of the batch in management mode", 0x5060, plug(IN_BATCH, 0xE480), {1, 3, 0, 0}, L"V-P_LQN42", 1},
        {"0x5060 outside the batch, up to date", 0x5060, plug(OUTSIDE_BATCH), {1, 3, 0, 0}, L"LQN42", 0},
        {"0x5060 outside the batch, older", 0x5060, plug(OUTSIDE_BATCH), {1, 2, 0, 0}, L"LQN42", 1},
        {"0x5060 without a device", 0x5060, none, {1, 2, 0, 0}, L"", 0},
        {"0x5060 whose address cannot be read", 0x5060, unreadable, {1, 2, 0, 0}, L"", 0},
        {"0x5060 refusing the connection", 0x5060, refusing, {1, 2, 0, 0}, L"", 0},
    };
    const int latest[4] = {1, 3, 0, 0};
    for (const Case& c : cases) {
        EmulatorBus bus;
        // Each case installs a fresh bus and uninstalls it at the end, so a device plugged for one
        // case is not seen by the next.
        bus.Install();
        c.Plug(bus);
        DeviceProfile device;
        device.ProductCode = c.ProductCode;
        device.Firmware = c.Device;
        // FirmwareListKey is given only the product code, so the batch-dependent key cannot come
        // from the profile built above.
        EXPECT_STREQ(FirmwareListKey(c.ProductCode), c.Key) << c.Name;
        EXPECT_EQ(CheckNewerFirmware(device, c.ProductCode, latest), c.Newer) << c.Name;
        bus.Uninstall();
    }
}

} // namespace
