#pragma once
// Before the package worker runs for the switch family: the device is told to
// restart in update mode, found again and must report the firmware version
// recognition read. Runs on the UI thread and blocks it for the restart wait.
#include "device/access/DeviceConnection.h"

// The restart wait after the switch command (program milliseconds).
constexpr unsigned SWITCH_RESTART_WAIT_MS = 3000;

// Sends SWITCH_TO_UPDATE on the primary handle (its answer does not matter),
// closes both handles, waits, scans again (the scan refreshes the primary
// handle and the target product code) and compares the device's version with
// main.MainProfile's. True when the same device is back: the package worker
// may start. False: the caller ends the job with "Not the recognized device".
bool SwitchToUpdateMode(DeviceConnection& main);
