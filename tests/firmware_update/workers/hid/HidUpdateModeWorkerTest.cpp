// The update-mode worker against emulated devices: the main route for each
// accepted code, block splitting, damaged packages, faults at every phase,
// and the hold-key models' polls.
#include "firmware_update/workers/hid/HidUpdateModeWorker.h"

#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "emulator/VendorHidModels.h"
#include "tests/firmware_update/workers/WorkerTestFixture.h"

namespace {

// Prefix of every failure text here; the tests append "Firmware corrupted" or "Cannot get status"
// with bracketed step codes.
const std::wstring FAILED = L"Failed to update firmware. ";

class HidUpdateModeWorkerTest : public WorkerTestFixture
{
protected:
    // A device of code with its firmware side, and the host as recognition leaves it.
    std::shared_ptr<FirmwareReceiver> Plug(int code, WorkerTestHost& host,
                                           const FirmwareReceiverOptions& options = FirmwareReceiverOptions())
    {
        // The fixture's device is replaced on each call; the firmware receiver is attached after
        // the device is on the bus, and only interface 0 is opened for the host.
        device = bus.PlugHid(MakeVendorHidModel(code));
        auto receiver = AttachFirmwareReceiver(*device, options);
        host.Target = code;
        host.Usb = code;
        host.Primary = OpenEmulatedInterface(code, 0);
        return receiver;
    }

    // Read by Commands, BlockLengths, RequestCount and Unplug after each run.
    std::shared_ptr<EmulatedHidDevice> device;
};

TEST_F(HidUpdateModeWorkerTest, MainRouteForEachAcceptedCode)
{
    // Each accepted code takes the same route: only the first image is sent, its target and id
    // ignored, and the host ends at stage 9 with its handles closed.
    for (int code : {0x6461, 0x6481, 0x6491}) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << code);
        WorkerTestHost host;
        auto receiver = Plug(code, host);
        const std::vector<uint8_t> image = MakeImageBytes(2500, code);
        FirmwarePackageBuilder builder(code);
        builder.AddImage(image, /*target, ignored*/ 1, /*id, ignored*/ 0x33);
        builder.AddImage(MakeImageBytes(100, 7)); // checked, not sent
        UsePackage(host, builder.Build());

        ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        EXPECT_EQ(host.Failed, 0);
        EXPECT_EQ(host.Stages(), (std::vector<int>{4, 5, 7, 9}));
        EXPECT_EQ(host.BackupCalls, 1);
        EXPECT_EQ(host.MessageState, 0);
        EXPECT_TRUE(host.FinalWaits().empty());
        EXPECT_EQ(host.Primary, nullptr) << "the dialog's handles are closed";
        // BEGIN_IMAGE (0x05), the blocks, END_IMAGE (0x07), RESET (0x08), UPDATE_DONE (0x0A); the
        // 2500-byte image gives two full blocks under 0x06 and the last under 0x0E, 1019 + 1019 +
        // 462.
        EXPECT_EQ(Commands(*device), (std::vector<int>{0x05, 0x06, 0x06, 0x0E, 0x07, 0x08, 0x0A}));
        // Byte 2 of the first request is 0 although the package gave the image id 0x33.
        EXPECT_EQ(device->Trace().front().Byte(2), 0) << "image id";
        EXPECT_EQ(BlockLengths(*device), (std::vector<int>{1019, 1019, 462}));
        ASSERT_EQ(receiver->CompleteImages().size(), 1u);
        EXPECT_EQ(Md5Hex(receiver->CompleteImages()[0].Bytes), Md5Hex(image));
        EXPECT_EQ(receiver->UpdateDoneCount(), 1);
        EXPECT_EQ(receiver->ProtocolErrors(), 0);
        bus.Unplug(device);
    }
}

