#pragma once
// The firmware version of a DFU-library device as its persistent store gives
// it, and the version a model is taken to have when the store does not say.

#include "device/model/VersionQuad.h"
#include "platform/dfu/DFUTransportCOM.h"

// Firmware version x 10 that a model is taken to have when its version key is
// unreadable or 0; 0 for a code not in the table. For 0x4D10, 0x4D30 and
// 0x4D40 this is the value used when their alternate version key is unreadable too.
int GetFallbackFirmwareVersion(int productCode);

// As above, but for 0x4D10, 0x4D30 and 0x4D40 byte 0 of the alternate version
// key comes first, when it can be read.
int GetFallbackFirmwareVersion(DFUTransportCOM& transport, int productCode);

// The version (major, minor, type, build) of the connected device whose product
// code is productCode, from its version key: camera order (bytes 3, 2, 1, 0;
// 1.0.1.0 when unreadable) for 0x3020; else byte 0 = version x 10, byte 3 =
// type, byte 2 = build, or the fallback version with type and build 0.
VersionQuad ReadBlueCoreFirmwareVersion(DFUTransportCOM& transport, int productCode);
