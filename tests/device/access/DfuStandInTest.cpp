// The DFU/BCCMD library stand-in over the emulator's DFU devices.

#include "device/access/DevicePathIds.h"
#include "device/model/VendorIds.h"
#include "emulator/DfuModels.h"
#include "emulator/EmulatorBus.h"
#include "platform/afx/Clock.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/Device.h"
#include "platform/dfu/DfuFileSuffix.h"
#include "tests/device/access/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// The engine's steps and the device's restart take program time: run it 100 times faster.
class FastClock : public ::testing::Environment
{
public:
    // Speeds up program time a hundredfold for every test in this binary, and TearDown restores
    // normal speed. The restart wait in DeviceRestartsAfterManifest divides by Clock::Speedup to
    // match.
    void SetUp() override { Clock::SetSpeedup(100); }
    void TearDown() override { Clock::SetSpeedup(1); }
};
// Registering the environment in a static initialiser makes gtest run it around all tests. gtest
// owns the object.
const ::testing::Environment* const fastClock = ::testing::AddGlobalTestEnvironment(new FastClock);

// Copies the list's texts in list order so that tests can index them. GetNext returns the current
// entry and advances pos until it becomes null.
std::vector<std::wstring> Names(const CStringListX& list)
{
    std::vector<std::wstring> names;
    for (CStringListX::Position pos = list.GetHeadPosition(); pos != nullptr;)
        names.push_back(list.GetNext(pos).Text());
    return names;
}

// With no emulator bus installed, enumeration finds nothing and connect fails, even after init.
TEST(DfuStandInTest, WithoutTheEmulatorThereAreNoDevices)
{
    DFUTransportUSB::init();
    CStringListX names;
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(names), 0);
    EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), 0);
    DFUTransportCOM transport;
    EXPECT_FALSE(DFURequestsUSB::ConnectDevice(L"\\\\?\\usb#vid_3a8e&pid_6460", transport));
    DFUTransportUSB::deinit();
}

// Only the leading words in words are compared. An empty vector checks the key's length alone.
struct FactoryKeyCase
{
    const char* name;
    int key;
    size_t bytes; // length of the key in bytes
    std::vector<uint16_t> words; // leading words, least significant byte first in the store
};

TEST(DfuStandInTest, FactoryStoresHoldTheKeysRecognitionReads)
{
    for (int code : {0x6460, 0x6480, 0x6490}) {
        auto device = MakeDfuModel(code);
        ASSERT_NE(device, nullptr) << std::hex << code;
        const uint16_t lap = static_cast<uint16_t>(code); // the models' LAP is code * 0x100 + 1
        // The address words for 0x6460, whose LAP is 0x646001: the first word is 0x0064 and the
        // second is 0x6001. The DFU-mode product id is the code with 0x8000 set, and the three
        // speed-dial keys are 40 zero bytes, that is 20 words.
        const FactoryKeyCase cases[] = {
            {"address: LAP high byte, LAP low word, UAP, NAP",
             PS_KEY_BD_ADDRESS,
             8,
             {static_cast<uint16_t>(lap >> 8), static_cast<uint16_t>(((lap & 0xFF) << 8) | 0x01), 0x7D, 0x001A}},
            {"EDR mask", PS_KEY_LMP_FEATURES, 8, {0xFEFF, 0xFE8F, 0xFF98, 0x8359}},
            {"name", PS_KEY_DEVICE_NAME, 256, {}},
            {"feature word and a zero word", PS_KEY_FEATURE_WORD, 4, {0x0001, 0}},
            {"product code", PS_KEY_PRODUCT_CODE, 2, {static_cast<uint16_t>(code)}},
            {"version x 10 in byte 0", PS_KEY_FIRMWARE_VERSION, 4, {}},
            {"USB vendor id", PS_KEY_USB_VENDOR_ID, 2, {static_cast<uint16_t>(VELACOR_VENDOR_ID)}},
            {"USB product id", PS_KEY_USB_PRODUCT_ID, 2, {static_cast<uint16_t>(code)}},
            {"USB product id in DFU mode", PS_KEY_USB_DFU_PRODUCT_ID, 2, {static_cast<uint16_t>(code | 0x8000)}},
            {"speed dial 1", PS_KEY_SPEED_DIAL_1, 40, std::vector<uint16_t>(20, 0)},
            {"speed dial 2", PS_KEY_SPEED_DIAL_2, 40, std::vector<uint16_t>(20, 0)},
            {"speed dial 3", PS_KEY_SPEED_DIAL_3, 40, std::vector<uint16_t>(20, 0)},
        };
        for (const FactoryKeyCase& c : cases) {
            std::vector<uint8_t> bytes = device->Key(c.key);
            EXPECT_EQ(bytes.size(), c.bytes) << std::hex << code << " " << c.name;
            std::vector<uint16_t> words = device->KeyWords(c.key);
            // Cuts the read words down to the expected count. A key shorter than that keeps fewer
            // words, and the comparison fails.
            words.resize(std::min(words.size(), c.words.size()));
            EXPECT_EQ(words, c.words) << std::hex << code << " " << c.name;
        }
        EXPECT_EQ(device->Key(PS_KEY_DEVICE_NAME)[0], 'V') << std::hex << code;
        // A non-zero byte 0 means recognition reads the version from the store instead of the
        // fallback.
        EXPECT_NE(device->Key(PS_KEY_FIRMWARE_VERSION)[0], 0) << std::hex << code;
        EXPECT_EQ(device->UsbProductId(), code);
        device->SetFirmwareManagementMode(true);
        // Firmware-management mode raises the USB product id by 0x8000, for example 0x6480 becomes
        // 0xE480.
        EXPECT_EQ(device->UsbProductId(), code + 0x8000) << std::hex << code;
    }
}

