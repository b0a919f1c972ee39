// Every text function and text array of the text model, captions, step
// texts, update texts and main dialog texts, in every language and in
// out-of-range languages: nothing empty, the same placeholders as English,
// formattable, English exactly where a language has no wording of its own.
#include "tests/texts/PlaceholderCheck.h"

#include "texts/Captions.h"
#include "texts/FmPresetLabels.h"
#include "texts/HeaderTexts.h"
#include "texts/KeyNames.h"
#include "texts/MainDialogTexts.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "texts/SubPageNames.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdateTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using placeholder_check::FormatsWithSamples;
using placeholder_check::SamePlaceholders;

// Language indices as the text functions take them: 0 is English and 1 to 12 the others, 13 in
// all. Any other value is expected to return English.
enum Lang { EN, FR, DE, IT, JA, KO, ES, NL, RU, ZH, FI, CS, PL };

// A text function under test, bound down to a language argument, and the languages whose text must
// equal English exactly. Every other language from 1 to 12 must differ from English.
struct TextCase
{
    std::string name;
    // Plain function names and lambdas that bind extra arguments both fit here.
    std::function<CString(int)> text;
    std::vector<int> showsEnglish; // languages 1..12 whose text is the English one
};

// Every language from 1 to 12 except one. AllBut(KO) gives the eleven languages other than Korean,
// for a text only Korean words differently.
std::vector<int> AllBut(int lang)
{
    std::vector<int> all;
    for (int l = 1; l < 13; ++l)
        if (l != lang)
            all.push_back(l);
    return all;
}

