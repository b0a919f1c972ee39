/*
 * Builds the update and restore button instructions for a language number by filling the 13-entry
 * wording tables below with button captions from Captions.h. PressButtonWith is the shared step
 * that Formats the press-button pattern with a caption. The restore result is then nested as the
 * single fill-in of the voice-prompt wording. No state is kept between calls.
 */
#include "texts/UpdateInstructions.h"

#include "texts/Captions.h"
#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// The brackets stay around the caption in every language.
const Wordings kPressButton = {L"Press the [%s] button",
                               L"Appuyez sur le bouton [%s]",
                               L"[%s]-Taste drücken",
                               L"Premere il pulsante [%s]",
                               L"[%s]ボタンを押してください",
                               L"[%s] 버튼을 누르십시오",
                               L"Pulse [%s]",
                               L"Druk op de knop [%s]",
                               L"Нажмите кнопку [%s]",
                               L"请按 [%s] 按钮",
                               L"Paina [%s] -painiketta",
                               L"Stiskněte tlačítko [%s]",
                               L"Naciśnij przycisk [%s]"};

// "%s" is the whole restore instruction.
const Wordings kAfterSelectingLanguage = {L"%s after selecting voice prompt language",
                                          L"%s après avoir sélectionné la langue des messages vocaux",
                                          L"Sprache der Sprachansagen wählen, dann %s",
                                          L"%s dopo aver selezionato la lingua dei messaggi vocali",
                                          L"音声ガイドの言語を選んで%s",
                                          L"음성안내 언어를 선택한 후 %s",
                                          L"%s tras seleccionar el idioma de las indicaciones de voz",
                                          L"%s na het selecteren van de taal voor gesproken meldingen",
                                          L"%s после выбора языка голосовых подсказок",
                                          L"在选择语音提示语言之后 %s",
                                          L"%s, kun olet valinnut äänikehotteiden kielen",
                                          L"%s po výběru jazyka hlasových výzev",
                                          L"%s po wybraniu języka komunikatów głosowych"};

// Formats the chosen language's press-button pattern with caption. With a caption X, English gives
// "Press the [X] button" and Japanese "[X]ボタンを押してください", so where the caption lands follows each
// language.
CString PressButtonWith(const CString& caption, int lang)
{
    CString text;
    text.Format(PickWordingText(kPressButton, lang), caption);
    return text;
}

} // namespace

// Returns the pattern itself with "%s" unfilled, so a caller can Format it with a caption of its
// own.
CString GetTextPressButton(int lang)
{
    return PickWording(kPressButton, lang);
}

CString GetTextPressUpdate(int lang)
{
    return PressButtonWith(GetCaptionUpdate(lang), lang);
}

CString GetTextPressRestore(int lang)
{
    return PressButtonWith(GetCaptionRestore(lang), lang);
}

// Two Format passes: the restore instruction is built first and then becomes the one "%s" of the
// voice-prompt wording. With restore caption X, English yields "Press the [X] button after
// selecting voice prompt language", while German puts it last: "Sprache der Sprachansagen wählen,
// dann [X]-Taste drücken".
CString GetTextPressRestoreAfterLanguage(int lang)
{
    CString text;
    text.Format(PickWordingText(kAfterSelectingLanguage, lang), GetTextPressRestore(lang));
    return text;
}
