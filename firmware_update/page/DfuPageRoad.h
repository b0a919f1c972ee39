#pragma once
// The update page's side of the DFU library road: the page and the main
// dialog as host of the update start's checks (DfuUpdateStart) and of the
// engines' callback path (DfuUpdatePath), the inline switch to update mode of
// the models that enter it over vendor HID first, and the WM_DFU_CALLBACK
// handler. A member of the page; the page owns the engines.
#include "firmware_update/dfu/DfuUpdatePath.h"
#include "firmware_update/dfu/DfuUpdateStart.h"
#include "firmware_update/workers/UpdateWorkerContext.h"

class CDialogFirmwareUpdate;

class DfuPageRoad : private DfuPathHost, private DfuStartHost
{
public:
    explicit DfuPageRoad(CDialogFirmwareUpdate& page);

    // The DFU library road of the job.
    void Start(const UpdateStartContext& context);
    // The inline switch to update mode, then the road.
    void StartAfterInlineSwitch(const UpdateStartContext& context);
    // WM_DFU_CALLBACK: one queued callback.
    void OnDfuCallback() { Path.OnDfuCallback(); }

    DfuUpdatePath Path;

private:
    // False after the failure end.
    bool SwitchToUpdateMode();

    // DfuPathHost and DfuStartHost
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
    bool CreateDfuEngine() override { return Path.CreateDfuEngine(); }

    CDialogFirmwareUpdate& Page;
    UpdateStartContext Context; // of the job being started
    HWND PageWindow = nullptr; // for the library's thread
};
