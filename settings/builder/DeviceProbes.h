#pragma once
// The two live questions some layouts ask the connected device. Each call is
// a fresh exchange; a failed or timed-out exchange answers 0 (state) or 3
// (mode). The program's provider asks over vendor HID (HidDeviceProbeProvider);
// tests script the answers.
class DeviceProbes
{
public:
    virtual ~DeviceProbes() = default;
    // 0, 1 or 2.
    virtual int ProbeHidDeviceState() = 0;
    // 4 or 3.
    virtual int ProbeHidDeviceMode() = 0;
};
