#pragma once
// For the start-up benchmark: once the main dialog shows WELCOME, writes the
// milliseconds since the process was created to its first paint and to
// WELCOME shown into a file, "first-paint MS" and "welcome MS" on a line
// each, and ends the process. Polls from a thread timer on the window thread.
#include "platform/afx/CString.h"

void StartDemoStartupProbe(const CString& resultFile);
// Milliseconds from the process's creation to now.
double MillisecondsSinceProcessStart();
