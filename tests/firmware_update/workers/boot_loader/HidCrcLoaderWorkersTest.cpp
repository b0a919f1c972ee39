// The boot-loader workers through the emulated loader and application side:
// what each side stored, the block and image checks, the bounded resend, the
// best-effort second image, the voice-prompt language and the failure codes.
#include "firmware_update/package/Crc16.h"
#include "firmware_update/workers/boot_loader/HidCrcLoaderFirstWorker.h"
#include "firmware_update/workers/boot_loader/HidCrcLoaderLastWorker.h"
#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"
#include "firmware_update/workers/UpdateProcedureTable.h"

#include "emulator/CrcBootLoader.h"
#include "emulator/FirmwareReceiver.h"
#include "tests/firmware_update/workers/WorkerTestFixture.h"

namespace {

// Each failure case appends its step code straight after this text with no space, so case
// "[10][3]" is checked as "Failed to update firmware. Cannot get status[10][3]".
const std::wstring FAILED = L"Failed to update firmware. Cannot get status";

// Chooses which worker a case runs; UseImages also uses it to decide how many main and loader
// images go into the package.
enum class Worker { First, Last };

// A case plugs a model with Plug, builds and installs its package with UseImages, runs one worker
// with RunWorker and checks what each emulated side stored. Tests that loop over cases call Unplug
// at the end of each pass, so the next case plugs onto a bus without the previous model.
class HidCrcLoaderWorkersTest : public WorkerTestFixture
{
protected:
    // These workers sleep for minutes; the re-open tries still leave a second or more for a restart.
    void SetUp() override
    {
        WorkerTestFixture::SetUp();
        // Program time runs 100 times faster than real time, so a one-minute sleep in a worker
        // takes about 600 ms of real time.
        Clock::SetSpeedup(100);
    }

    // Everything one plugged model brings to a test: the model, the application side that receives
    // main images, the boot loader that receives loader images, and the application's loader-side
    // handler. The shared pointers keep all three alive for as long as the test holds this Device.
    struct Device
    {
        HidBlockModel Model;
        std::shared_ptr<FirmwareReceiver> Application;
        std::shared_ptr<CrcBootLoader> Loader;
        std::shared_ptr<CrcLoaderApplication> Side;
    };

    // A model of code with its boot loader, plugged in and opened as recognition leaves it.
    Device Plug(int code, WorkerTestHost& host, const CrcBootLoaderOptions& loaderOptions,
                const FirmwareReceiverOptions& appOptions = FirmwareReceiverOptions(), int refusedVoicePrompts = 0)
    {
        Device d;
        d.Model = MakeCrcLoaderModel(code);
        // The firmware receiver sits on the application interface and collects the main images and
        // its resets.
        d.Application = AttachFirmwareReceiver(*d.Model.Device, appOptions);
        // The CRC boot loader sits on the model's separate loader device, which the worker has to
        // reach after the application enters the loader.
        d.Loader = AttachCrcBootLoader(*d.Model.Loader, loaderOptions);
        // refusedVoicePrompts is handed to the application side; with 1, the voice-prompt test
        // expects the prompt to be sent twice.
        d.Side = AttachCrcLoaderApplication(*d.Model.Device, refusedVoicePrompts);
        // The model must be on the bus before the next line, because OpenEmulatedInterface only
        // finds interfaces of plugged devices and returns null otherwise.
        PlugHidBlockModel(bus, d.Model);
        host.Target = code;
        // Only interface 0 is opened; Secondary stays null as the host starts it.
        host.Primary = OpenEmulatedInterface(code, 0);
        return d;
    }

    void Unplug(const Device& d)
    {
        // Both the loader and the application device are taken off, so a later Plug in the same
        // test starts with neither on the bus.
        bus.Unplug(d.Model.Loader.get());
        bus.Unplug(d.Model.Device);
    }

    bool RunWorker(Worker worker, WorkerTestHost& host)
    {
        // The worker's own outcome shows up in the host's counters and message; the returned value
        // is only asserted true by the callers.
        return worker == Worker::First ? Run<HidCrcLoaderFirstWorker>(host) : Run<HidCrcLoaderLastWorker>(host);
    }

