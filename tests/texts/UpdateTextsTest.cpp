/*
 * Checks the update page, firmware and voice-prompt texts by calling their text functions with a
 * language index, either against literal wordings or against other texts of the same language such
 * as button captions and setting names. A caption change must therefore keep every instruction
 * that quotes it in step. Languages run 0..12 in the order of the enum at the instruction test
 * below; indices outside that range, such as -1 and 13, are expected to give English wherever they
 * are checked. The last tests trace the voice-prompt numbering from file code to UI index, and on
 * to the command's and the settings word's own orders of languages.
 */
#include "tests/texts/RegisteredWordings.h"
#include "texts/Captions.h"
#include "texts/NewFirmwareTexts.h"
#include "texts/SettingNames.h"
#include "texts/SubPageNames.h"
#include "texts/UpdatePageTexts.h"
#include "texts/LanguageNames.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdateTexts.h"
#include "texts/VoicePrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(UpdateInstructions, PressTextsPutTheCaptionBetweenBrackets)
{
    EXPECT_EQ(CString(L"Press the [UPDATE] button"), GetTextPressUpdate(0));
    EXPECT_EQ(CString(L"Press the [RESTORE] button"), GetTextPressRestore(0));
    EXPECT_EQ(CString(L"[UPDATE]-Taste drücken"), GetTextPressUpdate(2));
    EXPECT_EQ(CString(L"Pulse [RESTAURAR]"), GetTextPressRestore(6));
    // The loop runs from -1 to 13, one past each end of 0..12, so the fallback wording must also
    // quote the fallback caption of the same index.
    for (int lang = -1; lang <= 13; ++lang) {
        EXPECT_NE(-1, GetTextPressUpdate(lang).Find(L"[" + GetCaptionUpdate(lang) + L"]")) << lang;
        EXPECT_NE(-1, GetTextPressRestore(lang).Find(L"[" + GetCaptionRestore(lang) + L"]")) << lang;
        // The restore-after-language text must hold no '%' sign and must contain the whole
        // press-restore text of its language.
        EXPECT_EQ(-1, GetTextPressRestoreAfterLanguage(lang).Find(L'%')) << lang;
        EXPECT_NE(-1, GetTextPressRestoreAfterLanguage(lang).Find(GetTextPressRestore(lang))) << lang;
    }
}

TEST(UpdateInstructions, RestoreAfterLanguagePlacesTheInstructionPerLanguage)
{
    EXPECT_EQ(CString(L"Press the [RESTORE] button after selecting voice prompt language"),
              GetTextPressRestoreAfterLanguage(0));
    // 13 is outside 0..12, so it must give exactly the English wording.
    EXPECT_EQ(GetTextPressRestoreAfterLanguage(0), GetTextPressRestoreAfterLanguage(13));
    EXPECT_EQ(CString(L"Naciśnij przycisk [PRZYWRÓĆ] po wybraniu języka komunikatów głosowych"),
              GetTextPressRestoreAfterLanguage(12));
    // Japanese (4) puts the button press at the end of the sentence, after choosing the language,
    // unlike the English order.
    EXPECT_EQ(CString(L"音声ガイドの言語を選んで[復元]ボタンを押してください"), GetTextPressRestoreAfterLanguage(4));
}

