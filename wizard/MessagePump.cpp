#include "wizard/MessagePump.h"

#include "platform/afx/AfxMessagePump.h"
#include "platform/afx/Clock.h"

namespace {

// Longest single sleep, so that a change of the clock's speed-up is noticed.
constexpr DWORD MAX_SLICE_MS = 50;

} // namespace

void PumpMessages(DWORD ms)
{
    const unsigned start = Clock::TickCount();
    for (;;) {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // Leave the quit request to the enclosing loop.
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            if (!AfxPreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
        const unsigned elapsed = Clock::TickCount() - start;
        if (elapsed >= ms)
            return;
        const unsigned speedup = Clock::Speedup() == 0 ? 1 : Clock::Speedup();
        DWORD wait = (ms - elapsed + speedup - 1) / speedup;
        if (wait > MAX_SLICE_MS)
            wait = MAX_SLICE_MS;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
    }
}