// Fixed texts come first. Parameterised texts are then expanded into one case per argument, each
// named with its argument so a failure points at it.
std::vector<TextCase> AllTextCases()
{
    std::vector<TextCase> cases = {
        {"GetCaptionDefault", GetCaptionDefault, {IT}},
        {"GetCaptionMoreSettings", GetCaptionMoreSettings, {CS, PL}},
        {"GetCaptionManagerLanguage", GetCaptionManagerLanguage, {}},
        {"GetCaptionOk", GetCaptionOk, AllBut(KO)},
        {"GetCaptionSendEmail", GetCaptionSendEmail, {}},
        {"GetCaptionCancel", GetCaptionCancel, {}},
        {"GetCaptionYes", GetCaptionYes, {}},
        {"GetCaptionNo", GetCaptionNo, {IT, ES}},
        {"GetCaptionBack", GetCaptionBack, {}},
        {"GetCaptionNext", GetCaptionNext, {}},
        {"GetCaptionNewDevice", GetCaptionNewDevice, {}},
        {"GetCaptionUpdate", GetCaptionUpdate, {DE}},
        {"GetCaptionRestore", GetCaptionRestore, {}},
        {"GetKeyNameJogDial", GetKeyNameJogDial, {}},
        {"GetKeyNamePhoneButton", GetKeyNamePhoneButton, {}},
        {"GetKeyNameCenterButton", GetKeyNameCenterButton, {}},
        {"GetKeyNamePlusButton", GetKeyNamePlusButton, {}},
        {"GetKeyNameMinusButton", GetKeyNameMinusButton, {}},
        {"GetKeyNameLButton", GetKeyNameLButton, {}},
        {"GetKeyNameRButton", GetKeyNameRButton, {}},
        {"GetKeyNamePttButton", GetKeyNamePttButton, {}},
        {"GetKeyNamePairingButton", GetKeyNamePairingButton, {}},
        {"GetTextCannotOpenUsb", GetTextCannotOpenUsb, {}},
        {"GetTextFirmwareManagementMode", GetTextFirmwareManagementMode, {}},
        {"GetTextCheckSdCard", GetTextCheckSdCard, {}},
        {"GetTextTryAgain", GetTextTryAgain, {}},
        {"GetTextCameraUpdateFailed", GetTextCameraUpdateFailed, {}},
        {"GetTextNotRecognizedDevice", GetTextNotRecognizedDevice, {}},
        {"GetTextCannotMakeBackup", GetTextCannotMakeBackup, {}},
        {"GetTextFirmware", GetTextFirmware, {DE, IT, ES, NL}},
        {"GetTextEnable", GetTextEnable, {}},
        {"GetTextDisable", GetTextDisable, {}},
        {"GetTextEnabled", GetTextEnabled, {}},
        {"GetTextDisabled", GetTextDisabled, {}},
        {"GetTextSeconds", GetTextSeconds, {}},
        {"GetTextDeviceMismatch", GetTextDeviceMismatch, {}},
        {"GetTextVersion", GetTextVersion, {FR, DE}},
        {"GetTextNoBackupFirmware", GetTextNoBackupFirmware, {}},
        {"GetTextNoBackupOnServer", GetTextNoBackupOnServer, {}},
        {"GetTextCheckingFirmware", GetTextCheckingFirmware, {}},
        {"GetTextCheckingBackupFirmware", GetTextCheckingBackupFirmware, {}},
        {"GetTextCannotGetStatus", GetTextCannotGetStatus, {}},
        {"GetTextFirmwareCorrupted", GetTextFirmwareCorrupted, {}},
        {"GetTextWithoutBackupFirmware", GetTextWithoutBackupFirmware, {}},
        {"GetTextAboutToMakeBackup", GetTextAboutToMakeBackup, {}},
        {"GetTextCannotGetDevice", GetTextCannotGetDevice, {}},
        {"GetTextCannotConnectServer", GetTextCannotConnectServer, {}},
        {"GetTextDownloadLatestFailed", GetTextDownloadLatestFailed, {}},
        {"GetTextCannotOpenFile", GetTextCannotOpenFile, {}},
        {"GetTextAboutToDownloadLatest", GetTextAboutToDownloadLatest, {}},
        {"GetTextAboutToDownloadBackup", GetTextAboutToDownloadBackup, {}},
        {"GetTextUsbNotMatch", GetTextUsbNotMatch, {}},
        {"GetTextCannotUpdateFirmware", GetTextCannotUpdateFirmware, {}},
        {"GetTextFirmwareNotSupported", GetTextFirmwareNotSupported, {}},
        {"GetTextPressButton", GetTextPressButton, {}},
        {"GetTextPressUpdate", GetTextPressUpdate, {}},
        {"GetTextPressRestore", GetTextPressRestore, {}},
        {"GetTextPressRestoreAfterLanguage", GetTextPressRestoreAfterLanguage, {}},
        {"GetCaptionAbout", [](int l) { return GetCaptionAbout(l); }, {}},
        {"GetCaptionOnlineHelp", [](int l) { return GetCaptionOnlineHelp(l); }, {NL}},
        {"GetCaptionDiagnosticLog", [](int l) { return GetCaptionDiagnosticLog(l); }, {}},
        {"GetCaptionClose", [](int l) { return GetCaptionClose(l); }, {}},
        {"GetTextBackupFileFailed", [](int l) { return GetTextBackupFileFailed(l); }, {}},
    };
    // Covers code 0 and six product codes. The suffix is the code in decimal, so 0x2020 appears as
    // "(8224)".
    for (int code : {0, 0x2020, 0x2010, 0x4040, 0x5210, 0x5520, 0x5560}) {
        const std::string suffix = "(" + std::to_string(code) + ")";
        cases.push_back({"GetTextHoldButton" + suffix, [code](int l) { return GetTextHoldButton(code, l); }, {}});
        cases.push_back(
            {"GetTextHoldTwoButtons" + suffix, [code](int l) { return GetTextHoldTwoButtons(code, l); }, {}});
    }
    // Each of steps 1 to 7 gets a name, a prompt for USB values 0 and 0x8000, an activity text and
    // a success text, with 0 as the middle argument of the last two. Only steps 2 to 7 add a
    // failure text.
    for (int step = 1; step <= 7; ++step) {
        const std::string suffix = "(step " + std::to_string(step) + ")";
        cases.push_back({"GetStepName" + suffix, [step](int l) { return GetStepName(step, l); }, {}});
        for (int usb : {0, 0x8000}) {
            const std::string usbSuffix = suffix + "(usb " + std::to_string(usb) + ")";
            cases.push_back(
                {"GetTextStepPrompt" + usbSuffix, [step, usb](int l) { return GetTextStepPrompt(step, usb, l); }, {}});
        }
        cases.push_back(
            {"GetTextStepActivity" + suffix, [step](int l) { return GetTextStepActivity(step, 0, l); }, {}});
        cases.push_back(
            {"GetTextStepSucceeded" + suffix, [step](int l) { return GetTextStepSucceeded(step, 0, l); }, {}});
        if (step != 1) // step 1 has no failure title in any language (tested apart)
            cases.push_back(
                {"GetTextStepFailed" + suffix, [step](int l) { return GetTextStepFailed(step, 0, l); }, {}});
    }
    return cases;
}

