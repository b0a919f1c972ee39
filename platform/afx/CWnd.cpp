// CWnd: binding to windows, creation and the window operations.
// Message routing and the default handlers are in CWndMessages.cpp.
#include "platform/afx/CWnd.h"

#include "platform/afx/AfxPermanentMap.h"
#include "platform/afx/Clock.h"
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/AfxWndHook.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CMenu.h"

#include <vector>

namespace {
// Window property names: one holds the bound CWnd, the other the window procedure that AfxWndProc
// replaced.
const wchar_t kObjectProp[] = L"VelacorAfxObject";
const wchar_t kSuperProp[] = L"VelacorAfxSuperProc";
} // namespace

// Objects that only carry the special z-order handles, for SetWindowPos's insertAfter, which
// passes their m_hWnd through.
const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::~CWnd()
{
    // Temporary wrappers made by FromHandle never touch their window; only permanent objects act
    // here.
    if (!m_permanent || m_hWnd == nullptr)
        return;
    // The window is destroyed only when m_ownsWindow is set, which CreateEx does on success and
    // SubclassWindow and UnsubclassWindow clear.
    if (m_ownsWindow && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    // Destroying ran WM_NCDESTROY, which unbinds; a borrowed window is only let go.
    if (m_permanent)
        UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd)
{
    if (hwnd == nullptr)
        return nullptr;
    // Only objects bound with BindPermanent are found; an unbound window gives null, never a
    // temporary.
    return AfxLookupPermanent(hwnd);
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    CWnd* wnd = FromHandlePermanent(hwnd);
    if (wnd != nullptr)
        return wnd;
    // An unbound window gets a temporary object that AfxDeleteTempObjects frees when Run finds the
    // queue empty, so the pointer must not be kept beyond the current message.
    return AfxTempMap<CWnd, HWND, &CWnd::m_hWnd>::FromHandle(hwnd);
}

void CWnd::BindPermanent(HWND hwnd)
{
    m_hWnd = hwnd;
    m_permanent = true;
    ::SetPropW(hwnd, kObjectProp, this);
    AfxMapPermanent(hwnd, this);
}

void CWnd::UnbindPermanent()
{
    // The property is removed only while it still points at this object, so an object bound later
    // to the same window keeps its own.
    if (m_hWnd != nullptr && ::GetPropW(m_hWnd, kObjectProp) == this)
        ::RemovePropW(m_hWnd, kObjectProp);
    if (m_hWnd != nullptr)
        AfxUnmapPermanent(m_hWnd, this);
    m_permanent = false;
    m_hWnd = nullptr;
}

BOOL CWnd::Attach(HWND hwnd)
{
    // Refuses a null handle, an object already bound, or a window that already has a permanent
    // object; the window procedure is left as it is.
    if (hwnd == nullptr || m_hWnd != nullptr || FromHandlePermanent(hwnd) != nullptr)
        return FALSE;
    BindPermanent(hwnd);
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hwnd = m_hWnd;
    // A subclassed window needs its procedure restored too; UnsubclassWindow does that and also
    // unbinds.
    if (m_superProc != nullptr)
        return UnsubclassWindow();
    UnbindPermanent();
    m_ownsWindow = false;
    return hwnd;
}

void AfxHookAttach(CWnd* wnd, HWND hwnd)
{
    // Bound first, so PreSubclassWindow already sees m_hWnd and the permanent map entry.
    wnd->BindPermanent(hwnd);
    wnd->PreSubclassWindow();
    // AfxWndProc may still sit in the window's chain from an earlier object
    // (someone subclassed after it, so it could not be taken out): it serves
    // the new object through the procedure it saved. Installing it a second
    // time would make it call itself.
    if (auto saved = reinterpret_cast<WNDPROC>(::GetPropW(hwnd, kSuperProp))) {
        wnd->m_superProc = saved;
        return;
    }
    // SetWindowLongPtrW returns the replaced procedure; it is kept in the object for forwarding
    // and in the property for AfxGetSavedSuperProc and for later objects.
    auto super =
        reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    wnd->m_superProc = super;
    ::SetPropW(hwnd, kSuperProp, reinterpret_cast<HANDLE>(super));
}

BOOL CWnd::SubclassWindow(HWND hwnd)
{
    // Refuses a non-window, an object already bound, or a window another object holds.
    if (!::IsWindow(hwnd) || m_hWnd != nullptr || FromHandlePermanent(hwnd) != nullptr)
        return FALSE;
    AfxHookAttach(this, hwnd);
    // A subclassed window is borrowed, so the destructor does not destroy it.
    m_ownsWindow = false;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    if (parent == nullptr)
        return FALSE;
    // A missing item gives a null handle, which SubclassWindow refuses.
    return SubclassWindow(::GetDlgItem(parent->m_hWnd, id));
}

HWND CWnd::UnsubclassWindow()
{
    HWND hwnd = m_hWnd;
    if (hwnd == nullptr)
        return nullptr;
    // Only put the old procedure back when nobody subclassed the window after
    // us; otherwise AfxWndProc stays in their chain and forwards through the
    // saved procedure.
    if (m_superProc != nullptr && ::GetWindowLongPtrW(hwnd, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc)) {
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
        ::RemovePropW(hwnd, kSuperProp);
    }
    m_superProc = nullptr;
    m_ownsWindow = false;
    UnbindPermanent();
    return hwnd;
}

WNDPROC AfxGetSavedSuperProc(HWND hwnd)
{
    return reinterpret_cast<WNDPROC>(::GetPropW(hwnd, kSuperProp));
}

// The window is going away, so the saved-procedure property that UnsubclassWindow leaves when a
// later subclass follows is removed too; the handle is read first because unsubclassing sets
// m_hWnd to null.
void CWnd::HandleNcDestroy()
{
    HWND hwnd = m_hWnd;
    UnsubclassWindow();
    if (hwnd != nullptr)
        ::RemovePropW(hwnd, kSuperProp);
    // Runs last, after the object is fully unbound.
    PostNcDestroy();
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, LPVOID param)
{
    if (m_hWnd != nullptr)
        return FALSE;
    // With no class given, a registered one with double-click messages and the arrow cursor is
    // used.
    if (className == nullptr)
        className = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW));
    // The hook is installed only for this one CreateWindowExW call and removed whatever its
    // result.
    AfxHookWindowCreate(this);
    HWND hwnd = ::CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent, menuOrId,
                                  ::GetModuleHandleW(nullptr), param);
    AfxUnhookWindowCreate();
    if (hwnd == nullptr) {
        // The window may have been attached before its creation failed.
        if (m_hWnd != nullptr)
            UnsubclassWindow();
        return FALSE;
    }
    // Ownership is taken only on success; the destructor then destroys the window.
    m_ownsWindow = true;
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param)
{
    // The rect becomes position and size: {10, 20, 110, 70} gives x 10, y 20, width 100, height
    // 50. The id travels in the menu argument, as child windows require.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, parent != nullptr ? parent->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  LPVOID param)
{
    // Always a child window: WS_CHILD is added to the given style.
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, param);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    // A bound object is let go by WM_NCDESTROY; a temporary keeps its handle value.
    return ::DestroyWindow(m_hWnd);
}

