#pragma once
// The state every page and routine shares with the main dialog, beyond the
// device connection (DeviceConnection) and the download progress. Plain fields
// are touched on the UI thread only; the atomic ones are those firmware workers
// read or write (WaitForUserAck: a worker sets it and waits until it clears; Busy and
// ProgressPercent: a worker may report them while the UI thread shows them).
#include <atomic>

#include "device/access/DeviceConnection.h"
#include "device/download/DownloadProgress.h"
#include "wizard/UserAckFlag.h"
#include "wizard/WizardSteps.h"
#include "platform/afx/CString.h"
#include "texts/Wordings.h"

struct WizardState : DeviceConnection, DownloadProgress
{
    int WizardStep = STEP_NONE;
    int DeviceRecognized = 0;
    int SubPageCount = 0;
    int SubPageKinds[3] = {0, 0, 0};
    int SelectedSubPage = 0;
    int SubPageListOpen = 0;
    int CameraWaitPending = 0;
    UserAckFlag WaitForUserAck;
    int UiLanguage = 0;
    int ApplyLanguageToFirmware = 1;
    CString FirmwareLanguage;
    CString StatusMessages[LANGUAGE_COUNT];
    CString CurrentPath;
    std::atomic<int> Busy{0};
    int StatusIsNormal = 1;
    std::atomic<int> ProgressPercent{-1};

    // The start values that the configuration reader gives the shared state
    // before it reads the file; the HID handles and HidDeviceMode are left alone.
    void ResetSharedState();
};
