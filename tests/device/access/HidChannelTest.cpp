// The vendor HID channel against the emulator: busy replies, failing statuses,
// silent and late devices, short replies, wrong counts and unplugging.

#include "device/access/HidChannel.h"
#include "device/access/HidWordOrder.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"
#include "platform/hid/HidEnumerator.h"
#include "tests/device/access/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <vector>

namespace {

// Short limits so that silent and always-busy devices fail quickly, yet long
// enough that a device that answers is never given up on a loaded machine.
constexpr DWORD TEST_READ_TIMEOUT_MS = 1000;
constexpr DWORD TEST_BUSY_LIMIT_MS = 2000;

class HidChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus.Install();
        SetHidChannelLimits({TEST_READ_TIMEOUT_MS, TEST_BUSY_LIMIT_MS});
        device = bus.PlugHid(MakeVendorHidModel(0x6461));
        handle = OpenHidDevice(0x6461);
        ASSERT_NE(handle, nullptr);
    }
    void TearDown() override
    {
        if (handle != nullptr)
            CloseHandle(handle);
        SetHidChannelLimits(HidChannelLimits());
    }

    int GetVersion(BYTE reply[HID_REPLY_SIZE])
    {
        BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
        return HidTransact(&handle, request, reply);
    }

    EmulatorBus bus;
    std::shared_ptr<EmulatedHidDevice> device;
    HANDLE handle = nullptr;
};

struct FaultCase
{
    const char* name;
    HidFault fault;
    int expectedResult;
    int expectedStatus;
};

TEST_F(HidChannelTest, StatusOfTheFinalReplyDecides)
{
    const FaultCase cases[] = {
        {"no fault", HidFault::Busy(0), 1, HID_STATUS_OK},
        {"busy twice, then the answer", HidFault::Busy(2), 1, HID_STATUS_OK},
        {"status 2", HidFault::Status(2), 0, 2},
        {"status 0xFF", HidFault::Status(0xFF), 0, 0xFF},
        {"no reply", HidFault::NoReply(), 0, HID_STATUS_NONE},
        {"short reply", HidFault::ShortReply(10), 0, HID_STATUS_NONE},
    };
    for (const FaultCase& c : cases) {
        device->InjectFault(c.fault);
        BYTE reply[HID_REPLY_SIZE] = {};
        EXPECT_EQ(GetVersion(reply), c.expectedResult) << c.name;
        EXPECT_EQ(reply[2], c.expectedStatus) << c.name;
        if (c.expectedResult == 1) {
            EXPECT_EQ(reply[3], 1) << c.name << ": the real answer follows the busy replies";
            EXPECT_EQ(reply[4], 2) << c.name;
        }
        // The channel is in step again: the next transaction gets its own answer.
        BYTE next[HID_REPLY_SIZE] = {};
        EXPECT_EQ(GetVersion(next), 1) << c.name;
        EXPECT_EQ(next[3], 1) << c.name;
    }
    EXPECT_EQ(device->RequestCount(HID_CMD_GET_VERSION), 2 * std::size(cases));
}

TEST_F(HidChannelTest, FailingStatusEndsTheTransactionWithoutWaiting)
{
    // A status other than busy must not be followed by another read: that read
    // would wait for the full time-out on a device that sends nothing more.
    SetHidChannelLimits({10000, 10000});
    for (int status : {2, 0xFF}) {
        device->InjectFault(HidFault::Status(status));
        BYTE reply[HID_REPLY_SIZE] = {};
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(GetVersion(reply), 0) << "status " << status;
        auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_LT(waited, std::chrono::milliseconds(5000)) << "status " << status;
    }
}

TEST_F(HidChannelTest, LateReplyIsNotTakenForTheNextRequests)
{
    // Half a second after the read gave up: well inside the bounded wait that
    // follows a CancelIo, so a channel that forgot to cancel takes this reply.
    device->InjectFault(HidFault::LateReply(TEST_READ_TIMEOUT_MS + 500).ForCommand(HID_CMD_GET_VERSION));
    BYTE reply[HID_REPLY_SIZE] = {};
    EXPECT_EQ(GetVersion(reply), 0);
    EXPECT_EQ(reply[2], HID_STATUS_NONE);
    ASSERT_TRUE(WaitUntil([&] { return device->LateRepliesSent() == 1; }));

    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_BD_ADDRESS};
    BYTE address[HID_REPLY_SIZE] = {};
    ASSERT_EQ(HidTransact(&handle, request, address), 1);
    const BYTE expected[6] = {0x00, 0x1A, 0x7D, 0x64, 0x61, 0x01};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(address[3 + i], expected[i]) << "address byte " << i << " (not the late version reply)";
}

