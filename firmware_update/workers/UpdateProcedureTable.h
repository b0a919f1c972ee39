#pragma once
// Where the update procedures plug in: one entry per procedure of the routing
// table (UpdateRouting.h), either a worker thread or a start on the UI thread.
#include "firmware_update/job/UpdateRouting.h"
#include "firmware_update/workers/UpdateWorkerContext.h"

struct UpdateProcedureEntry
{
    UpdateProcedure Procedure;
    UpdateWorkerEntry Worker; // runs on a thread of its own; nullptr: none
    UpdateStartEntry Start; // runs on the UI thread; nullptr: none
};

// The entry of a procedure (both functions nullptr while it is not built).
const UpdateProcedureEntry& FindProcedureEntry(UpdateProcedure procedure);

// Stands in for one procedure's entry while it lives (on the UI thread), so
// that a test can see how a build without that procedure ends its jobs.
class ScopedProcedureEntry
{
public:
    explicit ScopedProcedureEntry(const UpdateProcedureEntry& entry);
    ~ScopedProcedureEntry();
    ScopedProcedureEntry(const ScopedProcedureEntry&) = delete;
    ScopedProcedureEntry& operator=(const ScopedProcedureEntry&) = delete;

private:
    UpdateProcedureEntry Entry;
    const UpdateProcedureEntry* Previous;
};