// Each block but the last goes as 0x06 and the last as 0x0E, each at most 1019 bytes; an empty
// image sends no block, and 1020 bytes need a second block of 1.
TEST_F(HidUpdateModeWorkerTest, BlocksSplitAtTheReportSize)
{
    struct Case
    {
        size_t Length;
        std::vector<int> Data; // commands of the data blocks
        std::vector<int> Lengths;
    };
    const Case cases[] = {
        {0, {}, {}},
        {1, {0x0E}, {1}},
        {1019, {0x0E}, {1019}},
        {1020, {0x06, 0x0E}, {1019, 1}},
        {2038, {0x06, 0x0E}, {1019, 1019}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "image of " << c.Length << " bytes");
        WorkerTestHost host;
        auto receiver = Plug(0x6481, host);
        const std::vector<uint8_t> image = MakeImageBytes(c.Length, 3);
        FirmwarePackageBuilder builder(0x6481);
        builder.AddImage(image);
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
        EXPECT_EQ(host.Succeeded, 1);
        std::vector<int> data;
        // Only block commands are kept, so BEGIN_IMAGE and the later commands stay out of the
        // comparison.
        for (int command : Commands(*device))
            if (command == 0x06 || command == 0x0E)
                data.push_back(command);
        EXPECT_EQ(data, c.Data);
        EXPECT_EQ(BlockLengths(*device), c.Lengths);
        ASSERT_EQ(receiver->CompleteImages().size(), 1u);
        EXPECT_EQ(receiver->CompleteImages()[0].Bytes, image);
        bus.Unplug(device);
    }
}

// Every damaged package fails with "Firmware corrupted" and message state 1 before any request is
// sent, and the dialog's handle stays open.
TEST_F(HidUpdateModeWorkerTest, DamagedPackageSendsNothing)
{
    FirmwarePackageBuilder good(0x6481);
    good.AddImage(MakeImageBytes(3000, 1));
    good.AddImage(MakeImageBytes(50, 2));
    const std::vector<uint8_t> bytes = good.Build();
    // Takes a copy and writes v over four bytes at at, lowest byte first; example: put(bytes, 28,
    // 0x6491) stores 0x91, 0x64, 0, 0 at offsets 28 to 31.
    auto put = [](std::vector<uint8_t> b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return b;
    };
    struct Case
    {
        const char* Name;
        std::vector<uint8_t> Package;
        int LastStage;
    };
    std::vector<uint8_t> wrongSize = bytes;
    wrongSize.pop_back();
    std::vector<uint8_t> badDigest = bytes;
    // The case name places the last image's digest at byte 296 of its descriptor; one bit is
    // flipped there.
    badDigest[good.DescriptorOffset(1) + 296] ^= 0x80;
    // The 35-byte package ends with last stage 0, so no stage was written; every other case stops
    // after stage 4.
    const Case cases[] = {
        {"35 bytes", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 35), 0},
        {"file one byte short", wrongSize, 4},
        {"other product code", put(bytes, 28, 0x6491), 4},
        {"digest of the last image", badDigest, 4},
        {"no image", FirmwarePackageBuilder(0x6481).Build(), 4},
        {"image offset outside", put(bytes, good.DescriptorOffset(0) + 8, 0x7FFFFFF0), 4},
        {"table outside", put(bytes, 32, 4000), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        auto receiver = Plug(0x6481, host);
        UsePackage(host, c.Package);
        ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
        EXPECT_EQ(host.Failed, 1);
        EXPECT_EQ(host.Message(0), FAILED + L"Firmware corrupted");
        EXPECT_EQ(host.LastStage(), c.LastStage);
        EXPECT_EQ(host.MessageState, 1);
        EXPECT_EQ(device->RequestCount(), 0u) << "nothing sent";
        EXPECT_NE(host.Primary, nullptr) << "the dialog's handle stays open";
        bus.Unplug(device);
    }
    // A path with no file behind it fails the same way.
    WorkerTestHost host;
    Plug(0x6481, host);
    host.Path = folder.Path(L"missing.img");
    ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
    EXPECT_EQ(host.Message(0), FAILED + L"Firmware corrupted");
    EXPECT_EQ(device->RequestCount(), 0u);
}

