/*
 * Counts init calls against deinit calls in a process-wide atomic. The transport counts as
 * initialised while the count is above zero. Device paths come from the current backend.
 */
#include "platform/dfu/DFUTransportUSB.h"

#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuBackendNote.h"

#include <atomic>

namespace {

std::atomic<int> openCount{0};

} // namespace

void DFUTransportUSB::init()
{
    ++openCount;
    NoteDfuCall("init");
}

void DFUTransportUSB::deinit()
{
    if (openCount.load() > 0)
        --openCount;
    NoteDfuCall("deinit");
}

bool DFUTransportUSB::IsInitialised()
{
    return openCount.load() > 0;
}

CStringX DFUTransportUSB::PathInternal(const CStringX& deviceName)
{
    DfuBackend* backend = DfuBackend::Current();
    // Gives an empty string when there is no backend or the name is unknown.
    return backend != nullptr ? CStringX(backend->PathOf(deviceName.Text())) : CStringX();
}
