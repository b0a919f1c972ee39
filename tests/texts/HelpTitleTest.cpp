// A help box's title names its setting exactly as the setting's name does in
// the same language, so that the user finds in the box the term of the row
// they pressed. The pairs are found by their English wordings: every help
// text whose English title is a setting's English name.
#include "tests/texts/RegisteredWordings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using registered_wordings::AllRows;
using registered_wordings::Lower;
using registered_wordings::Utf8;
using registered_wordings::WordingRow;

enum Lang { EN, FR, DE, IT, JA, KO, ES, NL, RU, ZH, FI, CS, PL };

// Help texts whose title may differ from the setting's name in a language,
// each with its reason.
struct Exception
{
    const char* Help;
    int Language;
    const char* Reason;
};

const Exception kExceptions[] = {
    {"GetHelpTextVoxSensitivityDefault2", CS, "this text has no Czech wording: Czech gives the English text"},
    {"GetHelpTextVoxSensitivityDefault2", PL, "this text has no Polish wording: Polish gives the English text"},
    {"GetHelpTextAudioBoost", IT, "the Italian wording is given as it stands, title included, and names no setting"},
};

// The title line without its square brackets (one Polish title has none).
std::wstring Title(const std::wstring& help)
{
    std::wstring title = help.substr(0, help.find(L'\n'));
    if (title.size() >= 2 && title.front() == L'[' && title.back() == L']')
        title = title.substr(1, title.size() - 2);
    return title;
}

// A name too long for its column is cut and ends with "..."; the title then
// spells it out, beginning with what the cut kept.
bool SameTerm(const std::wstring& title, const std::wstring& name)
{
    if (title == name)
        return true;
    const std::wstring cut = L"...";
    if (name.size() <= cut.size() || name.compare(name.size() - cut.size(), cut.size(), cut) != 0)
        return false;
    const std::wstring kept = name.substr(0, name.size() - cut.size());
    return title.size() > kept.size() && title.compare(0, kept.size(), kept) == 0;
}

// The text after the title line.
std::wstring Body(const std::wstring& help)
{
    const std::size_t end = help.find(L'\n');
    return end == std::wstring::npos ? std::wstring() : help.substr(end + 1);
}

// The setting's name, spelt out by the title where the name is cut.
std::wstring SpeltOut(const std::wstring& title, const std::wstring& name)
{
    return SameTerm(title, name) ? title : name;
}

// The words of a name, each cut to its stem so that a declined or
// compounded form still counts: the first three fifths of the word, at least
// three letters. Japanese and Chinese write no spaces: the whole name.
std::vector<std::wstring> Stems(const std::wstring& name, int language)
{
    if (language == JA || language == ZH)
        return {name};
    std::vector<std::wstring> stems;
    std::wstring word;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != L' ' && name[i] != L'-') {
            word += name[i];
            continue;
        }
        if (!word.empty())
            stems.push_back(word.substr(0, std::max<std::size_t>(3, (word.size() * 3 + 4) / 5)));
        word.clear();
    }
    return stems;
}

// The stems of the name that the body lacks.
std::vector<std::wstring> MissingStems(const std::wstring& body, const std::wstring& name, int language)
{
    std::vector<std::wstring> missing;
    for (const std::wstring& stem : Stems(Lower(name), language)) {
        if (Lower(body).find(stem) == std::wstring::npos)
            missing.push_back(stem);
    }
    return missing;
}

bool IsHelp(const WordingRow& row)
{
    return row.Name.rfind("GetHelpText", 0) == 0;
}

bool IsSettingName(const WordingRow& row)
{
    return (row.Name.rfind("SettingName", 0) == 0 || row.Name.rfind("CameraSettingName", 0) == 0)
        && row.Name.find('[') == std::string::npos;
}

// The help function's registry name without a set index ("GetHelpTextVideoMode(0)").
std::string BaseName(const std::string& name)
{
    return name.substr(0, name.find('('));
}

