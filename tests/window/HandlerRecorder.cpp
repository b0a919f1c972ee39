/*
 * A popup test window whose message handlers append a short text record of their cracked arguments
 * to log, so a test can compare log with an expected string. CreatePopup registers a class and
 * creates a visible 200 by 120 popup, and OnCreate then records that size. OnDestroy and
 * PostNcDestroy set flags, and OnPaint fills the client area and counts paints. WindowProc throws
 * on one private message so a test can watch what the window procedure does with a failing
 * handler.
 */
#include "tests/window/HandlerRecorder.h"
#include "platform/afx/AfxWndHook.h"
#include "platform/afx/CPaintDC.h"

#include <cstdio>
#include <stdexcept>

namespace {
// Prints up to three longs into a 128-byte buffer, so callers cast every value to long to match
// %ld. Unused trailing arguments default to 0. Example: Format("timer(%ld);", 5) gives
// "timer(5);".
std::string Format(const char* pattern, long a = 0, long b = 0, long c = 0)
{
    char buffer[128];
    snprintf(buffer, sizeof(buffer), pattern, a, b, c);
    return buffer;
}
} // namespace

BOOL HandlerRecorder::CreatePopup()
{
    // CS_DBLCLKS is what lets the window receive WM_LBUTTONDBLCLK at all. COLOR_WINDOW + 1 follows
    // the system-colour brush convention.
    LPCWSTR windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return CreateEx(0, windowClass, L"Recorder", WS_POPUP | WS_VISIBLE, 40, 40, 200, 120, nullptr, nullptr);
}

int HandlerRecorder::OnCreate(LPCREATESTRUCTW createStruct)
{
    log += Format("create(%ld,%ld);", createStruct->cx, createStruct->cy);
    return CWnd::OnCreate(createStruct);
}

void HandlerRecorder::OnDestroy()
{
    destroyed = true;
    CWnd::OnDestroy();
}

void HandlerRecorder::PostNcDestroy()
{
    ncDestroyed = true;
}

void HandlerRecorder::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, RGB(10, 120, 200));
    ++paints;
}

void HandlerRecorder::OnTimer(UINT_PTR eventId)
{
    log += Format("timer(%ld);", static_cast<long>(eventId));
}

void HandlerRecorder::OnLButtonDown(UINT flags, CPoint point)
{
    log += Format("ldown(%ld,%ld,%ld);", static_cast<long>(flags), point.x, point.y);
    CWnd::OnLButtonDown(flags, point);
}

void HandlerRecorder::OnLButtonUp(UINT flags, CPoint point)
{
    log += Format("lup(%ld,%ld,%ld);", static_cast<long>(flags), point.x, point.y);
}

void HandlerRecorder::OnLButtonDblClk(UINT flags, CPoint point)
{
    log += Format("ldbl(%ld,%ld,%ld);", static_cast<long>(flags), point.x, point.y);
}

void HandlerRecorder::OnMouseMove(UINT flags, CPoint point)
{
    log += Format("move(%ld,%ld,%ld);", static_cast<long>(flags), point.x, point.y);
}

BOOL HandlerRecorder::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // Split into two calls because the wheel record has four values and Format takes three. delta
    // stays signed, so one notch down logs -120.
    log += Format("wheel(%ld,%ld,", static_cast<long>(flags), delta) + Format("%ld,%ld);", point.x, point.y);
    return TRUE;
}

BOOL HandlerRecorder::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    // The window pointer is reduced to 1 when it is this object and 0 otherwise, so the log never
    // holds an address.
    log += Format("cursor(%ld,%ld,%ld);", wnd == this ? 1 : 0, static_cast<long>(hitTest), static_cast<long>(message));
    return TRUE;
}

void HandlerRecorder::OnContextMenu(CWnd* wnd, CPoint point)
{
    log += Format("context(%ld,%ld,%ld);", wnd == this ? 1 : 0, point.x, point.y);
}

void HandlerRecorder::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    log += Format("keydown(%ld,%ld,%ld);", static_cast<long>(key), static_cast<long>(repeatCount),
                  static_cast<long>(flags));
}

void HandlerRecorder::OnChar(UINT character, UINT repeatCount, UINT)
{
    log += Format("char(%ld,%ld);", static_cast<long>(character), static_cast<long>(repeatCount));
}

void HandlerRecorder::OnSetFocus(CWnd* oldWnd)
{
    // Logs only whether a previous window was named: 0 for null, 1 otherwise.
    log += Format("setfocus(%ld);", oldWnd == nullptr ? 0 : 1);
}

void HandlerRecorder::OnKillFocus(CWnd* newWnd)
{
    log += Format("killfocus(%ld);", newWnd == nullptr ? 0 : 1);
}

void HandlerRecorder::OnEnable(BOOL enable)
{
    log += Format("enable(%ld);", enable);
}

void HandlerRecorder::OnClose()
{
    // Closing is refused: the window stays until DestroyWindow.
    log += "close;";
}

LRESULT HandlerRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This one private message throws from inside the window procedure before any handler runs.
    if (message == WM_USER + 7)
        throw std::runtime_error("handler failure");
    return CWnd::WindowProc(message, wParam, lParam);
}
