#pragma once
// For the idle benchmark: while the program waits for the user on a step, the
// processor time it spends over a given span (user plus kernel, as the system
// accounts it to the process), written into a file as milliseconds of
// processor time and of wall time; the program then closes.
#include "platform/afx/CString.h"

void SetDemoIdleProbe(const CString& resultFile, int seconds);
// Starts the span; the walk calls it once the step is reached.
void StartDemoIdleProbe();
