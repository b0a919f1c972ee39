// The DFU library route of a firmware job against the emulator: the update
// start's checks, the engine start, the callback queue and the stage machine,
// as golden traces of what the program asked of the library, and the
// failures at each stage with their texts and step codes.

#include "device/model/ModelCatalogue.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuModels.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "firmware_update/dfu/DfuImageChecks.h"
#include "firmware_update/package/FirmwarePackage.h"
#include "texts/UpdateTexts.h"
#include "tests/afx/TempFolder.h"
#include "tests/firmware_update/dfu/DfuTestPage.h"
#include "tests/guikit/Narrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Global gtest environment that sets the Clock speedup to 200 before the first test and back to 1
// after the last, so the route's Wait calls and the emulated devices' timing share one scaled
// clock.
class FastClock : public ::testing::Environment
{
public:
    void SetUp() override { Clock::SetSpeedup(200); }
    void TearDown() override { Clock::SetSpeedup(1); }
};
// The registration runs during static initialisation, before RUN_ALL_TESTS; gtest takes ownership
// of the environment, and the pointer is kept only so the call has somewhere to run at namespace
// scope.
const ::testing::Environment* const fastClock = ::testing::AddGlobalTestEnvironment(new FastClock);

// Builds the identity text written into a test image: the model name for the code, then '#' and
// the code as four upper-case hex digits (0x6480 gives the name followed by "#6480"); snprintf
// truncates anything past 63 characters.
std::string Identity(int code)
{
    CString id = GetModelName(code, 1);
    char text[64];
    std::snprintf(text, sizeof(text), "%ls#%04X", id.GetString(), code);
    return text;
}

// Message slot 0 holds the English text that the cases compare against; each wide character is
// copied into one char of the result.
std::string English(FirmwareJobStatus& job)
{
    CString text = job.GetMessageText(0);
    return std::string(text.GetString(), text.GetString() + text.GetLength());
}

// Only Major and Minor are set; the other fields keep VersionQuad's defaults, and the camera test
// fills Type and Build itself.
VersionQuad Version(int major, int minor)
{
    VersionQuad v;
    v.Major = major;
    v.Minor = minor;
    return v;
}

// The recognised record of an emulated device: its code and the version its store gives.
DeviceProfile RecognisedAs(int code, VersionQuad version)
{
    // Only the product code and the firmware version are filled; the update start compares these
    // against what the device reports.
    DeviceProfile profile;
    profile.ProductCode = code;
    profile.Firmware = version;
    return profile;
}

// Fixture with one bus, one temporary folder and one page; most tests build a fresh bus and page
// for each case and borrow only the fixture's folder.
class DfuRoute : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus.Install();
        // ImageFolder is handed on with a trailing backslash, the same form the camera test uses
        // for its own folder.
        page.Folder = folder.Folder() + L"\\";
    }
    // A failed ASSERT here returns only from this helper, not from the test; a caller has to check
    // HasFatalFailure before going on.
    void UseImage(const std::vector<uint8_t>& bytes)
    {
        const CString path = folder.Path(L"firmware.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), bytes));
        page.JobRecord.SetFirmwarePath(path);
    }
    // The job as the update start leaves it before the route.
    void Start(int withBackup = 1)
    {
        // Opens the job's messages for the page's step and USB id, then runs the start; the start
        // leaves the job either ended or waiting on library callbacks.
        OpenJobMessages(page.JobRecord, page.Step, page.Usb);
        RunDfuLibraryStart(page, withBackup);
    }

    // A 0x6490 job on its first pass with both engines bound to the two
    // emulated devices of the bus in force and to the route's callbacks.
    void BindBothEngines(DfuTestPage& route, const wchar_t* image)
    {
        // Target and USB id are equal, so the route sees the device it recognised.
        route.Target = route.Usb = 0x6490;
        const CString path = folder.Path(image);
        ASSERT_TRUE(WritePackageFile(path.GetString(), BuildDfuImage(Identity(0x6490), 4096, 2, 0x6490)));
        route.JobRecord.SetFirmwarePath(path);
        CStringListX names;
        // Exactly two device names are required, so the caller must already have plugged two
        // 0x6490 devices on the bus in force.
        ASSERT_EQ(DFUEngine::GetUSBDeviceNames(names), 2);
        // Names are taken in list order: the first goes to the first engine and the second to the
        // fallback engine.
        CStringListX::Position pos = names.GetHeadPosition();
        route.FirstEngine.CreateUSB(names.GetNext(pos));
        route.SecondEngine.CreateUSB(names.GetNext(pos));
        // The created flags are set by hand because the engines were created here and not through
        // the route's own engine creation.
        route.FirstEngineCreated = route.SecondEngineCreated = 1;
        // Both engines report to the route, whose handlers post to the page; PumpUntil then runs
        // those handlers on the test thread.
        route.FirstEngine.SetCallback(&route.Route);
        route.SecondEngine.SetCallback(&route.Route);
        // Pass 1 is the first engine's pass; the fallback test waits for this to become 2.
        route.DfuPass = 1;
    }

    EmulatorBus bus;
    TempFolder folder;
    DfuTestPage page;
};

