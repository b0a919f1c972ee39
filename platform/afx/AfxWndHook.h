// Binding a C++ object to a window from its very first message: while an
// object creates a window (CWnd::CreateEx, CDialog::Create and DoModal), a
// thread-local computer-based-training hook attaches the first window made to
// the object and subclasses it with AfxWndProc.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

class CWnd;

void AfxHookWindowCreate(CWnd* wnd);
// Returns true when the hook attached the window to the object.
bool AfxUnhookWindowCreate();
// Binds and subclasses (called by the hook).
void AfxHookAttach(CWnd* wnd, HWND hwnd);

// Registers (once) a window class with the given style, cursor, background and icon
// and returns its name; the windows get their object through the hook.
LPCWSTR AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                            HICON icon = nullptr);
