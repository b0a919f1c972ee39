// The persistent-store route through the DFU library stand-in: finding the
// recognised device, proving it by its keys, and the caller's writes.

#include "device/access/BlueCoreFirmwareVersion.h"
#include "device/access/ConnectBlueCoreDevice.h"
#include "device/access/PsKeyAccess.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuModels.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportUSB.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Turns an outcome into a word so that failure messages are readable. Every value other than
// Mismatch and Finished prints "failure", so the comparison at the call site treats all of them
// alike.
const char* OutcomeName(BlueCoreOutcome outcome)
{
    switch (outcome) {
    case BlueCoreOutcome::Mismatch: return "mismatch";
    case BlueCoreOutcome::Finished: return "finished";
    default: return "failure";
    }
}

// Builds the profile that an earlier recognition would have produced. Only the product code and
// firmware are set; the rest keeps its default values. ConnectBlueCoreDevice proves the plugged
// device against this profile.
DeviceProfile Recognised(int code, VersionQuad version)
{
    DeviceProfile profile;
    profile.ProductCode = code;
    profile.Firmware = version;
    return profile;
}

// The caller's writes: speed-dial key 1 with one word; counts the calls.
struct SpeedDialWrites
{
    // The number of times the write callback ran. Tests use it to show that a proved device is
    // written exactly once and a mismatching one never.
    int Calls = 0;
    // The single word that is written. The failed-write test changes it to 0x0032, so a write that
    // wrongly landed would show up in the key.
    uint16_t Word = 0x0031;
    // The returned lambda captures this, so the SpeedDialWrites must outlive the
    // ConnectBlueCoreDevice call. Each run counts itself, then writes one word into a key of
    // PS_SPEED_DIAL_BYTES bytes and returns whether WritePsWords succeeded.
    BlueCoreWrites Callback()
    {
        return [this](DFUTransportCOM& device) {
            ++Calls;
            return WritePsWords(device, PS_KEY_SPEED_DIAL_1, &Word, 1, PS_SPEED_DIAL_BYTES);
        };
    }
};

// GetFallbackFirmwareVersion gives the version times ten for a product code, and 0 for codes
// without an entry, as 0x6461 and 0x0000 show.
TEST(ConnectBlueCoreDeviceTest, FallbackVersionTable)
{
    const struct
    {
        int Code;
        int VersionTimesTen;
    } cases[] = {{0x6460, 10}, {0x6480, 10}, {0x6490, 10}, {0x2011, 12}, {0x4D65, 20}, {0x5010, 32},
                 {0x5020, 33}, {0x5030, 41}, {0x5080, 42}, {0x4D50, 50}, {0x5061, 52}, {0x4D10, 30},
                 {0x4D30, 42}, {0x4D40, 43}, {0x6461, 0},  {0x0000, 0}};
    // The code is streamed in hex so that a failing row names its product code.
    for (const auto& c : cases)
        EXPECT_EQ(GetFallbackFirmwareVersion(c.Code), c.VersionTimesTen) << std::hex << c.Code;
}

struct VersionCase
{
    const char* Name;
    int Code;
    std::vector<uint8_t> VersionKey; // empty: unreadable
    std::vector<uint8_t> AlternateKey; // empty: unreadable
    // The version the store should yield. It is also passed as the recognised version, so a
    // Finished outcome proves that the read matched it exactly.
    VersionQuad Expected;
};