// One expected run: the model code, whether the emulated device is in firmware-management mode,
// the version the device is recognised with, and the library calls expected in order.
struct GoldenCase
{
    const char* Name;
    int Code;
    bool ManagementMode;
    VersionQuad Version;
    std::vector<std::string> Trace;
};

// The tail that every successful run shares once the engine starts: one device name, create, bind,
// then reconfigure, download and manifest, each started and then completed with code 0 at steps 2,
// 4 and 5.
const std::vector<std::string> ENGINE_ROUTE = {
    "GetUSBDeviceNames 1",           "CreateUSB dev1 ok",           "SetCallback dev1 set",
    "StartReconfigure dev1 started", "complete dev1 step 2 code 0", "StartDownload dev1 started",
    "complete dev1 step 4 code 0",   "StartManifest dev1 started",  "complete dev1 step 5 code 0",
};

// In normal mode the start first enumerates and connects to the device, reads two keys, then
// deinitialises before checking the file.
std::vector<std::string> NormalModeRoute()
{
    std::vector<std::string> trace = {
        "init",   "EnumerateDevices 1",   "ConnectDevice dev1 ok", "GetPS dev1 0x02A3 2 ok", "GetPS dev1 0x02A4 4 ok",
        "deinit", "IsDFUFileValid valid",
    };
    trace.insert(trace.end(), ENGINE_ROUTE.begin(), ENGINE_ROUTE.end());
    return trace;
}

// In management mode the device reads are skipped and the file check comes straight before the
// engine tail.
std::vector<std::string> ManagementModeRoute()
{
    std::vector<std::string> trace = {"IsDFUFileValid valid"};
    trace.insert(trace.end(), ENGINE_ROUTE.begin(), ENGINE_ROUTE.end());
    return trace;
}

