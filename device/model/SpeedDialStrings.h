#pragma once
// Conversion of a speed-dial number between the record's string and the
// 20-unit value the devices store (one character per 16-bit unit, zero after
// the last character).
#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"

constexpr int SPEED_DIAL_UNITS = 20;

// The first min(length, 20) characters as 16-bit units, the rest 0; returns
// the bytes used, 2 x min(length, 20).
int PackWideString20(WORD units[SPEED_DIAL_UNITS], const CString& text);

// Builds out from the low byte of each of the 20 stored units (value holds 40
// bytes, units least significant byte first), up to the first zero byte, read
// as 8-bit text in the ANSI code page; returns the length of out.
int UnpackNarrowString20(CString& out, const BYTE* value);
