#pragma once
// The frame every settings write-back runs in. Constructing it starts the
// write: "On saving device setting." in the status line, the wizard busy,
// the main dialog and the page refreshed. It then ends in one of two ways:
//
// - Succeed: the device took the values. They become the main dialog's
//   device values and recognition re-reads the device, then goes on to the
//   step the user was leaving for (or back to the page after ACTION).
// - Fail: the page's CANCEL brings the device values back into the working
//   copy, the status line says the save failed (error colour, every
//   language), a box says the recognised device is not the one connected,
//   and the wizard starts over on WELCOME. The main device values are kept.
#include "platform/afx/CString.h"
#include "texts/Wordings.h"

class SettingsPageShell;
class WizardHost;

class SettingsWriteBack
{
public:
    SettingsWriteBack(WizardHost& host, SettingsPageShell& page);
    SettingsWriteBack(const SettingsWriteBack&) = delete;
    SettingsWriteBack& operator=(const SettingsWriteBack&) = delete;

    void Succeed();
    void Fail();
    // Succeed when ok, else Fail.
    void End(bool ok) { ok ? Succeed() : Fail(); }

private:
    void ShowFailureStatus(const CString (&failure)[LANGUAGE_COUNT]);

    WizardHost& Host;
    SettingsPageShell& Page;
};
