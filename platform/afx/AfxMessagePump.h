// The thread's message loops: every message is offered to PreTranslateMessage
// of the target window's object and of each parent (for a top-level pop-up:
// its owner) up to the application's main window, whose object also gets the
// messages of other top-level windows last; a top-level dialog object on the
// way runs the dialog keys (IsDialogMessage). Then it is dispatched.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

// TRUE when a window object on the way handled the message (it must then not
// be dispatched).
BOOL AfxPreTranslateMessage(MSG* msg);

// Waits for and handles one message. FALSE when WM_QUIT arrived (it is posted again
// so that every enclosing loop ends too).
BOOL AfxPumpMessage();

// Handles every message already waiting, then returns. FALSE when WM_QUIT arrived.
BOOL AfxPumpWaitingMessages();

// True while a window procedure of the framework runs on this thread.
bool AfxInsideWindowProc();
