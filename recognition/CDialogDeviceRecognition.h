#pragma once
// DEVICE RECOGNITION page (step 2, template 183): the connection instructions,
// the follow-up and instruction mode that recognition uses, the re-scan timer,
// and RecognizeDevice, the one routine that recognises the connected device
// and turns the outcome into status texts, boxes and the next step.
#include "wizard/CWizardPage.h"
#include "platform/afx/CString.h"

class DeviceProfile;
struct RecognitionContext;

constexpr UINT_PTR TIMER_HID_RESCAN = 2000;

class CDialogDeviceRecognition : public CWizardPage
{
public:
    CDialogDeviceRecognition();

    // 0 none, 3 updated, 4 restored, 5/6/7 settings saved, 100 + step: go there afterwards.
    int RecognitionFollowUp = 0;
    // Chooses line 1 of the recognition instructions.
    int InstructionMode = 0;
    // 0, or TIMER_HID_RESCAN while the re-scan timer is armed.
    int PendingRescanTimerId = 0;

    void SetInstructionMode(int mode);
    void ResetRecognitionPage();
    void KillRescanTimer(UINT_PTR id);

    // Finds the connected device; returns a recognition result. savedProfile
    // NULL writes nothing back; showMessages 0 suppresses the boxes and the
    // result stage of results 4 to 8.
    int RecognizeDevice(const DeviceProfile* savedProfile, int showMessages);
    // The routine's last stage: the status texts, box and next step of a
    // result (also reachable alone, for results no connected device gives).
    void ShowResult(int result, int showMessages, bool writeBackFailed);

    // Texts of the page in the UI language.
    CString FormatPressNextStep(int n) const;
    CString BuildConnectInstructions() const;
    CString BuildRecognitionInstructions() const;
    CString BuildProductInstructions() const;
    CString BuildOemProductInstructions() const;

    // Production-batch tests on the wizard's target product.
    int IsLaterProductionBatch(const CString& lap) const;
    int MatchesAddressBatch5060(const CString& lap) const;
    int MatchesAddressBatch4210(const CString& lap) const;

    // The re-scan timer's work (the handler of timer 2000).
    void OnRescanTimer();

    // The template holds a rich-edit control: its library is loaded first,
    // else the page would not be created at all.
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { SetInstructionMode(0); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { ResetRecognitionPage(); }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCommand(UINT id, UINT code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnTimer(UINT_PTR eventId) override;

private:
    void OnProductsButton();
    void OnOemProductsButton();
    void ShowInstructionBox(const CString& text, SIZE size);
    int UiLanguage() const;

    // Routine stages.
    int RunRecognitionRoutes(RecognitionContext& context);
    bool VendorHidPreCheckFails(int targetProduct);
    void ShowRecognisedResult(int result, bool writeBackFailed);
    void StoreFailureTexts(int result);
    void ShowInterfaceBox(int result);
    void ShowActivatedBox();
    void ShowOtherDeviceBox();
};
