#pragma once
// FIRMWARE UPDATE page (step 3, template 185): the step entry with its
// one-shot list timer, the job record and the controls the main dialog
// reads. The server list, downloads and update procedures arrive with the
// update subsystem.
#include "firmware_update/FirmwareJobStatus.h"
#include "platform/afx/CDialog.h"

class WizardHost;

// Set to 1 by the first completed "Firmware" list fetch of the run.
extern int FirmwareListFetchedOnce;

constexpr UINT_PTR TIMER_FETCH_FIRMWARE_LIST = 201;

class CDialogFirmwareUpdate : public CDialog
{
public:
    CDialogFirmwareUpdate();

    FirmwareJobStatus Job;

    void ResetUpdatePage();
    void RefreshUpdatePageLabels();
    void OnAction();
    void OnActionWithoutBackup();

protected:
    WizardHost* Host() const;
    void OnTimer(UINT_PTR eventId) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnOK() override {}
    void OnCancel() override {}
};