// Like the other lookups here, this returns the permanent object when one is bound, else a
// temporary.
CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::GetOwner() const
{
    return FromHandle(::GetWindow(m_hWnd, GW_OWNER));
}

CWnd* CWnd::GetParentOwner() const
{
    HWND hwnd = m_hWnd;
    // Climbs while the window is a child, so the result is the nearest non-child ancestor, or this
    // window itself when it is not a child.
    while (hwnd != nullptr && (::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0)
        hwnd = ::GetParent(hwnd);
    return FromHandle(hwnd);
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(::GetAncestor(m_hWnd, GA_ROOT));
}

CWnd* CWnd::GetWindow(UINT command) const
{
    return FromHandle(::GetWindow(m_hWnd, command));
}

CWnd* CWnd::GetDlgItem(int id) const
{
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, control != nullptr ? control->m_hWnd : nullptr, previous));
}

BOOL CWnd::IsChild(const CWnd* wnd) const
{
    // A null wnd gives FALSE without calling IsChild.
    return wnd != nullptr && ::IsChild(m_hWnd, wnd->m_hWnd);
}

void CWnd::GetWindowText(CString& text) const
{
    int length = ::GetWindowTextLengthW(m_hWnd);
    // Two extra zeroed characters leave room for the terminator, and an empty or failed read still
    // gives an empty string.
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 2, L'\0');
    ::GetWindowTextW(m_hWnd, buffer.data(), length + 1);
    text = buffer.data();
}

