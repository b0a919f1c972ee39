#pragma once
// The sequence of the vendor-HID recognition over a link to the device:
// identification, write-back of saved settings, addresses, settings read-back.
#include "device/model/DeviceProfile.h"
#include "recognition/HidRecognitionLink.h"

struct HidRecognitionOutcome
{
    // False when neither the name nor any version request was answered: the device
    // cannot be opened, and nothing after the version step was sent to it.
    bool Identified = false;
    // True when saved settings were to be written back and a write or commit failed.
    bool WriteBackFailed = false;
    // The HID device mode of the model (4 or 3).
    int HidDeviceMode = 3;
};

// Builds the record of the device of productCode in profile (which starts as the
// previous record: fields no step writes keep their values). saved, when not NULL,
// is written to the device after the version step.
HidRecognitionOutcome RecognizeHidDevice(HidRecognitionLink& link, int productCode, const DeviceProfile* saved,
                                         DeviceProfile& profile);
