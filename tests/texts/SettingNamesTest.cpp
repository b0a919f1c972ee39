// All-language checks of the setting names, option names and camera names:
// every element filled, English exactly as the program shows it, the
// languages that show the English wording exactly those that should, no
// stray printf placeholders, item tables in language-major order, and the
// items of every combo list distinct within each language (the settings list
// drops the item equal to the current value, so a duplicate would shift the
// indexes of the items after it).
#include "texts/CameraSettingNames.h"
#include "texts/LanguageNames.h"
#include "texts/OptionNames.h"
#include "texts/SettingNames.h"
#include "texts/SettingNamesSpare.h"
#include "tests/texts/PlaceholderCheck.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// Bit L set: language L shows the English wording.
constexpr unsigned kNone = 0;
// Bit positions match language indexes, French 1 to Polish 12. Bit 0 (English) is never set,
// because every mask is tested only for languages 1 to 12.
constexpr unsigned kFrench = 1u << 1;
constexpr unsigned kGerman = 1u << 2;
constexpr unsigned kItalian = 1u << 3;
constexpr unsigned kJapanese = 1u << 4;
constexpr unsigned kKorean = 1u << 5;
constexpr unsigned kSpanish = 1u << 6;
constexpr unsigned kDutch = 1u << 7;
constexpr unsigned kRussian = 1u << 8;
constexpr unsigned kChinese = 1u << 9;
constexpr unsigned kFinnish = 1u << 10;
constexpr unsigned kCzech = 1u << 11;
constexpr unsigned kPolish = 1u << 12;
// Bits 1 to 12 set, bit 0 clear: 0x1FFF covers bits 0 to 12, and clearing bit 0 gives 0x1FFE.
constexpr unsigned kAllTwelve = 0x1FFEu;

// One setting or option name: its language-indexed wordings, the exact English it must show, and a
// mask of the languages whose wording must equal that English.
struct NamedArray
{
    const char* name;
    // Indexed by language; element 0 is compared to english.
    const wchar_t* const* wordings;
    const wchar_t* english;
    // Example: kAllTwelve & ~kFrench is 0x1FFE & ~0x2 = 0x1FFC, so every language but French shows
    // "Concurrix" unchanged.
    unsigned englishIn;
};

