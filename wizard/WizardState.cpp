/*
 * Clearing WaitForUserAck here also signals its event, so any waiting worker re-checks the flag at
 * once.
 */
#include "wizard/WizardState.h"

#include "texts/LanguageNames.h"

void WizardState::ResetSharedState()
{
    WizardStep = STEP_NONE;
    DeviceRecognized = 0;
    SubPageCount = 0;
    for (int& kind : SubPageKinds)
        kind = 0;
    SelectedSubPage = 0;
    SubPageListOpen = 0;
    TargetProduct = 0;
    CameraWaitPending = 0;
    WaitForUserAck = 0;
    UiLanguage = 0;
    ApplyLanguageToFirmware = 1;
    // Starts as the name of language 0, in step with UiLanguage.
    FirmwareLanguage = GetLanguageName(0);
    for (CString& message : StatusMessages)
        message = L"";
    CurrentPath = L"";
    UsbStatus = 0;
    Busy = 0;
    StatusIsNormal = 1;
    ProgressPercent = -1;
}