    // The package of a worker: its main images (targets given), then its loader images.
    struct Images
    {
        std::vector<std::vector<uint8_t>> Main;
        std::vector<std::vector<uint8_t>> Loader;
    };
    // Package layout: main images first, then loader images, in the descriptor order the workers
    // read. mainTargets gives each main image's target, and when empty every main image targets 0.
    Images UseImages(WorkerTestHost& host, int code, Worker worker, const wchar_t* fileName = L"firmware.img",
                     std::vector<int> mainTargets = {})
    {
        Images images;
        // The routing test expects MainImageCount to give 1 for the listed codes from 0x3500 up
        // and 2 below that, so 0x3500 gets one main image and 0x3110 gets two.
        const int mains = worker == Worker::First ? 2 : HidCrcLoaderLastWorker::MainImageCount(code);
        const int loaders = worker == Worker::First ? 2 : 1;
        if (mainTargets.empty())
            mainTargets.assign(mains, 0);
        FirmwarePackageBuilder builder(code);
        for (int i = 0; i < mains; ++i) {
            // Main image i has 1500 - 400*i bytes (1500, then 1100) and package id 0x20+i. The
            // first test checks these ids on the application side.
            images.Main.push_back(MakeImageBytes(1500 - 400 * i, 10 + i));
            builder.AddImage(images.Main.back(), mainTargets[i], 0x20 + i);
        }
        for (int i = 0; i < loaders; ++i) {
            // Loader images have 116 and 200 bytes and target 1. At 58 bytes per block, 116 bytes
            // is two blocks and 200 bytes is four (3*58 = 174, leaving 26).
            images.Loader.push_back(MakeImageBytes(i == 0 ? 116 : 200, 20 + i));
            builder.AddImage(images.Loader.back(), 1, 0x30 + i);
        }
        // The file name is part of the input: in the first test the language case depends on codes
        // written in it, such as "-de" or "_jp".
        UsePackage(host, builder.Build(), fileName);
        return images;
    }
};

// The CRC a check request carried (bytes 4 and 5, low byte first).
std::vector<int> CheckedCrcs(const EmulatedHidDevice& loader, int command)
{
    std::vector<int> crcs;
    // Scans the loader device's request trace. A request carrying bytes 0x34 at index 4 and 0x12
    // at index 5 gives 0x1234.
    for (const HidTraceEntry& e : loader.Trace())
        if (e.Command() == command)
            crcs.push_back(e.Byte(4) | (e.Byte(5) << 8));
    return crcs;
}

TEST_F(HidCrcLoaderWorkersTest, FlashesLoaderAndMainImagesAndWritesTheLanguage)
{
    struct Case
    {
        const char* Name;
        int Code;
        Worker Kind;
        const wchar_t* FileName;
        const wchar_t* Language;
        int AppMajor, AppMinor;
        std::vector<int> VoicePrompts; // SET_VOICE_PROMPT bytes received
        // Only the low 6 bits of word 3 are compared.
        int Block4Word3; // block 4 word 3 afterwards; -1: block 4 not written
    };
    const Case cases[] = {
        {"0x3320: loader images first, page language German",
         0x3320,
         Worker::First,
         L"fw.img",
         L"German",
         1,
         2,
         {},
         0x20 | 4},
        {"0x3110 at 2.1: file code de, page language French",
         0x3110,
         Worker::Last,
         L"fw_v2.1-de.img",
         L"French",
         2,
         1,
         {4},
         0x20 | 1},
        {"0x3110 at 2.0: no settings-block language", 0x3110, Worker::Last, L"fw-fr.img", L"French", 2, 0, {1}, -1},
        {"0x3500: one main image, file code after an underscore",
         0x3500,
         Worker::Last,
         L"fw_jp.img",
         L"German",
         1,
         2,
         {6},
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        host.Language = c.Language;
        Device d = Plug(c.Code, host, CrcBootLoaderOptions());
        // The application version decides between the two 0x3110 cases: at 2.1 block 4 is expected
        // to be written, at 2.0 it is expected to stay untouched.
        d.Model.Device->SetVersion(c.AppMajor, c.AppMinor, 0, 0, 0);
        // Block 4 is seeded with two words so that size 2 afterwards means untouched and size 4
        // means the worker wrote it.
        d.Model.Device->SetBlock(HID_BLOCK_BASIC_SETTINGS, HidBlockModelWords(HID_BLOCK_BASIC_SETTINGS, 2));
        const Images images = UseImages(host, c.Code, c.Kind, c.FileName);

        ASSERT_TRUE(RunWorker(c.Kind, host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        // A successful run writes exactly these four stages, in this order.
        EXPECT_EQ(host.Stages(), (std::vector<int>{4, 5, 7, 9}));
        EXPECT_EQ(host.MessageState, 0);

        // Main images on the application side, by their image ids, then its reset.
        const std::vector<ReceivedImage> mains = d.Application->CompleteImages();
        ASSERT_EQ(mains.size(), images.Main.size());
        for (size_t i = 0; i < mains.size(); ++i) {
            EXPECT_EQ(mains[i].ImageId, static_cast<int>(0x20 + i));
            EXPECT_EQ(mains[i].Bytes, images.Main[i]) << "main image " << i;
        }
        // The application is reset once, after all of its main images.
        EXPECT_EQ(d.Application->Resets(), 1);

        // Loader images stored as proven; the strict one ended, the best-effort one not.
        const std::vector<LoaderImage> stored = d.Loader->Images();
        ASSERT_EQ(stored.size(), images.Loader.size());
        for (size_t i = 0; i < stored.size(); ++i) {
            // The loader stores images by their position (0, then 1), not by the 0x30+i package
            // ids.
            EXPECT_EQ(stored[i].ImageId, static_cast<int>(i));
            EXPECT_EQ(stored[i].Bytes, images.Loader[i]) << "loader image " << i;
            EXPECT_TRUE(stored[i].CrcAccepted) << "loader image " << i;
            // Only the first, strict loader image is ended; the second, best-effort image is
            // proven by its CRC but not ended.
            EXPECT_EQ(stored[i].Ended, i == 0) << "loader image " << i;
        }
        // 116 bytes: two 58-byte blocks, each checked, then one check over all 116.
        std::vector<int> lengths = d.Loader->BlockLengths();
        // Keeps only the first image's two blocks, because the first worker's trace goes on with
        // the 200-byte image's blocks.
        lengths.resize(2);
        EXPECT_EQ(lengths, (std::vector<int>{58, 58}));
        const std::vector<int> imageCrcs = CheckedCrcs(*d.Model.Loader, HID_CMD_CHECK_IMAGE_CRC);
        ASSERT_FALSE(imageCrcs.empty());
        // The first image check covers all 116 bytes of loader image 0, computed over the package
        // bytes.
        EXPECT_EQ(imageCrcs[0], Crc16Ccitt(images.Loader[0].data(), 116));
        // Block checks: the first worker sends 2 blocks for 116 bytes plus 4 blocks for 200 bytes,
        // 6 in all; the last worker sends only the 116-byte image's 2.
        EXPECT_EQ(CheckedCrcs(*d.Model.Loader, HID_CMD_CHECK_BLOCK_CRC).size(), c.Kind == Worker::First ? 6u : 2u);
        EXPECT_EQ(d.Loader->Resets(), 1);
        EXPECT_EQ(d.Side->Notices(HID_CMD_AFTER_LOADER_IMAGE), 1);
        EXPECT_EQ(d.Side->Notices(HID_CMD_AFTER_LOADER_RESET), 1);
        // Only the first worker, which sends a second loader image, makes this request.
        EXPECT_EQ(d.Model.Loader->RequestCount(HID_CMD_AFTER_SECOND_LOADER), c.Kind == Worker::First ? 1u : 0u);

        EXPECT_EQ(d.Side->VoicePrompts(), c.VoicePrompts);
        const std::vector<uint16_t> block4 = d.Model.Device->Block(HID_BLOCK_BASIC_SETTINGS);
        if (c.Block4Word3 < 0) {
            EXPECT_EQ(block4.size(), 2u) << "block 4 untouched";
        } else {
            ASSERT_EQ(block4.size(), 4u);
            EXPECT_EQ(block4[3] & 0x3F, c.Block4Word3);
        }
        // No log note is written on these successful paths.
        EXPECT_TRUE(host.Log().empty());
        Unplug(d);
    }
}

TEST_F(HidCrcLoaderWorkersTest, VoicePromptRefusedIsSentOnceMoreAsTheFirstLanguage)
{
    WorkerTestHost host;
    // The final 1 makes the application side refuse one voice prompt.
    Device d = Plug(0x3112, host, CrcBootLoaderOptions(), FirmwareReceiverOptions(), 1);
    UseImages(host, 0x3112, Worker::Last, L"fw-it.img");
    ASSERT_TRUE(Run<HidCrcLoaderLastWorker>(host));
    EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
    // The refused prompt value comes first, then a second send with 0.
    EXPECT_EQ(d.Side->VoicePrompts(), (std::vector<int>{3, 0}));
}

TEST_F(HidCrcLoaderWorkersTest, LoaderVersionChoosesPlainOrCrcTransfer)
{
    struct Case
    {
        const char* Name;
        std::array<uint8_t, 4> Version;
        bool Crc;
    };
    // These cases mark the boundary. At 1.0, type 2 build 0 is sent plain and build 1 with CRC
    // checks; type 1 stays plain even at build 5; 1.1 with type 0 uses CRC checks.
    const Case cases[] = {
        {"1.0 type 2 build 0", {1, 0, 2, 0}, false},
        {"1.0 type 1 build 5 (type 1 ranks lowest)", {1, 0, 1, 5}, false},
        {"1.0 type 2 build 1", {1, 0, 2, 1}, true},
        {"1.1 type 0 build 0", {1, 1, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        CrcBootLoaderOptions options;
        options.Version = c.Version;
        Device d = Plug(0x3540, host, options);
        const Images images = UseImages(host, 0x3540, Worker::Last);
        ASSERT_TRUE(Run<HidCrcLoaderLastWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        ASSERT_EQ(d.Loader->Images().size(), 1u);
        EXPECT_EQ(d.Loader->Images()[0].Bytes, images.Loader[0]);
        EXPECT_TRUE(d.Loader->Images()[0].Ended);
        // With CRC checks, the 116-byte image gets its two block checks and one image check; a
        // plain transfer makes neither request, yet the image is still stored and ended.
        EXPECT_EQ(d.Model.Loader->RequestCount(HID_CMD_CHECK_BLOCK_CRC), c.Crc ? 2u : 0u);
        EXPECT_EQ(d.Model.Loader->RequestCount(HID_CMD_CHECK_IMAGE_CRC), c.Crc ? 1u : 0u);
        Unplug(d);
    }
}

TEST_F(HidCrcLoaderWorkersTest, DamagedBlockIsResentAndTheImageStillProven)
{
    WorkerTestHost host;
    CrcBootLoaderOptions options;
    // The loader damages one block, so the first block's check fails once.
    options.DamagedBlocks = 1;
    Device d = Plug(0x3126, host, options);
    const Images images = UseImages(host, 0x3126, Worker::Last);
    ASSERT_TRUE(Run<HidCrcLoaderLastWorker>(host));
    EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
    EXPECT_EQ(d.Loader->BlockChecksFailed(), 1);
    // The first block is sent twice, then the second block once: three 58-byte sends.
    EXPECT_EQ(d.Loader->BlockLengths(), (std::vector<int>{58, 58, 58}));
    const std::vector<int> blockCrcs = CheckedCrcs(*d.Model.Loader, HID_CMD_CHECK_BLOCK_CRC);
    ASSERT_EQ(blockCrcs.size(), 3u);
    EXPECT_EQ(blockCrcs[0], blockCrcs[1]) << "the same block's CRC, sent again";
    // The image check covers each block once: the resend left the image CRC untouched.
    EXPECT_EQ(CheckedCrcs(*d.Model.Loader, HID_CMD_CHECK_IMAGE_CRC),
              (std::vector<int>{Crc16Ccitt(images.Loader[0].data(), 116)}));
    ASSERT_EQ(d.Loader->Images().size(), 1u);
    EXPECT_EQ(d.Loader->Images()[0].Bytes, images.Loader[0]);
}

TEST_F(HidCrcLoaderWorkersTest, RefusalsEndStrictTransfersWithTheirCodesWithinTheirBounds)
{
    struct Case
    {
        const char* Name;
        Worker Kind;
        int Code;
        int DamagedBlocks;
        int RefusedImageChecks;
        const wchar_t* StepCode; // nullptr: the job succeeds
        size_t BlocksSent;
    };
    // The upper bound on sends of one block that never arrives intact.
    const int sends = HidCrcLoaderWorker::BLOCK_SENDS_MAX;
    // BlocksSent 12: each refused image check sends the whole 116-byte image again, and 6 tries of
    // 2 blocks make 12. Five refusals and an accepted sixth try also make 12 and succeed, while
    // six refusals fail. The first worker's failure codes carry an extra "[50]".
    const Case cases[] = {
        {"image refused six times", Worker::Last, 0x3110, 0, 6, L"[10][3]", 12},
        {"image refused five times, then accepted", Worker::Last, 0x3110, 0, 5, nullptr, 12},
        {"first loader image refused six times", Worker::First, 0x3132, 0, 6, L"[10][3][50]", 12},
        {"block never intact", Worker::Last, 0x3570, -1, 0, L"[10][4]", static_cast<size_t>(sends)},
        {"block never intact, first loader image", Worker::First, 0x3320, -1, 0, L"[10][4][50]",
         static_cast<size_t>(sends)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        CrcBootLoaderOptions options;
        options.DamagedBlocks = c.DamagedBlocks;
        options.RefusedImageChecks = c.RefusedImageChecks;
        Device d = Plug(c.Code, host, options);
        const Images images = UseImages(host, c.Code, c.Kind);
        ASSERT_TRUE(RunWorker(c.Kind, host));
        // A block that never arrives intact is sent again, up to the bound of tries
        // (or of time, on a machine slow enough to reach that first).
        if (c.DamagedBlocks < 0) {
            // At least the first send and one resend; at most the bound.
            EXPECT_GE(d.Loader->BlockLengths().size(), 2u);
            EXPECT_LE(d.Loader->BlockLengths().size(), c.BlocksSent);
        } else {
            EXPECT_EQ(d.Loader->BlockLengths().size(), c.BlocksSent);
        }
        if (c.StepCode == nullptr) {
            EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
            EXPECT_EQ(d.Loader->Images()[0].Bytes, images.Loader[0]);
        } else {
            EXPECT_EQ(host.Failed, 1);
            EXPECT_EQ(host.Message(0), FAILED + c.StepCode);
            EXPECT_EQ(host.MessageState, 0);
            EXPECT_FALSE(d.Loader->Images()[0].CrcAccepted);
            // After a strict refusal the worker stops before ending the image or resetting the
            // loader, and sends no voice prompt.
            EXPECT_EQ(d.Model.Loader->RequestCount(HID_CMD_END_IMAGE), 0u);
            EXPECT_EQ(d.Model.Loader->RequestCount(HID_CMD_RESET), 0u);
            EXPECT_TRUE(d.Side->VoicePrompts().empty());
        }
        Unplug(d);
    }
}

TEST_F(HidCrcLoaderWorkersTest, SecondLoaderImageRefusedIsLoggedAndTheJobGoesOn)
{
    WorkerTestHost host;
    CrcBootLoaderOptions options;
    options.RefusedImageChecks = 6;
    // Only loader image 1, the best-effort one, is refused, all six times.
    options.RefusedImageId = 1;
    Device d = Plug(0x3156, host, options);
    const Images images = UseImages(host, 0x3156, Worker::First);
    ASSERT_TRUE(Run<HidCrcLoaderFirstWorker>(host));
    EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
    const std::vector<LoaderImage> stored = d.Loader->Images();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].CrcAccepted);
    EXPECT_FALSE(stored[1].CrcAccepted);
    EXPECT_EQ(d.Loader->ImageChecksFailed(), 6);
    // Image 0 is ended as usual; the refused image 1 is not ended, and its refusal becomes the
    // single log note checked below.
    EXPECT_EQ(d.Model.Loader->RequestCount(HID_CMD_END_IMAGE), 1u) << "only the strict image ends";
    EXPECT_EQ(d.Application->CompleteImages().size(), 2u) << "the main images follow all the same";
    ASSERT_EQ(host.Log().size(), 1u);
    EXPECT_NE(host.Log()[0].find(L"refused"), std::wstring::npos) << testing::PrintToString(host.Log()[0]);
}

TEST_F(HidCrcLoaderWorkersTest, DeviceStepsThatFailEndTheJobWithTheirCodes)
{
    enum class Fault { NoLoader, ReturnsAsOther, BeginRefused, LoaderResetRefused, EntryRefused, AnnounceRefused };
    struct Case
    {
        const char* Name;
        Worker Kind;
        int Code;
        Fault What;
        const wchar_t* StepCode;
        int MessageState;
    };
    const Case cases[] = {
        {"loader never shows up", Worker::Last, 0x3144, Fault::NoLoader, L"[7]", 1},
        {"device never returns under its own code", Worker::Last, 0x3144, Fault::ReturnsAsOther, L"[5]", 1},
        {"loader refuses to begin", Worker::First, 0x3170, Fault::BeginRefused, L"[8][50]", 0},
        {"loader refuses its reset", Worker::First, 0x3170, Fault::LoaderResetRefused, L"[12][50]", 1},
        {"application refuses the loader entry", Worker::First, 0x3170, Fault::EntryRefused, L"[6][50]", 1},
        {"0x3154 refuses the first image's announcement", Worker::First, 0x3154, Fault::AnnounceRefused, L"[0][50][0]",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        FirmwareReceiverOptions appOptions;
        // After its reset the application comes back under another product code, which is expected
        // to fail with step code [5].
        if (c.What == Fault::ReturnsAsOther)
            appOptions.ResetReEnumerateAs = 0x7777;
        Device d = Plug(c.Code, host, CrcBootLoaderOptions(), appOptions);
        switch (c.What) {
        case Fault::NoLoader:
            // An empty handler answers the loader-entry request without doing anything, so the
            // loader device never appears and the job fails with [7].
            d.Model.Device->SetCommandHandler(
                HID_CMD_ENTER_BOOTLOADER,
                [](EmulatedHidDevice&, int, const std::vector<uint8_t>&, std::vector<uint8_t>&) {});
            break;
        case Fault::ReturnsAsOther: break;
        case Fault::BeginRefused:
            // Status 2 on one command makes the loader refuse it; each fault is expected to end
            // the job with its own step code and MessageState.
            d.Model.Loader->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_BEGIN_IMAGE));
            break;
        case Fault::LoaderResetRefused:
            d.Model.Loader->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_RESET));
            break;
        case Fault::EntryRefused:
            d.Model.Device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_ENTER_BOOTLOADER));
            break;
        case Fault::AnnounceRefused:
            d.Model.Device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_BEGIN_IMAGE));
            break;
        }
        UseImages(host, c.Code, c.Kind);
        ASSERT_TRUE(RunWorker(c.Kind, host));
        EXPECT_EQ(host.Failed, 1);
        EXPECT_EQ(host.Message(0), FAILED + c.StepCode);
        EXPECT_EQ(host.MessageState, c.MessageState);
        if (c.What == Fault::AnnounceRefused || c.What == Fault::EntryRefused) {
            // For these two faults the worker fails while still on the application side, so the
            // loader stays unplugged.
            EXPECT_FALSE(bus.IsPlugged(d.Model.Loader.get())) << "the loader was never entered";
        }
        Unplug(d);
    }
}