CString CWnd::GetWindowText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Cleared first, so a missing item gives empty text and 0.
    text = L"";
    HWND item = ::GetDlgItem(m_hWnd, id);
    if (item == nullptr)
        return 0;
    FromHandle(item)->GetWindowText(text);
    return text.GetLength();
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    return ::GetDlgItemInt(m_hWnd, id, translated, isSigned);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    DWORD style = GetStyle();
    // For example, style 0x30 with remove 0x10 and add 0x40 gives 0x60; an unchanged style returns
    // FALSE without writing anything.
    DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongW(m_hWnd, GWL_STYLE, static_cast<LONG>(changed));
    // Non-zero flags such as SWP_FRAMECHANGED make the change take effect without moving, sizing
    // or reordering.
    if (flags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    DWORD style = GetExStyle();
    DWORD changed = (style & ~remove) | add;
    if (changed == style)
        return FALSE;
    ::SetWindowLongW(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(changed));
    if (flags != 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint)
{
    ::MoveWindow(m_hWnd, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    // A null insertAfter passes a null handle; wndTop and the others pass their special values.
    return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

// The RECT is passed as its two corner POINTs.
void CWnd::ScreenToClient(LPRECT rect) const
{
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ClientToScreen(LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MapWindowPoints(CWnd* to, LPRECT rect) const
{
    ::MapWindowPoints(m_hWnd, to != nullptr ? to->m_hWnd : nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const
{
    ::MapWindowPoints(m_hWnd, to != nullptr ? to->m_hWnd : nullptr, points, count);
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    HWND around = alternateOwner != nullptr ? alternateOwner->m_hWnd : nullptr;
    if (around == nullptr)
        around = (GetStyle() & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    // A hidden or minimised owner gives no useful place: use the work area then.
    if (around != nullptr && (!::IsWindowVisible(around) || ::IsIconic(around)))
        around = nullptr;

    RECT area;
    if (around != nullptr) {
        ::GetWindowRect(around, &area);
    } else {
        // Falls back to the work area of the window's monitor, or of the primary one.
        MONITORINFO monitor = {sizeof(MONITORINFO), {}, {}, 0};
        ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTOPRIMARY), &monitor);
        area = monitor.rcWork;
    }
    RECT self;
    ::GetWindowRect(m_hWnd, &self);
    int width = self.right - self.left;
    int height = self.bottom - self.top;
    // For example, an area 0..1000 wide and a 200-wide window give left (0 + 1000 - 200) / 2 =
    // 400.
    POINT topLeft = {(area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2};
    // The result is in screen coordinates; a child needs it in its parent's client coordinates for
    // SetWindowPos.
    if (GetStyle() & WS_CHILD)
        ::ScreenToClient(::GetParent(m_hWnd), &topLeft);
    ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}

CWnd* CWnd::WindowFromPoint(POINT point)
{
    return FromHandle(::WindowFromPoint(point));
}

BOOL CWnd::RedrawWindow(LPCRECT rect, HRGN region, UINT flags)
{
    return ::RedrawWindow(m_hWnd, rect, region, flags);
}

void CWnd::SetFont(CFont* font, BOOL redraw)
{
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font != nullptr ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

CWnd* CWnd::SetFocus()
{
    // Returns the previously focused window, wrapped like any other handle and possibly as a
    // temporary.
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(::GetFocus());
}

CWnd* CWnd::SetCapture()
{
    return FromHandle(::SetCapture(m_hWnd));
}

CWnd* CWnd::GetCapture()
{
    return FromHandle(::GetCapture());
}

CWnd* CWnd::SetActiveWindow()
{
    return FromHandle(::SetActiveWindow(m_hWnd));
}

CWnd* CWnd::GetActiveWindow()
{
    return FromHandle(::GetActiveWindow());
}

UINT_PTR CWnd::SetTimer(UINT_PTR eventId, UINT elapse, TIMERPROC timerProc)
{
    // Through the clock, so that tests that speed up time speed up timers alike.
    return ::SetTimer(m_hWnd, eventId, Clock::Scaled(elapse), timerProc);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}

CPoint CWnd::GetCaretPos()
{
    POINT point = {0, 0};
    ::GetCaretPos(&point);
    return CPoint(point);
}

CDC* CWnd::GetDC()
{
    // The DC wrapper must be handed back through ReleaseDC on this same window.
    return CDC::FromHandle(::GetDC(m_hWnd));
}

CDC* CWnd::GetWindowDC()
{
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}

int CWnd::ReleaseDC(CDC* dc)
{
    if (dc == nullptr)
        return 0;
    // A null DC releases nothing and returns 0.
    return ::ReleaseDC(m_hWnd, dc->m_hDC);
}

HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    return reinterpret_cast<HICON>(
        ::SendMessageW(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const
{
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert));
}

void CWnd::SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw)
{
    ::SetScrollRange(m_hWnd, bar, minPos, maxPos, redraw);
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const
{
    // cbSize and fMask are filled in on the caller's structure, so callers need only pass the
    // mask.
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, bar, info);
}

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw)
{
    // Only cbSize is set; fMask comes from the caller, and the result is TRUE whatever
    // SetScrollInfo returns.
    info->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, bar, info, redraw);
    return TRUE;
}

int CWnd::MessageBox(LPCWSTR text, LPCWSTR caption, UINT type)
{
    // The message box is owned by this window.
    return ::MessageBoxW(m_hWnd, text, caption, type);
}
