/*
 * Answers the list handling's questions from the general settings page and the wizard it belongs
 * to, fetching that wizard again on each call. Without a wizard it gives zero codes, a
 * default-constructed record, probes that report no device, and no help boxes. The probe provider
 * is built only when first needed and is built again when the page's wizard changes.
 */
#include "settings/interaction/GeneralPageListHost.h"

#include "settings/pages/CDialogDeviceSetting.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/WizardHost.h"
#include "wizard/WizardSteps.h"

namespace {

// Answers every probe as a failed exchange: there is no device without a wizard.
class NoDeviceProbes : public DeviceProbes
{
public:
    int ProbeHidDeviceState() override { return 0; }
    int ProbeHidDeviceMode() override { return 3; }
};

const DeviceProfile& NoRecord()
{
    // A function-local static outlives every caller, so the returned reference stays valid.
    static const DeviceProfile record;
    return record;
}

} // namespace

WizardHost* GeneralPageListHost::Host() const
{
    return m_page.PageHost();
}

bool GeneralPageListHost::OnDeviceSettingStep() const
{
    const WizardHost* host = Host();
    return host != nullptr && host->WizardStep == STEP_DEVICE_SETTING;
}

int GeneralPageListHost::ProductCode() const
{
    const WizardHost* host = Host();
    return host != nullptr ? host->TargetProduct : 0;
}

int GeneralPageListHost::Language() const
{
    const WizardHost* host = Host();
    return host != nullptr ? host->UiLanguage : 0;
}

const DeviceProfile& GeneralPageListHost::Recognised() const
{
    const WizardHost* host = Host();
    return host != nullptr ? host->MainProfile : NoRecord();
}

DeviceProfile& GeneralPageListHost::Working()
{
    return m_page.WorkingProfile;
}

DeviceProbes& GeneralPageListHost::Probes()
{
    WizardHost* host = Host();
    if (host == nullptr) {
        static NoDeviceProbes none;
        return none;
    }
    // Building again when the wizard changes keeps the provider from referring to a wizard other
    // than the current one.
    if (m_probes == nullptr || m_probesHost != host) {
        m_probes = std::make_unique<HidDeviceProbeProvider>(*host);
        m_probesHost = host;
    }
    return *m_probes;
}

void GeneralPageListHost::RebuildList()
{
    m_page.BuildSettingsList();
}

void GeneralPageListHost::RefreshPageAndMain()
{
    // The page is refreshed first; this part runs even without a wizard, while the main dialog's
    // refresh needs one.
    m_page.RefreshSettingPage();
    if (WizardHost* host = Host())
        host->RefreshMainDialog();
}

void GeneralPageListHost::ShowHelpBox(const CString& text, const CString& okCaption, int width, int height)
{
    WizardHost* host = Host();
    if (host == nullptr)
        return;
    const SIZE size = {width, height};
    CDialogMessageBox box(host->MainWindow());
    // Only the text, the OK caption and the size are given; the other content slots are passed as
    // zero or null.
    box.SetContentEx(text, 0, nullptr, nullptr, &okCaption, &size);
    box.DoModal();
}

void GeneralPageListHost::ShowHelpBoxWithLink(const CString& text, const CString& okCaption, const CString& linkCaption,
                                              const CString& link, int width, int height)
{
    WizardHost* host = Host();
    if (host == nullptr)
        return;
    const SIZE size = {width, height};
    CDialogMessageBox box(host->MainWindow());
    box.SetContent(text, 0, nullptr, &okCaption, &size);
    box.SetLinkButton(linkCaption, link);
    box.DoModal();
}
