// The update page's DFU library route: its entries in the procedure table and
// the message that carries the library's callbacks to the UI thread.
#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"

LRESULT CDialogFirmwareUpdate::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DFU_CALLBACK) {
        DfuRoute.OnDfuCallback();
        return 0;
    }
    return CWizardPage::WindowProc(message, wParam, lParam);
}

void StartDfuLibraryUpdate(const UpdateStartContext& context)
{
    context.Page->DfuRoute.Start(context);
}

void StartInlineSwitchThenDfuUpdate(const UpdateStartContext& context)
{
    context.Page->DfuRoute.StartAfterInlineSwitch(context);
}
