/*
 * Implements the GUI test helpers with plain Win32 calls. Each pump loop drains the queue through
 * AfxPumpWaitingMessages, then waits in slices of at most 20 ms until a GetTickCount deadline. The
 * deadline is compared by signed difference, so the counter's wrap does not end a wait early.
 * Deferred steps live in one function-static map keyed by thread timer id, and the timer callback
 * removes each step before running it. Clicks, keys and texts reach controls in one of two ways:
 * sent directly, or posted through the queue and then pumped, so that PreTranslateMessage sees
 * them.
 */
#include "tests/guikit/GuiTestKit.h"

#include "app/DialogFinders.h"
#include "platform/afx/AfxMessagePump.h"
#include "platform/afx/CDialog.h"

#include <map>
#include <memory>
#include <vector>

namespace guitest {

namespace {

// Waits for a message or the rest of the bound, never longer than one slice.
void WaitForInput(DWORD deadline)
{
    DWORD now = ::GetTickCount();
    // The difference of the unsigned tick counts is read as signed, so a deadline already passed
    // gives zero or less and there is no wait.
    if (static_cast<LONG>(deadline - now) <= 0)
        return;
    DWORD wait = deadline - now;
    // The cap keeps callers re-checking their conditions even when no message arrives: with 75 ms
    // left the wait is 20 ms.
    if (wait > 20)
        wait = 20;
    ::MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

// One map for the thread, built on first use; an entry is added only when SetTimer gave a non-zero
// id.
std::map<UINT_PTR, std::function<void()>>& LaterSteps()
{
    static std::map<UINT_PTR, std::function<void()>> steps;
    return steps;
}

// The timer is killed first, so it fires once even if the step runs a modal loop. The step is
// moved out and erased before it runs, so a step that calls RunLater again finds the map already
// consistent.
void CALLBACK RunLaterTimer(HWND, UINT, UINT_PTR timerId, DWORD)
{
    ::KillTimer(nullptr, timerId);
    auto found = LaterSteps().find(timerId);
    if (found == LaterSteps().end())
        return;
    std::function<void()> step = std::move(found->second);
    LaterSteps().erase(found);
    step();
}

// A null dialog yields null without calling GetDlgItem; the callers treat null as a missing
// control.
HWND Item(HWND dialog, int id)
{
    return dialog != nullptr ? ::GetDlgItem(dialog, id) : nullptr;
}

} // namespace

void PumpPending()
{
    AfxPumpWaitingMessages();
}

// The condition is checked after each drain. Once the deadline passes, it is evaluated once more
// and that value is returned. With timeoutMs 0 the queue is drained once and the condition checked
// twice.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    DWORD deadline = ::GetTickCount() + timeoutMs;
    for (;;) {
        AfxPumpWaitingMessages();
        if (condition())
            return true;
        if (static_cast<LONG>(deadline - ::GetTickCount()) <= 0)
            return condition();
        WaitForInput(deadline);
    }
}

// Drains at least once, even for 0 ms, and once more after the deadline, so messages that came in
// the last slice are handled before returning.
void PumpFor(DWORD milliseconds)
{
    DWORD deadline = ::GetTickCount() + milliseconds;
    do {
        AfxPumpWaitingMessages();
        WaitForInput(deadline);
    } while (static_cast<LONG>(deadline - ::GetTickCount()) > 0);
    AfxPumpWaitingMessages();
}

// A thread timer (null window) fires only while this thread dispatches messages, in whichever loop
// runs then. When SetTimer returns 0 the step is dropped and never runs.
void RunLater(DWORD delayMs, std::function<void()> step)
{
    UINT_PTR timerId = ::SetTimer(nullptr, 0, delayMs, &RunLaterTimer);
    if (timerId != 0)
        LaterSteps()[timerId] = std::move(step);
}

// The first step fires 1 ms after DoModal starts its loop, so the timeout counts from when the
// dialog exists and the script runs inside the modal loop. Both lambdas hold copies of the shared
// flag, which outlives this call; it is reset after DoModal so that later steps leave the dialog
// object alone.
INT_PTR RunModal(CDialog& dialog, std::function<void(CDialog&)> script, DWORD timeoutMs)
{
    // The steps may fire after DoModal has returned (its dialog object then
    // gone); they touch the dialog only while this call still runs it.
    auto running = std::make_shared<bool>(true);
    RunLater(1, [&dialog, script, timeoutMs, running]() {
        if (!*running || dialog.m_hWnd == nullptr)
            return;
        RunLater(timeoutMs, [&dialog, running]() {
            // IsModal keeps a dialog that has already left its modal loop from being ended twice;
            // DoModal then returns kModalTimedOut (-2).
            if (*running && dialog.m_hWnd != nullptr && dialog.IsModal())
                dialog.EndDialog(static_cast<int>(kModalTimedOut));
        });
        script(dialog);
    });
    INT_PTR result = dialog.DoModal();
    *running = false;
    return result;
}

bool CreateModeless(CDialog& dialog, UINT templateId, CWnd* parent)
{
    if (!dialog.Create(templateId, parent))
        return false;
    // Shows and paints at once, then drains, so the messages of the dialog's start are handled
    // before the test reads its controls.
    dialog.ShowWindow(SW_SHOW);
    dialog.UpdateWindow();
    PumpPending();
    return true;
}

HWND FindOwnedDialog(HWND owner)
{
    // The predicate keeps only dialogs owned by owner that are enabled; the search itself is
    // FindThreadDialog's.
    return FindThreadDialog(
        [owner](HWND dialog) { return ::GetWindow(dialog, GW_OWNER) == owner && ::IsWindowEnabled(dialog); });
}

HWND WaitForOwnedDialog(HWND owner, DWORD timeoutMs)
{
    HWND found = nullptr;
    // The assignment inside the condition keeps the last handle looked up, so on timeout found
    // stays null.
    PumpUntil([&]() { return (found = FindOwnedDialog(owner)) != nullptr; }, timeoutMs);
    return found;
}

bool Click(HWND control)
{
    // BM_CLICK is sent, so the button's handler has run when this returns; a hidden or disabled
    // control is refused, as a user could not press it.
    if (control == nullptr || !::IsWindowVisible(control) || !::IsWindowEnabled(control))
        return false;
    ::SendMessageW(control, BM_CLICK, 0, 0);
    return true;
}

bool Click(HWND dialog, int id)
{
    return Click(Item(dialog, id));
}

bool MouseClickAt(HWND window, POINT clientPoint)
{
    if (window == nullptr || !::IsWindowVisible(window) || !::IsWindowEnabled(window))
        return false;
    // MAKELPARAM packs 16-bit client coordinates; a negative coordinate goes in as its
    // two's-complement word.
    LPARAM where = MAKELPARAM(static_cast<WORD>(clientPoint.x), static_cast<WORD>(clientPoint.y));
    ::PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    ::PostMessageW(window, WM_LBUTTONUP, 0, where);
    PumpPending();
    return true;
}

bool MouseClick(HWND dialog, int id)
{
    HWND control = Item(dialog, id);
    if (control == nullptr)
        return false;
    RECT client;
    ::GetClientRect(control, &client);
    // The centre of the control's client area: a 75 by 23 button is pressed at (37, 11).
    POINT centre = {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
    return MouseClickAt(control, centre);
}

HWND MouseClickAtScreen(POINT screenPoint)
{
    HWND target = ::WindowFromPoint(screenPoint);
    // Posted messages to another thread's window would wait in that thread's queue, which this
    // pump never dispatches, so such windows are refused.
    if (target == nullptr || ::GetWindowThreadProcessId(target, nullptr) != ::GetCurrentThreadId())
        return nullptr;
    POINT client = screenPoint;
    ::ScreenToClient(target, &client);
    LPARAM where = MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
    ::PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
    ::PostMessageW(target, WM_LBUTTONUP, 0, where);
    PumpPending();
    return target;
}

POINT ScreenCentre(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    // Screen coordinates of the outer frame; when GetWindowRect fails the rectangle stays zero and
    // the result is (0, 0).
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void PressKey(UINT virtualKey)
{
    HWND target = ::GetFocus();
    if (target == nullptr)
        return;
    // lParam carries repeat count 1 and the scan code in bits 16 to 23; the key-up adds the
    // previous-state and transition bits (0xC0000000).
    UINT scan = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    ::PostMessageW(target, WM_KEYDOWN, virtualKey, 1 | (scan << 16));
    // MAPVK_VK_TO_CHAR gives the key's unshifted character or 0; below 0x20 only Return, Escape
    // and Tab still get a WM_CHAR.
    UINT character = ::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_CHAR);
    // TranslateMessage makes WM_CHAR only from real keyboard state; post it ourselves.
    if (character >= 0x20 || virtualKey == VK_RETURN || virtualKey == VK_ESCAPE || virtualKey == VK_TAB)
        ::PostMessageW(target, WM_CHAR, character, 1 | (scan << 16));
    ::PostMessageW(target, WM_KEYUP, virtualKey, 1 | (scan << 16) | 0xC0000000u);
    PumpPending();
}

void SetText(HWND dialog, int id, const wchar_t* text)
{
    ::SendMessageW(Item(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

std::wstring GetText(HWND window)
{
    if (window == nullptr)
        return std::wstring();
    int length = static_cast<int>(::SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    // Room for the reported length plus the terminator; the string stops at the first null, so a
    // text that shrank meanwhile still comes out right.
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    ::SendMessageW(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return std::wstring(buffer.data());
}

std::wstring GetText(HWND dialog, int id)
{
    return GetText(Item(dialog, id));
}

bool SelectComboItem(HWND dialog, int id, int index)
{
    HWND combo = Item(dialog, id);
    if (combo == nullptr || !::IsWindowEnabled(combo))
        return false;
    // CB_SETCURSEL returns the chosen index or CB_ERR, and it does not notify the parent, hence
    // the WM_COMMAND sent by hand. Index -1 clears the selection and returns CB_ERR (-1), which
    // equals the index, so it still notifies.
    if (::SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0) != index)
        return false;
    ::SendMessageW(::GetParent(combo), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
    return true;
}

bool SelectComboItem(HWND dialog, int id, const wchar_t* text)
{
    HWND combo = Item(dialog, id);
    if (combo == nullptr)
        return false;
    // Searching from -1 covers the whole list, and the first exact match (the search ignores case)
    // is selected through the index overload.
    LRESULT index = ::SendMessageW(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
    return index != CB_ERR && SelectComboItem(dialog, id, static_cast<int>(index));
}

int GetComboSelection(HWND dialog, int id)
{
    // CB_ERR (-1) when nothing is selected.
    return static_cast<int>(::SendMessageW(Item(dialog, id), CB_GETCURSEL, 0, 0));
}

bool Exists(HWND dialog, int id)
{
    return Item(dialog, id) != nullptr;
}

bool IsEnabled(HWND dialog, int id)
{
    HWND control = Item(dialog, id);
    return control != nullptr && ::IsWindowEnabled(control);
}

bool IsVisible(HWND dialog, int id)
{
    HWND control = Item(dialog, id);
    return control != nullptr && ::IsWindowVisible(control);
}

bool IsChecked(HWND dialog, int id)
{
    // A third-state (indeterminate) box counts as not checked.
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

int FocusedId()
{
    HWND focus = ::GetFocus();
    return focus != nullptr ? ::GetDlgCtrlID(focus) : 0;
}

int ListViewRowCount(HWND dialog, int id)
{
    return static_cast<int>(::SendMessageW(Item(dialog, id), LVM_GETITEMCOUNT, 0, 0));
}

int ListViewColumnCount(HWND dialog, int id)
{
    HWND header = reinterpret_cast<HWND>(::SendMessageW(Item(dialog, id), LVM_GETHEADER, 0, 0));
    // The count comes from the list's header control; with no header, or no control, it is 0.
    return header != nullptr ? static_cast<int>(::SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

std::wstring ListViewCell(HWND dialog, int id, int row, int column)
{
    // A text longer than 1023 characters is cut to this buffer; a missing row or control leaves it
    // empty.
    wchar_t buffer[1024] = {};
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = buffer;
    item.cchTextMax = 1024;
    ::SendMessageW(Item(dialog, id), LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return std::wstring(buffer);
}

} // namespace guitest
