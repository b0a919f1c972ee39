#pragma once
// Device path helpers of the DFU library.

#include "platform/dfu/CStringX.h"

class Device
{
public:
    // The canonical form of a device path (upper case); the second argument is kept for the library's signature.
    static CStringX Canonicalise(const CStringX& path, bool);
};
