// CWnd: the window procedure, message cracking and the default handlers.
#include "platform/afx/CWnd.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CScrollBar.h"

// Gives the procedure saved for a window. AfxWndProc falls back to it when no object is bound to
// the window, and to DefWindowProcW when it returns null.
WNDPROC AfxGetSavedSuperProc(HWND hwnd);

namespace {

// The message being handled on this thread, for Default() and GetCurrentMessage().
struct MessageState
{
    // The message exactly as AfxWndProc received it; time and pt are left zero.
    MSG msg;
    // Valid only while defaultCalled is set; VoidResult returns it for handlers that return
    // nothing.
    LRESULT defaultResult;
    bool defaultCalled;
};

// Points at a MessageState on AfxWndProc's stack. A handler that sends another message on the same
// thread pushes a new state, and the previous one comes back on return, so Default always acts on
// the innermost message.
thread_local MessageState* g_current = nullptr;

} // namespace

LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
    if (wnd == nullptr) {
        // The object let go of a window that another subclasser still chains to us.
        WNDPROC super = AfxGetSavedSuperProc(hwnd);
        return super != nullptr ? ::CallWindowProcW(super, hwnd, message, wParam, lParam)
                                : ::DefWindowProcW(hwnd, message, wParam, lParam);
    }

    // Built before any handler runs so that Default and GetCurrentMessage inside WindowProc see
    // this message.
    MessageState state = {{hwnd, message, wParam, lParam, 0, {0, 0}}, 0, false};
    MessageState* previous = g_current;
    g_current = &state;
    LRESULT result = 0;
    // Nothing may be thrown through the system's code that called us.
    try {
        result = wnd->WindowProc(message, wParam, lParam);
        // HandleNcDestroy runs only after the handlers have seen WM_NCDESTROY, and only if the
        // object is still bound to this window; a handler that detached or rebound the object
        // skips the unbinding.
        if (message == WM_NCDESTROY && wnd->m_hWnd == hwnd)
            wnd->HandleNcDestroy();
    } catch (...) {
        ::OutputDebugStringW(L"Velacor: exception stopped at the window procedure\n");
        // Any exception from a handler is logged to the debugger and the message answers 0.
        result = 0;
    }
    // Restored on both the normal and the exception path, so an outer message's state is never
    // left pointing at a dead stack frame.
    g_current = previous;
    return result;
}

// True while any message of this thread is inside AfxWndProc.
bool AfxInsideWindowProc()
{
    return g_current != nullptr;
}

const MSG* CWnd::GetCurrentMessage()
{
    return g_current != nullptr ? &g_current->msg : nullptr;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An object whose handle has been dropped while handling a message still passes that message's
    // window to the original procedure.
    HWND hwnd = m_hWnd;
    if (hwnd == nullptr && g_current != nullptr)
        hwnd = g_current->msg.hwnd;
    // A subclassed window chains to the procedure it had before; a window without one falls to the
    // system default.
    if (m_superProc != nullptr)
        return ::CallWindowProcW(m_superProc, hwnd, message, wParam, lParam);
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    // Outside any window procedure there is no message to pass on, so nothing is called and 0 is
    // returned.
    if (g_current == nullptr)
        return 0;
    MessageState& state = *g_current;
    state.defaultResult = DefWindowProc(state.msg.message, state.msg.wParam, state.msg.lParam);
    // Recorded so that WindowProc can return the original procedure's result for a void handler
    // that called Default.
    state.defaultCalled = true;
    return state.defaultResult;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

namespace {

// lParam 0 means the window's own scroll bar, and the handler then gets null.
CScrollBar* ScrollBarOf(LPARAM lParam)
{
    // The sending control as a scroll bar object (bound, or a temporary wrapper).
    return lParam != 0 ? CWnd::FromHandleAs<CScrollBar>(reinterpret_cast<HWND>(lParam)) : nullptr;
}

// The result of a handler that returns nothing: the original procedure's
// result when the handler called it, else what the message means by "handled".
LRESULT VoidResult(UINT message)
{
    // Example: the base OnPaint calls Default, so WM_PAINT answers what the original procedure
    // returned. An override that never calls Default answers 0, or TRUE for WM_DRAWITEM and
    // WM_MEASUREITEM.
    if (g_current != nullptr && g_current->defaultCalled)
        return g_current->defaultResult;
    return (message == WM_DRAWITEM || message == WM_MEASUREITEM) ? TRUE : 0;
}

} // namespace

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The handler's int is the message's answer; the base returns the original procedure's result.
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCTW>(lParam));
    case WM_DESTROY: OnDestroy(); break;
    case WM_CLOSE: OnClose(); break;
    case WM_TIMER: OnTimer(static_cast<UINT_PTR>(wParam)); break;
    case WM_PAINT: OnPaint(); break;
    case WM_ERASEBKGND: return OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    case WM_SIZE: OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); break;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); break;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        // The index follows the order of the case labels: WM_CTLCOLORSTATIC (0x138) minus
        // WM_CTLCOLORMSGBOX (0x132) gives 6, which is CTLCOLOR_STATIC.
        return reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                    FromHandle(reinterpret_cast<HWND>(lParam)),
                                                    message - WM_CTLCOLORMSGBOX));
    case WM_DRAWITEM: OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); break;
    case WM_MEASUREITEM: OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); break;
    case WM_LBUTTONDOWN: OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); break;
    case WM_LBUTTONUP: OnLButtonUp(static_cast<UINT>(wParam), CPoint(lParam)); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam)); break;
    case WM_RBUTTONDOWN: OnRButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); break;
    case WM_RBUTTONUP: OnRButtonUp(static_cast<UINT>(wParam), CPoint(lParam)); break;
    case WM_MOUSEMOVE: OnMouseMove(static_cast<UINT>(wParam), CPoint(lParam)); break;
    case WM_MOUSEWHEEL:
        return OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam), CPoint(lParam));
    case WM_SETCURSOR: return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam));
    case WM_CONTEXTMENU: OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam)); break;
    // lParam carries the repeat count in its low word and the key flags in its high word.
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); break;
    case WM_KEYUP: OnKeyUp(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); break;
    case WM_CHAR: OnChar(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); break;
    case WM_GETDLGCODE: return OnGetDlgCode();
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); break;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); break;
    case WM_VSCROLL: OnVScroll(LOWORD(wParam), HIWORD(wParam), ScrollBarOf(lParam)); break;
    case WM_HSCROLL: OnHScroll(LOWORD(wParam), HIWORD(wParam), ScrollBarOf(lParam)); break;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); break;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); break;
    case WM_COMMAND:
        // A handled command answers 0. An unhandled one, including menu commands that the base
        // never handles, goes to the original procedure.
        if (OnCommand(LOWORD(wParam), HIWORD(wParam)))
            return 0;
        return Default();
    case WM_NOTIFY: {
        LRESULT result = 0;
        // The reply comes only from *result, which stays 0 unless the handler sets it.
        if (OnNotify(wParam, lParam, &result))
            return result;
        return Default();
    }
    // Messages without a handler skip Default and go straight to the virtual DefWindowProc, so an
    // override of DefWindowProc still sees them.
    default: return DefWindowProc(message, wParam, lParam);
    }
    // Reached only by handlers that return void.
    return VoidResult(message);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT* result)
{
    // In the base, only colour messages are answered: wParam is the control's DC. A null brush
    // from CtlColor means not handled, so the parent falls back to its own default.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        HBRUSH brush = CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), message - WM_CTLCOLORMSGBOX);
        if (brush != nullptr) {
            *result = reinterpret_cast<LRESULT>(brush);
            return TRUE;
        }
    }
    return FALSE;
}

