// The update-mode worker's siblings, each on one product code of its list
// through the emulator: what reached which interface, the images the device
// stored, the resets, and their own refusals.
#include "firmware_update/workers/hid/HidLoaderAndAppWorker.h"
#include "firmware_update/workers/hid/HidPackageWorker.h"
#include "firmware_update/workers/hid/HidUpdateModeWorker.h"
#include "firmware_update/workers/hid/TwoInterfacePackageWorker.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"
#include "firmware_update/workers/UpdateProcedureTable.h"
#include "firmware_update/workers/hid/VersionGatedPackageWorker.h"

#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "tests/firmware_update/workers/WorkerTestFixture.h"

#include <algorithm>

namespace {

const std::wstring FAILED = L"Failed to update firmware. ";

std::vector<int> ImageIds(const FirmwareReceiver& receiver)
{
    std::vector<int> ids;
    for (const ReceivedImage& image : receiver.CompleteImages())
        ids.push_back(image.Interface * 0x100 + image.ImageId);
    return ids;
}

class SiblingWorkersTest : public WorkerTestFixture
{
protected:
    // A model of code, plugged in with its firmware side, both interfaces open as recognition leaves them.
    std::shared_ptr<FirmwareReceiver> Plug(int code, WorkerTestHost& host, FirmwareReceiverOptions options)
    {
        model = MakeHidBlockModel(code);
        auto receiver = AttachFirmwareReceiver(*model.Device, options);
        PlugHidBlockModel(bus, model);
        host.Target = code;
        host.Primary = OpenEmulatedInterface(code, 0);
        if (model.Device->Interfaces().size() > 1)
            host.Secondary = OpenEmulatedInterface(code, 1);
        return receiver;
    }

    HidBlockModel model;
};

TEST_F(SiblingWorkersTest, PackageWorkerSendsByTargetAndResetsOnlyAfterTargetZero)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Targets;
        int Resets;
    };
    const Case cases[] = {
        {"targets 0 and 2", {0, 2}, 1},
        {"target 2 only", {2}, 0},
        {"no image", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.NotReadyPolls = 2;
        options.ResetReEnumerates = false;
        auto receiver = Plug(0x6010, host, options);
        FirmwarePackageBuilder builder(0x6010);
        std::vector<int> expectedIds;
        for (size_t i = 0; i < c.Targets.size(); ++i) {
            builder.AddImage(MakeImageBytes(1500 + i, static_cast<unsigned>(i)), c.Targets[i], 0x100 + 3 * i + 1);
            expectedIds.push_back(static_cast<int>(3 * i + 1));
        }
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<HidPackageWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        EXPECT_EQ(ImageIds(*receiver), expectedIds) << "low byte of each image id, on the primary interface";
        for (size_t i = 0; i < c.Targets.size(); ++i)
            EXPECT_EQ(receiver->CompleteImages()[i].Bytes, MakeImageBytes(1500 + i, static_cast<unsigned>(i)));
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_IMAGE_DATA_LAST), 0u) << "no final-block command";
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_GET_READY), 3u);
        EXPECT_EQ(receiver->Resets(), c.Resets);
        EXPECT_EQ(host.LastStage(), 9);
        bus.Unplug(model.Device);
    }
}

TEST_F(SiblingWorkersTest, PackageWorkerFailsWhenNeverReadyOrResetRefused)
{
    struct Case
    {
        const char* Name;
        int NotReadyPolls;
        bool RefuseReset;
        const wchar_t* Code;
    };
    const Case cases[] = {
        {"never ready", 1 << 30, false, L"[9][4]"},
        {"reset refused", 0, true, L"[9][3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.NotReadyPolls = c.NotReadyPolls;
        auto receiver = Plug(0x5410, host, options);
        if (c.RefuseReset)
            model.Device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_RESET));
        FirmwarePackageBuilder builder(0x5410);
        builder.AddImage(MakeImageBytes(100, 1));
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<HidPackageWorker>(host));
        EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status" + c.Code);
        EXPECT_EQ(host.MessageState, 1);
        EXPECT_EQ(receiver->CompleteImages().size(), 1u) << "the image sent before stays";
        bus.Unplug(model.Device);
    }
}

