#pragma once
// The question the FIRMWARE UPDATE page asks when the server offers newer
// firmware than the device runs (template 188): the device's and the server's
// version, the voice-prompt language of the image when the server offers
// several, and YES (IDOK) or NO (IDCANCEL; also Esc and closing). YES copies
// the chosen language back to the page's combo box; what follows is the
// page's business.
#include "platform/afx/CDialog.h"
#include "platform/afx/CFont.h"

class WizardHost;

class CDialogNewUpdateFound : public CDialog
{
public:
    // parent: the main dialog; pageLanguages: the update page's voice-prompt
    // combo box; latestVersion: the server's version as the list gave it.
    CDialogNewUpdateFound(CWnd* parent, HWND pageLanguages, const int latestVersion[4]);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

private:
    WizardHost* Host() const;
    void SetBoldFont();
    void FillVoicePromptChoice(int language);

    HWND PageLanguages;
    int LatestVersion[4];
    CFont BoldFont;
};