// The sweep list that most tests below walk; a mask of kNone means every language has its own
// wording.
const NamedArray kArrays[] = {
    {"SettingNameVoxIntercom", SettingNameVoxIntercom, L"VOX Intercom", kNone},
    {"SettingNameVoxPhone", SettingNameVoxPhone, L"VOX Phone", kNone},
    {"SettingNameVoxSensitivity", SettingNameVoxSensitivity, L"VOX Sensitivity", kNone},
    {"SettingNameEdrLong", SettingNameEdrLong, L"EDR (Enhanced Data Rate)", kNone},
    {"SettingNameVoicePrompt", SettingNameVoicePrompt, L"Voice Prompt", kNone},
    {"SettingNamePlc", SettingNamePlc, L"PLC (Packet Loss Concealment)", kGerman | kItalian | kFinnish},
    {"SettingNameHighQualityA2dp", SettingNameHighQualityA2dp, L"High Quality A2DP", kPolish},
    {"SettingNameMicrophoneBoosting", SettingNameMicrophoneBoosting, L"Microphone Boosting", kNone},
    {"SettingNameSidetone", SettingNameSidetone, L"Sidetone", kItalian},
    {"SettingNameHushwell", SettingNameHushwell, L"Hushwell\u2122", kAllTwelve},
    {"SettingNameWhiteLedAlwaysOn", SettingNameWhiteLedAlwaysOn, L"White LED Always On", kNone},
    {"SettingNameAutoGainControl", SettingNameAutoGainControl, L"Auto Gain Control", kNone},
    {"SettingNameRadioTransmitGain", SettingNameRadioTransmitGain, L"Radio Transmit Gain", kNone},
    {"SettingNameAudioChannelTimeout", SettingNameAudioChannelTimeout, L"Audio Channel Timeout", kNone},
    {"SettingNameAudioBoost", SettingNameAudioBoost, L"Audio Boost", kNone},
    {"SettingNameHdSpeakerAccessory", SettingNameHdSpeakerAccessory, L"HD Speaker Accessory", kNone},
    {"SettingNameAudioEqualizer", SettingNameAudioEqualizer, L"Audio Equalizer", kNone},
    {"SettingNameMotionSensorSensitivity", SettingNameMotionSensorSensitivity, L"Motion Sensor Sensitivity", kNone},
    {"SettingNameConcurrixTm", SettingNameConcurrixTm, L"Concurrix\u2122", kAllTwelve},
    {"SettingNameConcurrix", SettingNameConcurrix, L"Concurrix", kAllTwelve & ~kFrench},
    {"SettingNameBluetoothIntercomConcurrix", SettingNameBluetoothIntercomConcurrix,
     L"Bluetooth Intercom Concurrix\u2122", kNone},
    {"SettingNameIntercomBlendoraSensitivity", SettingNameIntercomBlendoraSensitivity, L"Intercom-Blendora Sensitivity",
     kNone},
    {"SettingNameBlendora", SettingNameBlendora, L"Blendora\u2122", kAllTwelve},
    {"SettingNameBlendoraVolumeManagement", SettingNameBlendoraVolumeManagement, L"Blendora Volume Management", kNone},
    {"SettingNameMicrophoneSensitivity", SettingNameMicrophoneSensitivity, L"Microphone sensitivity", kNone},
    {"SettingNameAdvancedFeatures", SettingNameAdvancedFeatures, L"Advanced features", kNone},
    {"SettingNameNavigationAppSupport", SettingNameNavigationAppSupport, L"Navigation App Support", kNone},
    {"SettingNameHdIntercom", SettingNameHdIntercom, L"HD Intercom", kNone},
    {"SettingNameEightWayIntercom", SettingNameEightWayIntercom, L"Eight-way Intercom", kNone},
    {"SettingNameSmartVolumeControl", SettingNameSmartVolumeControl, L"Smart Volume Control", kNone},
    {"SettingNameFmStationGuide", SettingNameFmStationGuide, L"FM Station Guide", kNone},
    {"SettingNameHdVoice", SettingNameHdVoice, L"HD Voice", kGerman | kItalian | kKorean | kRussian | kChinese},
    {"SettingNameAudioSourcePriority", SettingNameAudioSourcePriority, L"Audio Source Priority", kNone},
    {"SettingNameAutoOnOff", SettingNameAutoOnOff, L"Auto On-Off", kAllTwelve},
    {"SettingNameRoutelle", SettingNameRoutelle, L"Routelle", kAllTwelve},
    {"SettingNameGuestMode", SettingNameGuestMode, L"Guest Mode", kNone},
    {"SettingNameVoiceCommand", SettingNameVoiceCommand, L"Voice Command", kNone},
    {"SettingNameHeadsetLanguage", SettingNameHeadsetLanguage, L"Headset Language", kNone},
    {"SettingNameUnitLanguage", SettingNameUnitLanguage, L"Unit Language", kNone},
    {"SettingNameChannelSetting", SettingNameChannelSetting, L"Channel Setting", kNone},
    {"SettingNameChannel", SettingNameChannel, L"Channel", kNone},
    {"SettingNameVolume", SettingNameVolume, L"Volume", kFrench | kItalian | kDutch},
    {"SettingNameEssStatus", SettingNameEssStatus, L"ESS STATUS",
     kJapanese | kKorean | kRussian | kChinese | kFinnish | kCzech | kPolish},
    {"SettingNameEssSensitivity", SettingNameEssSensitivity, L"ESS Sensitivity",
     kJapanese | kKorean | kRussian | kChinese | kFinnish | kCzech | kPolish},
    {"OptionNameOff", OptionNameOff, L"Off", kNone},
    {"OptionNameBalance", OptionNameBalance, L"Balance", kFrench | kGerman | kSpanish},
    {"OptionNameBassBoost", OptionNameBassBoost, L"Bass Boost", kGerman},
    {"OptionNameMidBoost", OptionNameMidBoost, L"Mid Boost", kGerman},
    {"OptionNameTrebleBoost", OptionNameTrebleBoost, L"Treble Boost", kGerman},
    {"OptionNameMusic", OptionNameMusic, L"Music", kNone},
    {"OptionNameIntercom", OptionNameIntercom, L"Intercom", kFrench | kItalian | kDutch},
    {"OptionNameEssOn", OptionNameEssOn, L"ESS ON",
     kJapanese | kKorean | kRussian | kChinese | kFinnish | kCzech | kPolish},
    {"OptionNamePositionLightEssOn", OptionNamePositionLightEssOn, L"Position Light + ESS ON",
     kJapanese | kKorean | kRussian | kChinese | kFinnish | kCzech | kPolish},
    {"OptionNameFogLightEssOn", OptionNameFogLightEssOn, L"Fog Light + ESS ON",
     kJapanese | kKorean | kRussian | kChinese | kFinnish | kCzech | kPolish},
    {"OptionNameEssOff", OptionNameEssOff, L"ESS OFF",
     kJapanese | kKorean | kRussian | kChinese | kFinnish | kCzech | kPolish},
    {"SettingNamePhotoMode", SettingNamePhotoMode, L"Photo Mode", kNone},
    {"OptionNameSingleShot", OptionNameSingleShot, L"Single Shot", kNone},
    {"OptionNameBurstShot", OptionNameBurstShot, L"Burst Shot", kNone},
    {"SettingNameVideoMode", SettingNameVideoMode, L"Video Mode", kNone},
    {"OptionNameTimelapseMode", OptionNameTimelapseMode, L"Timelapse Mode", kNone},
    {"OptionNameLoopRecordingMode", OptionNameLoopRecordingMode, L"Loop Recording Mode", kNone},
    {"SettingNameVideoResolution", SettingNameVideoResolution, L"Video Resolution", kNone},
    {"OptionName1080p30", OptionName1080p30, L"1080p/30fps",
     kGerman | kItalian | kJapanese | kKorean | kSpanish | kDutch | kChinese | kFinnish | kPolish},
    {"OptionName720p60", OptionName720p60, L"720p/60fps",
     kGerman | kItalian | kJapanese | kKorean | kSpanish | kDutch | kChinese | kFinnish | kPolish},
    {"OptionName720p30", OptionName720p30, L"720p/30fps",
     kGerman | kItalian | kJapanese | kKorean | kSpanish | kDutch | kChinese | kFinnish | kPolish},
    {"SettingNameTimelapseInterval", SettingNameTimelapseInterval, L"Timelapse Interval", kNone},
    {"OptionName1Sec", OptionName1Sec, L"1 sec", kDutch},
    {"OptionName10Secs", OptionName10Secs, L"10 secs", kNone},
    {"SettingNameVideoTaggingInterval", SettingNameVideoTaggingInterval, L"Video Tagging Interval", kNone},
    {"SettingNameLoopRecordingInterval", SettingNameLoopRecordingInterval, L"Loop Recording Interval", kNone},
    {"OptionName1Min", OptionName1Min, L"1 min", kFrench | kItalian | kSpanish | kDutch | kFinnish | kPolish},
    {"OptionName3Mins", OptionName3Mins, L"3 mins", kNone},
    {"OptionName5Mins", OptionName5Mins, L"5 mins", kNone},
    {"SettingNameVideoMicrophoneGain", SettingNameVideoMicrophoneGain, L"Video Microphone Gain", kNone},
    {"SettingNameDateCaption", SettingNameDateCaption, L"Date Caption", kNone},
    {"SettingNameSpeakerSoundRecording", SettingNameSpeakerSoundRecording, L"Speaker Sound Recording", kNone},
    {"SettingNameSourceMusic", SettingNameSourceMusic, L"\u25B6 Music", kNone},
    {"SettingNameSourceFmRadio", SettingNameSourceFmRadio, L"\u25B6 FM Radio", kNone},
    {"SettingNameSourceIntercom", SettingNameSourceIntercom, L"\u25B6 Intercom", kFrench | kItalian | kDutch},
    {"SettingNameSourcePhone", SettingNameSourcePhone, L"\u25B6 Phone", kNone},
    {"SettingNameAutoCameraSleep", SettingNameAutoCameraSleep, L"Auto Camera Sleep", kNone},
    {"SettingNameAutoStartRecording", SettingNameAutoStartRecording, L"Auto-start Recording", kNone},
    {"SettingNameEdr", SettingNameEdr, L"EDR", kAllTwelve},
    {"SettingNamePresets", SettingNamePresets, L"Presets", kNone},
    {"UiLayerNameNormal", UiLayerNameNormal, L"UILayernormal", kAllTwelve},
    {"UiLayerNameAdvance", UiLayerNameAdvance, L"UILayeradvance", kAllTwelve},
    {"SettingNameChannelSelect", SettingNameChannelSelect, L"Channel Select", kNone},
    {"SettingNameMicGain", SettingNameMicGain, L"Mic Gain", kAllTwelve},
};
// 44 headset and intercom setting names, 11 option names, 27 camera names and
// the 6 spare names: every 13-wording array of these headers is swept.
static_assert(std::size(kArrays) == 44 + 11 + 27 + 6, "an array is missing from the sweep");