TEST(DfuStandInTest, EnumeratesConnectsAndReadsKeys)
{
    EmulatorBus bus;
    bus.Install();
    auto normal = bus.PlugDfu(MakeDfuModel(0x6460));
    auto managed = bus.PlugDfu(MakeDfuModel(0x6480));
    managed->SetFirmwareManagementMode(true);

    CStringListX names;
    // Enumeration finds nothing before DFUTransportUSB::init, even though two devices are plugged.
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(names), 0) << "the transport is not open yet";
    DFUTransportUSB::init();
    ASSERT_EQ(DFURequestsUSB::EnumerateDevices(names), 2);
    std::vector<std::wstring> list = Names(names);
    // The indexing relies on the list following plug order, with the normal 0x6460 first.
    DeviceIds first = ParseDfuPathIds(DFUTransportUSB::PathInternal(list[0]).Text());
    DeviceIds second = ParseDfuPathIds(DFUTransportUSB::PathInternal(list[1]).Text());
    EXPECT_EQ(first.VendorId, 0x3A8E);
    EXPECT_EQ(first.ProductId, 0x6460);
    EXPECT_EQ(second.ProductId, 0xE480) << "firmware-management mode adds 0x8000";

    CStringX path = DFUTransportUSB::PathInternal(list[0]);
    CStringX canonical = Device::Canonicalise(path, true);
    EXPECT_NE(canonical.Text().find(L"VID_3A8E"), std::wstring::npos);
    DFUTransportCOM transport;
    ASSERT_TRUE(DFURequestsUSB::ConnectDevice(path, transport));

    unsigned char buffer[8] = {};
    int actual = 0;
    ASSERT_TRUE(transport.BCCMDGetPS(PS_KEY_PRODUCT_CODE, buffer, 2, &actual));
    // The two bytes read for the product code are low byte first: 0x60, then 0x64.
    EXPECT_EQ(buffer[0] | (buffer[1] << 8), 0x6460) << "words are least significant byte first";

    const unsigned char feature[4] = {0x05, 0x00, 0x00, 0x00};
    // Four bytes {5, 0, 0, 0} are stored as the words {5, 0}, and the trace counts one SetPS for
    // that key.
    EXPECT_TRUE(transport.BCCMDSetPS(PS_KEY_FEATURE_WORD, feature, 4));
    EXPECT_EQ(normal->KeyWords(PS_KEY_FEATURE_WORD), (std::vector<uint16_t>{5, 0}));
    EXPECT_EQ(normal->CountOf(DfuTraceEntry::SetPS, PS_KEY_FEATURE_WORD), 1u);

    normal->MakeKeyUnreadable(PS_KEY_DEVICE_NAME);
    unsigned char name[256] = {};
    EXPECT_FALSE(transport.BCCMDGetPS(PS_KEY_DEVICE_NAME, name, 256, &actual));
    // Reads fail both for a key made unreadable and for a key the store lacks.
    EXPECT_FALSE(transport.BCCMDGetPS(0x7777, name, 2, &actual)) << "a key the device does not have";

    DFUTransportUSB::deinit();
    // After deinit, enumeration returns 0 again.
    EXPECT_EQ(DFURequestsUSB::EnumerateDevices(names), 0);
}

