// The HID engine object: its error texts, Close() around a running thread,
// and the bounded stop that terminates a thread which does not end.
#include "firmware_update/workers/hid/CHidDfuEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

// What a probe thread shares with the test, alive longer than any engine.
struct ProbeShared
{
    std::atomic<DWORD> ThreadId{0};
    bool HonoursStop = true;
};

// An engine whose thread waits, bounded, for a stop request (or ignores it).
class ProbeEngine : public CHidDfuEngine
{
public:
    explicit ProbeEngine(ProbeShared& shared) : shared_(shared) {}
    void ThreadBody() override
    {
        // Only the base is used after this line: the engine may be half torn down while this runs.
        ProbeShared& shared = shared_;
        shared.ThreadId = ::GetCurrentThreadId();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            if (shared.HonoursStop && !KeepRunning())
                return;
            ::Sleep(5);
        }
    }
    using Threadable::StartThread;
    void SetDevice(HANDLE handle) { DeviceHandle = handle; }
    HANDLE Device() const { return DeviceHandle; }

private:
    ProbeShared& shared_;
};

// Starts the probe thread and waits (bounded) until it runs.
bool StartProbe(ProbeEngine& engine, ProbeShared& shared)
{
    if (!engine.StartThread())
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (shared.ThreadId == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return shared.ThreadId != 0;
}

bool HandleIsOpen(HANDLE handle)
{
    DWORD flags = 0;
    return ::GetHandleInformation(handle, &flags) != 0;
}

TEST(HidDfuEngineTest, ErrorTextsByCode)
{
    CHidDfuEngine engine;
    const struct
    {
        int Code;
        const char* Text;
    } cases[] = {
        {0, ""},
        {-1, "Invalid sequence (hidDfuConnect must be called first)"},
        {-6, "File CRC is incorrect"},
        {-14, "Busy, operation in progress"},
        {-16, "Device firmware is corrupt"},
        {-17, "Unknown error code"},
        {-19, "Unknown error code"},
        {-20, "Unknown error"},
        {1, "Unknown error code"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(engine.ErrorText(c.Code)), c.Text) << c.Code;
}

TEST(HidDfuEngineTest, CloseKeepsTheHandleWhileTheThreadRunsAndClosesItAfter)
{
    ProbeShared shared;
    ProbeEngine engine(shared);
    HANDLE device = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    engine.SetDevice(device);
    ASSERT_TRUE(StartProbe(engine, shared));
    ASSERT_TRUE(engine.IsThreadRunning());
    const char* busy = engine.Close();
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(std::string(busy), "Busy, operation in progress");
    EXPECT_EQ(engine.Device(), device);
    EXPECT_TRUE(HandleIsOpen(device));

    EXPECT_TRUE(engine.StopThread(10000)) << "the thread honours the stop request";
    EXPECT_FALSE(engine.IsThreadRunning());
    EXPECT_EQ(engine.Close(), nullptr);
    EXPECT_EQ(engine.Device(), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(HandleIsOpen(device));
}

TEST(HidDfuEngineTest, DestroyingAnEngineTerminatesAThreadThatDoesNotEnd)
{
    ProbeShared shared;
    shared.HonoursStop = false;
    auto* engine = new ProbeEngine(shared);
    ASSERT_TRUE(StartProbe(*engine, shared));
    HANDLE thread = ::OpenThread(SYNCHRONIZE | THREAD_QUERY_INFORMATION, FALSE, shared.ThreadId);
    ASSERT_NE(thread, nullptr);
    delete engine;
    EXPECT_EQ(::WaitForSingleObject(thread, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(::GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, Threadable::TERMINATED_EXIT_CODE);
    ::CloseHandle(thread);
}

TEST(HidDfuEngineTest, StopBeforeAnyThreadAndWaitWithoutOne)
{
    ProbeShared shared;
    ProbeEngine engine(shared);
    EXPECT_FALSE(engine.IsThreadRunning());
    EXPECT_TRUE(engine.WaitForThread(0)) << "no thread: at once";
    EXPECT_TRUE(engine.StopThread(100));
    EXPECT_EQ(engine.Close(), nullptr);
}

} // namespace
