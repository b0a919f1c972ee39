#pragma once
// Runs the vendor-HID recognition route against emulated devices on the bus, the
// way the recognition routine does after its scan: the device's interfaces open
// in the shared state, TargetProduct set, a context around that state.
#include "emulator/EmulatorBus.h"
#include "emulator/HidBlockModels.h"
#include "wizard/WizardState.h"
#include "device/model/DeviceProfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class HidRecognitionFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Plugs the device and opens interface 1 (and 2, when the device has it) as the scans would.
    void Connect(const std::shared_ptr<EmulatedHidDevice>& device);
    void Connect(const HidBlockModel& model);
    void OpenInterfaces(const EmulatedHidDevice& device);
    // RecognizeOverVendorHid with the saved profile (NULL: nothing to write back).
    int Recognize(const DeviceProfile* saved = nullptr);
    void CloseHandles();
    // A read that gets no reply fails after 300 ms instead of the channel's seconds.
    void ShortenReadTimeout();

public:
    // Each request as "interface: leading bytes" in hex, up to the last non-zero byte
    // (at least four); a request of another length than the channel's is marked.
    static std::vector<std::string> TraceLines(const EmulatedHidDevice& device);

protected:
    EmulatorBus bus;
    WizardState state;
    int followUp = 0;
    bool writeBackFailed = false;
};

// A prior record with every settings field set to a value no read gives.
DeviceProfile StaleProfile();