// Counts the flushes of unread input and passes everything on; installed
// while it lives.
class FlushCountingEnumerator : public HidEnumerator
{
public:
    FlushCountingEnumerator() : inner_(HidEnumerator::Current()) { HidEnumerator::Install(this); }
    ~FlushCountingEnumerator() override { HidEnumerator::Install(&inner_); }
    bool EnumerateInterfaces(std::vector<std::wstring>* paths) override { return inner_.EnumerateInterfaces(paths); }
    bool GetAttributes(HANDLE h, const std::wstring& p, HidAttributes* a) override
    {
        return inner_.GetAttributes(h, p, a);
    }
    bool GetCapabilities(HANDLE h, const std::wstring& p, HidCapabilities* c) override
    {
        return inner_.GetCapabilities(h, p, c);
    }
    void FlushInput(HANDLE h) override
    {
        ++flushes;
        inner_.FlushInput(h);
    }

    std::atomic<int> flushes{0};

private:
    HidEnumerator& inner_;
};

TEST_F(HidChannelTest, UnreadInputIsFlushedExactlyWhereItMayWait)
{
    FlushCountingEnumerator counting;
    wchar_t path[HID_PATH_SIZE] = {};
    const BYTE getVersion[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};

    // The emulator serves a few pipe instances per interface, and a closed
    // handle's instance takes a moment to listen again.
    const auto open = [&] {
        HANDLE h = nullptr;
        WaitUntil([&] { return (h = OpenHidPath(path)) != nullptr; });
        return h;
    };
    // A GET_VERSION transaction on the handle with the device's fault and the result it must have.
    const auto transaction = [&](HidFault fault, int expected) {
        return [&, fault, expected](HANDLE* h) {
            device->InjectFault(fault);
            BYTE reply[HID_REPLY_SIZE] = {};
            EXPECT_EQ(HidTransact(h, getVersion, reply), expected);
        };
    };
    struct Case
    {
        const char* name;
        // Leaves a freshly opened handle as the case says.
        std::function<void(HANDLE* handle)> before;
        bool flushExpected;
    };
    const Case cases[] = {
        {"first request on a fresh handle", [](HANDLE*) {}, false},
        {"after a complete reply", transaction(HidFault::Busy(0), 1), false},
        {"after busy replies and the answer", transaction(HidFault::Busy(3), 1), false},
        {"after a failing status", transaction(HidFault::Status(2), 0), false},
        {"after the halves of a transaction",
         [&](HANDLE* h) {
             EXPECT_EQ(HidWriteReport(h, getVersion), 1);
             EXPECT_EQ(HidWaitReply(h), 1);
         },
         false},
        {"after a read that timed out", transaction(HidFault::NoReply(), 0), true},
        {"after a short reply", transaction(HidFault::ShortReply(10), 0), true},
        {"after a request whose reply was not waited for (the reply waits unread)",
         [&](HANDLE* h) {
             device->InjectFault(HidFault::LateReply(1).ForCommand(HID_CMD_GET_VERSION));
             const int sentBefore = device->LateRepliesSent();
             EXPECT_EQ(HidWriteReport(h, getVersion), 1);
             EXPECT_TRUE(WaitUntil([&] { return device->LateRepliesSent() == sentBefore + 1; }));
         },
         true},
        {"after a request on another handle of the interface",
         [&](HANDLE*) {
             HANDLE other = open();
             ASSERT_NE(other, nullptr);
             BYTE reply[HID_REPLY_SIZE] = {};
             EXPECT_EQ(HidTransact(&other, getVersion, reply), 1);
             CloseHandle(other);
         },
         true},
        {"opened while a reply to another handle of the interface may still come",
         [&](HANDLE* h) {
             HANDLE other = open();
             ASSERT_NE(other, nullptr);
             EXPECT_EQ(HidWriteReport(&other, getVersion), 1);
             CloseHandle(*h);
             *h = open();
             CloseHandle(other);
             ASSERT_NE(*h, nullptr);
         },
         true},
    };
    for (const Case& c : cases) {
        // Each case on a device plugged in afresh, so that what the channel
        // knows of an earlier case's handles (another interface) stays out of it.
        bus.Unplug(device);
        device = bus.PlugHid(MakeVendorHidModel(0x6461));
        ASSERT_EQ(FindHidInterfacePath(path, HID_PATH_SIZE, 0x6461), 1) << c.name;
        HANDLE h = open();
        ASSERT_NE(h, nullptr) << c.name;
        c.before(&h);
        const int flushesBefore = counting.flushes.load();
        BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_BD_ADDRESS};
        BYTE address[HID_REPLY_SIZE] = {};
        EXPECT_EQ(HidTransact(&h, request, address), 1) << c.name;
        EXPECT_EQ(counting.flushes.load() - flushesBefore, c.flushExpected ? 1 : 0) << c.name;
        const BYTE expected[6] = {0x00, 0x1A, 0x7D, 0x64, 0x61, 0x01};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(address[3 + i], expected[i]) << c.name << ": address byte " << i << " (not an earlier reply)";
        CloseHandle(h);
    }
}

