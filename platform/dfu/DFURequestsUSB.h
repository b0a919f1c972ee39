#pragma once
// Device-level requests of the DFU library over USB.

#include "platform/dfu/CStringListX.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DFUTransportCOM.h"

class DFURequestsUSB
{
public:
    // Fills names with the present devices (nothing unless the USB transport is
    // initialised); returns their number.
    static int EnumerateDevices(CStringListX& names);
    // Connects transport to the device at path; true when connected.
    static DFUEngine::Result ConnectDevice(const CStringX& path, DFUTransportCOM& transport);
};
