#pragma once
// The settings archive of the recognised device, beside the program (the
// update start and the workers write it before a transfer).
#include "device/access/DeviceConnection.h"

// Writes the archive of main.MainProfile for main.TargetProduct into the
// program's "IMG" folder, now. 1 when written; 0 when the program's folder
// cannot be had or the file cannot be written. Safe on a worker thread: it
// touches no window.
int WriteBackupArchive(DeviceConnection& main);
