// Setting help texts and settings-page notes: every text in every language
// and in out-of-range languages, the form "[Title]\nBody", placeholders, the
// English fall-backs, the texts that follow the main dialog's language and
// firmware, and the cases that callers rely on when they Format a text.
#include "tests/texts/PlaceholderCheck.h"

#include "texts/CameraSettingNames.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"
#include "texts/MakerInfo.h"
#include "texts/OptionNames.h"
#include "texts/SettingNames.h"
#include "texts/SettingPageNotes.h"
#include "texts/SharedWords.h"
#include "texts/SubPageNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using placeholder_check::FormatsWithSamples;
using placeholder_check::Placeholders;
using placeholder_check::SamePlaceholders;

// Language order shared with the text functions: 0 is English and 1 to 12 the rest.
enum Lang { EN, FR, DE, IT, JA, KO, ES, NL, RU, ZH, FI, CS, PL };

// Languages that show English for several help texts below; the one list keeps those cases in
// step.
const std::vector<int> kAsianRussianFinnishCzechPolish = {JA, KO, RU, ZH, FI, CS, PL};

// One help text under test: how to get it for a language, which languages repeat English, a title
// every language must share, and a placeholder count for any language whose wording drops a
// fill-in.
struct HelpCase
{
    std::string name;
    std::function<CString(int)> text;
    std::vector<int> showsEnglish; // languages 1..12 whose text is the English one
    const wchar_t* fixedTitle; // the title every language shares, or nullptr
    std::map<int, int> placeholderCount = {}; // languages whose wording leaves out a fill-in
};

// Builds a HelpCase from a help function that takes only the language. It supplies the stringised
// name and a lambda calling the function, and passes the remaining fields in order. The
// placeholder map may be left off because the member has a default.
#define HELP(fn, ...)                                                                                                  \
    {                                                                                                                  \
#fn, [](int l) { return fn(l); }, __VA_ARGS__                                                                  \
    }