// Each device is proved against the version its store gives; one build or
// minor off is a mismatch, so the version read is exactly the expected one.
TEST(ConnectBlueCoreDeviceTest, VersionFromTheStoreDecides)
{
    // Traced rows: {21, 0, 7, 1} becomes {2, 1, 1, 7}, with 21 split into 2 and 1, then byte 3,
    // then byte 2. A byte 0 of 0 for 0x6480 takes its fallback 10, which gives {1, 0, 0, 0}. An
    // unreadable 0x5061 takes 52, which gives {5, 2, 0, 0}. 0x4D30 reads byte 0 of the alternate
    // key (44, giving {4, 4, 0, 0}) before falling back to 42. The 0x3020 bytes are reversed.
    const VersionCase cases[] = {
        {"byte 0 is version x 10, byte 3 type, byte 2 build", 0x6480, {21, 0, 7, 1}, {}, {2, 1, 1, 7}},
        {"byte 0 of 0 takes the fallback", 0x6480, {0, 0, 7, 1}, {}, {1, 0, 0, 0}},
        {"unreadable takes the fallback", 0x5061, {}, {}, {5, 2, 0, 0}},
        {"0x4D30: alternate key byte 0", 0x4D30, {}, {44, 1, 2, 3}, {4, 4, 0, 0}},
        {"0x4D30: both unreadable", 0x4D30, {}, {}, {4, 2, 0, 0}},
        {"a code without a fallback", 0x1234, {}, {}, {0, 0, 0, 0}},
        {"camera order", 0x3020, {4, 3, 2, 1}, {}, {1, 2, 3, 4}},
        {"camera unreadable", 0x3020, {}, {}, {1, 0, 1, 0}},
    };
    for (const VersionCase& c : cases) {
        // Each case gets a fresh bus, so keys and write counts from one case cannot reach the
        // next.
        EmulatorBus bus;
        bus.Install();
        // The bus lists the device as a 0x6460 but its store holds c.Code. That is why the target
        // and USB status at the connect call stay 0x6460 while the product code varies.
        auto device = bus.PlugDfu(MakeDfuDeviceOfCode(0x6460, c.Code, 10, 0x646001, "unit"));
        // The version key is removed first, so the device holds only the case's keys. An empty
        // vector then really leaves the key unreadable.
        device->RemoveKey(PS_KEY_FIRMWARE_VERSION);
        if (!c.VersionKey.empty())
            device->SetKey(PS_KEY_FIRMWARE_VERSION, c.VersionKey);
        if (!c.AlternateKey.empty())
            device->SetKey(PS_KEY_VERSION_ALT, c.AlternateKey);

        SpeedDialWrites writes;
        EXPECT_EQ(ConnectBlueCoreDevice(0x6460, 0x6460, Recognised(c.Code, c.Expected), writes.Callback()),
                  BlueCoreOutcome::Finished)
            << c.Name;
        EXPECT_EQ(writes.Calls, 1) << c.Name;
        // Versions one build off and one minor off must both be rejected, which pins the read to
        // exactly Expected.
        VersionQuad buildOff = c.Expected;
        buildOff.Build += 1;
        VersionQuad minorOff = c.Expected;
        minorOff.Minor += 1;
        for (const VersionQuad& other : {buildOff, minorOff})
            EXPECT_EQ(ConnectBlueCoreDevice(0x6460, 0x6460, Recognised(c.Code, other), writes.Callback()),
                      BlueCoreOutcome::Mismatch)
                << c.Name;
        EXPECT_EQ(writes.Calls, 1) << c.Name << ": a mismatching device is not written";
        // The USB transport must be closed again after both a finished and a mismatching
        // connection.
        EXPECT_FALSE(DFUTransportUSB::IsInitialised()) << c.Name;
    }
}

struct SequenceCase
{
    const char* Name;
    std::function<std::shared_ptr<EmulatedDfuDevice>(EmulatorBus&)> Setup; // the device plugged in, or NULL
    int Target;
    // The product id that recognition saw on USB. 0xE480 is 0x6480 with the 0x8000 added in
    // firmware-management mode, and the route rejects it before connecting.
    int UsbStatus;
    DeviceProfile Profile;
    BlueCoreOutcome Expected;
    int WritesExpected; // calls of the caller's writes
    size_t Connects; // connections the device saw
};

