/*
 * Runs the language dialog. ROWS maps each language index to its radio button, flag and label, and
 * a click on any of those three selects that language. Selecting stores the index in
 * ChosenLanguage and re-captions the whole dialog through RefreshLanguageTexts, which also sets
 * the radio buttons and the firmware check box from the two public fields. The caller fills those
 * fields before DoModal. OnInitDialog applies the bold font and the first captions.
 */
#include "app/CDialogLanguageManager.h"

#include "resources/LanguageDialog_rc.h"
#include "texts/Captions.h"
#include "texts/LanguageNames.h"

// Row i must belong to language i, because a click on row i selects language i and its label gets
// GetLanguageNameIn(i, ...).
const CDialogLanguageManager::LanguageRow CDialogLanguageManager::ROWS[LANGUAGE_COUNT] = {
    {IDC_LANGUAGE_RADIO_ENGLISH, IDC_LANGUAGE_FLAG_ENGLISH, IDC_LANGUAGE_LABEL_ENGLISH},
    {IDC_LANGUAGE_RADIO_FRENCH, IDC_LANGUAGE_FLAG_FRENCH, IDC_LANGUAGE_LABEL_FRENCH},
    {IDC_LANGUAGE_RADIO_GERMAN, IDC_LANGUAGE_FLAG_GERMAN, IDC_LANGUAGE_LABEL_GERMAN},
    {IDC_LANGUAGE_RADIO_ITALIAN, IDC_LANGUAGE_FLAG_ITALIAN, IDC_LANGUAGE_LABEL_ITALIAN},
    {IDC_LANGUAGE_RADIO_JAPANESE, IDC_LANGUAGE_FLAG_JAPANESE, IDC_LANGUAGE_LABEL_JAPANESE},
    {IDC_LANGUAGE_RADIO_KOREAN, IDC_LANGUAGE_FLAG_KOREAN, IDC_LANGUAGE_LABEL_KOREAN},
    {IDC_LANGUAGE_RADIO_SPANISH, IDC_LANGUAGE_FLAG_SPANISH, IDC_LANGUAGE_LABEL_SPANISH},
    {IDC_LANGUAGE_RADIO_DUTCH, IDC_LANGUAGE_FLAG_DUTCH, IDC_LANGUAGE_LABEL_DUTCH},
    {IDC_LANGUAGE_RADIO_RUSSIAN, IDC_LANGUAGE_FLAG_RUSSIAN, IDC_LANGUAGE_LABEL_RUSSIAN},
    {IDC_LANGUAGE_RADIO_CHINESE, IDC_LANGUAGE_FLAG_CHINESE, IDC_LANGUAGE_LABEL_CHINESE},
    {IDC_LANGUAGE_RADIO_FINNISH, IDC_LANGUAGE_FLAG_FINNISH, IDC_LANGUAGE_LABEL_FINNISH},
    {IDC_LANGUAGE_RADIO_CZECH, IDC_LANGUAGE_FLAG_CZECH, IDC_LANGUAGE_LABEL_CZECH},
    {IDC_LANGUAGE_RADIO_POLISH, IDC_LANGUAGE_FLAG_POLISH, IDC_LANGUAGE_LABEL_POLISH},
};

CDialogLanguageManager::CDialogLanguageManager(CWnd* parent) : CDialog(IDD_LANGUAGE_DIALOG, parent) {}

BOOL CDialogLanguageManager::OnInitDialog()
{
    CDialog::OnInitDialog();
    BoldFont.CreateBoldOf(m_hWnd);
    // One bold font serves every label and button, and it lives as long as the dialog object.
    const WPARAM bold = reinterpret_cast<WPARAM>(static_cast<HFONT>(BoldFont));
    for (const LanguageRow& row : ROWS)
        SendDlgItemMessage(row.Label, WM_SETFONT, bold, TRUE);
    for (int id : {IDC_LANGUAGE_GROUP, IDC_LANGUAGE_APPLY_FIRMWARE, IDOK, IDCANCEL})
        SendDlgItemMessage(id, WM_SETFONT, bold, TRUE);
    RefreshLanguageTexts();
    return TRUE;
}

BOOL CDialogLanguageManager::OnCommand(UINT id, UINT code)
{
    // Only clicks are handled. A linear search over ROWS finds the row whose radio, flag or label
    // sent the click.
    if (code == BN_CLICKED) {
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            const LanguageRow& row = ROWS[language];
            if (static_cast<int>(id) == row.Radio || static_cast<int>(id) == row.Flag
                || static_cast<int>(id) == row.Label) {
                OnSelectLanguage(language);
                return TRUE;
            }
        }
    }
    // Every other id, including OK, Cancel and the firmware check box, goes to CDialog.
    return CDialog::OnCommand(id, code);
}

void CDialogLanguageManager::OnSelectLanguage(int language)
{
    ChosenLanguage = language;
    RefreshLanguageTexts();
}

void CDialogLanguageManager::RefreshLanguageTexts()
{
    const int language = ChosenLanguage;
    SetDlgItemText(IDC_LANGUAGE_GROUP, GetCaptionManagerLanguage(language));
    // Each name is written in the chosen language. For example, with ChosenLanguage 2 every label
    // reads GetLanguageNameIn(i, 2).
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        SetDlgItemText(ROWS[i].Label, GetLanguageNameIn(i, language));
    SetDlgItemText(IDOK, GetCaptionOk(language));
    SetDlgItemText(IDCANCEL, GetCaptionCancel(language));
    // All radios are cleared first, so exactly one stays checked whatever the template's grouping
    // is.
    for (const LanguageRow& row : ROWS)
        CheckDlgButton(row.Radio, BST_UNCHECKED);
    // An index outside 1 to LANGUAGE_COUNT - 1 checks row 0. For example, -1 or LANGUAGE_COUNT
    // checks row 0, and 5 checks row 5.
    const int checked = language >= 1 && language < LANGUAGE_COUNT ? language : 0;
    CheckDlgButton(ROWS[checked].Radio, BST_CHECKED);
    // Any nonzero ApplyToFirmware checks the box.
    CheckDlgButton(IDC_LANGUAGE_APPLY_FIRMWARE, ApplyToFirmware != 0 ? BST_CHECKED : BST_UNCHECKED);
}
