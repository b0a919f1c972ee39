#pragma once
// The production batch of a 0x5060 unit is told by its Bluetooth address,
// which only the device itself can give: this asks the first of the maker's
// DFU-library devices for it over the DFU library.
#include "platform/afx/CString.h"

// The LAP text ("%02X%02X%02X" of address bytes 0, 3 and 2 of persistent-store
// key 0x0001) of the first present DFU-library device of the maker. False when
// there is none, or the connection or the read fails. The library's USB
// transport is opened and closed around the enumeration.
bool ReadFirstDfuDeviceLap(CString* lap);
