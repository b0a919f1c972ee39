#pragma once
// A scripted update page for the DFU library route: the main dialog's state,
// the job record, the page's DFU fields and the route itself, with the UI
// thread's message loop played by PumpUntil (one record per posted
// WM_DFU_CALLBACK). Boxes and timer 205 are recorded as events.
#include "device/access/UsbPresenceProbe.h"
#include "firmware_update/dfu/DfuUpdateRoute.h"
#include "firmware_update/dfu/DfuUpdateStart.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "platform/afx/Clock.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class DfuTestPage : public DfuRouteHost, public DfuStartHost
{
public:
    int Step = 3;
    int Target = 0;
    int Usb = 0;
    DeviceProfile Main;
    CString Folder;
    FirmwareJobStatus JobRecord;
    bool BackupResult = true;
    // Runs inside the backup step (a test's way to change the device between checks and engine start).
    std::function<void()> BackupHook;
    std::vector<std::string> Events;

    DFUEngine FirstEngine;
    int FirstEngineCreated = 0;
    DFUEngine SecondEngine;
    int SecondEngineCreated = 0;
    int DfuPass = 0;
    std::atomic<int> DfuProgressCalls{0};
    std::atomic<int> DfuStepPending{0};
    int FinishTicks = 0;
    int DeviceReturnArmed = 0;
    bool BoxOpen = false;
    bool TimerRunning = false;
    DfuUpdateRoute Route{*this,
                       DfuPageFields{FirstEngine, FirstEngineCreated, SecondEngine, SecondEngineCreated, DfuPass,
                                     DfuProgressCalls, DfuStepPending, FinishTicks, DeviceReturnArmed}};

    // DfuRouteHost and DfuStartHost
    int WizardStep() const override { return Step; }
    int TargetProduct() const override { return Target; }
    int UsbStatus() const override { return Usb; }
    FirmwareJobStatus& Job() override { return JobRecord; }
    const DeviceProfile& MainProfile() const override { return Main; }
    CString ImageFolder() const override { return Folder; }
    bool IsProgressBoxOpen() override { return BoxOpen; }
    void OpenHoldBox(bool twoKeys) override
    {
        BoxOpen = true;
        Events.push_back(twoKeys ? "hold box two keys" : "hold box one key");
    }
    void CloseProgressBox() override
    {
        if (BoxOpen)
            Events.push_back("box closed");
        BoxOpen = false;
    }
    void StartDeviceReturnTimer() override
    {
        if (!TimerRunning)
            Events.push_back("timer 205");
        TimerRunning = true;
    }
    void PostDfuCallback() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++posted_;
        posted.notify_all();
    }
    void Wait(unsigned ms) override { Clock::Sleep(ms); }
    void Fail(const JobReasonText& reason, const wchar_t* code, int messageState) override
    {
        SetJobFailureMessages(JobRecord, Step, Usb, reason, code);
        JobRecord.MessageState = messageState;
        JobRecord.Ended = 1;
    }
    bool BackupStep(int withBackup) override
    {
        Events.push_back(withBackup ? "backup step" : "backup step without archive");
        if (BackupHook)
            BackupHook();
        SetBackupStepMessages(JobRecord, Step, Usb);
        return BackupResult;
    }
    void ResetDfuCounters() override
    {
        DfuProgressCalls = 0;
        DfuStepPending = 1;
        FinishTicks = 0;
    }
    bool CreateDfuEngine() override { return Route.CreateDfuEngine(); }

    // Runs posted callbacks on this thread until done() holds or the bound passes.
    bool PumpUntil(const std::function<bool()>& done, int boundMs = 10000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            {
                // A short slice, so a condition that no callback announces is seen too.
                std::unique_lock<std::mutex> lock(mutex_);
                if (!posted.wait_for(lock, std::chrono::milliseconds(5), [this] { return posted_ > 0; }))
                    continue;
                --posted_;
            }
            Route.OnDfuCallback();
        }
        return true;
    }
    // Timer 205's test of the device's return: the first maker's DFU device in normal mode.
    static bool DeviceBack()
    {
        int ids[2] = {};
        return ProbeUsbPids(ids, 2) >= 1 && ids[0] > 0 && ids[0] < 0x8000;
    }

private:
    std::mutex mutex_;
    std::condition_variable posted;
    int posted_ = 0;
};
