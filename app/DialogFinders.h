#pragma once
// Finding the program's own dialogs from a timer on the window thread, as the
// demo's unattended walk and the tests do: boxes and questions by one of
// their controls, the system's open and save dialogs by their file name box.
#include <windows.h>

#include <functional>

// The first visible dialog (#32770) of this thread for which match is true;
// null when none.
HWND FindThreadDialog(const std::function<bool(HWND dialog)>& match);

// A visible dialog (#32770) of this thread that holds a control of this id,
// whoever owns it; null when none. (A dialog made without a parent is owned
// by whatever window is active, which on a shared display may be none.)
HWND FindDialogWithControl(int controlId);

// The thread's open or save dialog (a visible #32770 with a file name box
// that is not `except`), or null.
HWND FindFileDialog(HWND except);
// The file name box of such a dialog.
HWND FileNameBoxOf(HWND fileDialog);
