#pragma once
// What the update page needs of the FIRMWARE RESTORE page while it runs a
// restore job (wizard step 4): that page's job record and windows, its
// archived settings and its refresh. The restore page implements it; the main
// dialog introduces the two pages to each other.
#include "firmware_update/job/FirmwareJobStatus.h"
#include "firmware_update/page/FirmwareJobUi.h"

class DeviceProfile;

class FirmwareRestoreSide
{
public:
    virtual FirmwareJobStatus& RestoreJob() = 0;
    virtual FirmwareJobUi& RestoreJobUi() = 0;
    // The settings read from the archive; recognition writes them back after a restore.
    virtual const DeviceProfile& ArchivedProfile() const = 0;
    virtual void RefreshRestorePage() = 0;

protected:
    ~FirmwareRestoreSide() = default;
};
