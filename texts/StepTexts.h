#pragma once
// Names of the wizard steps and the status texts that speak of them.
// step is a wizard step (1 WELCOME ... 7 speed dial); usbStatus the USB
// status word (0x8000 and up: firmware-management mode).
#include "platform/afx/CString.h"

// "MODE NOT AVAILABLE" (in every language) for a step outside 1..7.
CString GetStepName(int step, int lang);

// What the user should do next, ready to show: the NEXT caption or the step
// name is filled in, and steps 3 and 4 in firmware-management mode add that
// no backup can be made. Empty for a step outside 1..7.
CString GetTextStepPrompt(int step, int usbStatus, int lang);
// What the program is doing in the step (no placeholder).
CString GetTextStepActivity(int step, int usbStatus, int lang);
// How the step's operation ended well. Step 2 holds one "%s" for the next
// step's prompt, step 1 two "%s"; the others none.
CString GetTextStepSucceeded(int step, int usbStatus, int lang);
// Title of a failure message of the step (empty for step 1).
CString GetTextStepFailed(int step, int usbStatus, int lang);
