#pragma once
// What the DFU library route needs of the update page and the main dialog. The
// page implements it on the UI thread; tests give a scripted one.
#include "firmware_update/job/FirmwareJobStatus.h"
#include "platform/dfu/DFUEngine.h"

#include <atomic>

class DfuRouteHost
{
public:
    virtual ~DfuRouteHost() = default;

    virtual int WizardStep() const = 0;
    virtual int TargetProduct() const = 0;
    // The connected device's USB product id; 0x8000 and above: firmware-management mode.
    virtual int UsbStatus() const = 0;
    // The job of the current wizard step.
    virtual FirmwareJobStatus& Job() = 0;

    virtual bool IsProgressBoxOpen() = 0;
    // The hold-key box (400 x 110): one key, or the two-key notice.
    virtual void OpenHoldBox(bool twoKeys) = 0;
    // Closes the job's progress box when one is open.
    virtual void CloseProgressBox() = 0;
    // Starts timer 205 unless it runs already.
    virtual void StartDeviceReturnTimer() = 0;
    // Posts WM_DFU_CALLBACK to the page; called on the library's thread.
    virtual void PostDfuCallback() = 0;
    // A fixed wait on the UI thread (through the clock seam).
    virtual void Wait(unsigned ms) = 0;
};

// The page's fields that the job watcher shares with the DFU route; the page
// owns the library's two engines (the watcher destroys them at the job's end).
struct DfuPageFields
{
    DFUEngine& FirstEngine;
    int& FirstEngineCreated;
    DFUEngine& SecondEngine;
    int& SecondEngineCreated;
    int& DfuPass; // 0 none, 1 first engine, 2 second engine
    std::atomic<int>& DfuProgressCalls;
    std::atomic<int>& DfuStepPending;
    int& FinishTicks;
    int& DeviceReturnArmed;
};
