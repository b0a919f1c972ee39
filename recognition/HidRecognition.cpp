/*
 * Identifies a vendor-HID device and builds its profile in a fixed order: it fills the manager
 * version and code, probes the mode, and asks for name and firmware versions. Only when one of
 * those answers does it write back the saved profile, read addresses and read back settings, so
 * the read-back sees what was just written.
 */
#include "recognition/HidRecognition.h"

#include "recognition/HidRecognitionAddress.h"
#include "recognition/HidRecognitionIdentity.h"
#include "recognition/HidSettingsReadBack.h"
#include "recognition/HidSettingsWriteBack.h"

HidRecognitionOutcome RecognizeHidDevice(HidRecognitionLink& link, int productCode, const DeviceProfile* saved,
                                         DeviceProfile& profile)
{
    HidRecognitionOutcome outcome;
    profile.ManagerVersionMajor = 1;
    profile.ManagerVersionMinor = 1;
    profile.ProductCode = productCode;
    outcome.HidDeviceMode = link.ProbeDeviceMode();

    const bool nameAnswered = ReadHidDeviceName(link, productCode, profile);
    const bool versionAnswered = ReadHidFirmwareVersions(link, productCode, profile);
    // A device that answers neither would only be shown with invented values.
    if (!nameAnswered && !versionAnswered)
        return outcome;
    outcome.Identified = true;

    if (saved != nullptr)
        outcome.WriteBackFailed = !WriteBackHidSettings(link, productCode, *saved);
    // Addresses and settings are read even when the write-back failed; the failure is only
    // reported in the outcome.
    ReadHidAddresses(link, productCode, profile);
    ReadBackHidSettings(link, productCode, profile);
    return outcome;
}
