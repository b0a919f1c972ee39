#pragma once
// What the wizard needs of a DEVICE SETTING sub-page when it is left: the
// step to go to once the save question is answered, whether there are
// unsaved changes, and the two answers (write to the device, or discard).
class SettingsStepPage
{
public:
    virtual ~SettingsStepPage() = default;

    // 0 none; the step the wizard goes to after the save question (above 100
    // when it comes back through recognition).
    int PendingStep = 0;

    // 1 when the working copy differs from the device values in the page's group.
    virtual int HasUnsavedChanges() = 0;
    // Sends the working copy's group to the device (YES, or ACTION).
    virtual void WritePageToDevice() = 0;
    // Working copy := device values; the wizard goes to the pending step.
    virtual void DiscardPageChanges() = 0;
};
