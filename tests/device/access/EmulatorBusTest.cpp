// The emulator's bus: plugging, unplugging and re-enumeration as the HID seam sees them.

#include "device/access/HidChannel.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"
#include "tests/device/access/WaitUntil.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(EmulatorBusTest, ReEnumeratesUnderTheLoaderProductId)
{
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugHid(MakeVendorHidModel(0x6461));
    device->SetReEnumeration(HID_CMD_ENTER_LOADER_MODE, 0x6462);
    HANDLE handle = OpenHidDevice(0x6461);
    ASSERT_NE(handle, nullptr);
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_ENTER_LOADER_MODE};
    BYTE reply[HID_REPLY_SIZE] = {};
    EXPECT_EQ(HidTransact(&handle, request, reply), 1);
    CloseHandle(handle);
    EXPECT_TRUE(WaitUntil([] { return FindHidInterfacePath(nullptr, 0, 0x6461) == 0; })) << "the application id goes";
    ASSERT_TRUE(WaitUntil([] { return FindHidInterfacePath(nullptr, 0, 0x6462) == 1; }));
    HANDLE loader = OpenHidDevice(0x6462);
    ASSERT_NE(loader, nullptr);
    BYTE version[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
    EXPECT_EQ(HidTransact(&loader, version, reply), 1) << "the same device answers under its new id";
    EXPECT_EQ(device->RequestCount(HID_CMD_GET_VERSION), 1u);
    CloseHandle(loader);
}

TEST(EmulatorBusTest, UnplugFailsPendingAndLaterIo)
{
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugHid(MakeVendorHidModel(0x6481));
    HANDLE handle = OpenHidDevice(0x6481);
    ASSERT_NE(handle, nullptr);
    device->InjectFault(HidFault::NoReply());
    SetHidChannelLimits({3000, 3000});
    // Pulled out while the program waits for the reply.
    std::thread puller([&] {
        WaitUntil([&] { return device->RequestCount() == 1; });
        bus.Unplug(device);
    });
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
    BYTE reply[HID_REPLY_SIZE] = {};
    EXPECT_EQ(HidTransact(&handle, request, reply), 0);
    puller.join();
    EXPECT_EQ(HidTransact(&handle, request, reply), 0);
    EXPECT_EQ(OpenHidDevice(0x6481), nullptr);
    SetHidChannelLimits(HidChannelLimits());
    CloseHandle(handle);

    bus.PlugHid(device);
    HANDLE again = OpenHidDevice(0x6481);
    ASSERT_NE(again, nullptr) << "plugged in again";
    EXPECT_EQ(HidTransact(&again, request, reply), 1);
    CloseHandle(again);
}

TEST(EmulatorBusTest, UninstalledBusIsNotSeen)
{
    {
        EmulatorBus bus;
        bus.Install();
        bus.PlugHid(MakeVendorHidModel(0x6491));
        EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6491), 1);
    }
    EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6491), 0) << "the Win32 enumerator is back";
}

} // namespace