TEST_F(SiblingWorkersTest, PackageWorkerRoutesByTargetAndEndsWithItsCodes)
{
    struct Case
    {
        const char* Name;
        std::vector<int> Targets;
        int Refused; // the device refuses it with status 2 (0: none)
        const wchar_t* Code; // nullptr: the job succeeds
        int MessageState;
        std::vector<int> Received; // interface * 0x100 + image id
        int Resets;
    };
    const Case cases[] = {
        {"targets 1 and 5 go to the secondary interface", {1, 5}, 0, nullptr, 0, {0x100, 0x101}, 0},
        {"begin refused", {0}, HID_CMD_BEGIN_IMAGE, L"", 0, {}, 0},
        {"block refused", {0}, HID_CMD_IMAGE_DATA, L"[9][1]", 0, {}, 0},
        {"end refused", {0}, HID_CMD_END_IMAGE, L"[9][2]", 0, {}, 0},
        {"reset refused", {0}, HID_CMD_RESET, L"[9][3]", 1, {0x000}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        auto device = std::make_shared<EmulatedHidDevice>(
            0x6010, std::vector<EmulatedHidInterface>{EmulatedHidInterface{}, EmulatedHidInterface{}});
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        options.NotReadyPolls = 1;
        auto receiver = AttachFirmwareReceiver(*device, options);
        bus.PlugHid(device);
        host.Target = 0x6010;
        host.Primary = OpenEmulatedInterface(0x6010, 0);
        host.Secondary = OpenEmulatedInterface(0x6010, 1);
        if (c.Refused != 0)
            device->InjectFault(HidFault::Status(2).ForCommand(c.Refused));
        FirmwarePackageBuilder builder(0x6010);
        for (size_t i = 0; i < c.Targets.size(); ++i)
            builder.AddImage(MakeImageBytes(1100, static_cast<unsigned>(i)), c.Targets[i], static_cast<int>(i));
        UsePackage(host, builder.Build());

        ASSERT_TRUE(Run<HidPackageWorker>(host));
        if (c.Code == nullptr) {
            EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        } else {
            EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status" + c.Code);
        }
        EXPECT_EQ(host.MessageState, c.MessageState);
        EXPECT_EQ(ImageIds(*receiver), c.Received);
        EXPECT_EQ(receiver->Resets(), c.Resets);
        if (c.Code == nullptr) {
            EXPECT_GE(device->RequestCount(HID_CMD_GET_READY), 1u) << "the ready poll on the primary interface";
            for (const HidTraceEntry& e : device->Trace()) {
                if (e.Command() == HID_CMD_GET_READY) {
                    EXPECT_EQ(e.Interface, 0);
                }
            }
        }
        bus.Unplug(device);
    }
}

TEST_F(SiblingWorkersTest, LoaderAndApplicationGoToTheirChannels)
{
    WorkerTestHost host;
    FirmwareReceiverOptions appOptions;
    auto application = Plug(0x6510, host, appOptions);
    FirmwareReceiverOptions loaderOptions;
    loaderOptions.MaxChunk = 61;
    auto loader = AttachFirmwareReceiver(*model.Loader, loaderOptions);
    const std::vector<uint8_t> appImage = MakeImageBytes(1020, 1);
    const std::vector<uint8_t> loaderImage = MakeImageBytes(122, 2);
    FirmwarePackageBuilder builder(0x6510);
    builder.AddImage(appImage, 2, 9);
    builder.AddImage(loaderImage, 1, 8);
    builder.AddImage(MakeImageBytes(10, 3)); // checked, not sent
    UsePackage(host, builder.Build());

    ASSERT_TRUE(Run<HidLoaderAndAppWorker>(host));
    EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
    EXPECT_EQ(Commands(*model.Device), (std::vector<int>{0x12, 0x0F, 0x10, 0x05, 0x06, 0x0E, 0x07, 0x08, 0x0A}));
    EXPECT_EQ(BlockLengths(*model.Device), (std::vector<int>{1019, 1}));
    EXPECT_EQ(Commands(*model.Loader), (std::vector<int>{0x00, 0x05, 0x06, 0x06, 0x07, 0x08}));
    EXPECT_EQ(BlockLengths(*model.Loader), (std::vector<int>{61, 61}));
    for (const HidTraceEntry& e : model.Loader->Trace())
        EXPECT_EQ(e.Request.size(), 65u) << "the loader channel's report size";
    ASSERT_EQ(loader->CompleteImages().size(), 1u);
    EXPECT_EQ(Md5Hex(loader->CompleteImages()[0].Bytes), Md5Hex(loaderImage));
    ASSERT_EQ(application->CompleteImages().size(), 1u);
    EXPECT_EQ(application->CompleteImages()[0].ImageId, 0);
    EXPECT_EQ(Md5Hex(application->CompleteImages()[0].Bytes), Md5Hex(appImage));
}

TEST_F(SiblingWorkersTest, LoaderWorkerRefusals)
{
    struct Case
    {
        const char* Name;
        int Mode;
        int Records;
        std::wstring Message;
    };
    const Case cases[] = {
        {"device not in application mode", 2, 2, FAILED + L"Cannot get status[02][qm]"},
        {"one record only", 0, 1, FAILED + L"Firmware corrupted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        Plug(0x6500, host, FirmwareReceiverOptions());
        model.Device->SetMode(c.Mode);
        FirmwarePackageBuilder builder(0x6500);
        for (int i = 0; i < c.Records; ++i)
            builder.AddImage(MakeImageBytes(30, i));
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<HidLoaderAndAppWorker>(host));
        EXPECT_EQ(host.Message(0), c.Message);
        EXPECT_EQ(host.MessageState, 1);
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_ENTER_LOADER_MODE), 0u);
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_BEGIN_IMAGE), 0u);
        bus.Unplug(model.Device);
    }
}