// Each fault is arranged on the device or on the receiver options before the receiver is attached,
// and each must end within the bound with "Cannot get status" and the code of its phase.
TEST_F(HidUpdateModeWorkerTest, FaultsEndWithTheirStepCode)
{
    struct Case
    {
        const char* Name;
        std::function<void(EmulatedHidDevice&, FirmwareReceiverOptions&)> Arrange;
        const wchar_t* Code;
        int MessageState;
    };
    // Codes by phase: [10] gone before the first re-open, [0] BEGIN_IMAGE, [2] a block, [3]
    // END_IMAGE, [4] RESET, [5] not back after RESET, [6] UPDATE_DONE; message state 1 only for
    // the early unplug, the unplug at RESET and the device not coming back.
    const Case cases[] = {
        {"device gone before the first re-open", [this](EmulatedHidDevice& d, auto&) { bus.Unplug(&d); }, L"[10][qb]",
         1},
        {"no reply to BEGIN_IMAGE",
         [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::NoReply().ForCommand(0x05)); }, L"[0][qb]", 0},
        {"unplugged at BEGIN_IMAGE",
         [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::UnplugOnRequest().ForCommand(0x05)); }, L"[0][qb]",
         0},
        {"no reply to a block",
         [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::NoReply().ForCommand(0x06)); }, L"[2][qb]", 0},
        {"busy storm on a block",
         [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::Busy(100000).ForCommand(0x06)); }, L"[2][qb]", 0},
        {"unplugged at a block",
         [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::UnplugOnRequest().ForCommand(0x06)); }, L"[2][qb]",
         0},
        {"END_IMAGE refused", [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::Status(2).ForCommand(0x07)); },
         L"[3][qb]", 0},
        {"unplugged at RESET",
         [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::UnplugOnRequest().ForCommand(0x08)); }, L"[4][qb]",
         1},
        {"never back after RESET",
         [](EmulatedHidDevice&, FirmwareReceiverOptions& o) { o.ResetReEnumerateAs = 0x0001; }, L"[5][qb]", 1},
        {"no reply to UPDATE_DONE",
         [](EmulatedHidDevice& d, auto&) { d.InjectFault(HidFault::NoReply().ForCommand(0x0A)); }, L"[6][qb]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        device = bus.PlugHid(MakeVendorHidModel(0x6481));
        FirmwareReceiverOptions options;
        // Arrange runs before AttachFirmwareReceiver, so the option change of the never-back case
        // reaches the receiver.
        c.Arrange(*device, options);
        AttachFirmwareReceiver(*device, options);
        // Only Target is set here; host.Primary and host.Usb stay as the host builds them.
        host.Target = 0x6481;
        FirmwarePackageBuilder builder(0x6481);
        builder.AddImage(MakeImageBytes(3000, 5));
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<HidUpdateModeWorker>(host)) << "the job ends within its bound";
        EXPECT_EQ(host.Failed, 1);
        EXPECT_EQ(host.Succeeded, 0);
        EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status" + c.Code);
        EXPECT_EQ(host.MessageState, c.MessageState);
        EXPECT_EQ(host.LastStage(), 7) << "a failure leaves the stage";
        bus.Unplug(device);
    }
}

