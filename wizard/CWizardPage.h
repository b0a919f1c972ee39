#pragma once
// What every step page has in common: it lives in the main dialog's page
// frame, reaches the wizard through its window, shows the wait cursor while
// the wizard is busy, draws on the white ground, and ignores Enter and Esc
// (the main dialog's buttons do the navigating). The main dialog talks to
// the page of the current step only through the virtuals below, so a new
// page plugs in without a new case in the main dialog.
#include "platform/afx/CDialog.h"

class WizardFrame;
class WizardHost;

// A list of up to three sub-pages (kinds as GetSubPageCaption takes them).
struct SubPageSet
{
    int Count = 0;
    const int* Kinds = nullptr;
    int Selected = 0;
};

class CWizardPage : public CDialog
{
public:
    explicit CWizardPage(UINT templateId) : CDialog(templateId, nullptr) {}

    // The wizard has switched to the page's step and shown the page; the
    // status line and the frame's refresh follow. `showStatus` is the
    // switcher's own argument (1: the step's prompt will be shown).
    virtual void OnEnterStep(int /*showStatus*/) {}
    // The UI language (or whether it applies to the firmware) has changed
    // while the page's step shows.
    virtual void OnLanguageChanged(int /*applyToFirmware*/) {}
    // ACTION on the page's step.
    virtual void OnAction() {}
    // Whether ACTION is usable now (a step without ACTION says false).
    virtual bool IsActionEnabled() { return false; }
    // Sets up the frame for the page's step when the wizard is not busy.
    // `settingsOpen`: the recognised model has a DEVICE SETTING step now.
    virtual void RefreshStepControls(WizardFrame& frame, bool settingsOpen) = 0;
    // A page with sub-pages of its own (not the wizard's DEVICE SETTING
    // sub-pages) fills `set` with them and returns true.
    virtual bool GetOwnSubPages(SubPageSet& /*set*/) const { return false; }
    // Shows the page's own sub-page `index` (a valid index other than the
    // selected one), the frame refreshed first.
    virtual void SelectOwnSubPage(int /*index*/) {}

    // Shows or hides the page as the wizard asks; remembered even where the
    // page's drawing is off, when the window's own state cannot tell.
    BOOL ShowWindow(int command)
    {
        ShownByWizard = command != SW_HIDE;
        return CDialog::ShowWindow(command);
    }

protected:
    WizardHost* Host() const;

    // A worker's event, posted to the page (WorkerEventPoster) and handled
    // here on the UI thread.
    virtual void OnWorkerEvent(WPARAM /*event*/, LPARAM /*detail*/) {}

    // Turning drawing back on (WM_SETREDRAW) sets the window's visible style:
    // a page the wizard has hidden ignores it, so that its controls never
    // show through the page of another step.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    // Whether the wizard shows the page (ShowWindow), whatever WM_SETREDRAW
    // did to its visible style meanwhile.
    bool ShownByWizard = false;
};
