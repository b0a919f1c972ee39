#pragma once
// WELCOME page (step 1, template 182): one picture of the product line that
// starts the recognition, like NEXT does. Each showing tries the program's
// own version list until one fetch has returned data.
#include "wizard/CWizardPage.h"

constexpr UINT_PTR TIMER_CHECK_MANAGER_UPDATE = 101;

class CDialogDeviceSelection : public CWizardPage
{
public:
    CDialogDeviceSelection();
    ~CDialogDeviceSelection() override;

    int ManagerListFetched = 0;

    void ActivateSelectionPage();
    void RefreshSelectionButtons();

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateSelectionPage(); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { RefreshSelectionButtons(); }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) override;
    void OnTimer(UINT_PTR eventId) override;

private:
    void OnPictureButton();

    HBITMAP Picture = nullptr;
};
