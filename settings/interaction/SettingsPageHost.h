#pragma once
// What the settings list's handling asks of the general settings page and the
// main dialog: the model and records it decides by, the record it changes, the
// rebuild and refresh of the page, and the help boxes. The program's host is
// composed in app/; the host tests script it.
#include "device/model/DeviceProfile.h"
#include "platform/afx/CString.h"
#include "settings/builder/DeviceProbes.h"

class SettingsPageHost
{
public:
    virtual ~SettingsPageHost() = default;

    // Whether the wizard shows DEVICE SETTING: clicks act only then.
    virtual bool OnDeviceSettingStep() const = 0;
    // The main dialog's target product code and user-interface language.
    virtual int ProductCode() const = 0;
    virtual int Language() const = 0;
    // The recognised device's record (its firmware decides) and the page's
    // working copy (the one record the list changes).
    virtual const DeviceProfile& Recognised() const = 0;
    virtual DeviceProfile& Working() = 0;
    // The device's live answers; each call asks the device again, bounded.
    virtual DeviceProbes& Probes() = 0;

    // Builds the page's list again from the working copy.
    virtual void RebuildList() = 0;
    // Refreshes the settings page, then the main dialog.
    virtual void RefreshPageAndMain() = 0;

    // A modal help box of the given outer size with one OK button.
    virtual void ShowHelpBox(const CString& text, const CString& okCaption, int width, int height) = 0;
    // The same with a second button that opens `link` through the shell; only
    // that button opens it, never OK, Esc or closing the box.
    virtual void ShowHelpBoxWithLink(const CString& text, const CString& okCaption, const CString& linkCaption,
                                     const CString& link, int width, int height) = 0;
};
