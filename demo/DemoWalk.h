#pragma once
// The demo's unattended walk along the main route: WELCOME, NEXT, recognition,
// the server's newer firmware downloaded and flashed, the step recognition
// leads to, NEXT once more to the settings (the speed dial typed and saved,
// the general settings page), FIRMWARE RESTORE; the steps the device does not
// have are passed by. At each step, once the wizard
// is idle, a picture of the main window goes into the walk's folder; the
// walk's log there ends in "done" or "failed: ...". Runs on the window
// thread from a thread timer, so it works inside any modal loop.
#include "platform/afx/CString.h"

// Starts the walk in the language the program started in; pictures
// ("2-device-recognition.bmp") and "walk.log" go into folder (ending in a
// backslash). Each language is walked on its own, so that every picture shows
// what a user of that language sees at that step.
void StartDemoWalk(const CString& folder);

// Walks as far as stage holdStage (1 WELCOME, 2 recognition, 3 the step it
// leads to, 4 NEXT once more, 5 FIRMWARE RESTORE), pictures it, logs
// "holding <step>", stops walking and calls onHold on the window thread; the
// program then waits for the user like any other.
void StartDemoWalkTo(const CString& folder, int holdStage, void (*onHold)());