// GetHelpTextVideoMode takes a firmware comparison first, so it gets two explicit cases: -1 for
// before 2.0 and 0 for 2.0 on.
std::vector<HelpCase> AllHelpCases()
{
    return {
        HELP(GetHelpTextPacketLossConcealment, {}, nullptr),
        HELP(GetHelpTextHighQualityA2dp, {}, nullptr),
        HELP(GetHelpTextEnhancedDataRate, {}, nullptr),
        HELP(GetHelpTextAudioChannelTimeout, {}, nullptr),
        HELP(GetHelpTextHdVoice, {}, nullptr),
        HELP(GetHelpTextHushwell, {}, L"[Hushwell™]"),
        HELP(GetHelpTextMicrophoneBoosting, {}, nullptr),
        HELP(GetHelpTextMicrophoneSensitivity, {}, nullptr),
        HELP(GetHelpTextSidetone, {}, nullptr),
        HELP(GetHelpTextAutoGainControl, {}, nullptr),
        HELP(GetHelpTextRadioTransmitGain, {}, nullptr),
        HELP(GetHelpTextMotionSensorSensitivity, {}, nullptr),
        HELP(GetHelpTextAudioBoost, {}, nullptr, {{IT, 0}}),
        HELP(GetHelpTextHdSpeakerAccessory, {}, nullptr),
        HELP(GetHelpTextAudioEqualizer, {}, nullptr),
        HELP(GetHelpTextSmartVolumeControl, {}, nullptr),
        HELP(GetHelpTextFmStationGuide, {}, nullptr),
        HELP(GetHelpTextVoicePrompt, {}, nullptr),
        HELP(GetHelpTextVoiceCommand, {}, nullptr),
        HELP(GetHelpTextHeadsetLanguage, {}, nullptr),
        HELP(GetHelpTextUnitLanguage, {}, nullptr),
        HELP(GetHelpTextAdvancedFeatures, {}, nullptr),
        HELP(GetHelpTextWhiteLedAlwaysOn, {}, nullptr),
        HELP(GetHelpTextAutoOnOff, kAsianRussianFinnishCzechPolish, L"[Auto On-Off]"),
        HELP(GetHelpTextEssStatus, kAsianRussianFinnishCzechPolish, nullptr),
        HELP(GetHelpTextEssSensitivity, kAsianRussianFinnishCzechPolish, nullptr),
        HELP(GetHelpTextHdIntercom, {}, nullptr),
        HELP(GetHelpTextEightWayIntercom, {}, nullptr),
        HELP(GetHelpTextChannelSetting, {}, nullptr),
        HELP(GetHelpTextGuestMode, {}, nullptr),
        HELP(GetHelpTextAudioSourcePriority, {}, nullptr),
        HELP(GetHelpTextVoxPhone, {}, nullptr),
        HELP(GetHelpTextVoxIntercom, {}, nullptr),
        HELP(GetHelpTextVoxSensitivityDefault3, {}, nullptr),
        HELP(GetHelpTextVoxSensitivityDefault2, {CS, PL}, nullptr),
        HELP(GetHelpTextVoxSensitivityLowMediumHigh, {}, nullptr),
        HELP(GetHelpTextConcurrix, {}, L"[Concurrix™]"),
        HELP(GetHelpTextConcurrixNoInterruption, {}, L"[Concurrix™]"),
        HELP(GetHelpTextBluetoothIntercomConcurrix, {}, nullptr),
        HELP(GetHelpTextConcurrixPlain, kAsianRussianFinnishCzechPolish, nullptr),
        HELP(GetHelpTextNavigationAppSupport, {}, nullptr, {{FI, 1}}),
        HELP(GetHelpTextBlendoraWithRadio, {}, L"[Blendora™]"),
        HELP(GetHelpTextBlendoraMusicOnly, {}, L"[Blendora™]"),
        HELP(GetHelpTextBlendoraVolumeManagement, {}, nullptr),
        HELP(GetHelpTextIntercomBlendoraSensitivity10, {}, nullptr),
        HELP(GetHelpTextIntercomBlendoraSensitivity5, {}, nullptr),
        HELP(GetHelpTextRoutelle, kAsianRussianFinnishCzechPolish, L"[Routelle]"),
        HELP(GetHelpTextAutoStartRecording, {}, nullptr),
        HELP(GetHelpTextPhotoMode, {}, nullptr),
        HELP(GetHelpTextVideoResolution, {}, nullptr),
        HELP(GetHelpTextTimelapseInterval, {}, nullptr),
        HELP(GetHelpTextVideoTaggingInterval, {}, nullptr),
        HELP(GetHelpTextLoopRecordingInterval, {}, nullptr),
        HELP(GetHelpTextVideoMicrophoneGain, {}, nullptr),
        HELP(GetHelpTextDateCaption, {}, nullptr),
        HELP(GetHelpTextSpeakerSoundRecording, {}, nullptr),
        HELP(GetHelpTextAutoCameraSleep, {}, nullptr),
        {"GetHelpTextVideoMode(two modes)", [](int l) { return GetHelpTextVideoMode(-1, l); }, {}, nullptr},
        {"GetHelpTextVideoMode(three modes)", [](int l) { return GetHelpTextVideoMode(0, l); }, {}, nullptr},
    };
}

#undef HELP

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Text up to the first line feed. With no line feed, find gives npos and substr returns the whole
// text.
std::wstring Title(const CString& text)
{
    const std::wstring all = text.GetString();
    return all.substr(0, all.find(L'\n'));
}

