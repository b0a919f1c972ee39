#pragma once
// Reads the settings of a vendor-HID device into the record being built:
// general settings, value words, FM block and speed dials. A block that cannot
// be read leaves the model's fixed values instead.
#include "device/model/DeviceProfile.h"
#include "recognition/HidRecognitionLink.h"

void ReadBackHidSettings(HidRecognitionLink& link, int productCode, DeviceProfile& profile);