TEST(DfuStandInTest, ConnectFailuresOnDemand)
{
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugDfu(MakeDfuModel(0x6490));
    CStringListX names;
    DFUEngine::GetUSBDeviceNames(names);
    CStringX path = DFUTransportUSB::PathInternal(Names(names).at(0));
    DFUTransportCOM transport;
    // FailConnects(1) fails only the next connect, so the second attempt succeeds. -1 fails every
    // connect, and 0 clears the failures. An unplugged device fails whatever the count.
    device->FailConnects(1);
    EXPECT_FALSE(DFURequestsUSB::ConnectDevice(path, transport));
    unsigned char buffer[2];
    // After a failed connect the transport cannot read. Passing null for the length is accepted.
    EXPECT_FALSE(transport.BCCMDGetPS(PS_KEY_PRODUCT_CODE, buffer, 2, nullptr)) << "not connected";
    EXPECT_TRUE(DFURequestsUSB::ConnectDevice(path, transport));
    device->FailConnects(-1);
    EXPECT_FALSE(DFURequestsUSB::ConnectDevice(path, transport));
    EXPECT_FALSE(DFURequestsUSB::ConnectDevice(path, transport));
    bus.Unplug(device);
    device->FailConnects(0);
    EXPECT_FALSE(DFURequestsUSB::ConnectDevice(path, transport)) << "unplugged";
}

// A DFU image: payload and a valid suffix.
std::vector<uint8_t> MakeDfuImage(const std::vector<uint8_t>& payload)
{
    // Builds an image of payload + 12 suffix bytes + 4 CRC bytes. The CRC covers everything before
    // it and is appended least significant byte first.
    std::vector<uint8_t> image = payload;
    const uint8_t suffix[12] = {0x00, 0x01, 0x60, 0x64, 0x8E, 0x3A, 0x00, 0x01, 'U', 'F', 'D', 16};
    image.insert(image.end(), suffix, suffix + 12);
    uint32_t crc = DfuSuffixCrc(image.data(), image.size());
    for (int i = 0; i < 4; ++i)
        image.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return image;
}

// Writes into the working directory, overwriting any file of that name. The name is widened byte
// by byte, so only ASCII names come back unchanged.
std::wstring WriteTempFile(const char* name, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(name, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return std::wstring(name, name + std::strlen(name));
}

TEST(DfuStandInTest, FileCheck)
{
    std::vector<uint8_t> image = MakeDfuImage(std::vector<uint8_t>(100, 0x42));
    EXPECT_TRUE(DFUEngine::IsDFUFileValid(WriteTempFile("dfu_valid.dfu", image)));
    std::vector<uint8_t> corrupt = image;
    // Flipping one payload bit leaves the stored CRC wrong, so the file is invalid.
    corrupt[10] ^= 1;
    EXPECT_FALSE(DFUEngine::IsDFUFileValid(WriteTempFile("dfu_corrupt.dfu", corrupt))) << "CRC mismatch";
    EXPECT_FALSE(DFUEngine::IsDFUFileValid(WriteTempFile("dfu_short.dfu", {1, 2, 3}))) << "no suffix";
    EXPECT_FALSE(DFUEngine::IsDFUFileValid(L"no_such_file.dfu"));
}

// Records each callback as kind 0 (status), 1 (progress) or 2 (completion), with its step, result
// code, sub-state and thread. The engine calls from its own thread while the test reads, hence the
// mutex.
class RecordingCallback : public DFUEngine::Callback
{
public:
    struct Call
    {
        int Kind;
        int Value;
        int Step;
        int Code;
        int SubState;
        std::thread::id Thread;
    };
    void OnDfuStatus(int value, const DFUEngine::Status& s) override { Add(0, value, s); }
    void OnDfuProgress(int value, const DFUEngine::Status& s) override { Add(1, value, s); }
    void OnDfuComplete(int value, const DFUEngine::Status& s) override { Add(2, value, s); }
    // Returns a copy taken under the lock, so callers iterate without holding it.
    std::vector<Call> Calls()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return calls;
    }
    // The number of completions. WaitUntil polls it to wait for each started step to end.
    size_t Completions()
    {
        size_t n = 0;
        for (const Call& c : Calls())
            n += c.Kind == 2;
        return n;
    }

private:
    void Add(int kind, int value, const DFUEngine::Status& s)
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.push_back(
            {kind, value, s.GetStep(), s.GetResult().GetCode(), s.GetSubState(), std::this_thread::get_id()});
    }
    std::mutex mutex;
    std::vector<Call> calls;
};

