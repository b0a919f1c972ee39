/*
 * Fills in the recognition-result wordings for a language index: interface-count titles and
 * messages, the support-mail sentence and the settings-not-written texts.
 */
#include "recognition/RecognitionTexts.h"

#include "recognition/RecognitionResult.h"
#include "texts/MainDialogTexts.h"
#include "texts/MakerInfo.h"
#include "texts/RecognitionWordings.h"

using namespace recognition_texts;

namespace {

// Any index outside 0..LANGUAGE_COUNT-1 becomes 0, which keeps the LESS, MORE, OBTAINED and FOUND
// lookups inside their arrays.
int LanguageIndex(int lang)
{
    return lang >= 0 && lang < LANGUAGE_COUNT ? lang : 0;
}

bool IsLess(int result)
{
    // Both fewer-interfaces results select the LESS word. Every other result, including success
    // codes, selects MORE.
    return result == RECOGNITION_FEWER_INTERFACES_OBTAINED || result == RECOGNITION_FEWER_INTERFACES_FOUND;
}

constexpr int RUSSIAN = 8;
constexpr int CHINESE = 9;

} // namespace

CString GetActivatedText(int lang)
{
    return PickWording(ActivatedText, lang);
}
CString GetActivatedMessage(int lang)
{
    return PickWording(ActivatedMessage, lang);
}
CString GetOddInterfacesTitle(int lang)
{
    return PickWording(OddInterfacesTitle, lang);
}
CString GetOtherDeviceMessage(int lang)
{
    return PickWording(OtherDeviceMessage, lang);
}

CString GetInterfaceCountTitle(int result, int lang)
{
    const int l = LanguageIndex(lang);
    CString text;
    text.Format(PickWordingText(InterfaceCountTitle, l), IsLess(result) ? LESS[l] : MORE[l]);
    return text;
}

CString GetSupportMailSentence(int lang)
{
    const int l = LanguageIndex(lang);
    CString text;
    text.Format(PickWordingText(SupportMailSentence, l), kMakerSupportEmail, GetCaptionDiagnosticLog(l).GetString());
    return text;
}

CString GetInterfaceCountMessage(int obtained, int result, int lang)
{
    const int l = LanguageIndex(lang);
    const wchar_t* const amount = IsLess(result) ? LESS[l] : MORE[l];
    const wchar_t* const how = obtained ? OBTAINED[l] : FOUND[l];
    // For indices 8 and 9 the pattern expects the how-word before the amount-word, so the two
    // arguments are swapped to match that word order.
    const bool howFirst = l == RUSSIAN || l == CHINESE;
    CString text;
    text.Format(PickWordingText(InterfaceCountMessage, l), howFirst ? how : amount, howFirst ? amount : how,
                GetSupportMailSentence(l).GetString());
    return text;
}

CString GetUsbProblemMessage(int lang)
{
    CString text;
    text.Format(PickWordingText(UsbProblemMessage, lang), GetSupportMailSentence(lang).GetString());
    return text;
}

CString GetSettingsNotWrittenBackText(int followUp, int lang)
{
    // Only followUp 4 gives the restored wording. Any other value gives the updated one.
    return followUp == 4 ? PickWording(FirmwareRestoredSettingsNotWritten, lang)
                         : PickWording(FirmwareUpdatedSettingsNotWritten, lang);
}