// Each case runs a full update on a fresh bus and page, then checks the library trace, the flashed
// bytes, one manifest, an unchanged key store, and that only the backup step and timer 205 were
// seen.
TEST_F(DfuRoute, GoldenTracesOfTheThreeModels)
{
    const GoldenCase cases[] = {
        {"0x6460", 0x6460, false, Version(1, 2), NormalModeRoute()},
        {"0x6480", 0x6480, false, Version(1, 1), NormalModeRoute()},
        {"0x6490", 0x6490, false, Version(2, 0), NormalModeRoute()},
        {"0x6480 in firmware-management mode", 0x6480, true, Version(1, 1), ManagementModeRoute()},
    };
    for (const GoldenCase& c : cases) {
        // A bus per case keeps the trace limited to this case's device and calls.
        EmulatorBus caseBus;
        caseBus.Install();
        DfuTestPage route;
        route.Folder = page.Folder;
        route.Target = c.Code;
        auto device = caseBus.PlugDfu(MakeDfuModel(c.Code));
        device->SetFirmwareManagementMode(c.ManagementMode);
        // The USB id is read from the emulated device, so the page reports whatever id the device
        // has in the mode chosen.
        route.Usb = device->UsbProductId();
        route.Main = RecognisedAs(c.Code, c.Version);
        const std::vector<uint8_t> image = BuildDfuImage(Identity(c.Code), 4096, c.Code, c.Code);
        const CString path = folder.Path(L"golden.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        route.JobRecord.SetFirmwarePath(path);
        // The key store is copied before the run so that any key write would show up as a
        // difference afterwards.
        const auto storeBefore = device->Store();

        OpenJobMessages(route.JobRecord, route.Step, route.Usb);
        RunDfuLibraryStart(route, 1);
        // The start returns once reconfigure has been asked for; the remaining stages run only
        // while PumpUntil delivers the posted callbacks.
        EXPECT_EQ(route.JobRecord.Stage.load(), JOB_STAGE_RECONFIGURE) << c.Name;
        EXPECT_EQ(route.DfuPass, 1) << c.Name;
        EXPECT_EQ(route.JobRecord.MessageState.load(), JOB_MESSAGE_NONE) << c.Name;
        // Timer 205 is requested at the end of the stage machine; on a timeout the message and the
        // trace are printed to show where it stopped.
        ASSERT_TRUE(route.PumpUntil([&] { return route.TimerRunning; }))
            << c.Name << ": " << English(route.JobRecord) << "\n"
            << ::testing::PrintToString(caseBus.LibraryTrace());
        EXPECT_EQ(route.JobRecord.Ended.load(), 0) << c.Name << ": the job is not over before the device is back";
        EXPECT_EQ(route.JobRecord.Stage.load(), JOB_STAGE_DONE) << c.Name;
        EXPECT_EQ(route.DeviceReturnArmed, 1) << c.Name;
        // Right after the manifest the emulated device is still restarting, so the return check
        // must fail at first.
        EXPECT_FALSE(DfuTestPage::DeviceBack()) << c.Name << ": still restarting when the transfer is over";
        // No callback announces the return; PumpUntil's 5 ms wait slices let DeviceBack be polled
        // until the device shows up.
        ASSERT_TRUE(route.PumpUntil([] { return DfuTestPage::DeviceBack(); })) << c.Name;

        EXPECT_EQ(caseBus.LibraryTrace(), c.Trace) << c.Name;
        EXPECT_EQ(device->FlashedImage(), image) << c.Name;
        EXPECT_EQ(device->ManifestCount(), 1) << c.Name;
        EXPECT_EQ(device->Store(), storeBefore) << c.Name << ": these models' keys are not touched";
        const std::vector<std::string> events = {"backup step", "timer 205"};
        EXPECT_EQ(route.Events, events) << c.Name << ": no box for these models";
        // Engines are destroyed while this case's page and bus still exist, since both engines
        // hold a pointer to this page's route.
        route.Route.DestroyEngines();
    }
}

// Setup alters the bus, the page or the image bytes before the image file is written, so image
// damage reaches the file the route reads.
struct FailureCase
{
    const char* Name;
    std::function<void(EmulatorBus&, DfuTestPage&, std::vector<uint8_t>&)> Setup;
    std::string Message; // English
    int MessageState;
    bool LibraryStarted; // CreateUSB was reached
};

TEST_F(DfuRoute, FailuresAtEachStage)
{
    // Every case is recognised as 0x6480 version 1.1; plug adds one emulated 0x6480 device to the
    // given bus.
    const int code = 0x6480;
    auto plug = [](EmulatorBus& bus) { return bus.PlugDfu(MakeDfuModel(0x6480)); };
    // In this table, failures found before CreateUSB carry bracketed step codes ([9][n], or [8][2]
    // when the device goes missing after the checks), and those after it carry none.
    const FailureCase cases[] = {
        {"no device on USB", [](EmulatorBus&, DfuTestPage&, std::vector<uint8_t>&) {},
         "Failed to update firmware. Not the recognized device[9][2]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"another device on USB than recognised",
         [&](EmulatorBus& bus, DfuTestPage& p, std::vector<uint8_t>&) {
             // The device on the bus is a 0x6480, but the page reports USB id 0x6490.
             plug(bus);
             p.Usb = 0x6490;
         },
         "Failed to update firmware. Not the recognized device[9][2]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"product-code key differs",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) {
             // The product-code key names 0x6490 while the page recognised 0x6480, which gives
             // code [9][3] instead of [9][2].
             plug(bus)->SetKeyWords(PS_KEY_PRODUCT_CODE, {0x6490});
         },
         "Failed to update firmware. Not the recognized device[9][3]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"firmware version differs",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) {
             // The version key is set to something other than what the recognised version 1.1
             // corresponds to.
             plug(bus)->SetKey(PS_KEY_FIRMWARE_VERSION, {12, 0, 0, 0});
         },
         "Failed to update firmware. Not the recognized device[9][4]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"image CRC broken",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // A single flipped bit in the body is enough to fail the image check.
             image[100] ^= 0x01;
         },
         "Failed to update firmware. Cannot get status[9][5]", JOB_MESSAGE_TEXT, false},
        {"image without a suffix",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // Removing the last 16 bytes leaves the image without its suffix; this gives the same
             // text and code as a bad CRC.
             image.resize(image.size() - 16);
         },
         "Failed to update firmware. Cannot get status[9][5]", JOB_MESSAGE_TEXT, false},
        {"image for another model",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // The failure text names the recognised model (0x6480), not the model the image was
             // built for.
             image = BuildDfuImage(Identity(0x6490), 4096, 1, 0x6490);
         },
         "Failed to update firmware. Firmware not for " + Narrow(GetModelName(code, 0)) + "[9][6]", JOB_MESSAGE_TEXT,
         false},
        {"image shorter than the identity block",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // A 1000-byte image is too short to hold the identity block and fails with the same
             // wrong-model text.
             image = BuildDfuImage(Identity(code), 1000, 1, code);
         },
         "Failed to update firmware. Firmware not for " + Narrow(GetModelName(code, 0)) + "[9][6]", JOB_MESSAGE_TEXT,
         false},
        {"reconfigure refused, no second engine",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) { plug(bus)->FailNextReconfigure(28); },
         "Failed to update firmware. Cannot get device", JOB_MESSAGE_TEXT, true},
        {"reconfigure refused with another code",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) { plug(bus)->FailNextReconfigure(9); },
         "Failed to update firmware. Cannot update firmware", JOB_MESSAGE_TEXT, true},
        {"download stalled",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) {
             plug(bus)->FailNextDownload(DFU_RESULT_STALLED);
         },
         "Failed to update firmware. Cannot update firmware", JOB_MESSAGE_TEXT, true},
        {"manifest stalled",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) {
             plug(bus)->FailNextManifest(DFU_RESULT_STALLED);
         },
         "Failed to update firmware. Cannot update firmware", JOB_MESSAGE_TEXT, true},
        {"two devices of the model",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) { plug(bus), plug(bus); },
         "Failed to update firmware. USB not match(2)", JOB_MESSAGE_TEXT, true},
        {"a restore names its own step",
         [&](EmulatorBus& bus, DfuTestPage& p, std::vector<uint8_t>& image) {
             plug(bus);
             // Step 4 switches the wording from "update" to "restore"; the bit flip gives the same
             // check failure as the CRC case.
             p.Step = 4;
             image[100] ^= 0x01;
         },
         "Failed to restore firmware. Cannot get status[9][5]", JOB_MESSAGE_TEXT, false},
        {"device gone before the engine start",
         [&](EmulatorBus& bus, DfuTestPage& p, std::vector<uint8_t>&) {
             auto device = plug(bus);
             // Leaves between the checks and the engine start.
             p.BackupHook = [&bus, device] { bus.Unplug(device); };
         },
         "Failed to update firmware. Cannot get device[8][2]", JOB_MESSAGE_TEXT, false},
    };
    // Each case starts from a matching device and a good image, and Setup breaks exactly one
    // thing.
    for (const FailureCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        DfuTestPage route;
        route.Folder = page.Folder;
        route.Target = code;
        route.Usb = code;
        route.Main = RecognisedAs(code, Version(1, 1));
        std::vector<uint8_t> image = BuildDfuImage(Identity(code), 4096, 7, code);
        c.Setup(caseBus, route, image);
        const CString path = folder.Path(L"failure.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        route.JobRecord.SetFirmwarePath(path);

        OpenJobMessages(route.JobRecord, route.Step, route.Usb);
        RunDfuLibraryStart(route, 1);
        // Every case has to end the job, either already inside the start or through a later
        // callback.
        ASSERT_TRUE(route.PumpUntil([&] { return route.JobRecord.Ended != 0; })) << c.Name;
        EXPECT_EQ(English(route.JobRecord), c.Message) << c.Name;
        EXPECT_EQ(route.JobRecord.MessageState.load(), c.MessageState) << c.Name;
        const std::vector<std::string> trace = caseBus.LibraryTrace();
        // Whether the library started is judged by the presence of the CreateUSB line in the
        // trace.
        const bool started = std::find(trace.begin(), trace.end(), "CreateUSB dev1 ok") != trace.end();
        EXPECT_EQ(started, c.LibraryStarted) << c.Name;
        // rfind with position 0 tests for a prefix: no trace line may begin with SetPS, so no
        // failure path writes a key.
        for (const std::string& line : trace)
            EXPECT_EQ(line.rfind("SetPS", 0), std::string::npos) << c.Name << ": no key written";
        route.Route.DestroyEngines();
    }
}

