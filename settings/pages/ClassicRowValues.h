#pragma once
// What a classic row of the general settings page shows for the working copy
// and what a choice in it writes back. EDR carries one sense everywhere: the
// EDR value 0 means EDR on, as in the feature word and the write to the device.
// Portable, so that every row's load and store is tested on the host.
#include "device/model/DeviceProfile.h"
#include "settings/pages/GeneralPageLayout.h"

// Whether the row's Enable radio is checked for the working copy in this
// classic layout (1..29). Rows without an Enable/Disable pair answer false.
bool ClassicEnableChecked(const DeviceProfile& working, int layoutId, ClassicRow row);

// Writes an Enable (true) or Disable choice of a radio-pair row.
void StoreClassicChoice(DeviceProfile& working, int productCode, ClassicRow row, bool enable);

// Radio Transmit Gain by radio index 0 Low, 1 Medium, 2 High: 12, 15, 17.
void StoreRadioTransmitGainIndex(DeviceProfile& working, int index);
// Motion Sensor Sensitivity by combo item ("Disable", "Low", "High"): 1, 2, 3.
void StoreMotionSensorComboIndex(DeviceProfile& working, int index);
// Intercom-Blendora Sensitivity by combo item (" 1".."10"): 10 down to 1.
void StoreBlendoraComboIndex(DeviceProfile& working, int index);
