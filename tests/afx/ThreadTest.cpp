/*
 * Tests CWinThread, CCriticalSection and Clock. Threads start through AfxBeginThread. Tests that
 * use the thread object afterwards create it suspended, clear m_bAutoDelete before resuming it,
 * wait with WaitForEnd and then delete it. The lock tests count under a critical section from
 * several threads and check recursive locking and release. The Clock tests change a process-wide
 * speedup factor, check sleeps, tick counts and scaled intervals, and set the factor back to 1 so
 * that later tests run in real time.
 */
#include "platform/afx/CCriticalSection.h"
#include "platform/afx/CSingleLock.h"
#include "platform/afx/CWinThread.h"
#include "platform/afx/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace {

// Polls cond with short pauses for at most limitMs of real time.
template <class Cond> bool WaitUntil(Cond cond, unsigned limitMs = 5000)
{
    // steady_clock measures real time, whatever speedup Clock has.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        Clock::Sleep(1);
    }
    return true;
}

UINT SetFlag(LPVOID param)
{
    // 7 becomes the exit code that WaitForEnd reports.
    static_cast<std::atomic<int>*>(param)->store(42);
    return 7;
}

TEST(CWinThread, AutoDeleteThreadRunsWithItsParameter)
{
    std::atomic<int> flag{0};
    // Auto-deleted thread: the test keeps no pointer and only watches the flag.
    ASSERT_NE(AfxBeginThread(SetFlag, &flag), nullptr);
    EXPECT_TRUE(WaitUntil([&] { return flag.load() == 42; }));
}