TEST(HelpTitle, EveryHelpTitleNamesItsSettingAsTheSettingsNameDoes)
{
    const std::vector<WordingRow> rows = AllRows();
    std::set<std::pair<std::string, int>> excepted;
    for (const Exception& e : kExceptions)
        excepted.insert({e.Help, e.Language});
    std::set<std::pair<std::string, int>> exceptionsUsed;
    int pairs = 0;
    for (const WordingRow& help : rows) {
        if (!IsHelp(help))
            continue;
        for (const WordingRow& name : rows) {
            if (!IsSettingName(name) || name.Wordings[EN] != Title(help.Wordings[EN]))
                continue;
            ++pairs;
            for (int language = FR; language < LANGUAGE_COUNT; ++language) {
                const std::wstring title = Title(help.Wordings[language]);
                if (SameTerm(title, name.Wordings[language]))
                    continue;
                const std::pair<std::string, int> key{BaseName(help.Name), language};
                if (excepted.count(key) != 0) {
                    exceptionsUsed.insert(key);
                    continue;
                }
                ADD_FAILURE() << help.Name << ", language " << language << ": the title \"" << Utf8(title)
                              << "\" is not the name of " << name.Name << ", \"" << Utf8(name.Wordings[language])
                              << "\"";
            }
        }
    }
    EXPECT_GT(pairs, 40) << "help texts paired with their setting's name";
    for (const Exception& e : kExceptions) {
        EXPECT_EQ(exceptionsUsed.count({e.Help, e.Language}), 1u)
            << e.Help << ", language " << e.Language << ": listed as an exception but its title matches";
    }
}

// The comparison itself: a cut name is spelt out, a drifted term is not.
TEST(HelpTitle, CutNamesAreSpeltOutAndOtherWordingsDiffer)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Title;
        const wchar_t* SettingName;
        bool Same;
    } cases[] = {
        {"the same", L"Gestion du volume du mixage audio", L"Gestion du volume du mixage audio", true},
        {"another term", L"Gestion du volume Blendora", L"Gestion du volume du mixage audio", false},
        {"cut name spelt out", L"Automatische Verstärkungsregelung", L"Automatische Verstärk...", true},
        {"cut name, other words", L"Empfindlichkeit des Bewegungssensors", L"Bewegungssensor-Empfindl...", false},
        {"title as short as the cut", L"Automatische Verstärk", L"Automatische Verstärk...", false},
        {"title with a trailing word", L"Taal van de headset", L"Taal van headset", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SameTerm(c.Title, c.SettingName), c.Same) << c.Name;
}

// Where the English body names the setting, the body in each language names
// it with the setting's own words too (letter case aside).
TEST(HelpTitle, EveryBodyNamesItsSettingAsTheSettingsNameDoes)
{
    const std::vector<WordingRow> rows = AllRows();
    int named = 0;
    for (const WordingRow& help : rows) {
        if (!IsHelp(help))
            continue;
        for (const WordingRow& name : rows) {
            if (!IsSettingName(name) || name.Wordings[EN] != Title(help.Wordings[EN]))
                continue;
            if (Body(help.Wordings[EN]).find(name.Wordings[EN]) == std::wstring::npos)
                continue;
            ++named;
            for (int language = FR; language < LANGUAGE_COUNT; ++language) {
                const std::wstring body = Body(help.Wordings[language]);
                const std::wstring setting = SpeltOut(Title(help.Wordings[language]), name.Wordings[language]);
                for (const std::wstring& stem : MissingStems(body, setting, language))
                    ADD_FAILURE() << help.Name << ", language " << language << ": the body names \"" << Utf8(setting)
                                  << "\" without \"" << Utf8(stem) << "\": \"" << Utf8(body) << "\"";
            }
        }
    }
    EXPECT_GT(named, 0);
}

// The body check itself: a declined or reordered name counts, another word
// for one of its parts does not.
TEST(HelpTitle, BodyCheckAcceptsDeclinedNamesAndFindsOtherWords)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Body;
        const wchar_t* Setting;
        int Language;
        std::size_t Missing;
    } cases[] = {
        {"declined", L"Äänilähteen prioriteetilla voit valita", L"Äänilähteen prioriteetti", FI, 0},
        {"other word", L"Äänilähteen etusijalla voit valita", L"Äänilähteen prioriteetti", FI, 1},
        {"other case and order", L"il controllo intelligente del volume", L"Controllo volume intelligente", IT, 0},
        {"other term", L"Тайм-аут аудиоканала — это время", L"Время ожидания аудиоканала", RU, 1},
        {"whole name in Japanese", L"オーディオソースの優先度では", L"オーディオソースの優先順位", JA, 1},
        {"same name in Japanese", L"オーディオソースの優先順位では", L"オーディオソースの優先順位", JA, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissingStems(c.Body, c.Setting, c.Language).size(), c.Missing) << c.Name;
}

} // namespace
