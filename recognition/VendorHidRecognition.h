#pragma once
// The vendor-HID route of recognition: the device that the HID scan found and
// opened in PrimaryHidHandle, recognised over the vendor HID channel.
#include "recognition/RecognitionContext.h"

// Runs recognition over vendor HID for the device found by the scan; fills the main profile.
// Returns one of the recognition results (0..10) of RecognitionResult.h.
int RecognizeOverVendorHid(RecognitionContext& context);