// Builds the location shown on failure, e.g. Where("OptionNameLevel", 1, 2) gives "OptionNameLevel
// language 1 item 2"; the default item of -1 leaves the item part out.
std::string Where(const char* name, int language, int item = -1)
{
    std::string where = std::string(name) + " language " + std::to_string(language);
    if (item >= 0)
        where += " item " + std::to_string(item);
    return where;
}

// The fatal ASSERT_NE only returns from this helper, so a nullptr skips the checks that would read
// it while the calling test goes on with the next wording.
void CheckWording(const std::string& where, const wchar_t* wording, const std::wstring& english)
{
    ASSERT_NE(wording, nullptr) << where;
    EXPECT_FALSE(std::wstring(wording).empty()) << where;
    // Every English name swept here has no placeholders, so any conversion in a translation fails
    // this comparison.
    EXPECT_TRUE(placeholder_check::SamePlaceholders(english.c_str(), wording)) << where;
    EXPECT_TRUE(placeholder_check::FormatsWithSamples(wording)) << where;
}

// Checks every language of every swept array, English included, for being filled and free of
// placeholders.
TEST(SettingNames, EveryArrayIsFilledInEveryLanguage)
{
    for (const NamedArray& array : kArrays) {
        // English must match exactly, so a change to a name the program shows has to be made here
        // as well.
        EXPECT_EQ(std::wstring(array.wordings[0]), std::wstring(array.english)) << array.name;
        // English must hold no placeholders itself, which lets the comparison below catch any
        // conversion a translation picks up.
        EXPECT_TRUE(placeholder_check::Placeholders(array.english).empty()) << array.name;
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            CheckWording(Where(array.name, language), array.wordings[language], array.english);
    }
}

