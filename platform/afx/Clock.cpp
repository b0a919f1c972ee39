/*
 * Keeps a program tick timeline tied to the steady clock: ticks are an anchor value plus the real
 * time since the anchor, multiplied by the speedup factor. SetSpeedup re-anchors under the lock,
 * so the tick count never jumps. Sleeps and timer intervals divide by the same factor.
 */
#include "platform/afx/Clock.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

// Real milliseconds from an arbitrary start.
unsigned long long RealMilliseconds()
{
    using namespace std::chrono;
    return static_cast<unsigned long long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct Timeline
{
    std::mutex lock;
    unsigned long long anchorReal = RealMilliseconds();
#ifdef _WIN32
    // Starting from the system tick count, so program ticks begin where GetTickCount would be.
    unsigned anchorTicks = ::GetTickCount();
#else
    unsigned anchorTicks = static_cast<unsigned>(RealMilliseconds());
#endif
    // Atomic because Scaled and Speedup read it without taking the lock.
    std::atomic<unsigned> factor{1};
};

Timeline& TheTimeline()
{
    // Never destroyed: threads that are not joined may still ask for the time at exit.
    static Timeline* timeline = new Timeline;
    return *timeline;
}

unsigned TicksAt(const Timeline& t, unsigned long long real)
{
    // Example: anchorTicks 1000, 50 real ms later, factor 4 gives 1200. The cast truncates, so
    // ticks wrap at 2^32.
    return t.anchorTicks + static_cast<unsigned>((real - t.anchorReal) * t.factor.load());
}

} // namespace

unsigned Clock::Scaled(unsigned ms)
{
    const unsigned factor = TheTimeline().factor.load();
    // Rounds up so a short wait never becomes 0: ms 10 with factor 4 gives (10 + 3) / 4 = 3.
    return ms == 0 ? 0 : static_cast<unsigned>((static_cast<unsigned long long>(ms) + factor - 1) / factor);
}

void Clock::Sleep(unsigned ms)
{
    const unsigned real = Scaled(ms);
#ifdef _WIN32
    ::Sleep(real);
#else
    if (real == 0)
        std::this_thread::yield();
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(real));
#endif
}

unsigned Clock::TickCount()
{
    Timeline& t = TheTimeline();
    std::lock_guard<std::mutex> guard(t.lock);
    return TicksAt(t, RealMilliseconds());
}

void Clock::SetSpeedup(unsigned factor)
{
    Timeline& t = TheTimeline();
    std::lock_guard<std::mutex> guard(t.lock);
    const unsigned long long now = RealMilliseconds();
    // The ticks at now are taken with the old factor before the new one is stored, so the new rate
    // starts from the same tick value.
    t.anchorTicks = TicksAt(t, now);
    t.anchorReal = now;
    t.factor.store(factor == 0 ? 1 : factor);
}

unsigned Clock::Speedup()
{
    return TheTimeline().factor.load();
}
