#pragma once
// The maker's USB vendor id. Recognition, the HID scans and the emulator all
// take it from here, so a device the emulator plugs in is one the program accepts.

constexpr int VELACOR_VENDOR_ID = 0x3A8E;
