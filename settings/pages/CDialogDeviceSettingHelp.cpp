// The help boxes of the general page's classic rows and the restart note's
// "..." box; their texts and sizes are in ClassicHelpBoxes.
#include "settings/pages/CDialogDeviceSetting.h"

#include "resources/DeviceSetting_rc.h"
#include "settings/pages/ClassicHelpBoxes.h"
#include "texts/Captions.h"
#include "texts/MakerInfo.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/WizardHost.h"

bool CDialogDeviceSetting::IsHelpButton(int id)
{
    return IsClassicHelpButton(id);
}

// Ignored for ids that are not help buttons, or while input is blocked. The text depends on the
// button, the UI language and the target product; the size depends on the button and the language.
void CDialogDeviceSetting::OnHelpButton(int buttonId)
{
    WizardHost* host = Host();
    if (!host || !IsClassicHelpButton(buttonId) || IsInputBlocked())
        return;
    const int language = host->UiLanguage;
    ShowHelpBox(ClassicHelpText(buttonId, language, host->TargetProduct), ClassicHelpBoxSize(buttonId, language),
                ClassicHelpBoxHasMailButton(buttonId));
}

// The box is built from the note as it currently reads in IDC_RESTART_NOTE, together with the
// wizard step and the UI language.
void CDialogDeviceSetting::OnBnClickedShowNote()
{
    WizardHost* host = Host();
    if (!host || IsInputBlocked())
        return;
    CString note;
    GetDlgItemText(IDC_RESTART_NOTE, note);
    ShowHelpBox(RestartNoteBoxText(host->WizardStep, host->UiLanguage, note), RestartNoteBoxSize(), false);
}

// Shows a modal box over the main window with an OK caption in the UI language; the optional
// second button opens a mailto: link to the maker's support address.
void CDialogDeviceSetting::ShowHelpBox(const CString& text, SIZE size, bool withMailButton)
{
    WizardHost* host = Host();
    const CString ok = GetCaptionOk(host->UiLanguage);
    CDialogMessageBox box(host->MainWindow());
    box.SetContent(text, 0, nullptr, &ok, &size);
    if (withMailButton)
        box.SetLinkButton(GetCaptionSendEmail(host->UiLanguage), CString(L"mailto:") + kMakerSupportEmail);
    box.DoModal();
}
