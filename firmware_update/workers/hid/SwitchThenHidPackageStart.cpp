// The switch family's start on the UI thread: the device restarts in update
// mode, and when the same device is back the package worker takes the job.
#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "firmware_update/workers/hid/SwitchToUpdateMode.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"
#include "texts/SharedWords.h"
#include "wizard/WizardHost.h"

void StartSwitchThenHidPackageUpdate(const UpdateStartContext& context)
{
    if (SwitchToUpdateMode(*context.Host))
        context.Page->StartWorker(HidPackageUpdateThread, *context.Job);
    else
        context.Page->EndJobWithFailure(*context.Job, GetTextNotRecognizedDevice, nullptr, JOB_MESSAGE_TEXT);
}