// Works both ways: a language outside the mask that copies English fails, and so does a language
// inside the mask that has its own wording.
TEST(SettingNames, ExactlyTheListedLanguagesShowTheEnglishWording)
{
    for (const NamedArray& array : kArrays) {
        for (int language = 1; language < LANGUAGE_COUNT; ++language) {
            const bool showsEnglish = std::wstring(array.wordings[language]) == array.english;
            // Example: for SettingNamePlc the mask is kGerman | kItalian | kFinnish = 4 | 8 | 1024
            // = 0x40C; German (2) tests bit 4, which is set, so German must show English.
            const bool expected = (array.englishIn & (1u << language)) != 0;
            EXPECT_EQ(showsEnglish, expected) << Where(array.name, language);
        }
    }
}

// A table of itemCount items per language, stored language-major, with the expected English and
// the fallback mask of each item.
struct ItemTable
{
    const char* name;
    const wchar_t* const* items;
    int itemCount; // K, items per language
    // Taken from the array type by MakeTable, not from the count constant, so the test at 730 can
    // compare the two.
    std::size_t size; // elements of the whole table
    std::vector<std::wstring> english;
    std::vector<unsigned> englishIn; // per item
};

// Deduces N from the array reference, so size is the table's real element count.
template <std::size_t N>
ItemTable MakeTable(const char* name, const wchar_t* const (&items)[N], int itemCount,
                    std::vector<std::wstring> english, std::vector<unsigned> englishIn)
{
    return ItemTable{name, items, itemCount, N, std::move(english), std::move(englishIn)};
}

