#include "firmware_update/workers/UpdateProcedureTable.h"

#include "firmware_update/workers/UpdateProcedureEntries.h"

namespace {

// How a procedure plugs in: define its entry (declared in
// UpdateProcedureEntries.h) in a file of its own and name it on the
// procedure's line below, as Worker (a thread body) or as Start (runs on the
// UI thread first, e.g. a device switch, and may start a worker itself). A
// line with neither ends every job of its codes with the failure end.
// Keep one line per procedure with a blank line between, so that procedures
// added side by side merge cleanly.
constexpr UpdateProcedureEntry kEntries[] = {
    {UpdateProcedure::VersionGatedPackage, VersionGatedPackageUpdateThread, nullptr},

    {UpdateProcedure::TwoInterfacePackage, TwoInterfacePackageUpdateThread, nullptr},

    {UpdateProcedure::DualModule, DualModuleUpdateThread, nullptr},

    {UpdateProcedure::HidUpdateMode, HidUpdateModeThread, nullptr},

    {UpdateProcedure::HidLoaderAndApp, HidLoaderAndAppUpdateThread, nullptr},

    {UpdateProcedure::HidCrcLoaderFirst, HidCrcLoaderFirstUpdateThread, nullptr},

    {UpdateProcedure::HidCrcLoaderLast, HidCrcLoaderLastUpdateThread, nullptr},

    {UpdateProcedure::CameraDriveOrHid, CameraDriveOrHidUpdateThread, nullptr},

    {UpdateProcedure::SwitchThenHidPackage, nullptr, StartSwitchThenHidPackageUpdate},

    {UpdateProcedure::InlineSwitchThenDfu, nullptr, StartInlineSwitchThenDfuUpdate},

    {UpdateProcedure::DfuLibrary, nullptr, StartDfuLibraryUpdate},
};

static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == UPDATE_PROCEDURE_COUNT, "one entry per procedure");

constexpr bool EntriesInProcedureOrder()
{
    for (int i = 0; i < UPDATE_PROCEDURE_COUNT; ++i) {
        if (static_cast<int>(kEntries[i].Procedure) != i)
            return false;
    }
    return true;
}
static_assert(EntriesInProcedureOrder(), "entries in the order of UpdateProcedure");

const UpdateProcedureEntry* StandIns[UPDATE_PROCEDURE_COUNT] = {};

} // namespace

const UpdateProcedureEntry& FindProcedureEntry(UpdateProcedure procedure)
{
    const int index = static_cast<int>(procedure);
    return StandIns[index] ? *StandIns[index] : kEntries[index];
}

ScopedProcedureEntry::ScopedProcedureEntry(const UpdateProcedureEntry& entry)
    : Entry(entry), Previous(StandIns[static_cast<int>(entry.Procedure)])
{
    StandIns[static_cast<int>(Entry.Procedure)] = &Entry;
}

ScopedProcedureEntry::~ScopedProcedureEntry()
{
    StandIns[static_cast<int>(Entry.Procedure)] = Previous;
}
