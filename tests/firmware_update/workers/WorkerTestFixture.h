#pragma once
// The common ground of the worker tests: an installed emulator bus, a fast
// program clock, short channel and poll limits, a folder for packages, and a
// worker run on its own thread with a bounded wait for its end.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "device/access/HidChannel.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "firmware_update/workers/FirmwareWorker.h"
#include "platform/afx/Clock.h"
#include "tests/afx/TempFolder.h"
#include "tests/firmware_update/workers/WorkerTestHost.h"

class WorkerTestFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bus.Install();
        Clock::SetSpeedup(SPEEDUP);
        HidChannelLimits limits;
        // Real milliseconds: long enough for a loaded machine's pipes, short
        // enough for the few tests whose device never answers.
        limits.ReadTimeoutMs = 2000;
        limits.BusyLimitMs = 1500;
        SetHidChannelLimits(limits);
        FirmwarePollLimits polls;
        polls.PollLimitMs = 10000;
        SetFirmwarePollLimits(polls);
    }
    void TearDown() override
    {
        Clock::SetSpeedup(1);
        SetHidChannelLimits(HidChannelLimits());
        SetFirmwarePollLimits(FirmwarePollLimits());
    }

    // Writes the package and points the host at it.
    void UsePackage(WorkerTestHost& host, const std::vector<uint8_t>& bytes, const wchar_t* name = L"firmware.img")
    {
        host.Path = folder.Path(name);
        ASSERT_TRUE(WritePackageFile(host.Path, bytes));
    }

    // Runs the worker on a thread of its own and waits (bounded) for its end.
    template <class Worker> bool Run(WorkerTestHost& host)
    {
        std::thread thread([&host] { Worker(host).Run(); });
        const bool ended = host.WaitForEnd(END_WAIT_MS);
        thread.join(); // every wait of a worker is bounded, so this returns
        return ended;
    }

    // Bounded wait until the worker has written stage.
    static bool WaitUntilStage(const WorkerTestHost& host, int stage)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(END_WAIT_MS);
        while (host.LastStage() != stage) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static constexpr unsigned SPEEDUP = 50;
    // Generous: the longest route (two re-opens of 100 tries each) takes a few seconds at this speed.
    static constexpr int END_WAIT_MS = 60000;

    EmulatorBus bus;
    TempFolder folder;
};

// The commands the device received, in order.
inline std::vector<int> Commands(const EmulatedHidDevice& device)
{
    std::vector<int> commands;
    for (const HidTraceEntry& e : device.Trace())
        commands.push_back(e.Command());
    return commands;
}

// The program time (Clock::TickCount) at which each request of command
// arrived, in order; iface -1 takes every interface. A worker's fixed wait
// shows as the least difference between two arrivals.
inline std::vector<unsigned> Arrivals(const EmulatedHidDevice& device, int command, int iface = -1)
{
    std::vector<unsigned> times;
    for (const HidTraceEntry& e : device.Trace())
        if (e.Command() == command && (iface < 0 || e.Interface == iface))
            times.push_back(e.ProgramMs);
    return times;
}

// The device refuses (status 2, nothing done) the nth request of command,
// counted over both interfaces; the others are answered as before.
inline void RefuseNth(EmulatedHidDevice& device, uint8_t command, int nth)
{
    auto inner = device.Handler(command);
    auto seen = std::make_shared<std::atomic<int>>(0);
    device.SetCommandHandler(command, [inner, seen, nth](EmulatedHidDevice& d, int iface,
                                                         const std::vector<uint8_t>& request,
                                                         std::vector<uint8_t>& reply) {
        if (++*seen == nth)
            reply[2] = 2;
        else if (inner)
            inner(d, iface, request, reply);
    });
}

// The data lengths (request bytes 2 and 3) of the image blocks received.
inline std::vector<int> BlockLengths(const EmulatedHidDevice& device)
{
    std::vector<int> lengths;
    for (const HidTraceEntry& e : device.Trace())
        if (e.Command() == 0x06 || e.Command() == 0x0E)
            lengths.push_back((e.Byte(2) << 8) | e.Byte(3));
    return lengths;
}