// Example: Numbered(L"Level ", 1, 3) gives "Level 1", "Level 2", "Level 3"; first > last gives an
// empty list.
std::vector<std::wstring> Numbered(const wchar_t* prefix, int first, int last)
{
    std::vector<std::wstring> texts;
    for (int n = first; n <= last; ++n)
        texts.push_back(prefix + std::to_wstring(n));
    return texts;
}

// "CH first (Common)", then "CH first+1" to "CH last".
std::vector<std::wstring> ChannelItems(int first, int last)
{
    // Example: ChannelItems(0, 5) gives "CH 0 (Common)" and then "CH 1" to "CH 5", six items in
    // all, matching ChannelFallbacks(6).
    std::vector<std::wstring> items{L"CH " + std::to_wstring(first) + L" (Common)"};
    for (const std::wstring& item : Numbered(L"CH ", first + 1, last))
        items.push_back(item);
    return items;
}

// Only the common channel is worded per language.
std::vector<unsigned> ChannelFallbacks(int itemCount)
{
    // Item 0 gets kNone and every other item gets kAllTwelve, so the bare "CH n" items must read
    // the same in every language.
    std::vector<unsigned> masks(itemCount, kAllTwelve);
    masks[0] = kNone;
    return masks;
}

// Built anew on each call; each english list must have one entry per item, which the next test
// checks before the others index it.
std::vector<ItemTable> ItemTables()
{
    return {
        MakeTable("OptionNameLowMediumHigh", OptionNameLowMediumHigh, OptionNameLowMediumHighCount,
                  {L"Low", L"Medium", L"High"}, std::vector<unsigned>(3, kNone)),
        MakeTable("OptionNameLevel", OptionNameLevel, OptionNameLevelCount, Numbered(L"Level ", 1, 10),
                  std::vector<unsigned>(10, kNone)),
        MakeTable("OptionNameChannelFrom1", OptionNameChannelFrom1, OptionNameChannelFrom1Count, ChannelItems(1, 9),
                  ChannelFallbacks(9)),
        MakeTable("OptionNameChannelFrom0", OptionNameChannelFrom0, OptionNameChannelFrom0Count, ChannelItems(0, 5),
                  ChannelFallbacks(6)),
        MakeTable("OptionNameVoiceLanguage", OptionNameVoiceLanguage, OptionNameVoiceLanguageCount,
                  {L"English", L"French", L"Spanish", L"Italian", L"German", L"Dutch", L"Russian", L"Chinese",
                   L"Korean", L"Japanese", L"Finnish", L"Czech"},
                  std::vector<unsigned>(12, kNone)),
    };
}

