#include "platform/afx/AfxMessagePump.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"

namespace {
void HandleMessage(MSG& msg)
{
    if (!AfxPreTranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}
} // namespace

BOOL AfxPreTranslateMessage(MSG* msg)
{
    // The target's object first, then each parent (an owned pop-up's parent
    // is its owner) up to the application's main window.
    CWnd* mainWnd = AfxGetMainWnd();
    HWND stop = mainWnd != nullptr ? mainWnd->m_hWnd : nullptr;
    for (HWND hwnd = msg->hwnd; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
        CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
        if (wnd != nullptr && wnd->PreTranslateMessage(msg))
            return TRUE;
        // A handler may have destroyed the window.
        if (hwnd == stop || !::IsWindow(hwnd))
            break;
    }
    // Messages of other top-level windows (modeless boxes, pop-ups without an
    // owner) get a last chance at the main window.
    if (stop != nullptr && msg->hwnd != nullptr && ::IsWindow(stop) && ::GetAncestor(msg->hwnd, GA_ROOT) != stop)
        return mainWnd->PreTranslateMessage(msg);
    return FALSE;
}

BOOL AfxPumpMessage()
{
    MSG msg;
    if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) {
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        return FALSE;
    }
    HandleMessage(msg);
    return TRUE;
}

BOOL AfxPumpWaitingMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return FALSE;
        }
        HandleMessage(msg);
    }
    return TRUE;
}