TEST_F(HidChannelTest, ModelledLinkIsNeverFasterThanItsFrames)
{
    // Frames long enough that the emulation's own hand-over cannot hide a
    // missing frame. The answer may come late on a loaded machine, never early:
    // the request was sent before the frame in which it arrived had begun.
    constexpr int FRAME_MS = 10;
    device->SetLinkFrameMs(FRAME_MS);
    struct Case
    {
        const char* name;
        bool shortReport;
        int frames;
    } cases[] = {{"long report", false, 16 + 2}, {"short report", true, 2 + 2}};
    for (const Case& c : cases) {
        BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
        BYTE reply[HID_REPLY_SIZE] = {};
        const auto start = std::chrono::steady_clock::now();
        const int result = c.shortReport ? HidTransactShort(&handle, request, reply) : HidTransact(&handle, request, reply);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(result, 1) << c.name;
        EXPECT_GE(elapsed, std::chrono::milliseconds((c.frames - 1) * FRAME_MS)) << c.name;
    }
}

TEST_F(HidChannelTest, AlwaysBusyDeviceIsGivenUpAtTheBusyLimit)
{
    // A read time-out far above the busy limit, so that only the limit can end
    // the call however loaded the machine. The device stays busy for thousands
    // of replies (seconds), then answers: a channel without the limit returns
    // success after a few seconds instead of hanging the test.
    constexpr DWORD busyLimitMs = 200;
    constexpr auto margin = std::chrono::milliseconds(4000);
    // GetTickCount, which measures the limit, moves in steps of up to 16 ms.
    constexpr auto tickStep = std::chrono::milliseconds(16);
    SetHidChannelLimits({10000, busyLimitMs});
    device->InjectFault(HidFault::Busy(8000));
    BYTE reply[HID_REPLY_SIZE] = {};
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(GetVersion(reply), 0);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(reply[2], HID_STATUS_BUSY);
    EXPECT_GE(took, std::chrono::milliseconds(busyLimitMs) - tickStep) << "given up before the limit";
    EXPECT_LE(took, std::chrono::milliseconds(busyLimitMs) + margin) << "not given up at the limit";
}

TEST_F(HidChannelTest, OverLongCountIsClampedToTheReply)
{
    device->InjectFault(HidFault::WrongCount(200).ForCommand(HID_CMD_READ_BLOCK));
    // The reply lies inside a larger buffer whose tail must stay untouched.
    BYTE buffer[HID_REPLY_SIZE + 64];
    std::fill(std::begin(buffer), std::end(buffer), 0xA5);
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_READ_BLOCK, HID_BLOCK_FM};
    ASSERT_EQ(HidTransact(&handle, request, buffer), 1);
    EXPECT_EQ(buffer[4], 200);
    EXPECT_EQ(HidReplyWordCount(buffer), HID_REPLY_MAX_WORDS);
    SwapReplyWords(buffer);
    EXPECT_EQ(HidReplyWord(buffer, 0), FM_MAGIC);
    for (int i = HID_REPLY_SIZE; i < HID_REPLY_SIZE + 64; ++i)
        ASSERT_EQ(buffer[i], 0xA5) << "byte " << i << " past the reply was changed";
}

TEST_F(HidChannelTest, UnplugMidTransactionFailsAndTheDeviceIsGone)
{
    device->InjectFault(HidFault::UnplugOnRequest());
    BYTE reply[HID_REPLY_SIZE] = {};
    EXPECT_EQ(GetVersion(reply), 0);
    EXPECT_FALSE(bus.IsPlugged(device.get()));
    EXPECT_EQ(GetVersion(reply), 0) << "the old handle stays dead";
    EXPECT_EQ(OpenHidDevice(0x6461), nullptr);
    EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6461), 0);
}

