// The DFU library road of a firmware job against the emulator: the update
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
#include "tests/afx/TempFolder.h"
#include "tests/firmware_update/DfuTestPage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Speeds the program clock up 200 times for every test in this binary, so restart and return waits
// pass quickly in real time. The speedup is set back to 1 once all tests are over.
class FastClock : public ::testing::Environment
{
public:
    void SetUp() override { Clock::SetSpeedup(200); }
    void TearDown() override { Clock::SetSpeedup(1); }
};
// Registration runs during static initialisation, and gtest takes ownership of the environment.
// The pointer is kept only so that the call happens.
const ::testing::Environment* const fastClock = ::testing::AddGlobalTestEnvironment(new FastClock);

// Gives the model's form-1 name, a '#' and the code as four upper-case hex digits. For 0x6480 that
// is "<name>#6480". snprintf cuts the text at 63 characters.
std::string Identity(int code)
{
    CString id = GetModelName(code, 1);
    char text[64];
    std::snprintf(text, sizeof(text), "%ls#%04X", id.GetString(), code);
    return text;
}

// Takes the job's message in language 0 and turns each character into one char. This is enough for
// the ASCII texts that the failure cases compare.
std::string English(FirmwareJobStatus& job)
{
    CString text = job.GetMessageText(0);
    return std::string(text.GetString(), text.GetString() + text.GetLength());
}

std::string Narrow(const CString& text)
{
    return std::string(text.GetString(), text.GetString() + text.GetLength());
}

// Sets only Major and Minor; the other parts keep VersionQuad's defaults.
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
    DeviceProfile profile;
    profile.ProductCode = code;
    profile.Firmware = version;
    return profile;
}

// Snapshot of every key from 0 to 0x22FF that the emulated device holds. It is taken before and
// after a job to prove that no key changed.
std::map<int, std::vector<uint8_t>> StoreOf(const EmulatedDfuDevice& device)
{
    std::map<int, std::vector<uint8_t>> store;
    for (int key = 0; key < 0x2300; ++key) {
        if (device.HasKey(key))
            store[key] = device.Key(key);
    }
    return store;
}

// Each test gets an installed bus and a page whose folder is the temporary folder with a trailing
// backslash.
class DfuRoad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus.Install();
        page.Folder = folder.Folder() + L"\\";
    }
    // The ASSERT ends only this helper on failure, not the calling test.
    void UseImage(const std::vector<uint8_t>& bytes)
    {
        const CString path = folder.Path(L"firmware.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), bytes));
        page.JobRecord.SetFirmwarePath(path);
    }
    // The job as the update start leaves it before the road.
    void Start(int withBackup = 1)
    {
        // The job's message record is opened before the library start, the same order the cases
        // below use.
        OpenJobMessages(page.JobRecord, page.Step, page.Usb);
        RunDfuLibraryStart(page, withBackup);
    }

    EmulatorBus bus;
    TempFolder folder;
    DfuTestPage page;
};

// Version is what recognition is taken to have read, and it becomes the page's main profile. Trace
// is the exact list of library calls expected.
struct GoldenCase
{
    const char* Name;
    int Code;
    bool ManagementMode;
    VersionQuad Version;
    std::vector<std::string> Trace;
};

// Engine part shared by both modes: find and create the USB device and set the callback. Then come
// reconfigure, download and manifest, each followed by its completion with code 0 (steps 2, 4 and
// 5).
const std::vector<std::string> ENGINE_ROAD = {
    "GetUSBDeviceNames 1",           "CreateUSB dev1 ok",           "SetCallback dev1 set",
    "StartReconfigure dev1 started", "complete dev1 step 2 code 0", "StartDownload dev1 started",
    "complete dev1 step 4 code 0",   "StartManifest dev1 started",  "complete dev1 step 5 code 0",
};

// In normal mode the start first checks the device through the library. It connects, reads key
// 0x02A3 (2 bytes) and key 0x02A4 (4 bytes), closes the library, and only then validates the file.
std::vector<std::string> NormalModeRoad()
{
    std::vector<std::string> trace = {
        "init",   "EnumerateDevices 1",   "ConnectDevice dev1 ok", "GetPS dev1 0x02A3 2 ok", "GetPS dev1 0x02A4 4 ok",
        "deinit", "IsDFUFileValid valid",
    };
    trace.insert(trace.end(), ENGINE_ROAD.begin(), ENGINE_ROAD.end());
    return trace;
}

