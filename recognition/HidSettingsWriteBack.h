#pragma once
// Writes a saved settings record back to a vendor-HID device before its settings
// are read again, so that what the pages show afterwards is what the device holds.
#include "device/model/DeviceProfile.h"
#include "recognition/HidRecognitionLink.h"

// Writes the saved record's settings for the model; true when every write and
// every commit succeeded (also when the model takes no writes). A failed write
// does not stop the writes that follow.
bool WriteBackHidSettings(HidRecognitionLink& link, int productCode, const DeviceProfile& saved);
