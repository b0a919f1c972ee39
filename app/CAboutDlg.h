#pragma once
// The about box (template 100): product name and version, copyright, OK and
// "Online Help", in the main dialog's UI language.
#include "platform/afx/CDialog.h"
#include "platform/afx/CFont.h"

class CAboutDlg : public CDialog
{
public:
    CAboutDlg(CWnd* parent, int language);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;

private:
    int Language;
    CFont BoldFont;
};