// "[Title]\nBody": a bracketed title line, a line feed, a body; never a CR.
::testing::AssertionResult HasHelpForm(const CString& text, bool bracketedTitle)
{
    const std::wstring all = text.GetString();
    const std::size_t lineFeed = all.find(L'\n');
    // Requires a line feed with at least one character after it, so a title with no body fails.
    if (lineFeed == std::wstring::npos || lineFeed + 1 >= all.size())
        return ::testing::AssertionFailure() << "no title line followed by a body";
    if (all.find(L'\r') != std::wstring::npos)
        return ::testing::AssertionFailure() << "holds a carriage return";
    const std::wstring title = all.substr(0, lineFeed);
    // The size check means "[]" alone does not count. Otherwise the title must start with [ and
    // end with ].
    const bool bracketed = title.size() > 2 && title.front() == L'[' && title.back() == L']';
    // The check runs both ways: a bracketed title where none is expected also fails, which is how
    // the one Polish exception is enforced.
    if (bracketed != bracketedTitle)
        return ::testing::AssertionFailure() << "title brackets: expected " << bracketedTitle;
    return ::testing::AssertionSuccess();
}

// An empty fixture that only groups the tests under one name.
class HelpTexts : public ::testing::Test
{};

// English must be non-empty, have a bracketed title, format, and hold only %s. Each language 1 to
// 12 is then checked for form, placeholders, a fixed title where one is set, and equality with
// English as listed. Languages -1, 13 and 100 must give English.
TEST_F(HelpTexts, EveryHelpTextInEveryLanguage)
{
    for (const HelpCase& c : AllHelpCases()) {
        const CString english = c.text(EN);
        ASSERT_FALSE(english.IsEmpty()) << c.name;
        EXPECT_TRUE(HasHelpForm(english, true)) << c.name << " English";
        EXPECT_TRUE(FormatsWithSamples(english)) << c.name << " English";
        // A failure is reported once for each English placeholder other than %s.
        for (const std::wstring& p : Placeholders(english))
            EXPECT_EQ(L"%s", p) << c.name << ": help texts hold \"%s\" only";
        for (int lang = 1; lang < 13; ++lang) {
            const CString wording = c.text(lang);
            const std::string where = c.name + " language " + std::to_string(lang);
            EXPECT_FALSE(wording.IsEmpty()) << where;
            // Polish BluetoothIntercomConcurrix is the only wording expected to have a title
            // without brackets.
            const bool polishBareTitle = c.name == "GetHelpTextBluetoothIntercomConcurrix" && lang == PL;
            EXPECT_TRUE(HasHelpForm(wording, !polishBareTitle)) << where;
            // Languages in placeholderCount are held to a count instead of to English: Italian
            // AudioBoost must have 0 and Finnish NavigationAppSupport 1. Whatever they keep must
            // still be %s only.
            const auto fewer = c.placeholderCount.find(lang);
            if (fewer == c.placeholderCount.end()) {
                EXPECT_TRUE(SamePlaceholders(english, wording)) << where;
            } else {
                const std::vector<std::wstring> found = Placeholders(wording);
                EXPECT_EQ(static_cast<std::size_t>(fewer->second), found.size()) << where;
                EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](const std::wstring& p) { return p == L"%s"; }))
                    << where;
            }
            EXPECT_TRUE(FormatsWithSamples(wording)) << where;
            // Trademarked feature titles such as "[Concurrix™]" must be identical in every
            // language.
            if (c.fixedTitle != nullptr) {
                EXPECT_EQ(std::wstring(c.fixedTitle), Title(wording)) << where;
            }
            if (Contains(c.showsEnglish, lang)) {
                EXPECT_EQ(english, wording) << where << " shows English";
            } else {
                EXPECT_NE(english, wording) << where << " has its own wording";
            }
        }
        for (int outside : {-1, 13, 100})
            EXPECT_EQ(english, c.text(outside)) << c.name << " language " << outside;
    }
}