// A block model of code 0x4D16, set to mode 1 and answering two polls with not-ready, must still
// update, with prompts shown before and after.
TEST_F(HidUpdateModeWorkerTest, HoldKeyModelsPollBeforeAndAfter)
{
    WorkerTestHost host;
    HidBlockModel model = MakeHidBlockModel(0x4D16);
    device = model.Device;
    FirmwareReceiverOptions options;
    options.NotReadyPolls = 2;
    auto receiver = AttachFirmwareReceiver(*device, options);
    device->SetMode(1);
    PlugHidBlockModel(bus, model);
    host.Target = 0x4D16;
    host.Primary = OpenEmulatedInterface(0x4D16, 0);
    FirmwarePackageBuilder builder(0x4D16);
    builder.AddImage(MakeImageBytes(1500, 9));
    UsePackage(host, builder.Build());

    ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
    const std::wstring message = host.Message();
    EXPECT_EQ(host.Succeeded, 1) << std::string(message.begin(), message.end());
    // Three 0x0D requests and a 0x13 come before BEGIN_IMAGE, and a 0x12 follows UPDATE_DONE.
    EXPECT_EQ(Commands(*device), (std::vector<int>{0x0D, 0x0D, 0x0D, 0x13, 0x05, 0x06, 0x0E, 0x07, 0x08, 0x0A, 0x12}));
    // One-button prompt up, down; two-button prompt up, down.
    EXPECT_EQ(host.FinalWaits(), (std::vector<int>{11, 0, 10, 0}));
    ASSERT_EQ(receiver->CompleteImages().size(), 1u);
    EXPECT_EQ(receiver->CompleteImages()[0].Bytes, MakeImageBytes(1500, 9));
}

// Arrival program times must keep the worker's pauses: 2000 ms from closing the dialog's handles
// to BEGIN_IMAGE, 6000 ms from RESET to UPDATE_DONE, and for the block model 1000 ms between its
// two readiness polls.
TEST_F(HidUpdateModeWorkerTest, TheDeviceGetsItsPauses)
{
    Clock::SetSpeedup(5); // the shortest pause (1 s) is then 200 ms of real time
    // Example: at speed 5 the slack is 10, so a gap of 1995 program ms passes a least of 2000.
    const unsigned slack = 2 * Clock::Speedup(); // the real clock's 1 ms grain, in program time
    for (int code : {0x6461, 0x4D16}) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << code);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.NotReadyPolls = 1;
        // The block model is set to mode 1 before it is plugged, as in the hold-key test; the
        // vendor model is plugged directly.
        if (code == 0x4D16) {
            HidBlockModel model = MakeHidBlockModel(code);
            device = model.Device;
            AttachFirmwareReceiver(*device, options);
            device->SetMode(1);
            PlugHidBlockModel(bus, model);
        } else {
            device = bus.PlugHid(MakeVendorHidModel(code));
            AttachFirmwareReceiver(*device, options);
        }
        host.Target = code;
        host.Primary = OpenEmulatedInterface(code, 0);
        FirmwarePackageBuilder builder(code);
        builder.AddImage(MakeImageBytes(300, 9));
        UsePackage(host, builder.Build());

        ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
        ASSERT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        const std::vector<unsigned> begin = Arrivals(*device, HID_CMD_BEGIN_IMAGE);
        ASSERT_EQ(begin.size(), 1u);
        EXPECT_GE(begin[0] - host.HandlesClosedAtMs + slack, 2000u) << "after the dialog's handles were closed";
        const std::vector<unsigned> reset = Arrivals(*device, HID_CMD_RESET);
        const std::vector<unsigned> done = Arrivals(*device, HID_CMD_UPDATE_DONE);
        ASSERT_EQ(reset.size(), 1u);
        ASSERT_EQ(done.size(), 1u);
        EXPECT_GE(done[0] - reset[0] + slack, 6000u) << "before the device is opened again";
        if (code == 0x4D16) {
            const std::vector<unsigned> ready = Arrivals(*device, HID_CMD_GET_READY);
            // With NotReadyPolls 1 there are exactly two GET_READY requests, the first answered
            // not ready.
            ASSERT_EQ(ready.size(), 2u);
            EXPECT_GE(ready[1] - ready[0] + slack, 1000u) << "after a device not yet ready";
        }
        bus.Unplug(device);
    }
}

