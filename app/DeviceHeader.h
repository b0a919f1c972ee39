#pragma once
// What the main dialog's header shows for a recognised device in normal
// mode: the shortened device name, the firmware version text and the
// number of the device picture.
#include "device/DeviceProfile.h"
#include "platform/afx/CString.h"

// Line 1: the device name without a trailing version word.
CString GetHeaderDeviceName(const DeviceProfile& profile);
// Line 2: the firmware version text (both modules where they differ).
CString GetHeaderVersionText(const DeviceProfile& profile);
// Picture resource of a product code; `variant` is the device's answer to
// the variant query and matters only for model 0x4210.
int GetDevicePictureIdForCode(int productCode, int variant);
// Whether the picture of this code depends on the device's variant answer.
bool DevicePictureNeedsVariant(int productCode);
// Whether the model has two command interfaces with a firmware version each.
bool IsTwoInterfaceProduct(int productCode);
