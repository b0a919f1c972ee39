#pragma once
// How a target's firmware update runs, as far as the shell decides by it.

// True when the target's update runs on a firmware worker thread; false when
// it goes through the DFU library (whose update can start again without the
// settings archive once the user has acknowledged a failed backup).
bool UpdatesOnWorkerThread(int productCode);
