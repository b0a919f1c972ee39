#pragma once
// The update page's side of the DFU library route: the page and the main
// dialog as host of the update start's checks (DfuUpdateStart) and of the
// engines' callback route (DfuUpdateRoute), the inline switch to update mode of
// the models that enter it over vendor HID first, and the WM_DFU_CALLBACK
// handler. A member of the page; the page owns the engines.
#include "firmware_update/dfu/DfuUpdateRoute.h"
#include "firmware_update/dfu/DfuUpdateStart.h"
#include "firmware_update/workers/UpdateWorkerContext.h"

class CDialogFirmwareUpdate;

class DfuPageRoute : private DfuRouteHost, private DfuStartHost
{
public:
    explicit DfuPageRoute(CDialogFirmwareUpdate& page);

    // The DFU library route of the job.
    void Start(const UpdateStartContext& context);
    // The inline switch to update mode, then the route.
    void StartAfterInlineSwitch(const UpdateStartContext& context);
    // WM_DFU_CALLBACK: one queued callback.
    void OnDfuCallback() { Route.OnDfuCallback(); }

    DfuUpdateRoute Route;

private:
    // False after the failure end.
    bool SwitchToUpdateMode();

    // DfuRouteHost and DfuStartHost
    int WizardStep() const override;
    int TargetProduct() const override;
    int UsbStatus() const override;
    FirmwareJobStatus& Job() override;
    bool IsProgressBoxOpen() override;
    void OpenHoldBox(bool twoKeys) override;
    void CloseProgressBox() override;
    void StartDeviceReturnTimer() override;
    void PostDfuCallback() override;
    void Wait(unsigned ms) override;
    const DeviceProfile& MainProfile() const override;
    CString ImageFolder() const override;
    void Fail(const JobReasonText& reason, const wchar_t* code, int messageState) override;
    bool BackupStep(int withBackup) override;
    void ResetDfuCounters() override;
    bool CreateDfuEngine() override { return Route.CreateDfuEngine(); }

    CDialogFirmwareUpdate& Page;
    UpdateStartContext Context; // of the job being started
    HWND PageWindow = nullptr; // for the library's thread
};
