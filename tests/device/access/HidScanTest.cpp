// The HID device scans against the emulator.

#include "device/access/HidChannel.h"
#include "device/access/HidDeviceScan.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"
#include "tests/device/access/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Builds an interface with only its usage page and usage set. Everything else keeps
// EmulatedHidInterface's defaults, and a fully default interface is the one the scans take as the
// vendor command interface.
EmulatedHidInterface Collection(int usagePage, int usage)
{
    EmulatedHidInterface iface;
    iface.UsagePage = usagePage;
    iface.Usage = usage;
    return iface;
}

class HidScanTest : public ::testing::Test
{
protected:
    void SetUp() override { bus.Install(); }
    // Closes whatever handles a test left in the connection or in `handles`, skipping null ones.
    void TearDown() override
    {
        for (HANDLE h : {main.PrimaryHidHandle, main.SecondaryHidHandle, handles[0], handles[1]})
            if (h != nullptr)
                CloseHandle(h);
    }
    // All connections the program made to the interface have been closed again.
    bool NoHandleLeftOpen(const EmulatedHidDevice* device, int iface, int minConnections = 1)
    {
        // Polled because the emulator may record a close only after CloseHandle returns.
        // minConnections makes the check fail if the scan never opened the interface, so an
        // untouched interface does not count as closed.
        return WaitUntil([&] {
            return bus.ConnectionCount(device, iface) >= minConnections && bus.OpenHandleCount(device, iface) == 0;
        });
    }

    EmulatorBus bus;
    DeviceConnection main;
    // Receives the handles when the scan is told to leave the main connection alone.
    HANDLE handles[2] = {nullptr, nullptr};
};

TEST_F(HidScanTest, FindsEachAcceptedModelIntoTheMainDialog)
{
    // Each accepted product id in turn: with 1 as second argument the scan writes the id and an
    // open handle into the connection, and that handle must carry a real transaction.
    for (int productId : {0x6461, 0x6481, 0x6491}) {
        auto device = bus.PlugHid(MakeVendorHidModel(productId));
        DeviceConnection state;
        EXPECT_EQ(ScanHidDevice(state, 1, nullptr, nullptr), 1) << std::hex << productId;
        EXPECT_EQ(state.TargetProduct, productId);
        ASSERT_NE(state.PrimaryHidHandle, nullptr) << std::hex << productId;
        BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
        BYTE reply[HID_REPLY_SIZE] = {};
        EXPECT_EQ(HidTransact(&state.PrimaryHidHandle, request, reply), 1) << std::hex << productId;
        CloseHandle(state.PrimaryHidHandle);
        bus.Unplug(device);
    }
}

TEST_F(HidScanTest, ToMainZeroLeavesTheMainDialogAlone)
{
    bus.PlugHid(MakeVendorHidModel(0x6481));
    main.TargetProduct = 0x4D10;
    int productId = 0;
    // With 0 the scan reports the product id and the handle only through its out-parameters.
    // handles[1] stays null for this single-interface device, and the main connection keeps its
    // earlier values.
    EXPECT_EQ(ScanHidDevice(main, 0, &productId, handles), 1);
    EXPECT_EQ(productId, 0x6481);
    EXPECT_NE(handles[0], nullptr);
    EXPECT_EQ(handles[1], nullptr);
    EXPECT_EQ(main.TargetProduct, 0x4D10);
    EXPECT_EQ(main.PrimaryHidHandle, nullptr);
}

TEST_F(HidScanTest, OtherUsagePageIsSkippedAndClosed)
{
    // A consumer-page (0x0C) collection on an accepted product id is opened, rejected and closed
    // again, so the scan finds nothing.
    auto consumer = bus.PlugHid(
        std::make_shared<EmulatedHidDevice>(0x6461, std::vector<EmulatedHidInterface>{Collection(0x0C, 1)}));
    EXPECT_EQ(ScanHidDevice(main, 1, nullptr, nullptr), 0);
    EXPECT_EQ(main.PrimaryHidHandle, nullptr);
    EXPECT_EQ(main.TargetProduct, 0);
    EXPECT_TRUE(NoHandleLeftOpen(consumer.get(), 0));
}

TEST_F(HidScanTest, InterfaceWithoutCapabilitiesIsSkippedAndClosed)
{
    EmulatedHidInterface unreadable;
    // Unreadable capabilities make the scan close interface 0 and take interface 1, the default
    // one.
    unreadable.CapabilitiesReadable = false;
    auto device = bus.PlugHid(std::make_shared<EmulatedHidDevice>(
        0x6481, std::vector<EmulatedHidInterface>{unreadable, EmulatedHidInterface{}}));
    ASSERT_EQ(ScanHidDevice(main, 1, nullptr, nullptr), 1);
    EXPECT_TRUE(NoHandleLeftOpen(device.get(), 0));
    EXPECT_TRUE(WaitUntil([&] { return bus.OpenHandleCount(device.get(), 1) == 1; }))
        << "the vendor interface is kept open";
}