// NotReadyPolls of 1 << 30 keeps the device not ready past the worker's poll limit; it fails with
// [8][qb] and message state 1 before any BEGIN_IMAGE.
TEST_F(HidUpdateModeWorkerTest, NeverReadyEndsWithinThePollLimit)
{
    WorkerTestHost host;
    HidBlockModel model = MakeHidBlockModel(0x4D06);
    device = model.Device;
    FirmwareReceiverOptions options;
    options.NotReadyPolls = 1 << 30;
    AttachFirmwareReceiver(*device, options);
    PlugHidBlockModel(bus, model);
    host.Target = 0x4D06;
    host.Primary = OpenEmulatedInterface(0x4D06, 0);
    FirmwarePackageBuilder builder(0x4D06);
    builder.AddImage(MakeImageBytes(10, 9));
    UsePackage(host, builder.Build());

    ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
    EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status[8][qb]");
    EXPECT_EQ(host.MessageState, 1);
    EXPECT_EQ(device->RequestCount(0x05), 0u);
}

// Step 4 restores without the backup; a backup that writes nothing stops the worker at stage 11
// with Ack 1 until the user's answer sets it to 0.
TEST_F(HidUpdateModeWorkerTest, RestoreSkipsTheBackupAndAFailedBackupWaitsForTheUser)
{
    {
        WorkerTestHost host;
        host.Step = 4;
        Plug(0x6461, host);
        FirmwarePackageBuilder builder(0x6461);
        builder.AddImage(MakeImageBytes(10, 1));
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<HidUpdateModeWorker>(host));
        EXPECT_EQ(host.Succeeded, 1);
        EXPECT_EQ(host.BackupCalls, 0);
        EXPECT_EQ(host.Message(0), L"On restoring firmware.");
        bus.Unplug(device);
    }
    WorkerTestHost host;
    host.BackupWrites = false;
    Plug(0x6461, host);
    FirmwarePackageBuilder builder(0x6461);
    builder.AddImage(MakeImageBytes(10, 1));
    UsePackage(host, builder.Build());
    std::thread thread([&host] { HidUpdateModeWorker(host).Run(); });
    ASSERT_TRUE(WaitUntilStage(host, 11));
    EXPECT_EQ(device->RequestCount(), 0u) << "nothing is sent while the user decides";
    EXPECT_EQ(host.Ack, 1);
    host.Ack = 0; // the user's OK
    // Waited on before the join, and the result is checked only after it, so the thread is joined
    // even if the end was not seen.
    const bool ended = host.WaitForEnd(END_WAIT_MS);
    thread.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(host.Succeeded, 1);
    // Stage 11 sits between the backup stage and the transfer.
    EXPECT_EQ(host.Stages(), (std::vector<int>{4, 5, 11, 7, 9}));
}

// Cancelling during the stage-11 wait must end the worker without any transfer.
TEST_F(HidUpdateModeWorkerTest, AFailedBackupWaitEndsWhenThePageGoesAwayAndNothingIsFlashed)
{
    WorkerTestHost host;
    host.BackupWrites = false;
    Plug(0x6461, host);
    FirmwarePackageBuilder builder(0x6461);
    builder.AddImage(MakeImageBytes(10, 1));
    UsePackage(host, builder.Build());
    std::atomic<bool> returned{false};
    std::thread thread([&] {
        HidUpdateModeWorker(host).Run();
        returned = true;
    });
    ASSERT_TRUE(WaitUntilStage(host, 11));
    // Cancel is set before Ack is woken, so the woken worker sees it.
    host.Cancel = true;
    host.Ack.Wake(); // what the page does when it stops its worker
    // Polled up to END_WAIT_MS, so a worker that missed the cancel shows as not returned before it
    // is released below.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(END_WAIT_MS);
    while (!returned && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    host.Ack = 0; // releases a worker that missed the cancel, so the join below returns
    thread.join();
    EXPECT_TRUE(returned) << "the wait ended with the cancel";
    EXPECT_EQ(host.TransferStarts, 0) << "nothing is flashed without the backup the user never agreed to lose";
    EXPECT_EQ(device->RequestCount(), 0u);
    // Stages end at 11: neither the transfer nor the success stage was written.
    EXPECT_EQ(host.Stages(), (std::vector<int>{4, 5, 11}));
}

} // namespace