TEST_F(HelpTexts, EdrHelpShowsTheSupportAddressInEveryLanguage)
{
    const std::wstring address = std::wstring(L"(") + kMakerSupportEmail + L")";
    // Runs from -1 to 13, so both out-of-range neighbours of 0 to 12 must carry the address as
    // well.
    for (int lang = -1; lang <= 13; ++lang) {
        const CString text = GetHelpTextEnhancedDataRate(lang);
        const std::wstring all = text.GetString();
        EXPECT_NE(std::wstring::npos, all.find(address)) << "language " << lang;
        EXPECT_TRUE(Placeholders(text).empty()) << "language " << lang << " left a placeholder";
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(L'\n', all.back()) << "language " << lang << " keeps its final line feed";
        // A caller that formats it once more must not change it.
        CString again;
        // The text holds no placeholder, so Format copies it and the surplus argument goes unused.
        again.Format(text, L"surplus");
        EXPECT_EQ(text, again) << "language " << lang;
    }
}

// A help text without placeholders must come out of Format unchanged, given one or two surplus
// arguments, in languages 0 to 12.
TEST_F(HelpTexts, TextsWithoutPlaceholdersSurviveSurplusArguments)
{
    for (const HelpCase& c : AllHelpCases()) {
        for (int lang = 0; lang < 13; ++lang) {
            const CString text = c.text(lang);
            // Texts with placeholders are skipped, since formatting them with these arguments
            // would change them.
            if (!Placeholders(text).empty())
                continue;
            CString once;
            once.Format(text, L"first");
            CString twice;
            twice.Format(text, L"first", L"second");
            EXPECT_EQ(text, once) << c.name << " language " << lang;
            EXPECT_EQ(text, twice) << c.name << " language " << lang;
        }
    }
}

TEST_F(HelpTexts, ConcurrixNamesTheFeatureThenTheFmRadioPage)
{
    CString text;
    // The setting name goes first and the FM radio page name second, the order the placeholders
    // must take.
    text.Format(GetHelpTextConcurrix(EN), SettingNameConcurrixTm[EN], SubPageNameFmRadio[EN]);
    const std::wstring all = text.GetString();
    EXPECT_EQ(0u, all.find(L"[Concurrix™]\nConcurrix™ enables you"));
    EXPECT_NE(std::wstring::npos, all.find(L"listening to music, FM Radio, or GPS instructions."));
    for (int lang = 0; lang < 13; ++lang) {
        CString localised;
        localised.Format(GetHelpTextConcurrix(lang), SettingNameConcurrixTm[lang], SubPageNameFmRadio[lang]);
        const std::wstring body = localised.GetString();
        EXPECT_NE(std::wstring::npos, body.find(SubPageNameFmRadio[lang])) << "language " << lang;
        // Position 13 is just past the 12-character "[Concurrix™]" title and its line feed, so the
        // name must also occur in the body.
        EXPECT_NE(std::wstring::npos, body.find(L"Concurrix™", 13)) << "language " << lang;
    }
}

TEST_F(HelpTexts, ItalianAudioBoostLeavesTheNameOut)
{
    CString text;
    // Italian AudioBoost has no placeholder, so the setting name passed to Format is dropped and
    // the text stays exactly as written.
    text.Format(GetHelpTextAudioBoost(IT), SettingNameAudioBoost[IT]);
    EXPECT_EQ(
        CString(
            L"[Aumento del volume medio]\nSe è abilitato, è possibile ascoltare l'audio al livello di volume massimo."),
        text);
}

TEST_F(HelpTexts, FinnishNavigationAppSupportNamesTheFeatureOnce)
{
    CString text;
    // The name is passed twice, but Finnish keeps only one %s. The search after the first
    // occurrence must therefore find nothing.
    text.Format(GetHelpTextNavigationAppSupport(FI), SettingNameConcurrixTm[FI], SettingNameConcurrixTm[FI]);
    const std::wstring all = text.GetString();
    const std::wstring name = SettingNameConcurrixTm[FI];
    const std::size_t first = all.find(name);
    ASSERT_NE(std::wstring::npos, first);
    EXPECT_EQ(std::wstring::npos, all.find(name, first + name.size()));
}