// Each step starts only after the previous one has completed. Completions come at steps 2, 4 and
// 5, status reports at 1 and 3, and the progress sub-states are DOWNLOAD_REPORTS copies of 16
// followed by 17, 18 and 19.
TEST(DfuStandInTest, EngineRunsReconfigureDownloadManifestOnItsOwnThread)
{
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugDfu(MakeDfuModel(0x6480));
    std::vector<uint8_t> image = MakeDfuImage(std::vector<uint8_t>(300, 0x5A));
    std::wstring path = WriteTempFile("dfu_engine.dfu", image);

    CStringListX names;
    ASSERT_EQ(DFUEngine::GetUSBDeviceNames(names), 1);
    RecordingCallback callback;
    DFUEngine engine;
    ASSERT_TRUE(engine.CreateUSB(Names(names)[0]));
    engine.SetCallback(&callback);

    ASSERT_TRUE(engine.StartReconfigure(false, true, path));
    ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 1; }));
    // A finished reconfigure leaves the device in firmware-management mode. A finished manifest
    // takes it out again, as checked below.
    EXPECT_TRUE(device->InFirmwareManagementMode());
    ASSERT_TRUE(engine.StartDownload(path));
    ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 2; }));
    ASSERT_TRUE(engine.StartManifest());
    ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 3; }));
    // Destroy comes first, so no callback can add calls while the results are read.
    engine.Destroy();

    // The device holds the whole file, suffix and CRC included.
    EXPECT_EQ(device->FlashedImage(), image);
    EXPECT_EQ(device->ManifestCount(), 1);
    EXPECT_FALSE(device->InFirmwareManagementMode());
    std::vector<RecordingCallback::Call> calls = callback.Calls();
    std::vector<int> steps, statusSteps, subStates;
    for (const auto& c : calls) {
        EXPECT_NE(c.Thread, std::this_thread::get_id()) << "callbacks come on the engine's thread";
        EXPECT_EQ(c.Code, 0);
        if (c.Kind == 2)
            steps.push_back(c.Step);
        else if (c.Kind == 0)
            statusSteps.push_back(c.Step);
        else
            subStates.push_back(c.SubState);
    }
    EXPECT_EQ(steps, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(statusSteps, (std::vector<int>{1, 3})) << "a status report as reconfigure and download begin";
    std::vector<int> expectedSubStates(DFUEngine::DOWNLOAD_REPORTS, 16);
    expectedSubStates.insert(expectedSubStates.end(), {17, 18, 19});
    EXPECT_EQ(subStates, expectedSubStates);
    // A destroyed engine refuses further steps.
    EXPECT_FALSE(engine.StartDownload(path)) << "destroyed engines start nothing";
}

TEST(DfuStandInTest, RefusedReconfigureReportsStepThreeWithItsCode)
{
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugDfu(MakeDfuModel(0x6460));
    // The refused reconfigure must complete at step 3, carrying this same code, and the device
    // must stay in normal mode.
    device->FailNextReconfigure(28);
    CStringListX names;
    DFUEngine::GetUSBDeviceNames(names);
    RecordingCallback callback;
    DFUEngine engine;
    ASSERT_TRUE(engine.CreateUSB(Names(names)[0]));
    engine.SetCallback(&callback);
    // The path names no file; the refusal alone decides the completion.
    ASSERT_TRUE(engine.StartReconfigure(false, true, L"unused"));
    ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 1; }));
    engine.Destroy();
    RecordingCallback::Call done = callback.Calls().back();
    EXPECT_EQ(done.Step, 3);
    EXPECT_EQ(done.Code, 28);
    EXPECT_FALSE(device->InFirmwareManagementMode());
}

