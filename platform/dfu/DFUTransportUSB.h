#pragma once
// The DFU library's USB transport: opened around each enumeration.

#include "platform/dfu/CStringX.h"

class DFUTransportUSB
{
public:
    static void init();
    static void deinit();
    static bool IsInitialised();
    // The device path of a device name, holding "VID_" and "PID_" with four hexadecimal digits each.
    static CStringX PathInternal(const CStringX& deviceName);
};
