#pragma once
// The general settings page and its wizard as the settings list's handling
// needs them: the wizard's step, target model, language and recognised
// record, the page's working copy, its rebuild and refresh, the device probes
// over the wizard's connection, and the program's message box for help.
#include "settings/builder/HidDeviceProbeProvider.h"
#include "settings/interaction/SettingsPageHost.h"

#include <memory>

class CDialogDeviceSetting;
class WizardHost;

class GeneralPageListHost : public SettingsPageHost
{
public:
    explicit GeneralPageListHost(CDialogDeviceSetting& page) : m_page(page) {}

    bool OnDeviceSettingStep() const override;
    int ProductCode() const override;
    int Language() const override;
    const DeviceProfile& Recognised() const override;
    DeviceProfile& Working() override;
    DeviceProbes& Probes() override;
    void RebuildList() override;
    void RefreshPageAndMain() override;
    void ShowHelpBox(const CString& text, const CString& okCaption, int width, int height) override;
    void ShowHelpBoxWithLink(const CString& text, const CString& okCaption, const CString& linkCaption,
                             const CString& link, int width, int height) override;

private:
    WizardHost* Host() const;

    CDialogDeviceSetting& m_page;
    std::unique_ptr<HidDeviceProbeProvider> m_probes;
    WizardHost* m_probesHost = nullptr;
};