TEST(DfuStandInTest, DeviceRejectsImagesWithoutAValidSuffix)
{
    const std::vector<uint8_t> good = MakeDfuImage(std::vector<uint8_t>(200, 0x11));
    std::vector<uint8_t> badCrc = MakeDfuImage(std::vector<uint8_t>(200, 0x22));
    // Flipping one payload bit after the CRC was computed makes the CRC the only fault.
    badCrc[5] ^= 0x80;
    std::vector<uint8_t> badSignature = MakeDfuImage(std::vector<uint8_t>(200, 0x33));
    // The byte at size - 8 is the 'U' of "UFD". The CRC is recomputed over the changed bytes, so
    // only the signature is wrong.
    badSignature[badSignature.size() - 8] = 'X'; // 'U' of "UFD", under a CRC that matches again
    const uint32_t crc = DfuSuffixCrc(badSignature.data(), badSignature.size() - 4);
    for (int i = 0; i < 4; ++i)
        badSignature[badSignature.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
    struct ImageCase
    {
        const char* name;
        std::vector<uint8_t> image;
    };
    const ImageCase cases[] = {
        {"CRC does not match", badCrc},
        {"no DFU signature", badSignature},
        {"no suffix at all", std::vector<uint8_t>(300, 0x44)},
        {"empty image", {}},
    };
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugDfu(MakeDfuModel(0x6480));
    // A good image is flashed first, so each rejection can be shown to keep it.
    ASSERT_EQ(device->Reconfigure(), DFU_RESULT_OK);
    ASSERT_EQ(device->Download(good), DFU_RESULT_OK);
    for (const ImageCase& c : cases) {
        // Every bad image gives DFU_RESULT_BAD_FILE and leaves the earlier image in place.
        EXPECT_EQ(device->Download(c.image), DFU_RESULT_BAD_FILE) << c.name;
        EXPECT_EQ(device->FlashedImage(), good) << c.name << ": the old firmware stays";
    }
}

// A callback that holds its first call until the test opens the gate.
class GateCallback : public DFUEngine::Callback
{
public:
    // Only progress and completion calls pass through the gate.
    void OnDfuProgress(int, const DFUEngine::Status&) override { Enter(); }
    void OnDfuComplete(int, const DFUEngine::Status&) override { Enter(); }
    // Waits up to ten seconds for a call to be inside and returns false on timeout.
    bool WaitInside()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return inside_; });
    }
    // open_ stays true, so this releases the waiting call and lets every later call pass at once.
    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool Inside()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return inside_;
    }
    int Calls()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }

private:
    // Counts the call and marks it inside, then blocks until Open or a ten-second timeout, which
    // keeps a hung test bounded. It clears inside_ only as it leaves.
    void Enter()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++calls_;
        inside_ = true;
        changed_.notify_all();
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
        inside_ = false;
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    bool inside_ = false;
    bool open_ = false;
    int calls_ = 0;
};