TEST_F(SiblingWorkersTest, LoaderWorkerFailuresCarryTheirCodesAndMessageStates)
{
    enum Side { Application, Loader };
    struct Case
    {
        const char* Name;
        Side RefusingSide; // the side that refuses Refused with status 2
        int Refused; // 0: none
        int Mode; // the application's mode
        bool LoaderNeverAppears;
        int LoaderReturnsAs; // after its reset the loader comes back under this id (0: its own)
        int ApplicationReturnsAs; // likewise the application after its reset
        const wchar_t* Code;
        int MessageState;
    };
    const Case cases[] = {
        {"mode query fails", Application, HID_CMD_QUERY_MODE, 0, false, 0, 0, L"[01][qm]", 1},
        {"not in application mode", Application, 0, 2, false, 0, 0, L"[02][qm]", 1},
        {"loader mode refused", Application, HID_CMD_ENTER_LOADER_MODE, 0, false, 0, 0, L"[6][qm]", 1},
        {"loader never appears", Application, 0, 0, true, 0, 0, L"[7][qm]", 1},
        {"loader begin refused", Loader, HID_CMD_BEGIN_IMAGE, 0, false, 0, 0, L"[8][qm]", 0},
        {"loader block refused", Loader, HID_CMD_IMAGE_DATA, 0, false, 0, 0, L"[10][1][qm]", 0},
        {"loader end refused", Loader, HID_CMD_END_IMAGE, 0, false, 0, 0, L"[11][qm]", 0},
        {"loader reset refused", Loader, HID_CMD_RESET, 0, false, 0, 0, L"[12][qm]", 1},
        {"loader not back", Loader, 0, 0, false, 0x1234, 0, L"[14][qm]", 1},
        {"application begin refused", Application, HID_CMD_BEGIN_IMAGE, 0, false, 0, 0, L"[0][qm]", 0},
        {"application block refused", Application, HID_CMD_IMAGE_DATA_LAST, 0, false, 0, 0, L"[2][qm]", 0},
        {"application end refused", Application, HID_CMD_END_IMAGE, 0, false, 0, 0, L"[3][qm]", 0},
        {"application reset refused", Application, HID_CMD_RESET, 0, false, 0, 0, L"[4][qm]", 1},
        {"application not back", Application, 0, 0, false, 0, 0x1234, L"[5][qm]", 1},
        {"update done refused", Application, HID_CMD_UPDATE_DONE, 0, false, 0, 0, L"[13][qm]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions appOptions;
        appOptions.ResetReEnumerateAs = c.ApplicationReturnsAs;
        Plug(0x6500, host, appOptions);
        FirmwareReceiverOptions loaderOptions;
        loaderOptions.MaxChunk = 61;
        loaderOptions.ResetReEnumerateAs = c.LoaderReturnsAs;
        AttachFirmwareReceiver(*model.Loader, loaderOptions);
        model.Device->SetMode(c.Mode);
        if (c.LoaderNeverAppears)
            model.Device->SetCommandHandler(HID_CMD_ENTER_LOADER_MODE, [](EmulatedHidDevice&, int,
                                                                          const std::vector<uint8_t>&,
                                                                          std::vector<uint8_t>&) {});
        if (c.Refused != 0)
            (c.RefusingSide == Loader ? model.Loader : model.Device)
                ->InjectFault(HidFault::Status(2).ForCommand(c.Refused));
        FirmwarePackageBuilder builder(0x6500);
        builder.AddImage(MakeImageBytes(30, 1));
        builder.AddImage(MakeImageBytes(70, 2));
        UsePackage(host, builder.Build());

        ASSERT_TRUE(Run<HidLoaderAndAppWorker>(host));
        EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status" + c.Code);
        EXPECT_EQ(host.MessageState, c.MessageState);
        EXPECT_EQ(host.LastStage(), JOB_STAGE_DOWNLOADING);
        bus.Unplug(model.Device);
        bus.Unplug(model.Loader);
    }
}

TEST_F(SiblingWorkersTest, TwoInterfaceWorkerRoutesAndResetsBothInterfaces)
{
    struct Case
    {
        const char* Name;
        int HeaderCode;
        std::vector<int> Targets;
        std::vector<int> Received; // interface * 0x100 + image id
        int PrimaryResets, SecondaryResets;
    };
    const Case cases[] = {
        {"targets 0, 1 and 5", 0x4310, {0, 1, 5}, {0x000, 0x101, 0x102}, 1, 1},
        {"header naming no model", 0, {1}, {0x100}, 0, 1},
        {"target 2 only", 0x4310, {2}, {0x000}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        auto receiver = Plug(0x4310, host, options);
        FirmwarePackageBuilder builder(c.HeaderCode);
        for (size_t i = 0; i < c.Targets.size(); ++i)
            builder.AddImage(MakeImageBytes(1100, static_cast<unsigned>(i)), c.Targets[i], static_cast<int>(i));
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<TwoInterfacePackageWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        EXPECT_EQ(host.Stages(), (std::vector<int>{4, 5, 7, 9}));
        EXPECT_EQ(ImageIds(*receiver), c.Received);
        for (size_t i = 0; i < c.Targets.size(); ++i)
            EXPECT_EQ(receiver->CompleteImages()[i].Bytes, MakeImageBytes(1100, static_cast<unsigned>(i)));
        EXPECT_EQ(receiver->Resets(0), c.PrimaryResets);
        EXPECT_EQ(receiver->Resets(1), c.SecondaryResets);
        EXPECT_EQ(host.MessageState, 0);
        bus.Unplug(model.Device);
    }
    // A package naming another model is refused before anything is sent.
    WorkerTestHost host;
    Plug(0x4310, host, FirmwareReceiverOptions());
    FirmwarePackageBuilder other(0x4350);
    other.AddImage(MakeImageBytes(10, 1));
    UsePackage(host, other.Build());
    ASSERT_TRUE(Run<TwoInterfacePackageWorker>(host));
    EXPECT_EQ(host.Message(0), FAILED + L"Firmware corrupted");
    EXPECT_EQ(model.Device->RequestCount(), 0u);
}

TEST_F(SiblingWorkersTest, PackageWorkersGiveTheDeviceItsRestartTime)
{
    Clock::SetSpeedup(20); // the shortest wait (500 ms) is then 25 ms of real time
    const unsigned slack = 2 * Clock::Speedup(); // the real clock's 1 ms grain, in program time
    {
        SCOPED_TRACE("package worker");
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.NotReadyPolls = 1;
        options.ResetReEnumerates = false;
        Plug(0x6010, host, options);
        FirmwarePackageBuilder builder(0x6010);
        builder.AddImage(MakeImageBytes(100, 1), 0, 1);
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<HidPackageWorker>(host));
        ASSERT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        const std::vector<unsigned> ready = Arrivals(*model.Device, HID_CMD_GET_READY);
        ASSERT_EQ(ready.size(), 2u);
        EXPECT_GE(ready[1] - ready[0] + slack, 500u) << "after a device not yet ready";
        const std::vector<unsigned> reset = Arrivals(*model.Device, HID_CMD_RESET);
        ASSERT_EQ(reset.size(), 1u);
        EXPECT_GE(host.SucceededAtMs - reset[0] + slack, 65000u) << "the restart wait";
        bus.Unplug(model.Device);
    }
    {
        SCOPED_TRACE("two-interface worker");
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        Plug(0x4310, host, options);
        FirmwarePackageBuilder builder(0x4310);
        builder.AddImage(MakeImageBytes(100, 1), 0, 1);
        builder.AddImage(MakeImageBytes(100, 2), 1, 2);
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<TwoInterfacePackageWorker>(host));
        ASSERT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        const std::vector<unsigned> reset = Arrivals(*model.Device, HID_CMD_RESET);
        ASSERT_EQ(reset.size(), 2u);
        const unsigned done = host.StageWrittenAtMs(JOB_STAGE_DONE);
        EXPECT_GE(done, reset[1]) << "the done stage follows the resets";
        EXPECT_GE(host.SucceededAtMs - done + slack, 5000u) << "the done stage is shown for 5 s first";
        bus.Unplug(model.Device);
    }
}

