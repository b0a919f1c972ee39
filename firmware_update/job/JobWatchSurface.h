#pragma once
// What the job watcher reads and acts on: the running job, the main dialog's
// state, the update page's DFU members and the job's windows. The update page
// implements it over the real windows; tests script it.
#include "firmware_update/job/FirmwareJobStatus.h"
#include "platform/afx/CString.h"

class JobWatchSurface
{
public:
    // The job of the current wizard step (the update page's on step 3, else the restore page's).
    virtual FirmwareJobStatus& WatchedJob() = 0;
    virtual int WizardStep() const = 0;
    virtual int TargetProduct() const = 0;
    virtual int UsbStatus() const = 0;
    virtual int UiLanguage() const = 0;

    // The update page's DFU members.
    virtual int CurrentDfuPass() const = 0;
    virtual int IsDfuStepPending() const = 0;
    virtual int& FinishTickCounter() = 0;
    // Library callbacks the DFU route has taken so far; it only counts up.
    virtual int DfuCallbacksHandled() const = 0;
    // True when a worker thread was started for the job and has returned.
    virtual bool WorkerReturned() const = 0;
    // True while a worker thread still drives the job (it moves on by itself).
    virtual bool WorkerAlive() const { return false; }
    // The main dialog's wait-for-user flag of a worker whose backup failed.
    virtual int WaitForUserAck() const = 0;

    // Main dialog.
    virtual void SetMainProgress(int percent) = 0;
    // Redraws the progress controls only.
    virtual void RefreshProgress() = 0;
    virtual void RefreshMainDialog() = 0;
    virtual void SetStatusMessage(const CString& text, int lang) = 0;
    // Shows the stored status text of the UI language, in the error colour when isError.
    virtual void ShowCurrentStatus(int isError) = 0;
    virtual void EndBusy() = 0;
    virtual void SetCameraWaitPending() = 0;

    // The job's modeless box (at most one).
    virtual bool IsBoxOpen() const = 0;
    // Opens it centred over the main dialog; withOk adds the OK button.
    virtual void OpenBox(const CString& text, bool withOk, int width, int height) = 0;
    virtual void CloseBox() = 0;

    // Timers, engines and page.
    virtual void StopWatchTimer() = 0;
    // Stops the device-return timer when it runs and clears DeviceReturnArmed.
    virtual void StopDeviceReturn() = 0;
    virtual void ReleaseDfuEngines() = 0;
    virtual void ClearNewFirmwareDownload() = 0;
    // Re-shows the update page (step 3) or the restore page.
    virtual void RefreshPage() = 0;
    // A modal box with an OK button only; returns when the user has closed it.
    virtual void ShowResultBox(const CString& text, int iconKind, int width, int height) = 0;
    // DEVICE RECOGNITION with the follow-up (3 update, 4 restore with the archived settings).
    virtual void ShowRecognition(int followUp) = 0;
    virtual void ShowWelcome() = 0;
    virtual bool DeviceIsBack() = 0;
    // True while the device-return timer waits for the device.
    virtual bool DeviceReturnRunning() const { return false; }

protected:
    ~JobWatchSurface() = default;
};