struct StartWithoutBackupCase
{
    const char* Name;
    bool PlugDevice;
    bool BreakImage;
    std::string Message;
};

// Without backup the texts carry no step codes, and the backup step writes no archive.
TEST_F(DfuRoute, StartWithoutBackupHasNoStepCodes)
{
    // These texts are the ones from the backup run with the bracketed codes removed.
    const StartWithoutBackupCase cases[] = {
        {"no device", false, false, "Failed to update firmware. Not the recognized device"},
        {"bad image", true, true, "Failed to update firmware. Cannot get status"},
    };
    for (const StartWithoutBackupCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        DfuTestPage route;
        route.Target = route.Usb = 0x6460;
        route.Main = RecognisedAs(0x6460, Version(1, 2));
        if (c.PlugDevice)
            caseBus.PlugDfu(MakeDfuModel(0x6460));
        std::vector<uint8_t> image = BuildDfuImage(Identity(0x6460), 4096, 3, 0x6460);
        if (c.BreakImage)
            image[50] ^= 0x10;
        const CString path = folder.Path(L"nobackup.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        route.JobRecord.SetFirmwarePath(path);
        OpenJobMessages(route.JobRecord, route.Step, route.Usb);
        // With withBackup 0 both failures come before the engine starts, so the job has already
        // ended when the start returns, with no pumping needed.
        RunDfuLibraryStart(route, 0);
        EXPECT_EQ(route.JobRecord.Ended.load(), 1) << c.Name;
        EXPECT_EQ(English(route.JobRecord), c.Message) << c.Name;
    }
}

// WordsAfter holds word A then word B; a device's setting words begin as 0 and 1, as the
// rejected-image case shows.
struct KeyWriterCase
{
    const char* Name;
    VersionQuad Recognised; // also the device's version
    bool GoodImage;
    int FailingKey; // 0: none
    std::string Message; // empty: the library starts
    std::vector<uint8_t> VersionKeyAfter;
    std::vector<uint16_t> WordsAfter; // setting words A and B
};

// Older models have their version key (at firmware 3.2) and two setting words
// cleared before an update: only once the image has been accepted, right
// before the library starts, and every write checked.
TEST_F(DfuRoute, KeysAreClearedOnlyForAnAcceptedImage)
{
    const std::vector<uint8_t> v32 = {32, 0, 0, 0};
    const std::vector<uint8_t> v33 = {33, 0, 0, 0};
    const std::vector<uint8_t> zeros = {0, 0, 0, 0};
    // At 3.2 the version key is cleared and at 3.3 it stays. When word B's write fails, the
    // version key is already zero and word B keeps 1, so writes made before the failing one are
    // not undone.
    const KeyWriterCase cases[] = {
        {"3.2, accepted", Version(3, 2), true, 0, "", zeros, {0, 0}},
        {"3.3, accepted: the version stays", Version(3, 3), true, 0, "", v33, {0, 0}},
        {"3.2, rejected image",
         Version(3, 2),
         false,
         0,
         "Failed to update firmware. Cannot get status[9][5]",
         v32,
         {0, 1}},
        {"3.2, a write fails",
         Version(3, 2),
         true,
         PS_KEY_SETTING_WORD_B,
         "Failed to update firmware. Cannot update firmware",
         zeros,
         {0, 1}},
    };
    for (const KeyWriterCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        DfuTestPage route;
        route.Target = 0x4D10;
        // The page recognises product 0x4D10 over a device with USB id 0x6460.
        route.Usb = 0x6460;
        route.Main = RecognisedAs(0x4D10, c.Recognised);
        // The version argument is Major*10+Minor; 3.2 gives 32, which matches the key bytes in
        // v32.
        auto device = caseBus.PlugDfu(
            MakeDfuDeviceOfCode(0x6460, 0x4D10, c.Recognised.Major * 10 + c.Recognised.Minor, 0x646001, "KVT42"));
        std::vector<uint8_t> image = BuildDfuImage(Identity(0x4D10), 4096, 5, 0x6460);
        if (!c.GoodImage)
            image[200] ^= 0x04;
        const CString path = folder.Path(L"keys.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        route.JobRecord.SetFirmwarePath(path);
        // The fault backend exists only while the start runs, which is when the key writes happen,
        // so later pumping runs without faults.
        std::unique_ptr<DfuWriteFaultBackend> faults;
        if (c.FailingKey != 0)
            faults = std::make_unique<DfuWriteFaultBackend>(std::set<int>{c.FailingKey});

        OpenJobMessages(route.JobRecord, route.Step, route.Usb);
        RunDfuLibraryStart(route, 1);
        faults.reset();
        if (c.Message.empty()) {
            EXPECT_EQ(route.JobRecord.Ended.load(), 0) << c.Name;
            ASSERT_TRUE(route.PumpUntil([&] { return route.TimerRunning; })) << c.Name;
            // The writes come after the file check and before the engine is bound.
            const std::vector<std::string> trace = caseBus.LibraryTrace();
            // at returns the index of the line, or the trace's length when the line is missing, so
            // a missing line counts as later than any line found.
            auto at = [&](const std::string& line) {
                return std::find(trace.begin(), trace.end(), line) - trace.begin();
            };
            // The first key write must come after the file check, and the last one before the
            // engine asks for device names.
            EXPECT_LT(at("IsDFUFileValid valid"), at("SetPS dev1 0x0298 2 ok")) << c.Name;
            EXPECT_LT(at("SetPS dev1 0x0299 2 ok"), at("GetUSBDeviceNames 1")) << c.Name;
        } else {
            EXPECT_EQ(English(route.JobRecord), c.Message) << c.Name;
            const std::vector<std::string> trace = caseBus.LibraryTrace();
            EXPECT_EQ(std::count(trace.begin(), trace.end(), "CreateUSB dev1 ok"), 0) << c.Name;
        }
        // Keys are checked in every case, including the cases where the start failed.
        EXPECT_EQ(device->Key(PS_KEY_FIRMWARE_VERSION), c.VersionKeyAfter) << c.Name;
        const std::vector<uint16_t> words = {device->KeyWords(PS_KEY_SETTING_WORD_A).at(0),
                                             device->KeyWords(PS_KEY_SETTING_WORD_B).at(0)};
        EXPECT_EQ(words, c.WordsAfter) << c.Name;
        route.Route.DestroyEngines();
    }
}

struct ReidentifyCase
{
    const char* Name;
    unsigned Lap;
    bool GoodImage;
    int FailingKey;
    std::string Message; // empty: accepted, the library starts
};

// A 0x5060 unit of the re-identified batch takes an image named for 0x5011 and
// is written as 0x5011, only after the image was accepted, every write checked.
TEST_F(DfuRoute, BatchUnitIsReidentifiedOnlyForAnAcceptedImage)
{
    const std::string notFor =
        "Failed to update firmware. Firmware not for " + Narrow(GetModelName(0x5060, 0)) + "[9][6]";
    // Only the lap value separates a unit inside the batch from one outside; a unit outside the
    // batch fails as an image for another model.
    const ReidentifyCase cases[] = {
        {"unit of the batch", 0x333000, true, 0, ""},
        {"unit outside the batch", 0x333600, true, 0, notFor},
        {"image damaged", 0x333000, false, 0, "Failed to update firmware. Cannot get status[9][5]"},
        {"name write fails", 0x333000, true, PS_KEY_USB_PRODUCT_NAME,
         "Failed to update firmware. Cannot update firmware"},
    };
    for (const ReidentifyCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        DfuTestPage route;
        route.Target = 0x5060;
        route.Usb = 0x6460;
        route.Main = RecognisedAs(0x5060, Version(4, 2));
        auto device = caseBus.PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x5060, 42, c.Lap, "LQN42"));
        // The image carries the 0x5011 identity while the device is recognised as 0x5060.
        std::vector<uint8_t> image = BuildDfuImage(Identity(0x5011), 4096, 9, 0x6460);
        if (!c.GoodImage)
            image[300] ^= 0x02;
        const CString path = folder.Path(L"reidentify.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        route.JobRecord.SetFirmwarePath(path);
        std::unique_ptr<DfuWriteFaultBackend> faults;
        if (c.FailingKey != 0)
            faults = std::make_unique<DfuWriteFaultBackend>(std::set<int>{c.FailingKey});
        OpenJobMessages(route.JobRecord, route.Step, route.Usb);
        RunDfuLibraryStart(route, 1);
        faults.reset();
        // Read right after the start returns, before any pumping, so it shows what the start
        // itself wrote.
        const bool rewritten = device->KeyWords(PS_KEY_PRODUCT_CODE).at(0) == 0x5011;
        if (c.Message.empty()) {
            EXPECT_EQ(route.JobRecord.Ended.load(), 0) << c.Name;
            EXPECT_TRUE(rewritten) << c.Name;
            // Both USB ids are rewritten as well: the normal id to 0x5011 and the DFU id to
            // 0xD011.
            EXPECT_EQ(device->KeyWords(PS_KEY_USB_PRODUCT_ID).at(0), 0x5011) << c.Name;
            EXPECT_EQ(device->KeyWords(PS_KEY_USB_DFU_PRODUCT_ID).at(0), 0xD011) << c.Name;
            const std::vector<uint8_t> name = device->Key(PS_KEY_USB_PRODUCT_NAME);
            // The name key is a fixed 32 bytes; only its first byte is compared against the
            // display name of 0x5011.
            ASSERT_EQ(name.size(), 32u) << c.Name;
            const CString display = GetModelName(0x5011, 0);
            EXPECT_EQ(name[0], static_cast<uint8_t>(display[0])) << c.Name;
            ASSERT_TRUE(route.PumpUntil([&] { return route.TimerRunning; })) << c.Name;
        } else {
            EXPECT_EQ(English(route.JobRecord), c.Message) << c.Name;
            // When the name write fails, the keys written before it are not checked; only a
            // rejected image has to leave the product code alone.
            if (c.FailingKey == 0) {
                EXPECT_FALSE(rewritten) << c.Name << ": nothing written for a rejected image";
            }
            const std::vector<std::string> trace = caseBus.LibraryTrace();
            EXPECT_EQ(std::count(trace.begin(), trace.end(), "CreateUSB dev1 ok"), 0) << c.Name;
        }
        route.Route.DestroyEngines();
    }
}

struct CameraCase
{
    const char* Name;
    std::function<void(std::vector<uint8_t>&, const FirmwarePackageBuilder&)> Damage;
    bool StaleFiles;
    bool FolderMissing;
    std::string Message; // empty: split and started
};

// The camera package carries a DFU image and a camera image: both are checked
// in bounds and by MD5 before anything is written, stale temporary files are
// replaced, and an unwritable folder fails the job.
TEST_F(DfuRoute, CameraPackageIsCheckedThenSplit)
{
    const std::vector<uint8_t> dfuImage = BuildDfuImage(Identity(0x3020), 4096, 11, 0x6460);
    const std::vector<uint8_t> cameraImage = MakeImageBytes(3000, 12);
    // The package holds two records: record 0 is the DFU image and record 1 is the camera image.
    FirmwarePackageBuilder builder(0x3020);
    builder.AddImage(dfuImage);
    builder.AddImage(cameraImage, 0, 1);
    const CameraCase cases[] = {
        {"good package", nullptr, false, false, ""},
        {"good package over stale files", nullptr, true, false, ""},
        {"MD5 of record 1 wrong",
         [](std::vector<uint8_t>& p, const FirmwarePackageBuilder& b) { p[b.ImageDataOffset(1) + 10] ^= 1; }, false,
         false, "Failed to update firmware. Firmware corrupted"},
        {"record 1 runs past the end",
         [](std::vector<uint8_t>& p, const FirmwarePackageBuilder&) { p.resize(p.size() - 100); }, false, false,
         "Failed to update firmware. Firmware corrupted"},
        {"another product code", [](std::vector<uint8_t>& p, const FirmwarePackageBuilder&) { p[28] = 0x21; }, false,
         false, "Failed to update firmware. Firmware corrupted"},
        {"folder cannot be written", nullptr, false, true, "Failed to update firmware. Cannot open file"},
    };
    for (const CameraCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        TempFolder img;
        DfuTestPage route;
        // The missing case points the image folder at a subfolder that is never created, so the
        // split has nowhere to write.
        route.Folder = c.FolderMissing ? img.Path(L"missing") + L"\\" : img.Folder() + L"\\";
        route.Target = 0x3020;
        route.Usb = 0x6460;
        VersionQuad version;
        version.Major = 1;
        version.Minor = 5;
        version.Type = 0;
        version.Build = 2;
        route.Main = RecognisedAs(0x3020, version);
        auto device = caseBus.PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x3020, 0, 0x646001, "ORBIS"));
        device->SetKey(PS_KEY_FIRMWARE_VERSION, {2, 0, 5, 1});
        std::vector<uint8_t> package = builder.Build();
        if (c.Damage)
            c.Damage(package, builder);
        const CString packagePath = folder.Path(L"camera.img");
        ASSERT_TRUE(WritePackageFile(packagePath.GetString(), package));
        route.JobRecord.SetFirmwarePath(packagePath);
        const CString dfuTemp = img.Path(CAMERA_DFU_TEMP_FILE);
        const CString cameraTemp = img.Path(CAMERA_IMAGE_TEMP_FILE);
        // The stale temporary files hold other bytes; a good run must leave them with exactly the
        // extracted images.
        if (c.StaleFiles) {
            ASSERT_TRUE(WritePackageFile(dfuTemp.GetString(), {1, 2, 3}));
            ASSERT_TRUE(WritePackageFile(cameraTemp.GetString(), {4, 5, 6}));
        }

        OpenJobMessages(route.JobRecord, route.Step, route.Usb);
        RunDfuLibraryStart(route, 1);
        if (c.Message.empty()) {
            EXPECT_EQ(route.JobRecord.Ended.load(), 0) << c.Name << ": " << English(route.JobRecord);
            // After the split, the job's firmware path is the extracted DFU file, and that file is
            // what the engine flashes.
            EXPECT_EQ(route.JobRecord.GetFirmwarePath(), dfuTemp) << c.Name;
            FirmwarePackage split;
            ASSERT_EQ(split.Load(dfuTemp.GetString()), PackageFault::None) << c.Name;
            EXPECT_EQ(split.Bytes(), dfuImage) << c.Name;
            ASSERT_EQ(split.Load(cameraTemp.GetString()), PackageFault::None) << c.Name;
            EXPECT_EQ(split.Bytes(), cameraImage) << c.Name;
            ASSERT_TRUE(route.PumpUntil([&] { return route.TimerRunning; })) << c.Name;
            EXPECT_EQ(device->FlashedImage(), dfuImage) << c.Name;
        } else {
            EXPECT_EQ(English(route.JobRecord), c.Message) << c.Name;
            // A negative byte count means the file does not exist, so a failed check or an
            // unwritable folder leaves no temporary file behind.
            EXPECT_LT(CountFileBytes(dfuTemp.GetString()), 0) << c.Name << ": nothing extracted";
            EXPECT_LT(CountFileBytes(cameraTemp.GetString()), 0) << c.Name;
        }
        route.Route.DestroyEngines();
    }
}

