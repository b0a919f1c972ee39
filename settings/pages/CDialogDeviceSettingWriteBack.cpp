// The general page's write of its working copy to the device.
#include "settings/pages/CDialogDeviceSetting.h"

#include "device/access/ConnectBlueCoreDevice.h"
#include "device/access/PsKeyAccess.h"
#include "settings/pages/GeneralBlockRequests.h"
#include "settings/pages/GeneralWriteBackRoutes.h"
#include "settings/pages/SettingBlockRequests.h"
#include "settings/pages/SettingsWriteBack.h"
#include "wizard/WizardHost.h"

namespace {

// Whether the device present is the recognised one, as the route checks it.
int PassesCheck(WizardHost& host, GeneralCheck check)
{
    const DeviceProfile& device = host.MainProfile;
    switch (check) {
    case GeneralCheck::BothInterfacesModules:
        return VerifyHidDeviceVersion(host, device.Module1Firmware, &device.Module2Firmware);
    case GeneralCheck::Module1: return VerifyHidDeviceVersion(host, device.Module1Firmware, nullptr);
    case GeneralCheck::Firmware: return VerifyHidDeviceVersion(host, device.Firmware, nullptr);
    case GeneralCheck::None: return 1;
    case GeneralCheck::QueryMode: return DeviceReportsNormalMode(host);
    case GeneralCheck::PersistentStore: return 0;
    }
    return 0;
}

// The changed keys on every device the library proves to be the recognised
// one. A key the device refuses fails the write like a refused block does.
int SendGeneralKeys(WizardHost& host, const DeviceProfile& working)
{
    const std::vector<GeneralPsKeyWrite> keys = GeneralPsKeyWritesOf(host.TargetProduct, working, host.MainProfile);
    const BlueCoreOutcome outcome =
        ConnectBlueCoreDevice(host.TargetProduct, host.UsbStatus, host.MainProfile, [&keys](DFUTransportCOM& device) {
            for (const GeneralPsKeyWrite& key : keys) {
                const int length = static_cast<int>(key.Bytes.size());
                if (!WritePsBytes(device, key.Key, key.Bytes.data(), length, length))
                    return false;
            }
            return true;
        });
    return outcome == BlueCoreOutcome::Finished ? 1 : 0;
}

int SendGeneralSettings(WizardHost& host, const DeviceProfile& working)
{
    const GeneralHidRoute route = GeneralRouteOf(host.TargetProduct, working, host.MainProfile);
    if (route.Check == GeneralCheck::PersistentStore)
        return SendGeneralKeys(host, working);
    return PassesCheck(host, route.Check) && SendGeneralBlocks(host, route);
}

} // namespace

void CDialogDeviceSetting::WriteDeviceSettings()
{
    WizardHost* host = Host();
    if (!host)
        return;
    SettingsWriteBack writeBack(*host, *this);
    writeBack.End(SendGeneralSettings(*host, WorkingProfile) != 0);
}