// Both texts take the model name twice. In every language, two occurrences of the sample name must
// appear after formatting.
TEST_F(HelpTexts, ModelNameFillsBothPlaceholders)
{
    struct Case
    {
        const char* name;
        CString (*text)(int);
    };
    const Case cases[] = {
        {"RadioTransmitGain", GetHelpTextRadioTransmitGain},
        {"AudioChannelTimeout", GetHelpTextAudioChannelTimeout},
    };
    for (const Case& c : cases) {
        for (int lang = 0; lang < 13; ++lang) {
            CString text;
            text.Format(c.text(lang), L"QX-77", L"QX-77");
            const std::wstring all = text.GetString();
            const std::size_t first = all.find(L"QX-77");
            ASSERT_NE(std::wstring::npos, first) << c.name << " language " << lang;
            // Starting at first + 5 skips the five characters of the first "QX-77", so this must
            // find the second.
            EXPECT_NE(std::wstring::npos, all.find(L"QX-77", first + 5)) << c.name << " language " << lang;
        }
    }
}

// With an empty model name, the spaces around each %s remain, which gives the double spaces
// searched for below.
TEST_F(HelpTexts, UnknownModelLeavesBothSpacesAroundTheGap)
{
    CString text;
    text.Format(GetHelpTextAudioChannelTimeout(EN), L"", L"");
    const std::wstring all = text.GetString();
    EXPECT_NE(std::wstring::npos, all.find(L"Channel between  and Bluetooth headset."));
    EXPECT_NE(std::wstring::npos, all.find(L"coming back from  for [Audio Channel Timeout]"));
}

// VOX default-2 falls back to English in Czech and Polish, while default 3 does not. Routelle,
// ConcurrixPlain and AutoOnOff show English in the listed languages. The ESS texts must never show
// a message key, from -1 to 13.
TEST_F(HelpTexts, NamedFallbacksAndMendedMessageKeys)
{
    EXPECT_EQ(GetHelpTextVoxSensitivityDefault2(EN), GetHelpTextVoxSensitivityDefault2(CS));
    EXPECT_EQ(GetHelpTextVoxSensitivityDefault2(EN), GetHelpTextVoxSensitivityDefault2(PL));
    EXPECT_NE(GetHelpTextVoxSensitivityDefault3(EN), GetHelpTextVoxSensitivityDefault3(CS));
    EXPECT_NE(GetHelpTextVoxSensitivityDefault3(EN), GetHelpTextVoxSensitivityDefault3(PL));
    EXPECT_EQ(GetHelpTextRoutelle(EN), GetHelpTextRoutelle(ZH));
    EXPECT_EQ(GetHelpTextConcurrixPlain(EN), GetHelpTextConcurrixPlain(ZH));
    EXPECT_EQ(GetHelpTextAutoOnOff(EN), GetHelpTextAutoOnOff(JA));
    // A bare message key is never shown: languages without a wording show English.
    for (int lang = -1; lang <= 13; ++lang) {
        const std::wstring status = GetHelpTextEssStatus(lang).GetString();
        const std::wstring sensitivity = GetHelpTextEssSensitivity(lang).GetString();
        EXPECT_EQ(std::wstring::npos, status.find(L"ESSStatusInfo")) << "language " << lang;
        EXPECT_EQ(std::wstring::npos, sensitivity.find(L"ESSSensitivityInfo")) << "language " << lang;
    }
    EXPECT_EQ(GetHelpTextEssStatus(EN), GetHelpTextEssStatus(KO));
    EXPECT_EQ(GetHelpTextEssStatus(EN), GetHelpTextEssStatus(CS));
    EXPECT_EQ(GetHelpTextEssSensitivity(EN), GetHelpTextEssSensitivity(FI));
}