// For a control's OnChildNotify override to call. It always answers TRUE, which tells the system
// the item was drawn or measured.
BOOL CWnd::ReflectOwnerDraw(UINT message, LPARAM lParam, LRESULT* result)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    }
    return FALSE;
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT) {}
HBRUSH CWnd::CtlColor(CDC*, UINT)
{
    return nullptr;
}

int CWnd::OnCreate(LPCREATESTRUCTW)
{
    return static_cast<int>(Default());
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnTimer(UINT_PTR)
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnSize(UINT, int, int)
{
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT)
{
    // The control's own CtlColor first (reflection), else the system's colours.
    CWnd* control = wnd != nullptr ? FromHandlePermanent(wnd->m_hWnd) : nullptr;
    // The cracked arguments lose the raw wParam and lParam, so the current message supplies them
    // for the reflection. A bound object other than this window gets the first chance to answer.
    const MSG* msg = GetCurrentMessage();
    LRESULT result = 0;
    if (control != nullptr && control != this && msg != nullptr
        && control->OnChildNotify(msg->message, msg->wParam, msg->lParam, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT drawItem)
{
    // Menu items have no control window, so they and any control without a bound object go to the
    // original procedure.
    CWnd* control = drawItem->CtlType != ODT_MENU ? FromHandlePermanent(drawItem->hwndItem) : nullptr;
    LRESULT result = 0;
    if (control != nullptr && control != this
        && control->OnChildNotify(WM_DRAWITEM, drawItem->CtlID, reinterpret_cast<LPARAM>(drawItem), &result))
        return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT measureItem)
{
    // A MEASUREITEMSTRUCT carries no window handle, so the control is looked up by its id among
    // this window's children.
    CWnd* control = measureItem->CtlType != ODT_MENU
        ? FromHandlePermanent(::GetDlgItem(m_hWnd, static_cast<int>(measureItem->CtlID)))
        : nullptr;
    LRESULT result = 0;
    if (control != nullptr && control != this
        && control->OnChildNotify(WM_MEASUREITEM, measureItem->CtlID, reinterpret_cast<LPARAM>(measureItem), &result))
        return;
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint)
{
    return static_cast<BOOL>(Default());
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}
void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
UINT CWnd::OnGetDlgCode()
{
    return static_cast<UINT>(Default());
}
void CWnd::OnKillFocus(CWnd*)
{
    Default();
}
void CWnd::OnSetFocus(CWnd*)
{
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
void CWnd::OnEnable(BOOL)
{
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}

BOOL CWnd::OnCommand(UINT, UINT)
{
    // Control notifications go to the control's object first (reflection).
    const MSG* msg = GetCurrentMessage();
    // lParam 0 means a menu or accelerator command. Called outside WM_COMMAND handling there is no
    // control to ask. Both return FALSE, so WindowProc calls Default.
    if (msg == nullptr || msg->message != WM_COMMAND || msg->lParam == 0)
        return FALSE;
    CWnd* control = FromHandlePermanent(reinterpret_cast<HWND>(msg->lParam));
    LRESULT result = 0;
    // Skipping this window itself keeps a window that is its own sender from reflecting to itself.
    // The control's reply value is dropped, because WM_COMMAND always answers 0 here.
    return control != nullptr && control != this
        && control->OnChildNotify(WM_COMMAND, msg->wParam, msg->lParam, &result);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The control named in the header's hwndFrom answers, and its reply goes straight into
    // *result.
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr)
        return FALSE;
    CWnd* control = FromHandlePermanent(header->hwndFrom);
    return control != nullptr && control != this && control->OnChildNotify(WM_NOTIFY, wParam, lParam, result);
}
