#pragma once
// The update start on the DFU library route (after the opening of the job and
// the routing): the USB and persistent-store checks of the device, the image
// checks (the library's file check, the model identity inside the image, and
// the camera package split), the settings archive step, the persistent-store
// writes that prepare the device, and the engine start. Every failure ends
// the job through its record; nothing on the device is changed before the
// image has been accepted, and every write is checked.
#include "device/model/DeviceProfile.h"
#include "firmware_update/job/FirmwareJobStatus.h"
#include "firmware_update/job/UpdateJobMessages.h"

class DfuStartHost
{
public:
    virtual ~DfuStartHost() = default;

    virtual int WizardStep() const = 0;
    virtual int TargetProduct() const = 0;
    virtual int UsbStatus() const = 0;
    virtual const DeviceProfile& MainProfile() const = 0;
    virtual FirmwareJobStatus& Job() = 0;
    // The folder "IMG" beside the program, ending in a backslash.
    virtual CString ImageFolder() const = 0;
    // The failure end: texts with reason and code (may be null), message
    // state, job ended, no pending new-firmware download.
    virtual void Fail(const JobReasonText& reason, const wchar_t* code, int messageState) = 0;
    // Wizard step 3: the backup step's texts, and with withBackup in normal
    // mode the settings archive. False when the start stops there (the job
    // then waits for the user or has ended).
    virtual bool BackupStep(int withBackup) = 0;
    // The page's DFU counters before the engine start: progress calls 0, step
    // pending 1, the watcher's finish counter 0.
    virtual void ResetDfuCounters() = 0;
    // Binds the library's engines and starts the reconfigure step (DfuUpdateRoute::CreateDfuEngine).
    virtual bool CreateDfuEngine() = 0;
};

// withBackup 1: the normal start (step codes in the failure texts, the
// settings archive); 0: the start without backup.
void RunDfuLibraryStart(DfuStartHost& host, int withBackup);

// The USB check and, in normal mode, the persistent-store check of every
// maker's DFU device present; false after ending the job with its failure.
bool CheckDfuDevices(DfuStartHost& host, int withBackup);