// Wordings that said something else than what their control does.
TEST(UpdatePageTexts, WordingsSayWhatTheirControlDoes)
{
    // Each case holds a failure name saying what the wrong wording said, the text as the page
    // shows it, and the wording it must be; 12 is Polish, 10 Finnish and 7 Dutch.
    const struct
    {
        const char* Name;
        CString Shown;
        const wchar_t* Meant;
    } cases[] = {
        {"Polish Browse (not \"searching\")", GetCaptionBrowse(12), L"Przeglądaj..."},
        {"Polish Download (not \"downloading\")", GetCaptionDownload(12), L"Pobierz..."},
        {"Finnish file label (not \"available for download\")", GetTextFirmwareToUpdate(10),
         L"Päivitettävä laiteohjelmisto"},
        {"Dutch speed dial (a noun)", CString(SubPageNameSpeedDial[7]), L"Snelkeuze"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Shown, CString(c.Meant)) << c.Name;
}

// The Japanese instructions name the buttons as they read and the setting
// by its one name, the label beside the choice.
TEST(UpdatePageTexts, JapaneseInstructionsNameTheButtonsAndTheSettingAsShown)
{
    constexpr int JAPANESE = 4;
    const CString steps = GetTextVoicePromptSteps(JAPANESE);
    // The Update button is quoted through its caption, but Download is matched as a literal
    // without the caption's trailing dots. The setting is quoted in Japanese corner brackets by
    // its exact label.
    EXPECT_NE(-1, steps.Find(L"[" + GetCaptionUpdate(JAPANESE) + L"]"));
    EXPECT_NE(-1, steps.Find(L"[ダウンロード]"));
    EXPECT_NE(-1, steps.Find(L"「" + CString(SettingNameVoicePrompt[JAPANESE]) + L"」"));
    for (const CString& text : {steps, GetTextPressRestoreAfterLanguage(JAPANESE)}) {
        // Neither text may use square-bracketed "更新" or the two other words for voice prompts.
        EXPECT_EQ(-1, text.Find(L"[更新]"));
        EXPECT_EQ(-1, text.Find(L"音声プロンプト"));
        EXPECT_EQ(-1, text.Find(L"音声案内"));
    }
}

// Every language names both buttons of the update page in brackets, as their
// captions read (without the Download caption's dots).
TEST(UpdatePageTexts, InstructionsNameBothButtonsAsTheirCaptionsRead)
{
    using registered_wordings::Lower;
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        const std::wstring steps = Lower(GetTextVoicePromptSteps(lang).GetString());
        std::wstring download = Lower(GetCaptionDownload(lang).GetString());
        // Trailing ASCII dots or an ellipsis are stripped, so that for example Polish "Pobierz..."
        // lowers to "pobierz" and must appear as "[pobierz]".
        while (!download.empty() && (download.back() == L'.' || download.back() == L'\u2026'))
            download.pop_back();
        EXPECT_NE(std::wstring::npos, steps.find(L"[" + Lower(GetCaptionUpdate(lang).GetString()) + L"]"))
            << "language " << lang;
        EXPECT_NE(std::wstring::npos, steps.find(L"[" + download + L"]")) << "language " << lang;
    }
}

// The instructions under the voice-prompt list and the restore page's
// instruction call the setting what the label beside the list calls it
// (declined as the sentence needs), never by another word. Spaces are left
// out of the comparison: Korean writes the term with or without one.
TEST(UpdatePageTexts, InstructionsNameTheVoicePromptsAsTheirLabelDoes)
{
    // Lower-cases the text and drops plain spaces, so "음성 안내" and "음성안내" compare equal.
    const auto folded = [](const std::wstring& text) {
        std::wstring out;
        for (wchar_t c : registered_wordings::Lower(text)) {
            if (c != L' ')
                out += c;
        }
        return out;
    };
    enum { EN, FR, DE, IT, JA, KO, ES, NL, RU, ZH, FI, CS, PL };
    // Label must equal the setting name exactly, while InSentence is the form the sentences use,
    // for example the Russian "голосовых подсказок". OtherWords lists wordings that must not
    // appear at all.
    const struct
    {
        int Language;
        const wchar_t* Label;
        const wchar_t* InSentence;
        std::vector<const wchar_t*> OtherWords;
    } cases[] = {
        {EN, L"Voice Prompt", L"voice prompt", {}},
        {FR, L"Messages vocaux", L"messages vocaux", {L"instructions vocales"}},
        {DE, L"Sprachansagen", L"sprachansagen", {}},
        {IT, L"Messaggi vocali", L"messaggi vocali", {}},
        {JA, L"音声ガイド", L"音声ガイド", {L"音声プロンプト", L"音声案内"}},
        {KO, L"음성 안내", L"음성 안내", {}},
        {ES, L"Indicaciones de voz", L"indicaciones de voz", {L"instrucción de voz", L"instrucciones de voz"}},
        {NL, L"Gesproken meldingen", L"gesproken meldingen", {L"spraakprompt"}},
        {RU, L"Голосовые подсказки", L"голосовых подсказок", {}},
        {ZH, L"语音提示", L"语音提示", {}},
        {FI, L"Äänikehotteet", L"äänikehotteiden", {L"äänikomento"}},
        {CS, L"Hlasové výzvy", L"hlasových výzev", {L"hlasových pokynů"}},
        {PL, L"Komunikaty głosowe", L"komunikatów głosowych", {L"komend głosowych"}},
    };
    for (const auto& c : cases) {
        // The label check is exact, so case and spaces count there. Only the sentence checks use
        // the folded form.
        EXPECT_EQ(std::wstring(SettingNameVoicePrompt[c.Language]), c.Label) << "language " << c.Language;
        const CString steps = GetTextVoicePromptSteps(c.Language);
        for (const CString& text : {steps, GetTextPressRestoreAfterLanguage(c.Language)}) {
            const std::wstring wording = folded(text.GetString());
            const std::string shown = registered_wordings::Utf8(text.GetString());
            EXPECT_NE(std::wstring::npos, wording.find(folded(c.InSentence))) << shown;
            for (const wchar_t* other : c.OtherWords)
                EXPECT_EQ(std::wstring::npos, wording.find(folded(other))) << shown;
        }
    }
}

