#pragma once
// Reading the identification replies of a vendor-HID device.
#include "device/model/VersionQuad.h"
#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

// The name of a name-block reply whose words are in host order: the low byte of
// words 1 to n-1 (n = the reply's word count, at most what the reply holds),
// decoded as UTF-8 up to the first zero byte.
CString DecodeHidName(const BYTE* reply);

// A GET_VERSION reply: bytes 3 to 7 are major, minor, type, build and a fifth number.
void DecodeHidVersion(const BYTE* reply, VersionQuad* version, int* extra);
// The dual-module devices answer major, minor, build and a fourth number; their type is 2.
void DecodeDualModuleVersion(const BYTE* reply, VersionQuad* version, int* extra);
// What a failed version read leaves: 1.0 with the given type, build 0, extra 0.
void SetFallbackVersion(int type, VersionQuad* version, int* extra);

// Address texts of a GET_BD_ADDRESS reply (bytes 3 to 8, most significant first).
CString FormatHidAddressRaw(const BYTE* reply); // "%02X" x 6
CString FormatHidAddressText(const BYTE* reply); // "%02X%02X%02X[%02X%02X%02X]"
CString FormatHidAddressLap(const BYTE* reply); // the low three bytes, "%02X" x 3