TEST_F(HidScanTest, VendorCollectionAfterAKeyboardCollectionIsTaken)
{
    // Interface 0 is generic-desktop usage 6, interface 1 is vendor page 0xFF00 usage 2, and
    // interface 2 keeps the defaults. Only interface 2 may stay open, and the trace shows the one
    // QUERY_MODE reached it.
    auto device = bus.PlugHid(std::make_shared<EmulatedHidDevice>(
        0x6491, std::vector<EmulatedHidInterface>{Collection(0x01, 6), Collection(0xFF00, 2), EmulatedHidInterface{}}));
    ASSERT_EQ(ScanHidDevice(main, 1, nullptr, nullptr), 1);
    EXPECT_TRUE(NoHandleLeftOpen(device.get(), 0));
    EXPECT_TRUE(NoHandleLeftOpen(device.get(), 1)) << "usage 2 of the vendor page is not the command interface";
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_QUERY_MODE};
    BYTE reply[HID_REPLY_SIZE] = {};
    ASSERT_EQ(HidTransact(&main.PrimaryHidHandle, request, reply), 1);
    // A single trace entry also shows that the scan itself sent nothing to this device.
    ASSERT_EQ(device->Trace().size(), 1u);
    EXPECT_EQ(device->Trace()[0].Interface, 2);
}

TEST_F(HidScanTest, OtherProductsAndVendorsAreNotFound)
{
    // Near misses: the accepted product id under vendor 0x046D, then product ids 0x6460 and 0x4210
    // under the default vendor. None of them is accepted.
    auto other = std::make_shared<EmulatedHidDevice>(0x6461);
    other->SetVendorId(0x046D);
    bus.PlugHid(other);
    bus.PlugHid(std::make_shared<EmulatedHidDevice>(0x6460));
    bus.PlugHid(std::make_shared<EmulatedHidDevice>(0x4210));
    EXPECT_EQ(ScanHidDevice(main, 1, nullptr, nullptr), 0);
    EXPECT_EQ(main.PrimaryHidHandle, nullptr);
}

struct DualCase
{
    const char* name;
    int productId;
    bool asksVersions;
};

TEST_F(HidScanTest, DualInterfaceDeviceFillsThreeVersions)
{
    // For 0x5345 the scan asks the device for versions: four requests, two of them DUAL_OPEN. For
    // 0xD340 it sends nothing.
    const DualCase cases[] = {{"0x5345", 0x5345, true}, {"0xD340", 0xD340, false}};
    for (const DualCase& c : cases) {
        auto device = bus.PlugHid(std::make_shared<EmulatedHidDevice>(
            c.productId, std::vector<EmulatedHidInterface>{EmulatedHidInterface{}, EmulatedHidInterface{}}));
        device->SetVersion(3, 4, 5, 6, 0); // the dual-module layout: major, minor, build, fourth
        device->SetCommandHandler(HID_CMD_DUAL_OPEN,
                                  [](EmulatedHidDevice&, int, const std::vector<uint8_t>&, std::vector<uint8_t>&) {});
        DeviceConnection state;
        EXPECT_EQ(ScanDualInterfaceHidDevice(state, 0, 0, 0), 1) << c.name;
        ASSERT_NE(state.PrimaryHidHandle, nullptr) << c.name;
        ASSERT_NE(state.SecondaryHidHandle, nullptr) << c.name;
        const DeviceProfile& p = state.MainProfile;
        // When the scan asks, the expected values are the device's 3, 4, 5 and 6; otherwise they
        // are 1, 0, 0 and 0. Firmware, Module1Firmware and Module2Firmware all get the same
        // three-part version.
        int major = c.asksVersions ? 3 : 1, minor = c.asksVersions ? 4 : 0, build = c.asksVersions ? 5 : 0;
        int extra = c.asksVersions ? 6 : 0;
        for (const VersionQuad* v : {&p.Firmware, &p.Module1Firmware, &p.Module2Firmware}) {
            EXPECT_EQ(v->Major, major) << c.name;
            EXPECT_EQ(v->Minor, minor) << c.name;
            EXPECT_EQ(v->Type, VERSION_TYPE_THREE_PART) << c.name;
            EXPECT_EQ(v->Build, build) << c.name;
        }
        EXPECT_EQ(p.FirmwareExtra, extra) << c.name;
        EXPECT_EQ(p.Module2Extra, extra) << c.name;
        size_t expectedRequests = c.asksVersions ? 4 : 0;
        EXPECT_EQ(device->RequestCount(), expectedRequests) << c.name;
        EXPECT_EQ(device->RequestCount(HID_CMD_DUAL_OPEN), c.asksVersions ? 2u : 0u) << c.name;
        CloseHandle(state.PrimaryHidHandle);
        CloseHandle(state.SecondaryHidHandle);
        bus.Unplug(device);
    }
}

// With a single interface the dual scan returns 0 but keeps the first interface's handle in the
// connection, and TearDown closes it.
TEST_F(HidScanTest, DualScanWithOneInterfaceKeepsThePrimaryOpen)
{
    bus.PlugHid(std::make_shared<EmulatedHidDevice>(0xD340));
    EXPECT_EQ(ScanDualInterfaceHidDevice(main, 0, 0, 0), 0);
    EXPECT_NE(main.PrimaryHidHandle, nullptr);
    EXPECT_EQ(main.SecondaryHidHandle, nullptr);
}

// FormatPathBuffer writes at most 260 bytes including the terminator. The 400-character path plus
// its newline is cut to 259 characters, and a result that fits returns its length, 4 for "abc\n".
TEST(FormatPathBufferTest, BoundedTo260Bytes)
{
    char buffer[260];
    std::string longPath(400, 'x');
    FormatPathBuffer(buffer, "%s\n", longPath.c_str());
    EXPECT_EQ(std::strlen(buffer), 259u);
    EXPECT_EQ(FormatPathBuffer(buffer, "%s\n", "abc"), 4);
    EXPECT_STREQ(buffer, "abc\n");
}

} // namespace