// The new-firmware question labels the device's own version as current,
// never with the word for the server's latest one.
TEST(NewFirmwareTexts, TheCurrentVersionIsNotCalledTheLatest)
{
    using registered_wordings::Lower;
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        const std::wstring current = Lower(GetTextCurrentVersionLabel(lang).GetString());
        // Both sides are lower-cased, so the latest-version word must not appear in the
        // current-version label in any letter case.
        EXPECT_EQ(std::wstring::npos, current.find(Lower(GetTextLatestVersion(lang).GetString())))
            << "language " << lang;
    }
}

TEST(UpdateTexts, TellingWordings)
{
    // The Spanish (6) cannot-get-device text is expected to start with a space, and the Korean (5)
    // unsupported-firmware text must not name "86N ARC".
    EXPECT_EQ(L' ', GetTextCannotGetDevice(6).GetAt(0));
    EXPECT_EQ(-1, GetTextFirmwareNotSupported(5).Find(L"86N ARC"));
    for (int lang = 0; lang < 13; ++lang) {
        // Korean is skipped here because the check above expects it to hold no mention.
        if (lang == 5)
            continue;
        const CString text = GetTextFirmwareNotSupported(lang);
        const int first = text.Find(L"86N ARC");
        ASSERT_NE(-1, first) << lang;
        // The second search starts one past the first hit, so it only succeeds if the name appears
        // at least twice.
        EXPECT_NE(-1, text.Find(L"86N ARC", first + 1)) << "named twice, " << lang;
    }
}

TEST(UpdateTexts, FailureMessagesJoinAsCallersDo)
{
    CString message;
    // Messages are joined as "%s. %s(%d)". For example, "Cannot update firmware" + ". " + "USB not
    // match" + "(2)" gives the expected line.
    message.Format(L"%s. %s(%d)", GetTextCannotUpdateFirmware(0), GetTextUsbNotMatch(0), 2);
    EXPECT_EQ(CString(L"Cannot update firmware. USB not match(2)"), message);
    message.Format(L"%s. %s", GetTextDownloadLatestFailed(0), GetTextCannotOpenFile(0));
    EXPECT_EQ(CString(L"Failed to download latest firmware. Cannot open file"), message);
}

// A voice-prompt file code and the UI language index it must give.
struct CodeCase
{
    const wchar_t* code;
    int uiIndex;
};

