// Timer 201 of the update page: the server's "Firmware" list, its latest
// version and voice-prompt languages (the job's revisions, the combo box 1032).
#include "firmware_update/CDialogFirmwareUpdate.h"
#include "wizard/WizardHost.h"

void CDialogFirmwareUpdate::FetchFirmwareList()
{
    KillTimer(TIMER_FETCH_FIRMWARE_LIST);
    // Until the list is fetched the step becomes usable again as after a
    // fetch that found nothing.
    if (FirmwareListFetchedOnce == 0)
        FirmwareListFetchedOnce = 1;
    if (WizardHost* host = Host()) {
        host->Busy = 0;
        host->RefreshMainDialog();
        RefreshUpdatePageLabels();
    }
}
