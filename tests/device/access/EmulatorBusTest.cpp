// The emulator's bus: plugging, unplugging and re-enumeration as the HID seam sees them.

#include "device/access/HidChannel.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"
#include "tests/device/access/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Sending HID_CMD_ENTER_LOADER_MODE to a device set up for re-enumeration must make product id
// 0x6461 vanish from enumeration and 0x6462 appear, with the same emulated device object answering
// under the new id.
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
    // A result of 1 means the loader command's reply arrived before the device changed its id.
    EXPECT_EQ(HidTransact(&handle, request, reply), 1);
    CloseHandle(handle);
    // Enumeration is polled with WaitUntil because the re-enumeration shows up some time after the
    // command. A NULL path buffer only tests presence: 1 means present, 0 means absent.
    EXPECT_TRUE(WaitUntil([] { return FindHidInterfacePath(nullptr, 0, 0x6461) == 0; })) << "the application id goes";
    ASSERT_TRUE(WaitUntil([] { return FindHidInterfacePath(nullptr, 0, 0x6462) == 1; }));
    HANDLE loader = OpenHidDevice(0x6462);
    ASSERT_NE(loader, nullptr);
    BYTE version[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
    EXPECT_EQ(HidTransact(&loader, version, reply), 1) << "the same device answers under its new id";
    // There is exactly one GET_VERSION across both ids, so the loader handle reached the very
    // object held in `device`, not a new device.
    EXPECT_EQ(device->RequestCount(HID_CMD_GET_VERSION), 1u);
    CloseHandle(loader);
}

// Both cases run with 30 s read and busy limits. A failure in under 5 s can then only come from
// the unplug, not from the time-out or from the answer due at 15 s.
TEST(EmulatorBusTest, UnplugFailsPendingAndLaterIo)
{
    // The pending read fails when the device goes, not when its answer would
    // have come or the read would have timed out.
    constexpr DWORD READ_TIMEOUT_MS = 30000;
    constexpr int LATE_ANSWER_MS = 15000;
    constexpr auto LETS_GO_WITHIN = std::chrono::milliseconds(5000);
    struct Case
    {
        const char* name;
        HidFault fault;
    };
    const Case cases[] = {
        {"device silent", HidFault::NoReply()},
        {"answer delayed", HidFault::LateReply(LATE_ANSWER_MS)},
    };
    SetHidChannelLimits({READ_TIMEOUT_MS, READ_TIMEOUT_MS});
    for (const Case& c : cases) {
        // Each case gets a fresh bus, destroyed at the end of the iteration, so one case's
        // unplugged device does not carry into the next.
        EmulatorBus bus;
        bus.Install();
        auto device = bus.PlugHid(MakeVendorHidModel(0x6481));
        HANDLE handle = OpenHidDevice(0x6481);
        ASSERT_NE(handle, nullptr) << c.name;
        device->InjectFault(c.fault);
        // Pulled out while the program waits for the reply.
        std::thread puller([&] {
            // The puller waits until the request has reached the device, so the unplug lands while
            // HidTransact is waiting for the reply.
            WaitUntil([&] { return device->RequestCount() == 1; });
            bus.Unplug(device);
        });
        BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
        BYTE reply[HID_REPLY_SIZE] = {};
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(HidTransact(&handle, request, reply), 0) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, LETS_GO_WITHIN) << c.name;
        // The thread is joined before the second transaction, so the unplug has certainly happened
        // by then.
        puller.join();
        EXPECT_EQ(HidTransact(&handle, request, reply), 0) << c.name;
        EXPECT_EQ(OpenHidDevice(0x6481), nullptr) << c.name;
        CloseHandle(handle);

        // The same device object is plugged back in; a newly opened handle must then get an
        // answer.
        bus.PlugHid(device);
        HANDLE again = OpenHidDevice(0x6481);
        ASSERT_NE(again, nullptr) << c.name << ": plugged in again";
        EXPECT_EQ(HidTransact(&again, request, reply), 1) << c.name;
        CloseHandle(again);
    }
    // Default-constructed limits put the channel back to its defaults for the tests that follow.
    SetHidChannelLimits(HidChannelLimits());
}

TEST(EmulatorBusTest, UninstalledBusIsNotSeen)
{
    {
        // The bus lives only in this scope. Once it is destroyed, enumeration falls back to the
        // system's, which does not see the emulated device.
        EmulatorBus bus;
        bus.Install();
        bus.PlugHid(MakeVendorHidModel(0x6491));
        EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6491), 1);
    }
    EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6491), 0) << "the Win32 enumerator is back";
}

} // namespace
