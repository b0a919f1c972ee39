/*
 * While an object creates a window, a per-thread WH_CBT hook takes the first window created that
 * is not an input-method window and binds it to the object before that window sees its first
 * message. AfxHookWindowCreate installs the hook or reuses it and counts the call.
 * AfxUnhookWindowCreate undoes one count, removes the hook at zero and reports whether a window
 * was taken. Window classes are registered once for each combination of style, cursor, background
 * and icon.
 */
#include "platform/afx/AfxWndHook.h"
#include "platform/afx/CWnd.h"

#include <cwchar>
#include <map>
#include <string>
#include <tuple>

namespace {

struct HookState
{
    // The object still waiting for its window. The hook clears it once it has attached a window.
    CWnd* creating = nullptr;
    HHOOK hook = nullptr;
    // Calls to AfxHookWindowCreate not yet matched by AfxUnhookWindowCreate. The hook stays
    // installed until this drops to zero.
    int depth = 0;
};

HookState& State()
{
    thread_local HookState state;
    return state;
}

// Wine and Windows create input-method windows of their own during the first
// window creation of a thread; they must not take the object's place.
bool IsInputMethodWindow(HWND hwnd)
{
    wchar_t name[32] = {};
    ::GetClassNameW(hwnd, name, 32);
    return wcscmp(name, L"IME") == 0 || wcscmp(name, L"MSCTFIME UI") == 0;
}

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    HookState& state = State();
    // Only the first creation after AfxHookWindowCreate is taken, because clearing creating lets
    // every later creation pass through.
    if (code == HCBT_CREATEWND && state.creating != nullptr) {
        HWND hwnd = reinterpret_cast<HWND>(wParam);
        if (!IsInputMethodWindow(hwnd)) {
            CWnd* wnd = state.creating;
            state.creating = nullptr;
            AfxHookAttach(wnd, hwnd);
        }
    }
    return ::CallNextHookEx(state.hook, code, wParam, lParam);
}

} // namespace

void AfxHookWindowCreate(CWnd* wnd)
{
    HookState& state = State();
    if (state.hook == nullptr)
        state.hook = ::SetWindowsHookExW(WH_CBT, CbtProc, nullptr, ::GetCurrentThreadId());
    ++state.depth;
    state.creating = wnd;
}

bool AfxUnhookWindowCreate()
{
    HookState& state = State();
    // Only the hook clears creating, so null here means a window was attached.
    bool attached = state.creating == nullptr;
    state.creating = nullptr;
    if (--state.depth == 0 && state.hook != nullptr) {
        ::UnhookWindowsHookEx(state.hook);
        state.hook = nullptr;
    }
    return attached;
}

LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    using Key = std::tuple<UINT, HCURSOR, HBRUSH, HICON>;
    // Repeated requests with the same four values return the class registered the first time.
    static std::map<Key, std::wstring> registered;
    Key key(classStyle, cursor, background, icon);
    auto found = registered.find(key);
    if (found != registered.end())
        return found->second.c_str();

    wchar_t name[96];
    // The name encodes all four values, so each distinct combination gets its own class name.
    swprintf(name, 96, L"VelacorAfx:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
             static_cast<void*>(background), static_cast<void*>(icon));
    WNDCLASSW wc = {};
    wc.style = classStyle;
    // DefWindowProcW serves only until the hook subclasses the window with AfxWndProc.
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    ::RegisterClassW(&wc);
    return registered.emplace(key, name).first->second.c_str();
}
