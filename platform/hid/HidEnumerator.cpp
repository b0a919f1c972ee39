/*
 * Current returns the installed enumerator if one is set, else a Win32 enumerator constructed on
 * the first call and kept for the program's life.
 */
#include "platform/hid/HidEnumerator.h"

#include "platform/hid/Win32HidEnumerator.h"

#include <atomic>

namespace {

std::atomic<HidEnumerator*> installedEnumerator{nullptr};

} // namespace

HidEnumerator& HidEnumerator::Current()
{
    static Win32HidEnumerator win32;
    HidEnumerator* installed = installedEnumerator.load();
    return installed != nullptr ? *installed : win32;
}

void HidEnumerator::Install(HidEnumerator* enumerator)
{
    installedEnumerator.store(enumerator);
}
