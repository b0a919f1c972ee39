// ProbeUsbPids against the emulator's USB list.

#include "device/access/UsbPresenceProbe.h"
#include "emulator/DfuModels.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The lower-case entry and both DFU plugs are expected to count; the root hub, the entries with
// the other vendor ids, the C52B product and the vendor HID plug at 0x6461 are not.
TEST(UsbProbeTest, CountsTheMakersDfuDevices)
{
    EmulatorBus bus;
    bus.Install();
    bus.AddUsbDevice("USB\\ROOT_HUB20");
    bus.AddUsbDevice("USB\\VID_046D&PID_C52B&REV_1211");
    bus.AddUsbDevice("usb\\vid_3a8e&pid_6480&rev_0100"); // lower case
    bus.PlugHid(MakeVendorHidModel(0x6461)); // vendor HID, not a DFU id
    auto managed = bus.PlugDfu(MakeDfuModel(0x6490));
    // Once switched into this mode, the device plugged as 0x6490 is expected back as 0xE490.
    managed->SetFirmwareManagementMode(true);
    bus.PlugDfu(MakeDfuModel(0x6460));
    bus.AddUsbDevice("USB\\VID_1234&PID_6460"); // another vendor

    struct Case
    {
        const char* name;
        int room;
        std::vector<int> stored;
    } cases[] = {
        {"room for all", 4, {0x6480, 0xE490, 0x6460}},
        {"room for one", 1, {0x6480}},
        {"no room", 0, {}},
    };
    for (const Case& c : cases) {
        // Five slots pre-filled with -1 show that nothing is written past the room, and nothing
        // past the third id even when the room is 4.
        std::vector<int> pids(5, -1);
        // The return value is the number of devices found, 3, whatever the room; only the stored
        // ids are limited by it.
        EXPECT_EQ(ProbeUsbPids(pids.data(), c.room), 3) << c.name;
        for (size_t i = 0; i < pids.size(); ++i) {
            int expected = i < c.stored.size() ? c.stored[i] : -1;
            EXPECT_EQ(pids[i], expected) << c.name << ", position " << i;
        }
    }
}

TEST(UsbProbeTest, NothingPresent)
{
    EmulatorBus bus;
    bus.Install();
    int pids[2] = {-1, -1};
    EXPECT_EQ(ProbeUsbPids(pids, 2), 0);
    EXPECT_EQ(pids[0], -1);
    auto device = bus.PlugDfu(MakeDfuModel(0x6480));
    EXPECT_EQ(ProbeUsbPids(pids, 2), 1);
    EXPECT_EQ(pids[0], 0x6480);
    // After unplugging, the device must be gone from the next probe.
    bus.Unplug(device);
    EXPECT_EQ(ProbeUsbPids(pids, 2), 0) << "unplugged";
}

} // namespace