// An empty list matches nothing, so a case with no showsEnglish entries needs its own wording in
// all twelve languages.
bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// English must be non-empty and must format with sample arguments. Each language 1 to 12 must be
// non-empty, keep English's placeholders, format, and equal or differ from English as showsEnglish
// says. Languages -1, 13 and 100 must give English.
TEST(EveryLanguageSweep, EveryTextInEveryLanguage)
{
    for (const TextCase& c : AllTextCases()) {
        const CString english = c.text(EN);
        // ASSERT ends the whole test at the first empty English text, not just this case, so the
        // cases after it go unchecked.
        ASSERT_FALSE(english.IsEmpty()) << c.name;
        EXPECT_TRUE(FormatsWithSamples(english)) << c.name << " English";
        for (int lang = 1; lang < 13; ++lang) {
            const CString wording = c.text(lang);
            EXPECT_FALSE(wording.IsEmpty()) << c.name << " language " << lang;
            // Held to English's placeholders, since every language is formatted with the same
            // arguments as English.
            EXPECT_TRUE(SamePlaceholders(english, wording)) << c.name << " language " << lang;
            EXPECT_TRUE(FormatsWithSamples(wording)) << c.name << " language " << lang;
            // Where a language is not listed, an unchanged copy of English fails, so an
            // untranslated entry cannot pass as a translation.
            if (Contains(c.showsEnglish, lang))
                EXPECT_EQ(english, wording) << c.name << " language " << lang << " shows English";
            else
                EXPECT_NE(english, wording) << c.name << " language " << lang << " has its own wording";
        }
        // Indices below 0, just past the last language, and far beyond it must all fall back to
        // English.
        for (int outside : {-1, 13, 100})
            EXPECT_EQ(english, c.text(outside)) << c.name << " language " << outside;
    }
}

// A global text table of 13 languages times itemCount items, stored language by language: item k
// of language l sits at l * itemCount + k.
struct ArrayCase
{
    const char* name;
    const wchar_t* const* items;
    // 1 for single-item tables. OptionNameFmRegion uses OptionNameFmRegionCount, which is 6, as
    // GlobalTextArraysTest reads French item 0 at index 6.
    int itemCount;
    std::vector<std::vector<int>> showsEnglish; // per item: languages holding the English text
};

TEST(EveryLanguageSweep, EveryArrayInEveryLanguage)
{
    // showsEnglish needs one list per item, because the loop indexes it by item. For the region
    // table, item 3 shares English with IT, ES, FI and PL.
    const std::vector<ArrayCase> cases = {
        {"SubPageNameBasic", SubPageNameBasic, 1, {{DE}}},
        {"SubPageNameSpeedDial", SubPageNameSpeedDial, 1, {{}}},
        {"SubPageNameFmRadio", SubPageNameFmRadio, 1, {{}}},
        {"SubPageNameMore", SubPageNameMore, 1, {{}}},
        {"HeaderTextNoDevice", HeaderTextNoDevice, 1, {{}}},
        {"HeaderTextRecognized", HeaderTextRecognized, 1, {{}}},
        {"HeaderTextFirmware", HeaderTextFirmware, 1, {{}}},
        {"HeaderTextManagement", HeaderTextManagement, 1, {{DE}}},
        {"SettingNameFmRadioPresets", SettingNameFmRadioPresets, 1, {{}}},
        {"SettingNameRegion", SettingNameRegion, 1, {{DE, PL}}},
        {"SettingNameRdsAf", SettingNameRdsAf, 1, {{}}},
        {"SettingNameRadioRegion", SettingNameRadioRegion, 1, {{}}},
        {"OptionNameEmpty", OptionNameEmpty, 1, {{}}},
        {"LabelDate", LabelDate, 1, {{FR}}},
        {"OptionNameFmRegion",
         OptionNameFmRegion,
         OptionNameFmRegionCount,
         {{}, {}, {IT, ES}, {IT, ES, FI, PL}, {FR}, {DE, NL}}},
    };
    for (const ArrayCase& c : cases) {
        EXPECT_TRUE(placeholder_check::CheckItemTable(c.name, c.items, c.itemCount));
        for (int k = 0; k < c.itemCount; ++k) {
            // Language 0 is stored first, so English item k is simply items[k].
            const std::wstring english = c.items[k];
            for (int lang = 1; lang < 13; ++lang) {
                // With six items, Italian (3) item 2 sits at 3 * 6 + 2 = 20.
                const std::wstring wording = c.items[lang * c.itemCount + k];
                if (Contains(c.showsEnglish[k], lang))
                    EXPECT_EQ(english, wording) << c.name << " item " << k << " language " << lang;
                else
                    EXPECT_NE(english, wording) << c.name << " item " << k << " language " << lang;
            }
        }
    }
}

} // namespace
