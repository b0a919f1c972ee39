#pragma once
// A stand-in for the main dialog: a plain top-level dialog that is a wizard
// host, counts the calls the wizard layer makes on it and does nothing else,
// so the page base and the message box are tested without the shell.
#include "platform/afx/CBrush.h"
#include "platform/afx/CDialog.h"
#include "wizard/WizardHost.h"

class StubWizardHost : public CDialog, public WizardHost
{
public:
    StubWizardHost();

    int Refreshes = 0;
    int Acknowledgements = 0;
    int StepAsked = STEP_NONE;
    CBrush White;
    CBrush Error;

    CWnd* MainWindow() override { return this; }
    HBRUSH GetWhiteBrush() const override { return White; }
    HBRUSH GetErrorBrush() const override { return Error; }
    void RefreshMainDialog() override { ++Refreshes; }
    CString GetStatusMessage() override { return StatusMessages[0]; }
    void SetStatusMessage(const CString& text, int lang) override;
    void ShowStatusMessage(const CString&, int) override {}
    CString SetPromptStatusTexts() override { return CString(); }
    CString SetActivityStatusTexts() override { return CString(); }
    void ShowWelcomeStep() override { StepAsked = STEP_WELCOME; }
    void ShowRecognitionStep(int, const DeviceProfile*, int) override { StepAsked = STEP_DEVICE_RECOGNITION; }
    void ShowFirmwareUpdateStep(int) override { StepAsked = STEP_FIRMWARE_UPDATE; }
    void ShowFirmwareRestoreStep(int) override { StepAsked = STEP_FIRMWARE_RESTORE; }
    void ShowDeviceSettingStep(int) override { StepAsked = STEP_DEVICE_SETTING; }
    void ShowFmPresetStep(int) override { StepAsked = STEP_FM_PRESETS; }
    void ShowSpeedDialStep(int) override { StepAsked = STEP_SPEED_DIAL; }
    void GoToStep(int step) override { StepAsked = step; }
    int FindSubPageOfStep(int) override { return -1; }
    void CloseHidHandles() override {}
    void OnWorkerWaitAcknowledged() override { ++Acknowledgements; }
};