TEST(CWinThread, SuspendedThreadWaitsForResume)
{
    std::atomic<int> flag{0};
    CWinThread* thread = AfxBeginThread(SetFlag, &flag, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    // Cleared while the thread is suspended, before it could finish and delete its own object.
    thread->m_bAutoDelete = FALSE;
    // The 50 ms wait must time out.
    EXPECT_FALSE(thread->WaitForEnd(50)) << "a suspended thread does not run";
    EXPECT_EQ(flag.load(), 0);
    // The test expects the suspend count from before resuming, which is 1 for a thread created
    // suspended.
    EXPECT_EQ(thread->ResumeThread(), 1u);
    UINT code = 0;
    EXPECT_TRUE(thread->WaitForEnd(5000, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_EQ(flag.load(), 42);
    delete thread;
}

// Read by SpinUntilStopped on every beat; the shown tests leave it false.
std::atomic<bool> g_stopSpinner{false};

UINT SpinUntilStopped(LPVOID param)
{
    auto* beats = static_cast<std::atomic<int>*>(param);
    while (!g_stopSpinner.load()) {
        ++*beats;
        Clock::Sleep(1);
    }
    return 0;
}

TEST(CWinThread, OwnerMayDeleteARunningThread)
{
    // Static, so the counter outlives the test while the thread goes on incrementing it.
    static std::atomic<int> beats{0};
    CWinThread* thread = AfxBeginThread(SpinUntilStopped, &beats, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    EXPECT_TRUE(WaitUntil([&] { return beats.load() > 2; }));
    delete thread; // the thread goes on without its object
    const int seen = beats.load();
    // Beats rising past seen + 2 show the thread still runs after its object is gone.
    EXPECT_TRUE(WaitUntil([&] { return beats.load() > seen + 2; }));
}

UINT RunForever(LPVOID)
{
    // Never returns.
    for (;;)
        Clock::Sleep(5);
}

// The program never joins its threads; the test binary ending with this one
// still running proves that the process exit copes with it.
TEST(CWinThread, ThreadLeftRunningAtExit)
{
    EXPECT_NE(AfxBeginThread(RunForever, nullptr), nullptr);
}

struct Counter
{
    CCriticalSection lock;
    int value = 0; // guarded by lock, deliberately not atomic
};

UINT CountUnderLock(LPVOID param)
{
    auto* counter = static_cast<Counter*>(param);
    for (int i = 0; i < 20000; ++i) {
        // The guard takes the lock and releases it on each pass through its scope.
        CSingleLock guard(&counter->lock, TRUE);
        ++counter->value;
    }
    return 0;
}

TEST(CCriticalSection, SerialisesThreads)
{
    Counter counter;
    CWinThread* threads[3];
    for (CWinThread*& t : threads) {
        t = AfxBeginThread(CountUnderLock, &counter, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_NE(t, nullptr);
        t->m_bAutoDelete = FALSE;
        t->ResumeThread();
    }
    for (CWinThread* t : threads) {
        EXPECT_TRUE(t->WaitForEnd(20000));
        delete t;
    }
    // 3 threads × 20000 = 60000. A lost increment from overlapping writes would give less.
    EXPECT_EQ(counter.value, 60000);
}

UINT TryLock(LPVOID param)
{
    auto* lock = static_cast<CCriticalSection*>(param);
    // Blocks until the lock is free, then reports whether it holds the lock.
    CSingleLock guard(lock, TRUE);
    return guard.IsLocked() ? 1 : 0;
}

TEST(CCriticalSection, SameThreadMayLockTwiceAndScopeReleases)
{
    CCriticalSection lock;
    {
        CSingleLock outer(&lock, TRUE);
        // A second lock by the same thread succeeds without blocking.
        CSingleLock inner(&lock, TRUE);
        EXPECT_TRUE(outer.IsLocked());
        EXPECT_TRUE(inner.IsLocked());
        // After inner unlocks, outer still holds the lock, so the other thread must wait.
        inner.Unlock();
        EXPECT_FALSE(inner.IsLocked());

        CWinThread* other = AfxBeginThread(TryLock, &lock, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
        ASSERT_NE(other, nullptr);
        other->m_bAutoDelete = FALSE;
        other->ResumeThread();
        EXPECT_FALSE(other->WaitForEnd(100)) << "another thread waits while the lock is held";
        outer.Unlock();
        UINT code = 0;
        // Once outer releases the lock, the thread gets it and exits with 1.
        EXPECT_TRUE(other->WaitForEnd(5000, &code));
        EXPECT_EQ(code, 1u);
        delete other;
    }
}

// A program wait of a minute, as the firmware update's fixed waits are,
// passes in a fraction of a second with the speedup, and the tick count the
// program compares against moves on by the full minute.
TEST(Clock, SpeedupShortensLongWaits)
{
    // With factor 1000, the 60000 ms wait should take about 60 ms of real time.
    Clock::SetSpeedup(1000);
    const unsigned ticksBefore = Clock::TickCount();
    const auto realBefore = std::chrono::steady_clock::now();
    Clock::Sleep(60000);
    const auto realMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - realBefore).count();
    // Unsigned subtraction keeps the difference right across a wrap of the tick count.
    const unsigned ticksPassed = Clock::TickCount() - ticksBefore;
    // Reset before the checks, so later tests see real time.
    Clock::SetSpeedup(1);
    EXPECT_LT(realMs, 1000);
    EXPECT_GE(ticksPassed, 60000u);
}

// Window timers take their intervals through Scaled: the program's waits
// shrink by the factor, rounded up so that no non-zero wait becomes zero.
TEST(Clock, ScaledIntervals)
{
    struct ScaleCase
    {
        unsigned factor;
        unsigned ms;
        unsigned expected;
    };
    // Results round up: 510 / 20 = 25.5 gives 26, and 1 / 20 gives 1. Zero stays 0, and 0xFFFFFFFF
    // / 3 is exactly 0x55555555.
    const ScaleCase cases[] = {
        {1, 500, 500}, {1, 0, 0},  {20, 500, 25},  {20, 510, 26},
        {20, 1, 1},    {20, 0, 0}, {1000, 100, 1}, {3, 0xFFFFFFFFu, 0x55555555u},
    };
    for (const ScaleCase& c : cases) {
        Clock::SetSpeedup(c.factor);
        EXPECT_EQ(Clock::Scaled(c.ms), c.expected) << "factor " << c.factor << ", " << c.ms << " ms";
    }
    Clock::SetSpeedup(1);
}

TEST(Clock, PollLoopOnTicksEnds)
{
    Clock::SetSpeedup(1000);
    const unsigned start = Clock::TickCount();
    int polls = 0;
    // The polls cap ends the loop if the ticks stop moving. At most 90000 / 500 = 180 pauses are
    // needed.
    while (Clock::TickCount() - start < 90000 && polls < 100000) {
        Clock::Sleep(500);
        ++polls;
    }
    Clock::SetSpeedup(1);
    EXPECT_LE(polls, 180) << "each 500 ms pause moves the ticks on by at least 500";
    EXPECT_GE(Clock::TickCount() - start, 90000u);
}

TEST(Clock, RealTimeWithoutSpeedup)
{
    // Factor 0 is taken as 1.
    Clock::SetSpeedup(0);
    EXPECT_EQ(Clock::Speedup(), 1u) << "factor 0 means real time";
    const unsigned ticksBefore = Clock::TickCount();
    const auto realBefore = std::chrono::steady_clock::now();
    Clock::Sleep(30);
    const auto realMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - realBefore).count();
    // 25 rather than 30 leaves slack for timer granularity.
    EXPECT_GE(realMs, 25);
    EXPECT_GE(Clock::TickCount() - ticksBefore, 25u);
}

TEST(Clock, TicksStayContinuousAcrossChanges)
{
    const unsigned before = Clock::TickCount();
    Clock::SetSpeedup(1000);
    const unsigned during = Clock::TickCount();
    Clock::SetSpeedup(1);
    const unsigned after = Clock::TickCount();
    // A limit far above the few milliseconds elapsed catches a jump of the tick count.
    EXPECT_LT(during - before, 1000000u) << "no jump when the factor changes";
    EXPECT_LT(after - during, 1000000u);
}

} // namespace
