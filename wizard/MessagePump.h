#pragma once
// Keeps the user interface alive during a fixed wait on the UI thread.
#include "platform/afx/AfxWinIncludes.h"

// Dispatches every message of the thread (timers, painting, input) until `ms`
// milliseconds of the program's clock have passed. Sleeps in the system until
// a message arrives or the time is up, so the wait costs no processor time.
void PumpMessages(DWORD ms);
