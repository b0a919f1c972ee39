#pragma once
// The language dialog (template 190): one radio button, flag and name per UI
// language. Choosing a language re-captions the dialog in it at once; the
// caller applies the choice only on OK.
#include "platform/afx/CDialog.h"
#include "platform/afx/CFont.h"
#include "texts/Wordings.h"

class CDialogLanguageManager : public CDialog
{
public:
    explicit CDialogLanguageManager(CWnd* parent = nullptr);

    // Set by the caller before DoModal and read back after IDOK.
    int ChosenLanguage = 0;
    // Mirrored in the hidden check box; comes back as it was handed in.
    int ApplyToFirmware = 1;

    // The controls of a language's row, in language-index order.
    struct LanguageRow
    {
        int Radio;
        int Flag;
        int Label;
    };
    static const LanguageRow ROWS[LANGUAGE_COUNT];

    void OnSelectLanguage(int language);
    void RefreshLanguageTexts();

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;

private:
    CFont BoldFont;
};
