#pragma once
// The probes asked of the connected device over vendor HID, through the main
// dialog's connection. Every call is a fresh, bounded exchange; a failure
// answers as the probes' own failure result.
#include "device/access/DeviceConnection.h"
#include "settings/builder/DeviceProbes.h"

class HidDeviceProbeProvider : public DeviceProbes
{
public:
    explicit HidDeviceProbeProvider(DeviceConnection& connection) : m_connection(connection) {}

    int ProbeHidDeviceState() override;
    int ProbeHidDeviceMode() override;

private:
    DeviceConnection& m_connection;
};
