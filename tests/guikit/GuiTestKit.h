// Driving real windows from GUI tests: pump the thread's messages (through the
// framework's PreTranslateMessage routing) until a condition holds or a bound
// passes, run steps from a timer while a modal dialog's own loop runs, click
// buttons with BM_CLICK, set texts, choose combo items and read controls back.
// Every wait is bounded; nothing here sleeps blindly.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

#include <functional>
#include <string>

class CDialog;
class CWnd;

namespace guitest {

constexpr DWORD kDefaultTimeoutMs = 5000;

// Pumps messages until condition() is true (checked after each batch) or
// timeoutMs passes; returns the last value of condition().
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs = kDefaultTimeoutMs);
// Pumps messages for the given time (to show that something does NOT happen).
void PumpFor(DWORD milliseconds);
// Handles the messages already waiting.
void PumpPending();

// Runs step once from a thread timer after delayMs, inside whatever message
// loop is running then (for example the loop of a modal dialog opened later).
void RunLater(DWORD delayMs, std::function<void()> step);

// Runs dialog.DoModal(); script runs from a timer once the dialog exists.
// When the dialog is still open timeoutMs after that, it is ended with
// kModalTimedOut. Returns DoModal's result.
constexpr INT_PTR kModalTimedOut = -2;
INT_PTR RunModal(CDialog& dialog, std::function<void(CDialog&)> script, DWORD timeoutMs = kDefaultTimeoutMs);

// Creates a modeless dialog from its template and shows it; false on failure.
bool CreateModeless(CDialog& dialog, UINT templateId, CWnd* parent = nullptr);

// The visible, enabled top-level dialog (class #32770) owned by owner, or null.
HWND FindOwnedDialog(HWND owner);
// Waits (pumping) for such a dialog.
HWND WaitForOwnedDialog(HWND owner, DWORD timeoutMs = kDefaultTimeoutMs);

// Clicks a button as a user would: false (and no click) when the control is
// missing, hidden or disabled.
bool Click(HWND dialog, int id);
bool Click(HWND control);
// Clicks with the mouse through the message queue (WM_LBUTTONDOWN, then
// WM_LBUTTONUP at the control's centre or at a client point), so that
// PreTranslateMessage sees the press as it sees a user's; then pumps. Use it
// where click rules live in PreTranslateMessage; false when the control is
// missing, hidden or disabled.
bool MouseClick(HWND dialog, int id);
bool MouseClickAt(HWND window, POINT clientPoint);
// Presses and releases the left button at a point of the screen as a user
// would: the press goes to whichever window is there (a pop-up over the
// point takes it, a disabled or transparent control leaves it to the window
// below), through the message queue; then pumps. Returns the window pressed
// (null when none of this thread's windows is there).
HWND MouseClickAtScreen(POINT screenPoint);
// The centre of a window on the screen.
POINT ScreenCentre(HWND window);
// Sends a key press (WM_KEYDOWN, WM_CHAR for printable keys, WM_KEYUP) to
// the window with the focus through the message loop, then pumps.
void PressKey(UINT virtualKey);

void SetText(HWND dialog, int id, const wchar_t* text);
std::wstring GetText(HWND dialog, int id);
std::wstring GetText(HWND window);
// Chooses an item as a user would: selects it and notifies the parent (CBN_SELCHANGE).
bool SelectComboItem(HWND dialog, int id, int index);
bool SelectComboItem(HWND dialog, int id, const wchar_t* text);
int GetComboSelection(HWND dialog, int id);

bool Exists(HWND dialog, int id);
bool IsEnabled(HWND dialog, int id);
// Visible means the control and all its parents are shown.
bool IsVisible(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
// Id of the control with the keyboard focus (0 when none or not a child).
int FocusedId();

int ListViewRowCount(HWND dialog, int id);
int ListViewColumnCount(HWND dialog, int id);
std::wstring ListViewCell(HWND dialog, int id, int row, int column);

} // namespace guitest