TEST(OptionNames, ItemTablesHoldKItemsPerLanguage)
{
    for (const ItemTable& table : ItemTables()) {
        // Fatal so that a short english list stops the test here instead of being read past its
        // end later.
        ASSERT_EQ(table.english.size(), static_cast<std::size_t>(table.itemCount)) << table.name;
        // Example: OptionNameLevel has 10 items, so the table must hold LANGUAGE_COUNT × 10
        // elements, 130 when there are 13 languages.
        EXPECT_EQ(table.size, static_cast<std::size_t>(LANGUAGE_COUNT * table.itemCount)) << table.name;
    }
}

TEST(OptionNames, ItemTablesAreFilledAndKeepTheirFallbacks)
{
    for (const ItemTable& table : ItemTables()) {
        for (int k = 0; k < table.itemCount; ++k) {
            const std::wstring& english = table.english[k];
            // Language 0's items sit at indexes 0 to K−1, so items[k] is English item k.
            EXPECT_EQ(std::wstring(table.items[k]), english) << Where(table.name, 0, k);
            for (int language = 1; language < LANGUAGE_COUNT; ++language) {
                const std::string where = Where(table.name, language, k);
                // Element language × K + k; e.g. OptionNameLowMediumHigh, French (1), item 2
                // (High) is element 1 × 3 + 2 = 5.
                const wchar_t* item = table.items[language * table.itemCount + k];
                CheckWording(where, item, english);
                // CheckWording has already reported the nullptr; skipping avoids building a string
                // from it.
                if (item == nullptr)
                    continue;
                const bool expected = (table.englishIn[k] & (1u << language)) != 0;
                EXPECT_EQ(std::wstring(item) == english, expected) << where;
            }
        }
    }
}

// A combo list: the texts offered together in one cell, in offer order.
struct ComboList
{
    const char* name;
    std::vector<const wchar_t* const*> arrays;
};

// Distinctness is checked per language, since two items may share a wording in one language but
// not in another.
TEST(OptionNames, ItemsOfOneComboListAreDistinctInEveryLanguage)
{
    for (const ItemTable& table : ItemTables()) {
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            // insert(...).second is false for a wording already seen, so the second copy of a
            // duplicate is the one reported.
            std::set<std::wstring> seen;
            for (int k = 0; k < table.itemCount; ++k)
                EXPECT_TRUE(seen.insert(table.items[language * table.itemCount + k]).second)
                    << Where(table.name, language, k);
        }
    }
    // The item arrays of each cell in offer order; the names are only labels for failures.
    const ComboList combos[] = {
        {"Audio Equalizer",
         {OptionNameOff, OptionNameBalance, OptionNameBassBoost, OptionNameMidBoost, OptionNameTrebleBoost}},
        {"Audio Source Priority", {OptionNameMusic, OptionNameIntercom}},
        {"ESS STATUS", {OptionNameEssOn, OptionNamePositionLightEssOn, OptionNameFogLightEssOn, OptionNameEssOff}},
        {"Photo Mode", {OptionNameSingleShot, OptionNameBurstShot}},
        {"Video Mode", {SettingNameVideoMode, OptionNameTimelapseMode, OptionNameLoopRecordingMode}},
        {"Video Resolution", {OptionName1080p30, OptionName720p60, OptionName720p30}},
        {"Timelapse Interval", {OptionName1Sec, OptionName10Secs}},
        {"Tagging and Loop Recording Interval", {OptionName1Min, OptionName3Mins, OptionName5Mins}},
    };
    for (const ComboList& combo : combos) {
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            std::set<std::wstring> seen;
            for (std::size_t k = 0; k < combo.arrays.size(); ++k)
                EXPECT_TRUE(seen.insert(combo.arrays[k][language]).second)
                    << Where(combo.name, language, static_cast<int>(k));
        }
    }
}

