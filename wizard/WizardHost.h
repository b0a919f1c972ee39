#pragma once
// The main dialog as its pages, the message box and the device routines see
// it: the shared state plus the routines every subsystem calls on it (status
// line, refresh, step switchers). CUpdaterDlg implements it; the pages reach
// it without depending on the main dialog's class.
#include "wizard/WizardState.h"
#include "platform/afx/AfxWinIncludes.h"

class CWnd;
class DeviceProfile;

class WizardHost : public WizardState
{
public:
    virtual ~WizardHost() = default;

    // The main dialog's window (owner of boxes, target of posted commands).
    virtual CWnd* MainWindow() = 0;

    // Brushes of the main dialog's palette, shared with the pages and the message box.
    virtual HBRUSH GetWhiteBrush() const = 0;
    virtual HBRUSH GetErrorBrush() const = 0;

    virtual void RefreshMainDialog() = 0;
    // Redraws only the progress controls (a job's watcher, once a second).
    virtual void RefreshProgress() { RefreshMainDialog(); }

    // Status line: store per language, then show.
    virtual CString GetStatusMessage() = 0;
    virtual void SetStatusMessage(const CString& text, int lang) = 0;
    virtual void ShowStatusMessage(const CString& text, int isError) = 0;
    virtual CString SetPromptStatusTexts() = 0;
    virtual CString SetActivityStatusTexts() = 0;

    // Step switchers: the only way to change the step.
    virtual void ShowWelcomeStep() = 0;
    virtual void ShowRecognitionStep(int showStatus, const DeviceProfile* savedProfile, int followUp) = 0;
    virtual void ShowFirmwareUpdateStep(int showStatus) = 0;
    virtual void ShowFirmwareRestoreStep(int showStatus) = 0;
    virtual void ShowDeviceSettingStep(int showStatus) = 0;
    virtual void ShowFmPresetStep(int showStatus) = 0;
    virtual void ShowSpeedDialStep(int showStatus) = 0;
    virtual void GoToStep(int step) = 0;
    virtual int FindSubPageOfStep(int step) = 0;

    virtual void CloseHidHandles() = 0;

    // The user's OK in the message box has released a firmware worker's wait
    // (after a failed backup); the host goes on as the target's update
    // procedure needs.
    virtual void OnWorkerWaitAcknowledged() = 0;
};

// The wizard that owns `window` (the main dialog itself, one of its pages or
// a box owned by it); null when the window belongs to none.
WizardHost* FindWizardHost(HWND window);
