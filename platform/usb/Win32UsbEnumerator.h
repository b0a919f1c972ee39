#pragma once
// USB hardware ids through SetupAPI: all classes of the "USB" enumerator, present only.

#include "platform/usb/UsbEnumerator.h"

class Win32UsbEnumerator : public UsbEnumerator
{
public:
    bool EnumerateHardwareIds(std::vector<std::string>* hardwareIds) override;
};
