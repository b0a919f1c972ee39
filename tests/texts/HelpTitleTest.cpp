// A help box's title names its setting exactly as the setting's name does in
// the same language, so that the user finds in the box the term of the row
// they pressed. The pairs are found by their English wordings: every help
// text whose English title is a setting's English name.
#include "tests/texts/RegisteredWordings.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using registered_wordings::AllRows;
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

} // namespace
