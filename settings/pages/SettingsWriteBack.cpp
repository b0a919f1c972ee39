#include "settings/pages/SettingsWriteBack.h"

#include "settings/pages/SettingsPageShell.h"
#include "texts/Captions.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/WizardHost.h"

namespace {

const SIZE MISMATCH_BOX_SIZE = {400, 165};
// Recognition goes on to (follow-up - this) once it has re-read the device.
constexpr int FOLLOW_UP_GOTO_OFFSET = 100;

} // namespace

SettingsWriteBack::SettingsWriteBack(WizardHost& host, SettingsPageShell& page) : Host(host), Page(page)
{
    Host.ShowStatusMessage(Host.SetActivityStatusTexts(), 0);
    Host.Busy = 1;
    Host.RefreshMainDialog();
    Page.RefreshPage();
}

void SettingsWriteBack::Succeed()
{
    Host.Busy = 0;
    Host.RefreshMainDialog();
    Page.RefreshPage();
    Host.MainProfile.CopyProfile(Page.WorkingProfile, 0);
    const int followUp = Page.PendingStep == 0 ? Host.WizardStep : Page.PendingStep + FOLLOW_UP_GOTO_OFFSET;
    Host.ShowRecognitionStep(0, nullptr, followUp);
}

void SettingsWriteBack::Fail()
{
    // Pressed as a click would press it, while the wizard is still busy.
    const int cancelId = Page.CancelButtonId();
    Page.SendMessage(WM_COMMAND, MAKEWPARAM(cancelId, BN_CLICKED),
                     reinterpret_cast<LPARAM>(::GetDlgItem(Page.m_hWnd, cancelId)));
    CString failure[LANGUAGE_COUNT];
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        failure[lang].Format(L"%s. %s", GetTextStepFailed(Host.WizardStep, Host.UsbStatus, lang).GetString(),
                             GetTextNotRecognizedDevice(lang).GetString());
    }
    ShowFailureStatus(failure);
    Host.Busy = 0;
    Host.RefreshMainDialog();
    Page.RefreshPage();

    const int lang = Host.UiLanguage;
    const CString ok = GetCaptionOk(lang);
    CDialogMessageBox box(Host.MainWindow());
    box.SetContent(GetTextDeviceMismatch(lang), 1, nullptr, &ok, &MISMATCH_BOX_SIZE);
    box.DoModal();
    Host.ShowWelcomeStep();
    // WELCOME puts its own prompt into the status line; the failure is what
    // the user must still see there.
    ShowFailureStatus(failure);
}

void SettingsWriteBack::ShowFailureStatus(const CString (&failure)[LANGUAGE_COUNT])
{
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        Host.SetStatusMessage(failure[lang], lang);
    Host.ShowStatusMessage(Host.GetStatusMessage(), 1);
}
