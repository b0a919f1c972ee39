#pragma once
// The seam through which the program lists the present USB devices: for each
// present device of the "USB" enumerator its first hardware id as 8-bit text
// ("USB\VID_3A8E&PID_6460&REV_0100"). Devices whose id cannot be read are left out.
//
// The shipped program uses Win32UsbEnumerator (SetupAPI); the tests and the demo
// install the emulator's bus, so the USB list agrees with the emulated devices.

#include <string>
#include <vector>

class UsbEnumerator
{
public:
    virtual ~UsbEnumerator() = default;

    // False when the device list cannot be had at all.
    virtual bool EnumerateHardwareIds(std::vector<std::string>* hardwareIds) = 0;

    // The enumerator in force: the Win32 one on Windows unless another was
    // installed; on the host, one that lists nothing.
    static UsbEnumerator& Current();
    // Installs an enumerator (NULL restores the default). The caller keeps ownership.
    static void Install(UsbEnumerator* enumerator);
};