// The stage machine fed with the library's reports directly: boxes and
// stages of a model that shows the hold-key box.
TEST_F(DfuRoute, StageMachineOpensAndClosesTheHoldBoxes)
{
    struct BoxCase
    {
        const char* Name;
        int Usb;
        int DownloadReports;
        std::vector<std::string> Events;
    };
    // The one-key box opens at the first download report in normal mode but only at the 21st in
    // management mode; in every case the two-key box follows, then timer 205.
    const BoxCase cases[] = {
        {"normal mode: the box at the first download report",
         0x6460,
         3,
         {"hold box one key", "box closed", "hold box two keys", "timer 205"}},
        {"management mode: the 21st report opens it",
         0xE460,
         21,
         {"hold box one key", "box closed", "hold box two keys", "timer 205"}},
        {"management mode: 20 reports open nothing", 0xE460, 20, {"hold box two keys", "timer 205"}},
    };
    for (const BoxCase& c : cases) {
        // There is no bus or engine here: the route is driven only by the reports fed to it below.
        DfuTestPage route;
        route.Target = 0x4D10;
        route.Usb = c.Usb;
        // The stage is set as if the reconfigure had just completed, so the next download report
        // moves the job to downloading.
        route.JobRecord.Stage = JOB_STAGE_RECONFIGURE;
        const DFUEngine::Status downloading(3, DFUEngine::Result(), 16);
        for (int i = 0; i < c.DownloadReports; ++i) {
            route.Route.OnDfuProgress(i, downloading);
            ASSERT_TRUE(route.PumpUntil([&] { return route.JobRecord.Stage == JOB_STAGE_DOWNLOADING; })) << c.Name;
            // A condition that is never true, with a 20 ms bound, drains anything the report
            // queued in turn; the false result is ignored.
            route.PumpUntil([] { return false; }, 20);
        }
        EXPECT_EQ(route.JobRecord.Stage.load(), JOB_STAGE_DOWNLOADING) << c.Name;
        // Step 4 reports with sub-states 17, 18 and 19 follow the download and take the job to its
        // end and timer 205.
        for (int subState : {17, 18, 19})
            route.Route.OnDfuProgress(0, DFUEngine::Status(4, DFUEngine::Result(), subState));
        ASSERT_TRUE(route.PumpUntil([&] { return route.TimerRunning; })) << c.Name;
        EXPECT_EQ(route.JobRecord.Stage.load(), JOB_STAGE_DONE) << c.Name;
        EXPECT_EQ(route.DeviceReturnArmed, 1) << c.Name;
        EXPECT_EQ(route.Events, c.Events) << c.Name;
    }
}