// The size check comes first so the compare offset never wraps below zero for a tail longer than
// the text.
bool EndsWith(const std::wstring& text, const std::wstring& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(OptionNames, LevelItemsAreLanguageMajorAndNumberedFromOne)
{
    // Item k of every language ends with its number k + 1; a table stored
    // item-major would put "Level 2" where the French "Level 1" belongs.
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        for (int k = 0; k < OptionNameLevelCount; ++k)
            EXPECT_TRUE(EndsWith(OptionNameLevel[language * OptionNameLevelCount + k], L" " + std::to_wstring(k + 1)))
                << Where("OptionNameLevel", language, k);
    // Element 10 is French item 0 in language-major order, so French "Level 1" must have its own
    // wording; element 19 is French item 9, which must differ from "Level 10".
    EXPECT_NE(std::wstring(OptionNameLevel[10]), L"Level 1");
    EXPECT_NE(std::wstring(OptionNameLevel[19]), L"Level 10");
}

// Item 0 of every language must keep "CH 1 (" or "CH 0 (" and end in ")", so only the part inside
// the parentheses may be translated.
TEST(OptionNames, CommonChannelWordsOnlyItsParentheses)
{
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        // Item 0 of a language sits at language × K.
        const std::wstring from1 = OptionNameChannelFrom1[language * OptionNameChannelFrom1Count];
        // rfind(text, 0) looks only at position 0, so a result of 0 means the string starts with
        // that text.
        EXPECT_EQ(from1.rfind(L"CH 1 (", 0), 0u) << Where("OptionNameChannelFrom1", language, 0);
        EXPECT_TRUE(EndsWith(from1, L")")) << Where("OptionNameChannelFrom1", language, 0);
        const std::wstring from0 = OptionNameChannelFrom0[language * OptionNameChannelFrom0Count];
        EXPECT_EQ(from0.rfind(L"CH 0 (", 0), 0u) << Where("OptionNameChannelFrom0", language, 0);
        // Both tables word the common channel alike.
        EXPECT_EQ(from0.substr(4), from1.substr(4)) << Where("OptionNameChannelFrom0", language, 0);
    }
}

TEST(OptionNames, VoiceLanguagesFollowTheDeviceOrderNamedInTheUserLanguage)
{
    // Device order of the voice-prompt languages, as UI language indexes.
    const int uiIndexOfItem[OptionNameVoiceLanguageCount] = {0, 1, 6, 3, 2, 7, 8, 9, 5, 4, 10, 11};
    // Example: item 2 ("Spanish") maps to UI index 6, so in every user language it must read
    // exactly as GetLanguageNameIn(6, language) gives it.
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        for (int k = 0; k < OptionNameVoiceLanguageCount; ++k)
            EXPECT_EQ(std::wstring(OptionNameVoiceLanguage[language * OptionNameVoiceLanguageCount + k]),
                      std::wstring(GetLanguageNameIn(uiIndexOfItem[k], language).GetString()))
                << Where("OptionNameVoiceLanguage", language, k);
}

// A name whose wording is cut short with "..." in the languages set in shortenedIn.
struct ShortenedWording
{
    const char* name;
    const wchar_t* const* wordings;
    unsigned shortenedIn;
};

