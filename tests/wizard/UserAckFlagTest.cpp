// The user's acknowledgement flag: a waiting worker wakes at the answer (or a
// cancel) through the event, not at its next look at the flag.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "wizard/UserAckFlag.h"

namespace {

// Far beyond the test's bound: a waiter that only looked at the flag every
// CHECK_MS would not be back in time.
constexpr DWORD CHECK_MS = 600000;
// Bounds the test's own wait for the waiter.
constexpr auto WAKE_BOUND = std::chrono::seconds(20);

struct WaitResult
{
    bool Returned = false;
    bool Answered = false;
};

// Runs WaitCleared on a thread, does `act` once the waiter is in place, and
// reports what the waiter returned within the bound (the flag is answered
// afterwards in any case, so the thread always ends).
template <typename Act> WaitResult RunWaiter(UserAckFlag& flag, std::atomic<bool>& stop, DWORD checkMs, Act act)
{
    std::atomic<bool> returned{false};
    std::atomic<bool> answered{false};
    std::atomic<bool> started{false};
    std::thread waiter([&] {
        started = true;
        answered = flag.WaitCleared([&] { return stop.load(); }, checkMs);
        returned = true;
    });
    while (!started)
        std::this_thread::yield();
    act();
    const auto deadline = std::chrono::steady_clock::now() + WAKE_BOUND;
    while (!returned && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    WaitResult result{returned.load(), answered.load()};
    stop = true;
    flag = 0;
    waiter.join();
    return result;
}

TEST(UserAckFlagTest, WaiterWakesAtTheAnswerOrTheCancelWithoutPolling)
{
    struct Case
    {
        const char* Name;
        int StartValue;
        bool Cancel; // true: the job is cancelled and the waiter woken; false: the user answers
        bool Answered;
    } cases[] = {
        {"the user's OK releases the worker", 1, false, true},
        {"a cancel wakes the worker without answering", 1, true, false},
        {"an answer given before the wait", 0, false, true},
    };
    for (const Case& c : cases) {
        UserAckFlag flag;
        flag = c.StartValue;
        std::atomic<bool> stop{false};
        const WaitResult result = RunWaiter(flag, stop, CHECK_MS, [&] {
            // Give the waiter time to block on the event; the result must not depend on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (c.Cancel) {
                stop = true;
                flag.Wake();
            } else {
                flag = 0;
            }
        });
        EXPECT_TRUE(result.Returned) << c.Name << ": the waiter did not wake";
        EXPECT_EQ(result.Answered, c.Answered) << c.Name;
    }
}

TEST(UserAckFlagTest, TheBoundEndsAWaitWhoseCancelCameWithoutAWake)
{
    UserAckFlag flag;
    flag = 1;
    std::atomic<bool> stop{false};
    const WaitResult result = RunWaiter(flag, stop, 50, [&] { stop = true; });
    EXPECT_TRUE(result.Returned) << "the bounded wait looks at the cancel again";
    EXPECT_FALSE(result.Answered);
    EXPECT_EQ(flag, 0) << "answered afterwards by the test";
}

} // namespace
