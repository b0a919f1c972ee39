#pragma once
// DEVICE RECOGNITION page (step 2, template 183): the follow-up and
// instruction mode that recognition uses, and the page reset. The
// instruction texts and the recognition routine arrive with the recognition
// subsystem.
#include "wizard/CWizardPage.h"

class DeviceProfile;
class CDialogDeviceRecognition : public CWizardPage
{
public:
    CDialogDeviceRecognition();

    // 0 none, 3 updated, 4 restored, 5/6/7 settings saved, 100 + step: go there afterwards.
    int RecognitionFollowUp = 0;
    int InstructionMode = 0;

    void SetInstructionMode(int mode);
    void ResetRecognitionPage();
    // Finds the connected device; returns a recognition result.
    int RecognizeDevice(const DeviceProfile* savedProfile, int showMessages);

    // The template holds a rich-edit control: its library is loaded first,
    // else the page would not be created at all.
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { SetInstructionMode(0); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { ResetRecognitionPage(); }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;
};