// While the first progress call is held in the gate, another thread clears the callback.
// SetCallback must not return until that call has left, and no call may reach the gate afterwards.
TEST(DfuStandInTest, NoCallbackRunsAfterSetCallbackReturned)
{
    EmulatorBus bus;
    bus.Install();
    bus.PlugDfu(MakeDfuModel(0x6480));
    std::wstring path = WriteTempFile("dfu_gate.dfu", MakeDfuImage(std::vector<uint8_t>(300, 0x5A)));
    CStringListX names;
    ASSERT_EQ(DFUEngine::GetUSBDeviceNames(names), 1);
    GateCallback gate;
    DFUEngine engine;
    ASSERT_TRUE(engine.CreateUSB(Names(names)[0]));
    engine.SetCallback(&gate);
    ASSERT_TRUE(engine.StartDownload(path));
    ASSERT_TRUE(gate.WaitInside()) << "the first progress report reached the callback";

    std::atomic<bool> cleared{false};
    bool insideWhenCleared = true;
    int callsWhenCleared = -1;
    std::thread clearer([&] {
        engine.SetCallback(nullptr);
        insideWhenCleared = gate.Inside();
        callsWhenCleared = gate.Calls();
        cleared = true;
    });
    // Still waiting after 300 shows that SetCallback blocked while the gated call was running.
    EXPECT_FALSE(WaitUntil([&] { return cleared.load(); }, 300)) << "SetCallback returned while a callback ran";
    gate.Open();
    clearer.join();
    engine.Destroy();
    EXPECT_FALSE(insideWhenCleared) << "the running callback had returned";
    EXPECT_EQ(gate.Calls(), callsWhenCleared) << "no callback after SetCallback(nullptr) returned";
    // At least the first call came before the clear.
    EXPECT_GE(callsWhenCleared, 1);
}

} // namespace

namespace {

struct EngineFaultCase
{
    const char* Name;
    std::function<void(EmulatedDfuDevice&)> Inject;
    int FailingStep; // the completion that carries the fault
    int Code;
};

// Each step's fault completes that step with the device's code; the device
// keeps what it had.
TEST(DfuStandInTest, EngineFaultsCompleteTheirStepWithTheCode)
{
    // Step 3 carries reconfigure faults, step 4 download faults and step 5 manifest faults, each
    // with the code the device was given.
    const EngineFaultCase cases[] = {
        {"reconfigure refused", [](EmulatedDfuDevice& d) { d.FailNextReconfigure(7); }, 3, 7},
        {"download stalled", [](EmulatedDfuDevice& d) { d.FailNextDownload(DFU_RESULT_STALLED); }, 4,
         DFU_RESULT_STALLED},
        {"manifest stalled", [](EmulatedDfuDevice& d) { d.FailNextManifest(DFU_RESULT_STALLED); }, 5,
         DFU_RESULT_STALLED},
    };
    const std::vector<uint8_t> image = MakeDfuImage(std::vector<uint8_t>(120, 0x66));
    const std::wstring path = WriteTempFile("dfu_faults.dfu", image);
    for (const EngineFaultCase& c : cases) {
        EmulatorBus bus;
        bus.Install();
        auto device = bus.PlugDfu(MakeDfuModel(0x6490));
        c.Inject(*device);
        CStringListX names;
        ASSERT_EQ(DFUEngine::GetUSBDeviceNames(names), 1) << c.Name;
        RecordingCallback callback;
        DFUEngine engine;
        engine.CreateUSB(Names(names)[0]);
        engine.SetCallback(&callback);
        engine.StartReconfigure(false, true, path);
        ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 1; })) << c.Name;
        // The steps before the failing one are started normally, so the fault comes at its own
        // step.
        if (c.FailingStep > 3) {
            engine.StartDownload(path);
            ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 2; })) << c.Name;
        }
        if (c.FailingStep > 4) {
            engine.StartManifest();
            ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 3; })) << c.Name;
        }
        engine.Destroy();
        // The last call must be the failed completion itself, with sub-state 0.
        RecordingCallback::Call last = callback.Calls().back();
        EXPECT_EQ(last.Kind, 2) << c.Name << ": nothing follows a failed completion";
        EXPECT_EQ(last.Step, c.FailingStep) << c.Name;
        EXPECT_EQ(last.Code, c.Code) << c.Name;
        EXPECT_EQ(last.SubState, 0) << c.Name;
        EXPECT_EQ(device->ManifestCount(), 0) << c.Name;
        // A failed reconfigure or download leaves nothing flashed. In the manifest case the
        // download has already stored an image, so that check is skipped.
        if (c.FailingStep != 5) {
            EXPECT_TRUE(device->FlashedImage().empty()) << c.Name;
        }
        EXPECT_TRUE(device->IsPresent()) << c.Name << ": a device that did not restart stays listed";
    }
}

