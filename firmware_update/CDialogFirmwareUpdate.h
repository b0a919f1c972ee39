#pragma once
// FIRMWARE UPDATE page (step 3, template 185): the step entry with its
// one-shot list timer, the job record and the controls the main dialog
// reads. The server list, downloads and update procedures arrive with the
// update subsystem.
#include "firmware_update/FirmwareJobStatus.h"
#include "app/CWizardPage.h"

// Set to 1 by the first completed "Firmware" list fetch of the run.
extern int FirmwareListFetchedOnce;

constexpr UINT_PTR TIMER_FETCH_FIRMWARE_LIST = 201;

class CDialogFirmwareUpdate : public CWizardPage
{
public:
    CDialogFirmwareUpdate();

    FirmwareJobStatus Job;

    void ResetUpdatePage();
    void RefreshUpdatePageLabels();
    void OnAction();
    void OnActionWithoutBackup();

protected:
    void OnTimer(UINT_PTR eventId) override;
};
