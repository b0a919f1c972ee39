#include "platform/usb/UsbEnumerator.h"

#include <atomic>

#ifdef _WIN32
#include "platform/usb/Win32UsbEnumerator.h"
#endif

namespace {

std::atomic<UsbEnumerator*> installedEnumerator{nullptr};

#ifndef _WIN32
// The host build has no USB access of its own: without an emulator nothing is present.
class NoUsbEnumerator : public UsbEnumerator
{
public:
    bool EnumerateHardwareIds(std::vector<std::string>* hardwareIds) override
    {
        hardwareIds->clear();
        return true;
    }
};
#endif

} // namespace

UsbEnumerator& UsbEnumerator::Current()
{
#ifdef _WIN32
    static Win32UsbEnumerator fallback;
#else
    static NoUsbEnumerator fallback;
#endif
    UsbEnumerator* installed = installedEnumerator.load();
    return installed != nullptr ? *installed : fallback;
}

void UsbEnumerator::Install(UsbEnumerator* enumerator)
{
    installedEnumerator.store(enumerator);
}
