#pragma once
// The controls around the page that a step sets up: the main dialog draws the
// frame and implements this; the current page says what its step needs.
// Before a page is asked, every step tab, BACK, both links and ACTION are
// enabled and ACTION is shown.

// What ACTION does on a step, which chooses its caption.
enum class StepAction {
    Update,
    Restore,
    Save,
};

class WizardFrame
{
public:
    virtual ~WizardFrame() = default;

    // The tab of `step` (WELCOME .. DEVICE SETTING).
    virtual void EnableStepTab(int step, bool enable) = 0;
    virtual void EnableBackButton(bool enable) = 0;
    // ACTION with its caption; disabled when `enable` is false.
    virtual void ShowAction(StepAction action, bool enable) = 0;
    // ACTION hidden and disabled.
    virtual void HideAction() = 0;
    // The link to FIRMWARE UPDATE or FIRMWARE RESTORE beside ACTION: the one
    // to `step` shown, the other hidden; STEP_NONE hides both.
    virtual void ShowStepLink(int step) = 0;
    // The sub-page buttons (and the list while it is open) for `count`
    // sub-pages of which `selected` shows.
    virtual void ShowSubPageControls(int count, int selected) = 0;
};