TEST(ConnectBlueCoreDeviceTest, Outcomes)
{
    const VersionQuad v10{1, 0, 0, 0};
    const VersionQuad v20{2, 0, 0, 0};
    // Notable rows: one device plugged twice appears twice in the list but is connected and
    // written once. With no device there are no connects at all. A connect that always fails still
    // counts one connection and stops without trying the second listing. An unreadable product
    // code passes only when the target is 0x4D10.
    const SequenceCase cases[] = {
        {"the recognised 0x6460", [](EmulatorBus& bus) { return bus.PlugDfu(MakeDfuModel(0x6460)); }, 0x6460, 0x6460,
         Recognised(0x6460, {1, 2, 0, 0}), BlueCoreOutcome::Finished, 1, 1},
        {"0x6490 listed twice is written once",
         [](EmulatorBus& bus) {
             // The same shared device is plugged twice, which gives two list entries for one
             // store.
             auto device = MakeDfuModel(0x6490);
             bus.PlugDfu(device);
             return bus.PlugDfu(device);
         },
         0x6490, 0x6490, Recognised(0x6490, v20), BlueCoreOutcome::Finished, 1, 1},
        {"no device present", [](EmulatorBus&) { return std::shared_ptr<EmulatedDfuDevice>(); }, 0x6480, 0x6480,
         Recognised(0x6480, {1, 1, 0, 0}), BlueCoreOutcome::Mismatch, 0, 0},
        {"recognised in management mode, now back in normal mode",
         [](EmulatorBus& bus) { return bus.PlugDfu(MakeDfuModel(0x6480)); }, 0x6480, 0xE480,
         Recognised(0x6480, {1, 1, 0, 0}), BlueCoreOutcome::Mismatch, 0, 0},
        {"another model's code in the store",
         [](EmulatorBus& bus) { return bus.PlugDfu(MakeDfuDeviceOfCode(0x6480, 0x6490, 11, 0x648001, "E80")); }, 0x6480,
         0x6480, Recognised(0x6480, {1, 1, 0, 0}), BlueCoreOutcome::Mismatch, 0, 1},
        {"unreadable code passes only for 0x4D10",
         [](EmulatorBus& bus) {
             // Listed as a 0x6460 while the target is 0x4D10, with the product-code key made
             // unreadable.
             auto device = bus.PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x4D10, 30, 0x646001, "KVT42"));
             device->MakeKeyUnreadable(PS_KEY_PRODUCT_CODE);
             return device;
         },
         0x4D10, 0x6460, Recognised(0x4D10, {3, 0, 0, 0}), BlueCoreOutcome::Finished, 1, 1},
        {"unreadable code against a recognised 0x6460",
         [](EmulatorBus& bus) {
             auto device = bus.PlugDfu(MakeDfuModel(0x6460));
             device->MakeKeyUnreadable(PS_KEY_PRODUCT_CODE);
             return device;
         },
         0x6460, 0x6460, Recognised(0x6460, {1, 2, 0, 0}), BlueCoreOutcome::Mismatch, 0, 1},
        {"device present on USB but cannot be connected",
         [](EmulatorBus& bus) {
             auto device = bus.PlugDfu(MakeDfuModel(0x6460));
             // -1 makes every connect fail until the count is reset. A count of 1, as in the next
             // case, fails only the next connect.
             device->FailConnects(-1);
             return device;
         },
         0x6460, 0x6460, Recognised(0x6460, {1, 2, 0, 0}), BlueCoreOutcome::Failure, 0, 1},
        {"listed twice, the first connect fails",
         [](EmulatorBus& bus) {
             auto device = MakeDfuModel(0x6460);
             device->FailConnects(1);
             bus.PlugDfu(device);
             return bus.PlugDfu(device);
         },
         0x6460, 0x6460, Recognised(0x6460, {1, 2, 0, 0}), BlueCoreOutcome::Failure, 0, 1},
        {"version 1.0 against a 0x6480 with byte 0 cleared",
         [](EmulatorBus& bus) {
             auto device = bus.PlugDfu(MakeDfuModel(0x6480));
             // A zero byte 0 makes recognition use 0x6480's fallback of 10, so the recognised
             // version 1.0 matches.
             device->SetKey(PS_KEY_FIRMWARE_VERSION, {0, 0, 0, 0});
             return device;
         },
         0x6480, 0x6480, Recognised(0x6480, v10), BlueCoreOutcome::Finished, 1, 1},
    };
    for (const SequenceCase& c : cases) {
        EmulatorBus bus;
        bus.Install();
        // Null in the no-device case, which skips the per-device checks below.
        std::shared_ptr<EmulatedDfuDevice> device = c.Setup(bus);
        SpeedDialWrites writes;
        BlueCoreOutcome outcome = ConnectBlueCoreDevice(c.Target, c.UsbStatus, c.Profile, writes.Callback());
        // Outcomes are compared by name, so a failure message prints words instead of enum values.
        EXPECT_EQ(OutcomeName(outcome), std::string(OutcomeName(c.Expected))) << c.Name;
        EXPECT_EQ(writes.Calls, c.WritesExpected) << c.Name;
        if (device != nullptr) {
            EXPECT_EQ(device->CountOf(DfuTraceEntry::Connect, 0), c.Connects) << c.Name;
            // The caller's callback is the only writer, so the device's SetPS count must equal the
            // number of callback runs.
            EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), static_cast<size_t>(c.WritesExpected)) << c.Name;
        }
        EXPECT_FALSE(DFUTransportUSB::IsInitialised()) << c.Name << ": the transport is closed on every way out";
    }
}