// Pins exactly which wordings end in "...": the listed languages must and every other language,
// English included, must not.
TEST(SettingNames, OnlyTheKnownWordingsAreCutShort)
{
    const ShortenedWording cases[] = {
        {"SettingNameEdrLong", SettingNameEdrLong, kFrench | kDutch | kRussian},
        {"SettingNameHighQualityA2dp", SettingNameHighQualityA2dp, kRussian},
        {"SettingNameAutoGainControl", SettingNameAutoGainControl, kGerman | kItalian | kRussian},
        {"SettingNameAudioChannelTimeout", SettingNameAudioChannelTimeout, kRussian},
        {"SettingNameMotionSensorSensitivity", SettingNameMotionSensorSensitivity,
         kFrench | kGerman | kItalian | kSpanish | kDutch | kRussian},
        {"SettingNameIntercomBlendoraSensitivity", SettingNameIntercomBlendoraSensitivity,
         kFrench | kGerman | kItalian | kJapanese | kSpanish | kDutch | kRussian},
        {"SettingNameNavigationAppSupport", SettingNameNavigationAppSupport, kGerman | kItalian | kJapanese | kSpanish},
        {"SettingNameVideoMicrophoneGain", SettingNameVideoMicrophoneGain, kRussian},
    };
    // Bit 0 is never set in any mask, so English must end without "..." in every case.
    for (const ShortenedWording& c : cases)
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            EXPECT_EQ(EndsWith(c.wordings[language], L"..."), (c.shortenedIn & (1u << language)) != 0)
                << Where(c.name, language);
    // The French PLC name is cut inside its parentheses.
    EXPECT_TRUE(EndsWith(SettingNamePlc[1], L"...)"));
    // Nothing else is shortened.
    std::set<const wchar_t* const*> shortened{SettingNamePlc};
    // Compared by array address; SettingNamePlc was added by hand, because its French cut ends in
    // "...)" and would fail the EndsWith check above.
    for (const ShortenedWording& c : cases)
        shortened.insert(c.wordings);
    // Every other swept array must have no "..." anywhere, in any language.
    for (const NamedArray& array : kArrays) {
        if (shortened.count(array.wordings) != 0)
            continue;
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            EXPECT_EQ(std::wstring(array.wordings[language]).find(L"..."), std::wstring::npos)
                << Where(array.name, language);
    }
}

TEST(SettingNames, FeatureNamesStayUnchangedWhereTheyAreKept)
{
    // The trademark sign is part of the match, so a wording that drops it fails.
    const std::wstring concurrix = L"Concurrix\u2122";
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        const std::wstring full = SettingNameBluetoothIntercomConcurrix[language];
        EXPECT_NE(full.find(concurrix), std::wstring::npos) << Where("SettingNameBluetoothIntercomConcurrix", language);
        // Czech and Polish put the feature name first.
        if (language == 11 || language == 12) {
            // A prefix test: the feature name must come first.
            EXPECT_EQ(full.rfind(concurrix, 0), 0u) << Where("SettingNameBluetoothIntercomConcurrix", language);
        }
        // These two render the mixing feature in the language's own words.
        if (language != 0) {
            // Skips English, whose own wording contains "Blendora".
            EXPECT_EQ(std::wstring(SettingNameIntercomBlendoraSensitivity[language]).find(L"Blendora"),
                      std::wstring::npos)
                << Where("SettingNameIntercomBlendoraSensitivity", language);
            EXPECT_EQ(std::wstring(SettingNameBlendoraVolumeManagement[language]).find(L"Blendora"), std::wstring::npos)
                << Where("SettingNameBlendoraVolumeManagement", language);
        }
    }
    // French puts "Intercom Bluetooth" before the feature name, and is pinned in full.
    EXPECT_EQ(std::wstring(SettingNameBluetoothIntercomConcurrix[1]), L"Intercom Bluetooth Concurrix\u2122");
}

TEST(CameraSettingNames, SourceRowsBeginWithTheTriangleInEveryLanguage)
{
    // Counts the rows it checks, so that the final count catches a source row that was renamed or
    // dropped.
    int sourceRows = 0;
    for (const NamedArray& row : kArrays) {
        // Picks rows by name prefix, so a source row must be named "SettingNameSource…" to be
        // checked here.
        if (std::string(row.name).rfind("SettingNameSource", 0) != 0)
            continue;
        ++sourceRows;
        // Fatal, so a row whose English lacks the "▶ " prefix stops the test before its
        // translations are checked.
        ASSERT_EQ(std::wstring(row.english).rfind(L"\u25B6 ", 0), 0u) << row.name;
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            EXPECT_EQ(std::wstring(row.wordings[language]).rfind(L"\u25B6 ", 0), 0u) << Where(row.name, language);
    }
    // Four source rows (Music, FM Radio, Intercom, Phone) are in kArrays; adding or removing one
    // changes this count.
    EXPECT_EQ(sourceRows, 4);
}

} // namespace
