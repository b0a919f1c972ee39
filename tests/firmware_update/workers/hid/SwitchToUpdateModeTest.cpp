// The switch family's restart into update mode, before the package worker.
#include "firmware_update/workers/hid/SwitchToUpdateMode.h"

#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "emulator/VendorHidModels.h"
#include "tests/firmware_update/workers/WorkerTestFixture.h"

namespace {

class SwitchToUpdateModeTest : public WorkerTestFixture
{
protected:
    void SetUp() override
    {
        WorkerTestFixture::SetUp();
        // The restart wait must outlast the emulator's own (real-time) re-enumeration.
        Clock::SetSpeedup(2);
    }
};

TEST_F(SwitchToUpdateModeTest, SameDeviceBackWithTheSameVersion)
{
    struct Case
    {
        const char* Name;
        int Code;
        int KnownMinor; // recognition's minor version; the emulated device reports its own
        bool Back;
    };
    // The scan after the restart knows the accepted vendor-HID codes only.
    const Case cases[] = {
        {"accepted code, same version", 0x6481, 1, true},
        {"accepted code, other version", 0x6481, 9, false},
        {"switch-family code not found by the scan", 0x6010, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::shared_ptr<EmulatedHidDevice> device =
            c.Code == 0x6481 ? MakeVendorHidModel(c.Code) : MakeHidBlockModel(c.Code).Device;
        FirmwareReceiverOptions options;
        options.SwitchReEnumerates = true;
        AttachFirmwareReceiver(*device, options);
        bus.PlugHid(device);
        DeviceConnection main;
        main.TargetProduct = c.Code;
        main.PrimaryHidHandle = OpenEmulatedInterface(c.Code, 0);
        main.MainProfile.Firmware.Major = 1;
        main.MainProfile.Firmware.Minor = c.KnownMinor;
        EXPECT_EQ(SwitchToUpdateMode(main), c.Back);
        ASSERT_FALSE(device->Trace().empty());
        EXPECT_EQ(device->Trace().front().Command(), HID_CMD_SWITCH_TO_UPDATE);
        if (c.Back || c.Code == 0x6481) {
            EXPECT_NE(main.PrimaryHidHandle, nullptr) << "the scan keeps the handle it found";
            EXPECT_EQ(device->RequestCount(HID_CMD_GET_VERSION), 1u);
        } else {
            EXPECT_EQ(main.PrimaryHidHandle, nullptr);
        }
        if (main.PrimaryHidHandle != nullptr)
            CloseHandle(main.PrimaryHidHandle);
        bus.Unplug(device);
    }
}

} // namespace