TEST_F(HidCrcLoaderWorkersTest, PackagesTheWorkersCannotUseAreRefusedBeforeAnythingIsSent)
{
    struct Case
    {
        const char* Name;
        Worker Kind;
        int Code;
        int Images;
        int FirstTarget;
    };
    // Descriptor counts the workers reject. The first worker expects 4 images (2 main and 2
    // loader), so 3 are refused; the last worker on 0x3142 expects 3 (2 main and 1 loader), so 2
    // are refused; a first main image targeting 1 is refused as well.
    const Case cases[] = {
        {"first worker, three descriptors", Worker::First, 0x3134, 3, 0},
        {"last worker, two descriptors", Worker::Last, 0x3142, 2, 0},
        {"last worker, main image for interface 1", Worker::Last, 0x3142, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        Device d = Plug(c.Code, host, CrcBootLoaderOptions());
        FirmwarePackageBuilder builder(c.Code);
        for (int i = 0; i < c.Images; ++i)
            builder.AddImage(MakeImageBytes(100, i), i == 0 ? c.FirstTarget : 0, i);
        UsePackage(host, builder.Build());
        ASSERT_TRUE(RunWorker(c.Kind, host));
        EXPECT_EQ(host.Message(0), L"Failed to update firmware. Firmware corrupted");
        // The rejection comes before any request reaches the device.
        EXPECT_EQ(d.Model.Device->RequestCount(), 0u);
        Unplug(d);
    }
}

TEST(HidCrcLoaderRoutingTest, RoutingRowsReachTheLoaderWorkers)
{
    struct Row
    {
        UpdateProcedure Procedure;
        std::vector<int> Codes;
        UpdateWorkerEntry Worker;
    };
    const Row rows[] = {
        {UpdateProcedure::HidCrcLoaderFirst,
         {0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3170, 0x3320},
         HidCrcLoaderFirstUpdateThread},
        {UpdateProcedure::HidCrcLoaderLast,
         {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130,
          0x3140, 0x3142, 0x3144, 0x3146, 0x3152, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570},
         HidCrcLoaderLastUpdateThread},
    };
    for (const Row& row : rows) {
        const char* name = UpdateProcedureName(row.Procedure);
        for (int code : row.Codes)
            EXPECT_EQ(FindUpdateProcedure(code), row.Procedure) << name << " 0x" << std::hex << code;
        // Both procedures run through a worker entry and have no Start entry.
        EXPECT_EQ(FindProcedureEntry(row.Procedure).Worker, row.Worker) << name;
        EXPECT_EQ(FindProcedureEntry(row.Procedure).Start, nullptr) << name;
    }
    for (int code : rows[1].Codes) {
        // 0x3500 and the codes above it in the list have one main image; the codes below have two.
        const bool single = code >= 0x3500;
        EXPECT_EQ(HidCrcLoaderLastWorker::MainImageCount(code), single ? 1 : 2) << std::hex << code;
    }
}

TEST(HidCrcLoaderJobLogTest, NotesReachTheJobRecord)
{
    WizardState main;
    FirmwareJobStatus job;
    UpdateWorkerContext context;
    context.Main = &main;
    context.Job = &job;
    context.FirmwareLanguage = L"Dutch";
    // JobWorkerHost passes notes to the job record and reads the language from the context.
    JobWorkerHost host(context);
    host.LogNote(L"first");
    host.LogNote(L"second");
    // Notes are kept in the order they were written.
    EXPECT_EQ(job.LogLines(), (std::vector<CString>{L"first", L"second"}));
    EXPECT_EQ(host.FirmwareLanguageName(), CString(L"Dutch"));
    job.ClearLog();
    EXPECT_TRUE(job.LogLines().empty());
}

} // namespace
