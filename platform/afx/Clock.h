// The program's sleeps and tick counts. The shipped program keeps real time;
// tests call SetSpeedup so that the program's long fixed waits (some over a
// minute) pass in a fraction of a second: with factor N a Sleep(ms) waits
// ms / N (rounded up), a window timer of ms fires every ms / N, and TickCount
// advances N times faster than real time, so a loop that polls TickCount sees
// the same number of ticks go by.
#pragma once

class Clock
{
public:
    static void Sleep(unsigned ms);
    // The real time for a wait of ms program milliseconds: ms / factor,
    // rounded up (0 stays 0). Window timers take their intervals through it.
    static unsigned Scaled(unsigned ms);
    // Milliseconds, wrapping around at 2^32 like GetTickCount.
    static unsigned TickCount();
    // factor 0 is taken as 1. TickCount stays continuous across a change.
    static void SetSpeedup(unsigned factor);
    static unsigned Speedup();
};