TEST_F(SiblingWorkersTest, TwoInterfaceWorkerFailuresKeepTheNormalColour)
{
    struct Case
    {
        const char* Name;
        int Refused; // the device refuses ...
        int Nth; // ... its nth request (over both interfaces)
        size_t ResetsSent;
    };
    const Case cases[] = {
        {"begin refused", HID_CMD_BEGIN_IMAGE, 1, 0},
        {"block refused", HID_CMD_IMAGE_DATA, 1, 0},
        {"end refused", HID_CMD_END_IMAGE, 1, 0},
        {"primary reset refused: the secondary is not reset", HID_CMD_RESET, 1, 1},
        {"secondary reset refused", HID_CMD_RESET, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        Plug(0x4310, host, options);
        RefuseNth(*model.Device, static_cast<uint8_t>(c.Refused), c.Nth);
        FirmwarePackageBuilder builder(0x4310);
        builder.AddImage(MakeImageBytes(100, 1), 0, 1);
        builder.AddImage(MakeImageBytes(100, 2), 1, 2);
        UsePackage(host, builder.Build());

        ASSERT_TRUE(Run<TwoInterfacePackageWorker>(host));
        EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status");
        EXPECT_EQ(host.MessageState, 0);
        EXPECT_EQ(host.LastStage(), JOB_STAGE_DOWNLOADING);
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_RESET), c.ResetsSent);
        bus.Unplug(model.Device);
    }
}

