// A window object: owns or borrows one HWND and routes its messages to
// virtual handlers. One static window procedure (AfxWndProc) finds the object
// of a window through a window property and calls WindowProc, which cracks
// the message and calls the named handler; a handler a class does not
// override calls Default(), the window's original procedure.
#pragma once

#include "platform/afx/AfxTempMap.h"
#include "platform/afx/AfxWinIncludes.h"
#include "platform/afx/CPoint.h"
#include "platform/afx/CRect.h"
#include "platform/afx/CSize.h"
#include "platform/afx/CString.h"

class CDC;
class CFont;
class CMenu;
class CScrollBar;

class CWnd
{
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // --- Objects and handles ---
    // The object of a window, or a temporary wrapper valid until the message loop idles.
    static CWnd* FromHandle(HWND hwnd);
    // The object bound to a window (created, subclassed or attached), or null.
    static CWnd* FromHandlePermanent(HWND hwnd);
    // The bound object when it is a T, else a temporary T wrapper (for
    // GetHeaderCtrl, the scroll bar of OnVScroll and the like).
    template <class T> static T* FromHandleAs(HWND hwnd);
    // Binds the object to a window without routing its messages.
    BOOL Attach(HWND hwnd);
    HWND Detach();
    // Binds the object and routes the window's messages to its handlers.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    HWND UnsubclassWindow();
    // Called before a window is subclassed (SubclassWindow, SubclassDlgItem, DDX_Control).
    virtual void PreSubclassWindow() {}