TEST(VoicePrompts, FileCodeToUiLanguage)
{
    // Only the listed lower-case two-letter codes map to a language, and they are not ISO codes
    // (jp, kr, dc, rs, cn, fn). Upper or mixed case, an empty code, "en", ISO forms like "nl" or
    // "ja", codes for 11 and 12, and codes of the wrong length all give 0.
    const CodeCase cases[] = {
        {L"fr", 1}, {L"de", 2}, {L"it", 3},  {L"jp", 4}, {L"kr", 5}, {L"es", 6},  {L"dc", 7},
        {L"rs", 8}, {L"cn", 9}, {L"fn", 10}, {L"FR", 0}, {L"De", 0}, {L"", 0},    {L"en", 0},
        {L"nl", 0}, {L"ja", 0}, {L"ko", 0},  {L"cz", 0}, {L"pl", 0}, {L"fra", 0}, {L"f", 0},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(c.uiIndex, VoicePromptIndexFromCode(c.code)) << CString(c.code);
}

TEST(VoicePrompts, UiLanguageToCommandNumberAndBack)
{
    // The command's own order of languages.
    const wchar_t* const commandOrder[] = {L"English",  L"French", L"Spanish", L"Italian", L"German", L"Korean",
                                           L"Japanese", L"Dutch",  L"Russian", L"Chinese", L"Finnish"};
    // RemapVoicePromptIndex turns a UI index into a place in the command's order, and the English
    // name at that place must be the UI language's name. For example, UI 6 (Spanish) maps to 2 and
    // UI 2 (German) maps to 4.
    for (int ui = 0; ui <= 10; ++ui)
        EXPECT_EQ(GetLanguageName(ui), CString(commandOrder[RemapVoicePromptIndex(ui)])) << ui;
    EXPECT_EQ(2, RemapVoicePromptIndex(6));
    EXPECT_EQ(4, RemapVoicePromptIndex(2));
    // Languages 11 and 12, and any index out of range, map to 0, the command's English.
    for (int other : {11, 12, -1, 13, 100})
        EXPECT_EQ(0, RemapVoicePromptIndex(other)) << other;
}

TEST(VoicePrompts, FileCodeThroughCommandNumberNamesTheSameLanguage)
{
    const wchar_t* const commandOrder[] = {L"English",  L"French", L"Spanish", L"Italian", L"German", L"Korean",
                                           L"Japanese", L"Dutch",  L"Russian", L"Chinese", L"Finnish"};
    const struct
    {
        const wchar_t* code;
        const wchar_t* language;
    } cases[] = {{L"fr", L"French"},  {L"de", L"German"},  {L"it", L"Italian"}, {L"jp", L"Japanese"},
                 {L"kr", L"Korean"},  {L"es", L"Spanish"}, {L"dc", L"Dutch"},   {L"rs", L"Russian"},
                 {L"cn", L"Chinese"}, {L"fn", L"Finnish"}, {L"xx", L"English"}};
    // Chains both mappings, so a file code must end on its own language in the command's order.
    // The unknown code "xx" ends on English.
    for (const auto& c : cases)
        EXPECT_EQ(CString(c.language), CString(commandOrder[RemapVoicePromptIndex(VoicePromptIndexFromCode(c.code))]))
            << CString(c.code);
}

TEST(VoicePrompts, EnglishNameToSettingsWordNumber)
{
    // The settings word's order of languages.
    const wchar_t* const wordOrder[] = {L"English", L"French",  L"Spanish", L"Italian",  L"German", L"Dutch",
                                        L"Russian", L"Chinese", L"Korean",  L"Japanese", L"Finnish"};
    // The settings word's order differs from the command's: Korean is 8 here but 5 in the
    // command's order.
    for (int number = 0; number <= 10; ++number)
        EXPECT_EQ(number, VoicePromptIndexFromName(wordOrder[number])) << number;
    EXPECT_EQ(8, VoicePromptIndexFromName(L"Korean"));
    // The match is exact and case-sensitive, so lower case, upper case, native spellings, the
    // empty name and unsupported languages all give 0.
    for (const wchar_t* other : {L"french", L"FRENCH", L"Czech", L"Polish", L"", L"Français"})
        EXPECT_EQ(0, VoicePromptIndexFromName(other)) << CString(other);
    // Every UI language's English name lands on its own place in the word's order.
    for (int ui = 1; ui <= 10; ++ui) {
        // Every UI language 1..10 must round-trip through its English name to its own place in the
        // word's order.
        const int number = VoicePromptIndexFromName(GetLanguageName(ui));
        EXPECT_EQ(GetLanguageName(ui), CString(wordOrder[number])) << ui;
    }
}

} // namespace