TEST(ConnectBlueCoreDeviceTest, WritesLandOnTheDeviceAndAFailedWriteFails)
{
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugDfu(MakeDfuModel(0x6460));
    SpeedDialWrites writes;
    ASSERT_EQ(ConnectBlueCoreDevice(0x6460, 0x6460, Recognised(0x6460, {1, 2, 0, 0}), writes.Callback()),
              BlueCoreOutcome::Finished);
    // One word, 0x0031, stored low byte first gives 0x31 followed by 0x00. The rest of the
    // PS_SPEED_DIAL_BYTES bytes are zero.
    std::vector<uint8_t> expected(PS_SPEED_DIAL_BYTES, 0);
    expected[0] = 0x31;
    EXPECT_EQ(device->Key(PS_KEY_SPEED_DIAL_1), expected) << "one word, low byte first, the rest cleared";
    // Connect, then the product-code and version reads before the write.
    std::vector<DfuTraceEntry> trace = device->Trace();
    // Exactly four operations: one connect, the product-code read, the version read, then the one
    // write. Any extra read or write on this route breaks the test.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0].Operation, DfuTraceEntry::Connect);
    EXPECT_EQ(trace[1].Key, PS_KEY_PRODUCT_CODE);
    EXPECT_EQ(trace[2].Key, PS_KEY_FIRMWARE_VERSION);
    EXPECT_EQ(trace[3].Operation, DfuTraceEntry::SetPS);

    // While faults is in scope, writes to speed-dial key 1 fail. The outcome must be Failure, and
    // the key must keep the earlier 0x31.
    DfuWriteFaultBackend faults({PS_KEY_SPEED_DIAL_1});
    writes.Word = 0x0032;
    EXPECT_EQ(ConnectBlueCoreDevice(0x6460, 0x6460, Recognised(0x6460, {1, 2, 0, 0}), writes.Callback()),
              BlueCoreOutcome::Failure);
    EXPECT_EQ(device->Key(PS_KEY_SPEED_DIAL_1), expected) << "the failed write did not land";
    EXPECT_FALSE(DFUTransportUSB::IsInitialised());
}

// WritePsBytes must refuse a key length above PS_WRITE_BUFFER_BYTES. WritePsWords must refuse two
// words (4 bytes) for a 2-byte key. Both flags start true, so false shows that the writer ran and
// refused.
TEST(ConnectBlueCoreDeviceTest, WritersRefuseOversizedKeys)
{
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugDfu(MakeDfuModel(0x6460));
    bool tooLong = true;
    bool tooManyWords = true;
    ConnectBlueCoreDevice(0x6460, 0x6460, Recognised(0x6460, {1, 2, 0, 0}), [&](DFUTransportCOM& transport) {
        const uint16_t words[2] = {1, 2};
        const unsigned char bytes[4] = {1, 2, 3, 4};
        tooLong = WritePsBytes(transport, PS_KEY_FEATURE_WORD, bytes, 4, PS_WRITE_BUFFER_BYTES + 2);
        tooManyWords = WritePsWords(transport, PS_KEY_FEATURE_WORD, words, 2, 2);
        return true;
    });
    EXPECT_FALSE(tooLong);
    EXPECT_FALSE(tooManyWords);
    // No SetPS was logged, so the refusals happened before anything was sent to the device.
    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), 0u) << "nothing reached the device";
}

} // namespace