// Checks how selected English texts end: the defaults on a line of their own, a trailing space
// after BluetoothIntercomConcurrix, and exact quotation marks.
TEST_F(HelpTexts, LayoutLinesOfTheEnglishTexts)
{
    struct Case
    {
        const char* name;
        CString text;
        const wchar_t* ending;
    };
    const Case cases[] = {
        {"VoxSensitivityDefault3", GetHelpTextVoxSensitivityDefault3(EN), L"the lowest.\nDefault: 3"},
        {"VoxSensitivityDefault2", GetHelpTextVoxSensitivityDefault2(EN), L"the lowest.\nDefault: 2"},
        {"VoxSensitivityLowMediumHigh", GetHelpTextVoxSensitivityLowMediumHigh(EN),
         L"Medium or Low.\nDefault setting: Medium"},
        {"EssSensitivity", GetHelpTextEssSensitivity(EN),
         L"sudden braking only.\nHigh: the stop signal turns on during slight braking as well."},
        {"BluetoothIntercomConcurrix", GetHelpTextBluetoothIntercomConcurrix(EN),
         L"once the conversation is finished. "},
        {"HdSpeakerAccessory", GetHelpTextHdSpeakerAccessory(EN),
         L"If the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD "
         L"speakers."},
        {"VoxIntercom", GetHelpTextVoxIntercom(EN), L"only by tapping the Jog Dial."},
    };
    for (const Case& c : cases) {
        const std::wstring all = c.text.GetString();
        const std::wstring ending = c.ending;
        // ASSERT guards the substr below: if the ending were longer than the text, the start
        // position would wrap around and substr would throw.
        ASSERT_GE(all.size(), ending.size()) << c.name;
        EXPECT_EQ(ending, all.substr(all.size() - ending.size())) << c.name;
    }
    EXPECT_NE(std::wstring::npos,
              std::wstring(GetHelpTextVoxIntercom(EN).GetString()).find(L"such as \"Hello\" loudly"));
    // Every translated VOX sensitivity text keeps its default on a line of its own.
    for (int lang = 0; lang < 13; ++lang) {
        const std::wstring text = GetHelpTextVoxSensitivityDefault3(lang).GetString();
        // The last line feed must differ from the first, so the text has at least three lines and
        // its final line ends in 3.
        const std::size_t lastLine = text.rfind(L'\n');
        ASSERT_NE(std::wstring::npos, lastLine) << "language " << lang;
        EXPECT_NE(text.find(L'\n'), lastLine) << "language " << lang;
        EXPECT_EQ(L'3', text.back()) << "language " << lang;
    }
}

// Both comparison signs are tried in and out of range: 0 and 21 must match each other, as must -1
// and -7, while the two groups must differ.
TEST_F(HelpTexts, VideoModeFollowsTheFirmwareComparison)
{
    // Only the sign of the comparison with 2.0 counts: from 2.0 on the text
    // describes three modes (loop recording among them), before it two.
    for (int lang : {-1, 0, 1, 4, 11, 12, 13}) {
        EXPECT_EQ(GetHelpTextVideoMode(0, lang), GetHelpTextVideoMode(21, lang)) << "language " << lang;
        EXPECT_EQ(GetHelpTextVideoMode(-1, lang), GetHelpTextVideoMode(-7, lang)) << "language " << lang;
        EXPECT_NE(GetHelpTextVideoMode(0, lang), GetHelpTextVideoMode(-1, lang)) << "language " << lang;
    }
    EXPECT_NE(std::wstring::npos, std::wstring(GetHelpTextVideoMode(0, EN).GetString()).find(L"loop recording mode"));
    EXPECT_EQ(std::wstring::npos, std::wstring(GetHelpTextVideoMode(-1, EN).GetString()).find(L"loop recording"));
}

TEST_F(HelpTexts, EveryLanguageDescribesThreeVideoModesFromFirmwareTwo)
{
    // Each language's three-mode text is its own, in its own language: it
    // differs from its two-mode text and from every other language's.
    for (int lang = 0; lang < 13; ++lang) {
        // 5 and -5 stand for each side of 2.0. The two texts share a title, so only their bodies
        // may differ.
        const CString three = GetHelpTextVideoMode(5, lang);
        EXPECT_NE(GetHelpTextVideoMode(-5, lang), three) << "language " << lang;
        EXPECT_EQ(Title(GetHelpTextVideoMode(-5, lang)), Title(three)) << "language " << lang;
        // Comparing each language with every lower one covers each pair once, so no two languages
        // share a three-mode text.
        for (int other = 0; other < lang; ++other)
            EXPECT_NE(GetHelpTextVideoMode(5, other), three) << "languages " << other << " and " << lang;
    }
}

