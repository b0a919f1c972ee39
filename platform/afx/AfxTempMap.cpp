/*
 * Each thread keeps its own list of cleanup functions that the temporary maps register, and
 * AfxDeleteTempObjects runs them.
 */
#include "platform/afx/AfxTempMap.h"

namespace {
std::vector<afx_detail::TempCleanup>& Cleanups()
{
    thread_local std::vector<afx_detail::TempCleanup> cleanups;
    return cleanups;
}
} // namespace

void afx_detail::RegisterTempCleanup(TempCleanup cleanup)
{
    // A map registers again each time it refills after DeleteAll, so repeats are dropped here.
    for (TempCleanup known : Cleanups())
        if (known == cleanup)
            return;
    Cleanups().push_back(cleanup);
}

void AfxDeleteTempObjects()
{
    for (afx_detail::TempCleanup cleanup : Cleanups())
        cleanup();
}
