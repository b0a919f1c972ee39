// The shipped program: its one application object, and its one HID firmware
// engine object and handle holder, made at start-up and destroyed at exit
// (nothing else uses them). They are defined here, in the program itself: a
// global in a static library that nothing references is left out by the linker.
// wWinMain comes from the framework and calls InitInstance.
#include "app/CUpdaterApp.h"
#include "firmware_update/workers/hid/CHidDfuEngine.h"

CUpdaterApp theApp;
CHidDfuEngine HidDfuEngine;
HidDfuHandleHolder HidDfuHandle;
