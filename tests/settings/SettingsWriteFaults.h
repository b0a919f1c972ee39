#pragma once
// Faults met by a settings write: on a vendor-HID device through its fault
// queue, on a DFU-library device through a backend that stands between the
// library stand-in and the bus.
#include "tests/settings/SettingsRoadSupport.h"

#include "platform/dfu/DfuBackend.h"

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
// secondKey is the key whose write unplugs or is refused.
class StoreFaultBackend : public DfuBackend
{
public:
    StoreFaultBackend(SettingsWriteFault fault, int secondKey, EmulatorBus& bus, const RoadDevice& device);
    ~StoreFaultBackend() override;
    StoreFaultBackend(const StoreFaultBackend&) = delete;
    StoreFaultBackend& operator=(const StoreFaultBackend&) = delete;

    // Requests that met the fault.
    int Hits() const { return hits_.load(); }

    std::vector<std::wstring> DeviceNames() override { return inner_->DeviceNames(); }
    std::wstring PathOf(const std::wstring& name) override { return inner_->PathOf(name); }
    int Connect(const std::wstring& path) override { return inner_->Connect(path); }
    int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) override;
    int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) override;
    int Reconfigure(const std::wstring& name) override { return inner_->Reconfigure(name); }
    int Download(const std::wstring& name, const std::vector<uint8_t>& image) override
    {
        return inner_->Download(name, image);
    }
    int Manifest(const std::wstring& name) override { return inner_->Manifest(name); }

private:
    DfuBackend* inner_;
    SettingsWriteFault fault_;
    int secondKey_;
    EmulatorBus& bus_;
    const RoadDevice& device_;
    std::atomic<int> hits_{0};
};
