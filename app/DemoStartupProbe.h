#pragma once
// For the start-up benchmark: once the main dialog shows WELCOME, writes the
// milliseconds since the process was created into a file and ends the
// process. Polls from a thread timer on the window thread.
#include "platform/afx/CString.h"

void StartDemoStartupProbe(const CString& resultFile);
// Milliseconds from the process's creation to now.
double MillisecondsSinceProcessStart();