// Each note has a fixed English text. Languages 1 to 12 must differ from it and hold no
// placeholder, and -1, 13 and 100 must give English.
TEST_F(HelpTexts, NotesInEveryLanguage)
{
    struct Case
    {
        const char* name;
        CString (*text)(int);
        const wchar_t* english;
    };
    const Case cases[] = {
        {"GetTextEdrNote", GetTextEdrNote,
         L"If you use Talvane Bluetooth onboard audio system (e.g. Talvane R9T/R9TL), please disable this option."},
        {"GetTextRestartNote", GetTextRestartNote, L"NOTE: Changes will be applied after device restarts."},
        {"GetTextTimeoutRange", GetTextTimeoutRange, L"seconds (3 ~ 60)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CString(c.english), c.text(EN)) << c.name;
        for (int lang = 1; lang < 13; ++lang) {
            const CString wording = c.text(lang);
            EXPECT_FALSE(wording.IsEmpty()) << c.name << " language " << lang;
            EXPECT_NE(CString(c.english), wording) << c.name << " language " << lang;
            EXPECT_TRUE(Placeholders(wording).empty()) << c.name << " language " << lang;
        }
        for (int lang : {-1, 13, 100})
            EXPECT_EQ(CString(c.english), c.text(lang)) << c.name << " language " << lang;
    }
}

TEST_F(HelpTexts, TimeoutRangeChangesOnlyTheWordForSeconds)
{
    for (int lang = -1; lang <= 13; ++lang) {
        // For every language, including -1 and 13, the range text is the localised word for
        // seconds followed by " (3 ~ 60)". In English that gives "seconds (3 ~ 60)".
        const CString expected = GetTextSeconds(lang) + CString(L" (3 ~ 60)");
        EXPECT_EQ(expected, GetTextTimeoutRange(lang)) << "language " << lang;
    }
}

// A help text that explains a setting's choices must call them what the
// settings list shows, or the user cannot match the two.
TEST_F(HelpTexts, ChoicesAreNamedAsTheListShowsThem)
{
    // Each choice array is indexed per language. itemCount 0 means one text per language, indexed
    // by language; a positive count means an item table laid out language by language.
    struct ChoiceCase
    {
        const char* name;
        CString (*text)(int);
        std::vector<const wchar_t* const*> choices; // 13-language arrays
        int itemCount; // > 0: an item table with this K
    };
    const ChoiceCase cases[] = {
        {"AudioEqualizer",
         GetHelpTextAudioEqualizer,
         {OptionNameOff, OptionNameBalance, OptionNameBassBoost, OptionNameMidBoost, OptionNameTrebleBoost},
         0},
        {"VoxSensitivityLowMediumHigh",
         GetHelpTextVoxSensitivityLowMediumHigh,
         {OptionNameLowMediumHigh},
         OptionNameLowMediumHighCount},
        {"VideoResolution", GetHelpTextVideoResolution, {OptionName1080p30, OptionName720p60, OptionName720p30}, 0},
    };
    for (const ChoiceCase& c : cases) {
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
            const std::wstring text = c.text(lang).GetString();
            std::vector<std::wstring> names;
            for (const wchar_t* const* array : c.choices) {
                // Exactly one path adds names: with itemCount 0 the language's single entry,
                // otherwise the loop below.
                if (c.itemCount == 0)
                    names.push_back(array[lang]);
                for (int k = 0; k < c.itemCount; ++k)
                    names.push_back(array[lang * c.itemCount + k]);
            }
            // Each choice name must occur somewhere in the text; i in the message identifies the
            // missing one.
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_NE(std::wstring::npos, text.find(names[i]))
                    << c.name << " language " << lang << " lacks choice " << i;
        }
    }
}

} // namespace
