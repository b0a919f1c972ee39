/*
 * Sets up the write faults of the settings tests on both kinds of emulated device.
 * InjectHidWriteFault queues fault entries on a vendor-HID device's fault queue. For unplug and
 * refusal it first queues a zero-delay reply for the write-block command, so the queued fault
 * meets the second block. StoreFaultBackend overrides the DFU library's GetPS and SetPS: per fault
 * it sleeps and times out, answers busy or refused, unplugs the route device from the bus, or cuts
 * the product-code read to one byte. Any call it does not intercept goes on to
 * DfuWriteFaultBackend, and every intercepted one adds to the atomic hits_ count.
 */
#include "tests/settings/pages/SettingsWriteFaults.h"

#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"

namespace {

// A silent library device: how long a request waits before the library gives up.
constexpr DWORD LIBRARY_SILENCE_MS = 300;
// Result codes of the library stand-in for the faults (any non-zero fails).
constexpr int LIBRARY_NO_DEVICE = 1;
constexpr int LIBRARY_REFUSED = 4;
constexpr int LIBRARY_TIMED_OUT = 6;
constexpr int LIBRARY_BUSY = 7;

} // namespace

void InjectHidWriteFault(EmulatedHidDevice& device, SettingsWriteFault fault)
{
    // A reply with no delay for the first write-block request, so that block is answered normally.
    const HidFault passFirst = HidFault::LateReply(0).ForCommand(HID_CMD_WRITE_BLOCK);
    switch (fault) {
    case SettingsWriteFault::Unplug:
        device.InjectFault(passFirst);
        device.InjectFault(HidFault::UnplugOnRequest().ForCommand(HID_CMD_WRITE_BLOCK));
        break;
    // Not tied to a command, so every request goes unanswered, not only block writes.
    case SettingsWriteFault::Silent: device.InjectFault(HidFault::NoReply().Repeat(100000)); break;
    case SettingsWriteFault::BusyStorm:
        device.InjectFault(HidFault::Busy(100000).ForCommand(HID_CMD_WRITE_BLOCK));
        break;
    case SettingsWriteFault::Refused:
        device.InjectFault(passFirst);
        device.InjectFault(HidFault::Status(2).ForCommand(HID_CMD_WRITE_BLOCK));
        break;
    case SettingsWriteFault::ShortReply:
        // No pass-first entry here, so the very first write-block reply is already the short one.
        device.InjectFault(HidFault::ShortReply(2).ForCommand(HID_CMD_WRITE_BLOCK));
        break;
    }
}

StoreFaultBackend::StoreFaultBackend(SettingsWriteFault fault, int secondKey, EmulatorBus& bus,
                                     const RouteDevice& device)
    : DfuWriteFaultBackend({}), fault_(fault), secondKey_(secondKey), bus_(bus), device_(device)
{}

int StoreFaultBackend::GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength)
{
    // Silent fails reads as well as writes, each after the same wait a silent device costs the
    // library.
    if (fault_ == SettingsWriteFault::Silent) {
        ++hits_;
        ::Sleep(LIBRARY_SILENCE_MS);
        return LIBRARY_TIMED_OUT;
    }
    if (fault_ == SettingsWriteFault::ShortReply && key == PS_KEY_PRODUCT_CODE && length >= 2) {
        // Only the low byte of the product code comes back.
        ++hits_;
        uint8_t whole[2] = {};
        int actual = 0;
        // The base reads both bytes into a local buffer, and its result code is passed on. So the
        // call reports the base's result while actualLength says only one byte came back.
        const int result = DfuWriteFaultBackend::GetPS(path, key, whole, 2, &actual);
        buffer[0] = whole[0];
        *actualLength = 1;
        return result;
    }
    return DfuWriteFaultBackend::GetPS(path, key, buffer, length, actualLength);
}

int StoreFaultBackend::SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length)
{
    switch (fault_) {
    case SettingsWriteFault::Unplug:
        // Writes before the second key fall through to the base and land, so the unplug happens
        // mid-write.
        if (key != secondKey_)
            break;
        ++hits_;
        // The device leaves the bus before the error is returned, so any later request finds no
        // device.
        device_.UnplugFrom(bus_);
        return LIBRARY_NO_DEVICE;
    case SettingsWriteFault::Silent:
        ++hits_;
        ::Sleep(LIBRARY_SILENCE_MS);
        return LIBRARY_TIMED_OUT;
    // Every key is answered busy, with no key check.
    case SettingsWriteFault::BusyStorm: ++hits_; return LIBRARY_BUSY;
    case SettingsWriteFault::Refused:
        if (key != secondKey_)
            break;
        ++hits_;
        return LIBRARY_REFUSED;
    // Short replies only affect reads; writes go through untouched.
    case SettingsWriteFault::ShortReply: break;
    }
    return DfuWriteFaultBackend::SetPS(path, key, buffer, length);
}