// After the manifest the device restarts: it is listed nowhere for the restart
// time, then comes back in normal mode; a device told to stay away never does.
TEST(DfuStandInTest, DeviceRestartsAfterManifest)
{
    // Runs once with a device that comes back after restarting and once with one that never does.
    for (bool stayAway : {false, true}) {
        EmulatorBus bus;
        bus.Install();
        auto device = bus.PlugDfu(MakeDfuModel(0x6460));
        if (stayAway)
            device->StayAwayAfterRestart();
        // Calls the device directly, without the engine, to reach the restart.
        ASSERT_EQ(device->Reconfigure(), DFU_RESULT_OK);
        ASSERT_EQ(device->Download(MakeDfuImage(std::vector<uint8_t>(64, 1))), DFU_RESULT_OK);
        ASSERT_EQ(device->Manifest(), DFU_RESULT_OK);
        CStringListX names;
        std::vector<std::string> ids;
        // Straight after the manifest, the device is missing both from the library's list and from
        // the bus's hardware ids.
        EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), 0) << "restarting, stay away " << stayAway;
        bus.EnumerateHardwareIds(&ids);
        EXPECT_TRUE(ids.empty()) << "stay away " << stayAway;
        // Allows four times the restart time converted by the speedup, plus 200. A device that
        // stays away must let this wait time out.
        const bool back = WaitUntil([&] { return DFUEngine::GetUSBDeviceNames(names) == 1; },
                                    static_cast<int>(EmulatedDfuDevice::RESTART_MS / Clock::Speedup() * 4 + 200));
        EXPECT_EQ(back, !stayAway);
        if (back) {
            // It comes back with 0x6460, not the 0xE460 of firmware-management mode.
            EXPECT_EQ(device->UsbProductId(), 0x6460) << "back in normal mode";
            bus.EnumerateHardwareIds(&ids);
            EXPECT_EQ(ids.size(), 1u);
        }
    }
}

// What the program asked of the library, as one line per call, devices named
// by plug order: a test compares a whole route with a golden list.
TEST(DfuStandInTest, LibraryTraceNamesEveryCall)
{
    EmulatorBus bus;
    bus.Install();
    bus.PlugDfu(MakeDfuModel(0x6480));
    const std::wstring path = WriteTempFile("dfu_trace.dfu", MakeDfuImage(std::vector<uint8_t>(80, 0x12)));

    DFUTransportUSB::init();
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    DFUTransportCOM transport;
    DFURequestsUSB::ConnectDevice(DFUTransportUSB::PathInternal(Names(names)[0]), transport);
    unsigned char code[2];
    transport.BCCMDGetPS(PS_KEY_PRODUCT_CODE, code, 2, nullptr);
    // Reading a key the store lacks is traced as failed.
    transport.BCCMDGetPS(0x7777, code, 2, nullptr);
    DFUTransportUSB::deinit();
    DFUEngine::IsDFUFileValid(path);
    DFUEngine::IsDFUFileValid(L"no_such_file.dfu");
    RecordingCallback callback;
    DFUEngine engine;
    DFUEngine::GetUSBDeviceNames(names);
    engine.CreateUSB(Names(names)[0]);
    engine.SetCallback(&callback);
    engine.StartReconfigure(false, true, path);
    ASSERT_TRUE(WaitUntil([&] { return callback.Completions() == 1; }));
    engine.Destroy();
    DFUEngine unbound;
    // An engine that was never created refuses to start, and is traced without a device name.
    unbound.StartDownload(path);

    // Devices are named dev1 and upward in plug order. GetPS lines give the key as four hex digits
    // (0x02A3 is the product-code read above), the length and the result. Only the completion
    // appears, not the status report that comes as reconfigure begins.
    const std::vector<std::string> expected = {
        "init",
        "EnumerateDevices 1",
        "ConnectDevice dev1 ok",
        "GetPS dev1 0x02A3 2 ok",
        "GetPS dev1 0x7777 2 failed",
        "deinit",
        "IsDFUFileValid valid",
        "IsDFUFileValid invalid",
        "GetUSBDeviceNames 1",
        "CreateUSB dev1 ok",
        "SetCallback dev1 set",
        "StartReconfigure dev1 started",
        "complete dev1 step 2 code 0",
        "Destroy dev1",
        "StartDownload refused",
    };
    // The lists must be equal, so any extra, missing or reordered library call fails the test.
    EXPECT_EQ(bus.LibraryTrace(), expected);
}

} // namespace
