#pragma once
// The address step of the vendor-HID recognition: the Bluetooth address (and a
// second module's), the batch correction of model 0x4210 and the hardware version.
#include "device/model/DeviceProfile.h"
#include "recognition/HidRecognitionLink.h"

// Variant byte that the batch correction of model 0x4210 writes into block 5.
constexpr int HID_BATCH_4210_VARIANT = 11;

// Fills BdAddressText (with the second module's address where the model has one),
// BdAddressRaw on success, and the hardware version of the models that report one.
void ReadHidAddresses(HidRecognitionLink& link, int productCode, DeviceProfile& profile);
