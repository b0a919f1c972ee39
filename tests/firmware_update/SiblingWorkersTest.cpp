// The update-mode worker's siblings, each on one product code of its list
// through the emulator: what reached which interface, the images the device
// stored, the resets, and their own refusals.
#include "firmware_update/HidLoaderAndAppWorker.h"
#include "firmware_update/HidPackageWorker.h"
#include "firmware_update/HidUpdateModeWorker.h"
#include "firmware_update/TwoInterfacePackageWorker.h"
#include "firmware_update/UpdateProcedureEntries.h"
#include "firmware_update/UpdateProcedureTable.h"
#include "firmware_update/VersionGatedPackageWorker.h"

#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "tests/firmware_update/WorkerTestFixture.h"

#include <algorithm>

namespace {

// Prefix shared by every failure message the workers report here; each case appends its own reason
// and code.
const std::wstring FAILED = L"Failed to update firmware. ";

// Packs each completed image as interface * 0x100 + image id, in arrival order; interface 1 with
// id 2 gives 0x102, so one vector comparison checks both the routing and the ids.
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
        // Replaces the previous model, so loops unplug it at the end of each case before plugging
        // the next one.
        model = MakeHidBlockModel(code);
        auto receiver = AttachFirmwareReceiver(*model.Device, options);
        PlugHidBlockModel(bus, model);
        host.Target = code;
        host.Primary = OpenEmulatedInterface(code, 0);
        // The secondary handle is opened only for models with more than one interface; otherwise
        // the host keeps whatever default it has.
        if (model.Device->Interfaces().size() > 1)
            host.Secondary = OpenEmulatedInterface(code, 1);
        return receiver;
    }

    // Kept after Plug so tests can inject faults, change the mode or block and read the request
    // traces.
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
        // The receiver answers not ready twice; every case, even the one with no image, expects
        // exactly three GET_READY requests.
        options.NotReadyPolls = 2;
        options.ResetReEnumerates = false;
        auto receiver = Plug(0x6010, host, options);
        FirmwarePackageBuilder builder(0x6010);
        std::vector<int> expectedIds;
        for (size_t i = 0; i < c.Targets.size(); ++i) {
            // Image i gets 1500 + i bytes, its target and id 0x100 + 3i + 1; only the low byte
            // arrives, so i = 1 sends id 0x104 and expects 4 on interface 0.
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
        // The single reset comes only in the case whose list contains target 0.
        EXPECT_EQ(receiver->Resets(), c.Resets);
        EXPECT_EQ(host.LastStage(), 9);
        // Unplugging here lets the next case's Plug start with a fresh device on the bus.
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

TEST_F(SiblingWorkersTest, LoaderAndApplicationGoToTheirChannels)
{
    WorkerTestHost host;
    FirmwareReceiverOptions appOptions;
    auto application = Plug(0x6510, host, appOptions);
    FirmwareReceiverOptions loaderOptions;
    // The loader channel takes at most 61 bytes per block, so the 122-byte loader image goes as
    // two blocks of 61.
    loaderOptions.MaxChunk = 61;
    auto loader = AttachFirmwareReceiver(*model.Loader, loaderOptions);
    const std::vector<uint8_t> appImage = MakeImageBytes(1020, 1);
    const std::vector<uint8_t> loaderImage = MakeImageBytes(122, 2);
    FirmwarePackageBuilder builder(0x6510);
    // Application image goes to target 2 with id 9, loader image to target 1 with id 8; the third
    // record uses the builder's defaults.
    builder.AddImage(appImage, 2, 9);
    builder.AddImage(loaderImage, 1, 8);
    builder.AddImage(MakeImageBytes(10, 3)); // checked, not sent
    UsePackage(host, builder.Build());

    ASSERT_TRUE(Run<HidLoaderAndAppWorker>(host));
    EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
    EXPECT_EQ(Commands(*model.Device), (std::vector<int>{0x12, 0x0F, 0x10, 0x05, 0x06, 0x0E, 0x07, 0x08, 0x0A}));
    // The 1020-byte application image is sent as one block of 1019 bytes and one of 1.
    EXPECT_EQ(BlockLengths(*model.Device), (std::vector<int>{1019, 1}));
    EXPECT_EQ(Commands(*model.Loader), (std::vector<int>{0x00, 0x05, 0x06, 0x06, 0x07, 0x08}));
    EXPECT_EQ(BlockLengths(*model.Loader), (std::vector<int>{61, 61}));
    for (const HidTraceEntry& e : model.Loader->Trace())
        EXPECT_EQ(e.Request.size(), 65u) << "the loader channel's report size";
    ASSERT_EQ(loader->CompleteImages().size(), 1u);
    EXPECT_EQ(Md5Hex(loader->CompleteImages()[0].Bytes), Md5Hex(loaderImage));
    ASSERT_EQ(application->CompleteImages().size(), 1u);
    // The application arrives as id 0 even though the package gave it id 9.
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
    // Mode 2 is refused with code [02][qm], and a package with a single record is reported as
    // corrupted; in neither case does the worker enter loader mode or begin an image.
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
    // Targets 0, 1 and 5 reach primary, secondary and secondary, resetting each interface once;
    // header code 0 is still accepted; target 2 alone lands on the primary and resets nothing.
    const Case cases[] = {
        {"targets 0, 1 and 5", 0x4310, {0, 1, 5}, {0x000, 0x101, 0x102}, 1, 1},
        {"header naming no model", 0, {1}, {0x100}, 0, 1},
        {"target 2 only", 0x4310, {2}, {0x000}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions options;
        // Turns off the re-enumeration option on reset for this receiver.
        options.ResetReEnumerates = false;
        auto receiver = Plug(0x4310, host, options);
        FirmwarePackageBuilder builder(c.HeaderCode);
        for (size_t i = 0; i < c.Targets.size(); ++i)
            builder.AddImage(MakeImageBytes(1100, static_cast<unsigned>(i)), c.Targets[i], static_cast<int>(i));
        UsePackage(host, builder.Build());
        ASSERT_TRUE(Run<TwoInterfacePackageWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        // Every accepted case passes through stages 4, 5, 7 and 9 in that order.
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

TEST_F(SiblingWorkersTest, VersionGateReadsTheVariantAndTheNameWithoutRegardToCase)
{
    const std::wstring refused = L"Firmware version is not supported by the 86N ARC. Update to the latest version of "
                                 L"86N ARC firmware..[0]";
    struct Case
    {
        const char* Name;
        // Only the low byte is read: 0x1B0B counts as 0x0B and is flashed, although 0x1B alone is
        // refused.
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
        // For the no-answer case the block read is left unanswered twice instead of being given a
        // variant word.
        if (c.Variant == 0xFFFF)
            model.Device->InjectFault(HidFault::NoReply().ForCommand(HID_CMD_READ_BLOCK).Repeat(2));
        else
            model.Device->SetBlock(HID_BLOCK_VARIANT, {c.Variant});
        FirmwarePackageBuilder builder(0x4210);
        builder.AddImage(MakeImageBytes(700, 4), 1, 2);
        // The file name passed here is what the gate checks for a version, ignoring case; a name
        // with no version passes.
        UsePackage(host, builder.Build(), c.FileName);
        ASSERT_TRUE(Run<VersionGatedPackageWorker>(host));
        if (c.Flashed) {
            EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
            ASSERT_EQ(receiver->CompleteImages().size(), 1u);
            EXPECT_EQ(receiver->CompleteImages()[0].Interface, 1);
            EXPECT_EQ(receiver->CompleteImages()[0].Bytes, MakeImageBytes(700, 4));
        } else {
            EXPECT_EQ(host.Message(0), refused);
            // A refusal comes after the single block read and before the package is opened, so no
            // stage is reported.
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
    // Built with an explicit length, so the two bytes after the NUL stay in the header text.
    const std::string stray("E20\0xx", 6);
    // A sibling code or code 0 is accepted; code 0x4310 is refused whether or not stray bytes
    // follow the NUL.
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
    // Each procedure has either a worker entry or a start entry, with the other one null.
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
            // Every routed code must lead back to the procedure of its row.
            EXPECT_EQ(FindUpdateProcedure(routes.Rows[i].Code), row.Procedure)
                << name << " 0x" << std::hex << routes.Rows[i].Code;
            if (row.Procedure == UpdateProcedure::HidLoaderAndApp) {
                // Each loader-and-application code must have a nonzero loader product id.
                EXPECT_NE(UpdateLoaderProductId(routes.Rows[i].Code), 0)
                    << "loader id of 0x" << std::hex << routes.Rows[i].Code;
            }
        }
        // The number of codes found must equal the count in the row, e.g. 17 for
        // SwitchThenHidPackage.
        EXPECT_EQ(codes, row.Codes) << name;
        const UpdateProcedureEntry& entry = FindProcedureEntry(row.Procedure);
        EXPECT_EQ(entry.Worker, row.Worker) << name;
        EXPECT_EQ(entry.Start, row.Start) << name;
    }
    // Fixed pairs checked outright; 0x6461 has no loader id and gives 0.
    EXPECT_EQ(UpdateLoaderProductId(0x6510), 0x6511);
    EXPECT_EQ(UpdateLoaderProductId(0x6500), 0x6501);
    EXPECT_EQ(UpdateLoaderProductId(0x3150), 0x3160);
    EXPECT_EQ(UpdateLoaderProductId(0x6461), 0);
}

} // namespace