// A refused reconfigure (codes 28 and 7) falls back to the second engine once,
// at 50 %; the same refusal on the second pass ends the job.
TEST_F(DfuRoute, RefusedReconfigureFallsBackToTheSecondEngineOnce)
{
    // Each code is tried with both devices refusing their next reconfigure, so the first refusal
    // falls back and the second one ends the job.
    for (int code : {28, 7}) {
        EmulatorBus caseBus;
        caseBus.Install();
        auto first = caseBus.PlugDfu(MakeDfuModel(0x6490));
        auto second = caseBus.PlugDfu(MakeDfuModel(0x6490));
        first->FailNextReconfigure(code);
        second->FailNextReconfigure(code);
        DfuTestPage route;
        BindBothEngines(route, L"fallback.img");
        // The ASSERTs inside BindBothEngines return only from the helper, so the test stops here
        // if any of them failed.
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(
            route.FirstEngine.StartReconfigure(false, true, CStringX(route.JobRecord.GetFirmwarePath().GetString())));

        // The fallback is seen as pass 2, with progress at 50, stage still reconfigure, and no
        // message or end yet.
        ASSERT_TRUE(route.PumpUntil([&] { return route.DfuPass == 2; })) << code;
        EXPECT_EQ(route.JobRecord.Progress.load(), 50) << code;
        EXPECT_EQ(route.JobRecord.Stage.load(), JOB_STAGE_RECONFIGURE) << code;
        EXPECT_EQ(route.JobRecord.MessageState.load(), JOB_MESSAGE_NONE) << code;
        EXPECT_EQ(route.JobRecord.Ended.load(), 0) << code;
        ASSERT_TRUE(route.PumpUntil([&] { return route.JobRecord.Ended != 0; })) << code;
        EXPECT_EQ(English(route.JobRecord), "Failed to update firmware. Cannot update firmware") << code;
        // The second device is asked to reconfigure exactly once, so there is no third attempt
        // after its refusal.
        EXPECT_EQ(second->CountOf(DfuTraceEntry::Reconfigure), 1u) << code;
        route.Route.DestroyEngines();
    }
}

