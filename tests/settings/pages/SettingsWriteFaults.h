#pragma once
// Faults met by a settings write: on a vendor-HID device through its fault
// queue, on a DFU-library device through a backend that stands between the
// library stand-in and the bus.
#include "tests/settings/pages/SettingsRouteSupport.h"

#include "emulator/DfuRecognitionModels.h"

#include <atomic>

enum class SettingsWriteFault {
    Unplug, // the device leaves the bus on the write of the second entry
    Silent, // nothing is answered
    BusyStorm, // every write is answered busy, far beyond any wait
    Refused, // the second entry is answered with a failure status
    ShortReply, // a reply comes back cut short
};

// The fault waits in the device's queue. A normal answer queued first lets the
// first block land, so that unplug and refusal meet the second.
void InjectHidWriteFault(EmulatedHidDevice& device, SettingsWriteFault fault);

// While it lives, the library's requests to the device meet the fault;
// secondKey is the key whose write unplugs or is refused. Everything else goes
// through to the backend installed before it.
class StoreFaultBackend : public DfuWriteFaultBackend
{
public:
    StoreFaultBackend(SettingsWriteFault fault, int secondKey, EmulatorBus& bus, const RouteDevice& device);

    // Requests that met the fault.
    int Hits() const { return hits_.load(); }

    int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) override;
    int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) override;

private:
    SettingsWriteFault fault_;
    int secondKey_;
    EmulatorBus& bus_;
    const RouteDevice& device_;
    std::atomic<int> hits_{0};
};
