/*
 * Holds the installed backend as an atomic raw pointer, so Install and Current may run on
 * different threads.
 */
#include "platform/dfu/DfuBackend.h"

#include <atomic>

namespace {

std::atomic<DfuBackend*> installedBackend{nullptr};

} // namespace

DfuBackend* DfuBackend::Current()
{
    return installedBackend.load();
}

void DfuBackend::Install(DfuBackend* backend)
{
    installedBackend.store(backend);
}