// A job the watcher has given up on (its library step went silent) ignores
// the callbacks that arrive late: no next step reaches the device and the
// job keeps its state and failure texts.
TEST_F(DfuRoute, CallbacksAfterTheJobEndedAreIgnored)
{
    struct LateCase
    {
        const char* Name;
        bool Completion;
        DFUEngine::Status Status;
    };
    // Three completions and three progress reports, one at each stage, all arriving after the job
    // has ended.
    const LateCase cases[] = {
        {"reconfigure done", true, DFUEngine::Status(DFUEngine::STEP_RECONFIGURED)},
        {"download done", true, DFUEngine::Status(DFUEngine::STEP_DOWNLOADED)},
        {"refused reconfigure", true, DFUEngine::Status(3, DFUEngine::Result(28))},
        {"download report", false, DFUEngine::Status(3, DFUEngine::Result(), 16)},
        {"manifesting", false, DFUEngine::Status(4, DFUEngine::Result(), 18)},
        {"restarting", false, DFUEngine::Status(5, DFUEngine::Result(), 19)},
    };
    for (const LateCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        auto first = caseBus.PlugDfu(MakeDfuModel(0x6490));
        auto second = caseBus.PlugDfu(MakeDfuModel(0x6490));
        DfuTestPage route;
        BindBothEngines(route, L"late.img");
        ASSERT_FALSE(HasFatalFailure());
        // A step is marked pending, as it is when the watcher gives up on a library step that went
        // silent.
        route.DfuStepPending = 1;
        // The watcher's failure of a silent step.
        route.JobRecord.Stage = JOB_STAGE_RECONFIGURE;
        route.JobRecord.Progress = 9;
        // The state is written as the watcher leaves it: reconfigure stage, progress 9, the
        // cannot-get-status texts with code [26], and the job ended.
        SetJobFailureMessages(route.JobRecord, 3, 0x6490, GetTextCannotGetStatus, L"[26]");
        route.JobRecord.MessageState = JOB_MESSAGE_TEXT;
        route.JobRecord.Ended = 1;
        // The trace is cleared so the engine binding done during setup is not counted as a call
        // made by the late callback.
        caseBus.ClearLibraryTrace();

        if (c.Completion)
            route.Route.OnDfuComplete(0, c.Status);
        else
            route.Route.OnDfuProgress(0, c.Status);
        // CallbacksHandled reaching 1 shows the late callback was delivered and handled, not
        // dropped before the route saw it.
        ASSERT_TRUE(route.PumpUntil([&] { return route.Route.CallbacksHandled() == 1; })) << c.Name;
        // A further 50 ms gives any callback queued in turn time to run before the checks.
        route.PumpUntil([] { return false; }, 50); // anything it might have queued in turn

        // Nothing may change: no library call, the same pass, stage, progress, message state and
        // texts, no box or timer, and no return check armed.
        EXPECT_TRUE(caseBus.LibraryTrace().empty())
            << c.Name << ": " << ::testing::PrintToString(caseBus.LibraryTrace());
        EXPECT_EQ(route.DfuPass, 1) << c.Name;
        EXPECT_EQ(route.JobRecord.Stage.load(), JOB_STAGE_RECONFIGURE) << c.Name;
        EXPECT_EQ(route.JobRecord.Progress.load(), 9) << c.Name;
        EXPECT_EQ(route.JobRecord.MessageState.load(), JOB_MESSAGE_TEXT) << c.Name;
        EXPECT_EQ(English(route.JobRecord), "Failed to update firmware. Cannot get status[26]") << c.Name;
        EXPECT_TRUE(route.Events.empty()) << c.Name << ": " << ::testing::PrintToString(route.Events);
        EXPECT_EQ(route.DeviceReturnArmed, 0) << c.Name;
        route.Route.DestroyEngines();
    }
}

} // namespace