// In firmware-management mode the device checks leave no calls; only the file check comes before
// the engine.
std::vector<std::string> ManagementModeRoad()
{
    std::vector<std::string> trace = {"IsDFUFileValid valid"};
    trace.insert(trace.end(), ENGINE_ROAD.begin(), ENGINE_ROAD.end());
    return trace;
}

TEST_F(DfuRoad, GoldenTracesOfTheThreeModels)
{
    // The three models in normal mode, plus 0x6480 again in firmware-management mode.
    const GoldenCase cases[] = {
        {"0x6460", 0x6460, false, Version(1, 2), NormalModeRoad()},
        {"0x6480", 0x6480, false, Version(1, 1), NormalModeRoad()},
        {"0x6490", 0x6490, false, Version(2, 0), NormalModeRoad()},
        {"0x6480 in firmware-management mode", 0x6480, true, Version(1, 1), ManagementModeRoad()},
    };
    for (const GoldenCase& c : cases) {
        // A fresh bus and page for each case keep traces and devices from carrying over. Only the
        // fixture's folder is shared.
        EmulatorBus caseBus;
        caseBus.Install();
        DfuTestPage road;
        road.Folder = page.Folder;
        road.Target = c.Code;
        auto device = caseBus.PlugDfu(MakeDfuModel(c.Code));
        device->SetFirmwareManagementMode(c.ManagementMode);
        // The USB id is taken from the emulated device, so the USB check matches.
        road.Usb = device->UsbProductId();
        road.Main = RecognisedAs(c.Code, c.Version);
        const std::vector<uint8_t> image = BuildDfuImage(Identity(c.Code), 4096, c.Code, c.Code);
        const CString path = folder.Path(L"golden.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        road.JobRecord.SetFirmwarePath(path);
        // Keys before the job, compared after the device returns.
        const auto storeBefore = StoreOf(*device);

        OpenJobMessages(road.JobRecord, road.Step, road.Usb);
        // Right after the start, the job waits at the reconfigure stage on its first pass, with no
        // message.
        RunDfuLibraryStart(road, 1);
        EXPECT_EQ(road.JobRecord.Stage.load(), JOB_STAGE_RECONFIGURE) << c.Name;
        EXPECT_EQ(road.DfuPass, 1) << c.Name;
        EXPECT_EQ(road.JobRecord.MessageState.load(), JOB_MESSAGE_NONE) << c.Name;
        // The timer starts once the transfer is over. At that point the stage is done, the return
        // wait is armed, and the job has not ended.
        ASSERT_TRUE(road.PumpUntil([&] { return road.TimerRunning; }))
            << c.Name << ": " << English(road.JobRecord) << "\n"
            << ::testing::PrintToString(caseBus.LibraryTrace());
        EXPECT_EQ(road.JobRecord.Ended.load(), 0) << c.Name << ": the job is not over before the device is back";
        EXPECT_EQ(road.JobRecord.Stage.load(), JOB_STAGE_DONE) << c.Name;
        EXPECT_EQ(road.DeviceReturnArmed, 1) << c.Name;
        EXPECT_FALSE(DfuTestPage::DeviceBack()) << c.Name << ": still restarting when the transfer is over";
        // Only after the device is back is the trace complete, so the trace is compared after this
        // wait.
        ASSERT_TRUE(road.PumpUntil([] { return DfuTestPage::DeviceBack(); })) << c.Name;

        EXPECT_EQ(caseBus.LibraryTrace(), c.Trace) << c.Name;
        EXPECT_EQ(device->FlashedImage(), image) << c.Name;
        EXPECT_EQ(device->ManifestCount(), 1) << c.Name;
        EXPECT_EQ(StoreOf(*device), storeBefore) << c.Name << ": these models' keys are not touched";
        // Exactly these two events are allowed; any message box would add one.
        const std::vector<std::string> events = {"backup step", "timer 205"};
        EXPECT_EQ(road.Events, events) << c.Name << ": no box for these models";
        // Engines are released before the local page goes out of scope.
        road.Path.DestroyEngines();
    }
}

// Setup breaks one thing on the bus, the page or the image before the image is written.
// LibraryStarted tells whether the trace holds a successful CreateUSB.
struct FailureCase
{
    const char* Name;
    std::function<void(EmulatorBus&, DfuTestPage&, std::vector<uint8_t>&)> Setup;
    std::string Message; // English
    int MessageState;
    bool LibraryStarted; // CreateUSB was reached
};

// Every case targets 0x6480, recognised as 1.1. Cases refused before the engine starts end in
// bracketed codes. Failures reported by the engine itself (reconfigure, download, manifest) carry
// none.
TEST_F(DfuRoad, FailuresAtEachStage)
{
    const int code = 0x6480;
    // Each call plugs a new 0x6480 device into the bus it is given.
    auto plug = [](EmulatorBus& bus) { return bus.PlugDfu(MakeDfuModel(0x6480)); };
    const FailureCase cases[] = {
        {"no device on USB", [](EmulatorBus&, DfuTestPage&, std::vector<uint8_t>&) {},
         "Failed to update firmware. Not the recognized device[9][2]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"another device on USB than recognised",
         [&](EmulatorBus& bus, DfuTestPage& p, std::vector<uint8_t>&) {
             plug(bus);
             // A 0x6480 is plugged, but the page expects USB id 0x6490.
             p.Usb = 0x6490;
         },
         "Failed to update firmware. Not the recognized device[9][2]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"product-code key differs",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) {
             plug(bus)->SetKeyWords(PS_KEY_PRODUCT_CODE, {0x6490});
         },
         "Failed to update firmware. Not the recognized device[9][3]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"firmware version differs",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>&) {
             // By the major*10+minor form the first test reads from byte 0, 12 is 1.2, not the
             // recognised 1.1.
             plug(bus)->SetKey(PS_KEY_FIRMWARE_VERSION, {12, 0, 0, 0});
         },
         "Failed to update firmware. Not the recognized device[9][4]", JOB_MESSAGE_DEVICE_MISMATCH, false},
        {"image CRC broken",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // A single flipped bit breaks the image's CRC.
             image[100] ^= 0x01;
         },
         "Failed to update firmware. Cannot get status[9][5]", JOB_MESSAGE_TEXT, false},
        {"image without a suffix",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // Drops the last 16 bytes, where the DFU suffix sits.
             image.resize(image.size() - 16);
         },
         "Failed to update firmware. Cannot get status[9][5]", JOB_MESSAGE_TEXT, false},
        {"image for another model",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // A well-formed image, but it carries the identity of 0x6490.
             image = BuildDfuImage(Identity(0x6490), 4096, 1, 0x6490);
         },
         "Failed to update firmware. Firmware not for " + Narrow(GetModelName(code, 0)) + "[9][6]", JOB_MESSAGE_TEXT,
         false},
        {"image shorter than the identity block",
         [&](EmulatorBus& bus, DfuTestPage&, std::vector<uint8_t>& image) {
             plug(bus);
             // Only 1000 bytes long, with this model's own identity.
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
        {"device gone before the engine start",
         [&](EmulatorBus& bus, DfuTestPage& p, std::vector<uint8_t>&) {
             // The hook runs after the device checks and before the engine start. It captures the
             // case's bus by reference, which lives until the case ends.
             auto device = plug(bus);
             // Leaves between the checks and the engine start.
             p.BackupHook = [&bus, device] { bus.Unplug(device); };
         },
         "Failed to update firmware. Cannot get device[8][2]", JOB_MESSAGE_TEXT, false},
    };
    // The image is built with this model's identity before Setup, so Setup can change or replace
    // it.
    for (const FailureCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        DfuTestPage road;
        road.Folder = page.Folder;
        road.Target = code;
        road.Usb = code;
        road.Main = RecognisedAs(code, Version(1, 1));
        std::vector<uint8_t> image = BuildDfuImage(Identity(code), 4096, 7, code);
        // Setup comes before the image is written and before the start, so its edits to the image
        // and the page take effect.
        c.Setup(caseBus, road, image);
        const CString path = folder.Path(L"failure.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        road.JobRecord.SetFirmwarePath(path);

        OpenJobMessages(road.JobRecord, road.Step, road.Usb);
        RunDfuLibraryStart(road, 1);
        // Every case must end the job, so waiting for Ended is bounded by the pump.
        ASSERT_TRUE(road.PumpUntil([&] { return road.JobRecord.Ended != 0; })) << c.Name;
        EXPECT_EQ(English(road.JobRecord), c.Message) << c.Name;
        EXPECT_EQ(road.JobRecord.MessageState.load(), c.MessageState) << c.Name;
        const std::vector<std::string> trace = caseBus.LibraryTrace();
        // Only a successful CreateUSB counts as the library having started.
        const bool started = std::find(trace.begin(), trace.end(), "CreateUSB dev1 ok") != trace.end();
        EXPECT_EQ(started, c.LibraryStarted) << c.Name;
        // Whatever the failure, no line in the trace may be a key write.
        for (const std::string& line : trace)
            EXPECT_EQ(line.rfind("SetPS", 0), std::string::npos) << c.Name << ": no key written";
        road.Path.DestroyEngines();
    }
}

} // namespace