TEST_F(SiblingWorkersTest, VersionGateReadsTheVariantAndTheNameWithoutRegardToCase)
{
    const std::wstring refused = L"Firmware version is not supported by the 86N ARC. Update to the latest version of "
                                 L"86N ARC firmware..[0]";
    struct Case
    {
        const char* Name;
        uint16_t Variant; // block 5 word 0; 0xFFFF: the device does not answer the block read
        const wchar_t* FileName;
        bool Flashed;
    };
    const Case cases[] = {
        {"variant 16, older image", 0x0010, L"E20_v1.7.4.img", false},
        {"variant 27, older image", 0x001B, L"E20_v1.7.4-ab.img", false},
        {"variant 16, minimum image", 0x0010, L"E20_v1.7.5.img", true},
        {"variant 16, capitals", 0x0010, L"E20_V1.7.5.IMG", true},
        {"variant 16, name without version", 0x0010, L"E20.img", true},
        {"variant 11, older image", 0x000B, L"E20_v1.0.0.img", true},
        {"variant word high byte ignored", 0x1B0B, L"E20_v1.0.0.img", true},
        {"no answer", 0xFFFF, L"E20_v1.0.0.img", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        auto receiver = Plug(0x4210, host, options);
        if (c.Variant == 0xFFFF)
            model.Device->InjectFault(HidFault::NoReply().ForCommand(HID_CMD_READ_BLOCK).Repeat(2));
        else
            model.Device->SetBlock(HID_BLOCK_VARIANT, {c.Variant});
        FirmwarePackageBuilder builder(0x4210);
        builder.AddImage(MakeImageBytes(700, 4), 1, 2);
        UsePackage(host, builder.Build(), c.FileName);
        ASSERT_TRUE(Run<VersionGatedPackageWorker>(host));
        if (c.Flashed) {
            EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
            ASSERT_EQ(receiver->CompleteImages().size(), 1u);
            EXPECT_EQ(receiver->CompleteImages()[0].Interface, 1);
            EXPECT_EQ(receiver->CompleteImages()[0].Bytes, MakeImageBytes(700, 4));
        } else {
            EXPECT_EQ(host.Message(0), refused);
            EXPECT_TRUE(host.Stages().empty()) << "the package was not read";
            EXPECT_EQ(Commands(*model.Device), (std::vector<int>{HID_CMD_READ_BLOCK}));
        }
        bus.Unplug(model.Device);
    }
}

TEST_F(SiblingWorkersTest, VersionGateHeaderTestAndClampedReply)
{
    struct Case
    {
        const char* Name;
        int HeaderCode;
        std::string Text; // header bytes 0..23
        bool Accepted;
    };
    const std::string stray("E20\0xx", 6);
    const Case cases[] = {
        {"sibling code", 0x4220, "E20", true},
        {"no model", 0, "E20", true},
        {"other code", 0x4310, "E20", false},
        {"other code behind stray bytes", 0x4310, stray, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        auto receiver = Plug(0x4210, host, options);
        // The variant reply announces more words than a reply holds: the swap stays inside it.
        model.Device->SetBlock(HID_BLOCK_VARIANT, {0x000B});
        model.Device->InjectFault(HidFault::WrongCount(200).ForCommand(HID_CMD_READ_BLOCK));
        FirmwarePackageBuilder builder(c.HeaderCode);
        builder.SetHeaderText(c.Text);
        builder.AddImage(MakeImageBytes(64, 1));
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<VersionGatedPackageWorker>(host));
        EXPECT_EQ(host.Succeeded, c.Accepted ? 1 : 0) << testing::PrintToString(host.Message());
        if (!c.Accepted) {
            EXPECT_EQ(host.Message(0), FAILED + L"Firmware corrupted");
            EXPECT_EQ(model.Device->RequestCount(HID_CMD_BEGIN_IMAGE), 0u);
        }
        bus.Unplug(model.Device);
    }
}

TEST(WorkerCodeListsTest, RoutingRowsReachTheirWorkers)
{
    struct Row
    {
        UpdateProcedure Procedure;
        int Codes;
        UpdateWorkerEntry Worker;
        UpdateStartEntry Start;
    };
    const Row rows[] = {
        {UpdateProcedure::VersionGatedPackage, 1, VersionGatedPackageUpdateThread, nullptr},
        {UpdateProcedure::TwoInterfacePackage, 9, TwoInterfacePackageUpdateThread, nullptr},
        {UpdateProcedure::HidUpdateMode, 6, HidUpdateModeThread, nullptr},
        {UpdateProcedure::HidLoaderAndApp, 3, HidLoaderAndAppUpdateThread, nullptr},
        {UpdateProcedure::SwitchThenHidPackage, 17, nullptr, StartSwitchThenHidPackageUpdate},
    };
    const UpdateRoutes routes = AllUpdateRoutes();
    for (const Row& row : rows) {
        const char* name = UpdateProcedureName(row.Procedure);
        int codes = 0;
        for (int i = 0; i < routes.Count; ++i) {
            if (routes.Rows[i].Procedure != row.Procedure)
                continue;
            ++codes;
            EXPECT_EQ(FindUpdateProcedure(routes.Rows[i].Code), row.Procedure)
                << name << " 0x" << std::hex << routes.Rows[i].Code;
            if (row.Procedure == UpdateProcedure::HidLoaderAndApp) {
                EXPECT_NE(UpdateLoaderProductId(routes.Rows[i].Code), 0)
                    << "loader id of 0x" << std::hex << routes.Rows[i].Code;
            }
        }
        EXPECT_EQ(codes, row.Codes) << name;
        const UpdateProcedureEntry& entry = FindProcedureEntry(row.Procedure);
        EXPECT_EQ(entry.Worker, row.Worker) << name;
        EXPECT_EQ(entry.Start, row.Start) << name;
    }
    EXPECT_EQ(UpdateLoaderProductId(0x6510), 0x6511);
    EXPECT_EQ(UpdateLoaderProductId(0x6500), 0x6501);
    EXPECT_EQ(UpdateLoaderProductId(0x3150), 0x3160);
    EXPECT_EQ(UpdateLoaderProductId(0x6461), 0);
}

} // namespace
