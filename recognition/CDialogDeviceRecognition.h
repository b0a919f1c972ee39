#pragma once
// DEVICE RECOGNITION page (step 2, template 183): the follow-up and
// instruction mode that recognition uses, and the page reset. The
// instruction texts and the recognition routine arrive with the recognition
// subsystem.
#include "app/CWizardPage.h"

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

protected:
};