TEST_F(HidChannelTest, WriteAndWaitHalvesMakeOneTransaction)
{
    device->InjectFault(HidFault::Busy(1));
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_WRITE_BLOCK, 0x20, 1, 0x12, 0x34};
    ASSERT_EQ(HidWriteReport(&handle, request), 1);
    EXPECT_EQ(HidWaitReply(&handle), 1);
    EXPECT_EQ(device->Block(0x20), std::vector<uint16_t>{0x1234});
    device->InjectFault(HidFault::Status(3));
    ASSERT_EQ(HidWriteReport(&handle, request), 1);
    EXPECT_EQ(HidWaitReply(&handle), 0);
}

TEST_F(HidChannelTest, ClosedOrMissingHandleFails)
{
    HANDLE none = nullptr;
    BYTE request[HID_REQUEST_SIZE] = {HID_REPORT_ID, HID_CMD_GET_VERSION};
    BYTE reply[HID_REPLY_SIZE] = {};
    EXPECT_EQ(HidTransact(&none, request, reply), 0);
    EXPECT_EQ(reply[2], HID_STATUS_NONE);
    EXPECT_EQ(HidTransact(nullptr, request, reply), 0);
    EXPECT_EQ(HidWaitReply(&none), 0);
}

TEST(HidLoaderChannel, ShortReportsBothWays)
{
    EmulatorBus bus;
    bus.Install();
    EmulatedHidInterface loader;
    loader.OutputReportSize = HID_SHORT_REPORT_SIZE;
    loader.InputReportSize = HID_SHORT_REPORT_SIZE;
    auto device = bus.PlugHid(std::make_shared<EmulatedHidDevice>(0x6511, std::vector<EmulatedHidInterface>{loader}));
    HANDLE handle = OpenHidDevice(0x6511);
    ASSERT_NE(handle, nullptr);
    device->InjectFault(HidFault::Busy(2));
    BYTE request[HID_SHORT_REPORT_SIZE] = {HID_REPORT_ID, HID_CMD_GET_BD_ADDRESS};
    BYTE reply[HID_SHORT_REPORT_SIZE] = {};
    EXPECT_EQ(HidTransactShort(&handle, request, reply), 1);
    EXPECT_EQ(reply[2], HID_STATUS_OK);
    auto trace = device->Trace();
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0].Request.size(), static_cast<size_t>(HID_SHORT_REPORT_SIZE));
    CloseHandle(handle);
}

TEST(HidInterfacePath, PresenceAndPathText)
{
    EmulatorBus bus;
    bus.Install();
    EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6481), 0) << "nothing plugged";
    bus.PlugHid(MakeVendorHidModel(0x6481));
    EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6481), 1) << "NULL path only tests presence";
    EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x6491), 0);
    EXPECT_EQ(FindHidInterfacePath(nullptr, 0, 0x10000 | 0x6481), 1) << "only the low 16 bits count";
    wchar_t path[HID_PATH_SIZE] = {};
    ASSERT_EQ(FindHidInterfacePath(path, HID_PATH_SIZE, 0x6481), 1);
    EXPECT_NE(wcsstr(path, L"vid_3a8e&pid_6481"), nullptr);
}

TEST(HidInterfacePath, BufferSizeIsHonoured)
{
    EmulatorBus bus;
    bus.Install();
    bus.PlugHid(MakeVendorHidModel(0x6481));
    wchar_t full[HID_PATH_SIZE] = {};
    ASSERT_EQ(FindHidInterfacePath(full, HID_PATH_SIZE, 0x6481), 1);
    const int length = static_cast<int>(wcslen(full));

    struct SizeCase
    {
        const char* name;
        int size;
        int expected;
    };
    const SizeCase cases[] = {
        {"exactly the path and its terminator", length + 1, 1},
        {"one character short", length, 0},
        {"a single character", 1, 0},
        {"zero", 0, 0},
        {"negative", -1, 0},
    };
    for (const SizeCase& c : cases) {
        // Guard characters after the buffer the function is told about.
        std::vector<wchar_t> buffer(HID_PATH_SIZE + 8, L'#');
        EXPECT_EQ(FindHidInterfacePath(buffer.data(), c.size, 0x6481), c.expected) << c.name;
        const size_t written = c.expected == 1 ? static_cast<size_t>(length) + 1 : 0;
        if (c.expected == 1) {
            EXPECT_STREQ(buffer.data(), full) << c.name;
        }
        for (size_t i = written; i < buffer.size(); ++i)
            ASSERT_EQ(buffer[i], L'#') << c.name << ": character " << i << " written";
    }
}

} // namespace
