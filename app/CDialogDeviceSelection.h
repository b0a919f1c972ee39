#pragma once
// WELCOME page (step 1, template 182): one picture of the product line that
// starts the recognition, like NEXT does. Each showing tries the program's
// own version list until one fetch has returned data.
#include "platform/afx/CDialog.h"

class WizardHost;

constexpr UINT_PTR TIMER_CHECK_MANAGER_UPDATE = 101;

class CDialogDeviceSelection : public CDialog
{
public:
    CDialogDeviceSelection();
    ~CDialogDeviceSelection() override;

    int ManagerListFetched = 0;

    void ActivateSelectionPage();
    void RefreshSelectionButtons();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) override;
    void OnTimer(UINT_PTR eventId) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    WizardHost* Host() const;
    void OnPictureButton();

    HBITMAP Picture = nullptr;
};