    // --- Creation and destruction ---
    // className null: the framework's plain window class.
    virtual BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y, int width,
                          int height, HWND parent, HMENU menuOrId, LPVOID param = nullptr);
    BOOL CreateEx(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID param = nullptr);
    virtual BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                        LPVOID param = nullptr);
    virtual BOOL DestroyWindow();
    // Called after the window is gone and the object detached (a modeless object may delete itself here).
    virtual void PostNcDestroy() {}

    // --- Message routing ---
    // Offered every message of the thread's loops before dispatch, first to the
    // target window's object, then to each parent or owner up to the main
    // window (see AfxMessagePump.h). TRUE: handled, not dispatched.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // Cracks the message and calls the handlers; override for user messages and call the base for the rest.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The original procedure of the window with the given message.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The original procedure with the message being handled.
    LRESULT Default();
    // The message being handled on this thread (hwnd, message, wParam, lParam).
    static const MSG* GetCurrentMessage();
    // Messages a parent passes back to the control's object (WM_DRAWITEM,
    // WM_MEASUREITEM, WM_CTLCOLOR*, WM_COMMAND, WM_NOTIFY); TRUE when handled.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Reflected owner drawing and colouring; controls override these.
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);
    virtual HBRUSH CtlColor(CDC* dc, UINT ctlColor);

    // --- Handlers (each defaults to the original procedure) ---
    virtual int OnCreate(LPCREATESTRUCTW createStruct);
    virtual void OnDestroy();
    virtual void OnClose();
    virtual void OnTimer(UINT_PTR eventId);
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnSize(UINT type, int cx, int cy);
    virtual void OnShowWindow(BOOL show, UINT status);
    // Returns the brush for every WM_CTLCOLOR* message; ctlColor is CTLCOLOR_STATIC, CTLCOLOR_DLG, ...
    virtual HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    virtual void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem);
    virtual void OnMeasureItem(int controlId, LPMEASUREITEMSTRUCT measureItem);
    virtual void OnLButtonDown(UINT flags, CPoint point);
    virtual void OnLButtonUp(UINT flags, CPoint point);
    virtual void OnLButtonDblClk(UINT flags, CPoint point);
    virtual void OnRButtonDown(UINT flags, CPoint point);
    virtual void OnRButtonUp(UINT flags, CPoint point);
    virtual void OnMouseMove(UINT flags, CPoint point);
    // point is in screen coordinates, as the message gives it.
    virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    virtual BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    // point is in screen coordinates; (-1, -1) when the menu key opened it.
    virtual void OnContextMenu(CWnd* wnd, CPoint point);
    virtual void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    virtual void OnKeyUp(UINT key, UINT repeatCount, UINT flags);
    virtual void OnChar(UINT character, UINT repeatCount, UINT flags);
    virtual UINT OnGetDlgCode();
    virtual void OnKillFocus(CWnd* newWnd);
    virtual void OnSetFocus(CWnd* oldWnd);
    // The scroll bar is the control that sent the message, or null for the window's own bar.
    virtual void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar);
    virtual void OnHScroll(UINT code, UINT pos, CScrollBar* scrollBar);
    virtual void OnEnable(BOOL enable);
    virtual void OnSysCommand(UINT id, LPARAM lParam);
    // WM_COMMAND: id of the control or menu item, notification code (0 for menus
    // and BN_CLICKED). Return TRUE when handled; the base passes control
    // notifications to the control's object and otherwise returns FALSE.
    virtual BOOL OnCommand(UINT id, UINT code);
    // WM_NOTIFY: return TRUE when handled and put the reply in *result.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);

    // --- Window state ---
    BOOL IsWindow() const { return ::IsWindow(m_hWnd); }
    CWnd* GetParent() const;
    CWnd* GetOwner() const;
    // The nearest ancestor or owner that is not a child window.
    CWnd* GetParentOwner() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT command) const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    BOOL IsChild(const CWnd* wnd) const;

    void SetWindowText(LPCWSTR text) { ::SetWindowTextW(m_hWnd, text); }
    void GetWindowText(CString& text) const;
    CString GetWindowText() const;
    int GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
    void SetDlgItemText(int id, LPCWSTR text) { ::SetDlgItemTextW(m_hWnd, id, text); }
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE) { ::SetDlgItemInt(m_hWnd, id, value, isSigned); }
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
    UINT IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }
    void CheckRadioButton(int firstId, int lastId, int checkId)
    {
        ::CheckRadioButton(m_hWnd, firstId, lastId, checkId);
    }

    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }
    // flags non-zero: SetWindowPos with these flags so that a frame change shows.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPRECT rect) const;
    void MapWindowPoints(CWnd* to, LPPOINT points, UINT count) const;
    // Centres on the given window, else on the owner, else on the screen's work area.
    void CenterWindow(CWnd* alternateOwner = nullptr);
    BOOL BringWindowToTop() { return ::BringWindowToTop(m_hWnd); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    CWnd* ChildWindowFromPoint(POINT point) const;
    static CWnd* WindowFromPoint(POINT point);

    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    void ValidateRect(LPCRECT rect) { ::ValidateRect(m_hWnd, rect); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    BOOL RedrawWindow(LPCRECT rect = nullptr, HRGN region = nullptr,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL redraw = TRUE) { ::SendMessageW(m_hWnd, WM_SETREDRAW, redraw, 0); }

    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetCapture();
    static CWnd* GetCapture();
    static BOOL ReleaseCapture() { return ::ReleaseCapture(); }
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();

    UINT_PTR SetTimer(UINT_PTR eventId, UINT elapse, TIMERPROC timerProc = nullptr);
    BOOL KillTimer(UINT_PTR eventId) { return ::KillTimer(m_hWnd, eventId); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    void CreateSolidCaret(int width, int height) { ::CreateCaret(m_hWnd, nullptr, width, height); }
    void ShowCaret() { ::ShowCaret(m_hWnd); }
    void HideCaret() { ::HideCaret(m_hWnd); }
    static void SetCaretPos(POINT point) { ::SetCaretPos(point.x, point.y); }
    static CPoint GetCaretPos();

    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* dc);
    HICON SetIcon(HICON icon, BOOL big);
    CMenu* GetSystemMenu(BOOL revert) const;

    int GetScrollPos(int bar) const { return ::GetScrollPos(m_hWnd, bar); }
    int SetScrollPos(int bar, int pos, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, bar, pos, redraw); }
    void SetScrollRange(int bar, int minPos, int maxPos, BOOL redraw = TRUE);
    BOOL GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    BOOL SetScrollInfo(int bar, LPSCROLLINFO info, BOOL redraw = TRUE);
    void ShowScrollBar(UINT bar, BOOL show = TRUE) { ::ShowScrollBar(m_hWnd, bar, show); }

    int MessageBox(LPCWSTR text, LPCWSTR caption = nullptr, UINT type = MB_OK);

    // Insert-after positions for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

protected:
    // The procedure the window had before it was subclassed (null: DefWindowProc).
    WNDPROC m_superProc = nullptr;
    // True when this object created the window and destroys it with itself.
    bool m_ownsWindow = false;
    // True while the object is bound to m_hWnd through the window property.
    bool m_permanent = false;
    // Owner-drawn controls reflect WM_DRAWITEM / WM_MEASUREITEM to DrawItem / MeasureItem.
    BOOL ReflectOwnerDraw(UINT message, LPARAM lParam, LRESULT* result);

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend void AfxHookAttach(CWnd*, HWND);

private:
    explicit CWnd(HWND special) : m_hWnd(special) {}
    void BindPermanent(HWND hwnd);
    void UnbindPermanent();
    void HandleNcDestroy();
};

template <class T> T* CWnd::FromHandleAs(HWND hwnd)
{
    if (T* bound = dynamic_cast<T*>(FromHandlePermanent(hwnd)))
        return bound;
    return AfxTempMap<T, HWND, &CWnd::m_hWnd>::FromHandle(hwnd);
}

// The one window procedure of every window that has an object.
LRESULT CALLBACK AfxWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
