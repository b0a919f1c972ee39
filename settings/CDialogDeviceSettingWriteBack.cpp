// The general page's write of its working copy to the device.
#include "settings/CDialogDeviceSetting.h"

#include "settings/SettingsWriteBack.h"
#include "wizard/WizardHost.h"

void CDialogDeviceSetting::WriteDeviceSettings()
{
    // The general settings' write to the device is not in this build yet:
    // the write ends as a failed one, and the device values stay.
    WizardHost* host = Host();
    if (!host)
        return;
    SettingsWriteBack writeBack(*host, *this);
    writeBack.Fail();
}
