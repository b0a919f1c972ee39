// Every wording of every language that Debian has a hunspell dictionary for
// passes hunspell, apart from the words listed beside this test in
// spelling/<language>.dic (product and model names, technical terms; a line
// "word/model" gives word the endings of the dictionary's model word). A
// wording that is the English one is checked as English. Languages without a
// dictionary, or a machine without the dictionary package, are reported as
// skipped.
#include "tests/texts/PageWordingRows.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using registered_wordings::AllWordingRows;
using registered_wordings::Utf8;
using registered_wordings::WordingRow;

struct SpellingLanguage
{
    int Index;
    const char* Name;
    const char* Dictionary; // nullptr: Debian packages no hunspell dictionary
    const char* Package;
};

const SpellingLanguage kLanguages[] = {
    {0, "English", "en_US", "hunspell-en-us"},
    {1, "French", "fr_FR", "hunspell-fr"},
    {2, "German", "de_DE_frami", "hunspell-de-de-frami"},
    {3, "Italian", "it_IT", "hunspell-it"},
    {4, "Japanese", nullptr, nullptr},
    {5, "Korean", "ko_KR", "hunspell-ko"},
    {6, "Spanish", "es_ES", "hunspell-es"},
    {7, "Dutch", "nl_NL", "hunspell-nl"},
    {8, "Russian", "ru_RU", "hunspell-ru"},
    {9, "Chinese", nullptr, nullptr},
    {10, "Finnish", nullptr, nullptr},
    {11, "Czech", "cs_CZ", "hunspell-cs"},
    {12, "Polish", "pl_PL", "hunspell-pl"},
};

void PrintTo(const SpellingLanguage& language, std::ostream* out)
{
    *out << language.Name;
}

const char* const kDictionaryFolder = "/usr/share/hunspell/";
// A word no dictionary knows, handed over first: hunspell must report it, or
// the check would pass without having looked. The Korean dictionary judges
// Hangul words only.
std::string Canary(const SpellingLanguage& language)
{
    return language.Index == 5 ? "\xED\x89\xAF\xEB\xB7\x81\xED\x80\x97" : "Qzxqvjkwfh";
}

// Flags, width, precision and size of a printf or strftime fill-in.
bool IsFillInModifier(wchar_t c)
{
    return std::wstring(L"-+ 0#123456789.*hlLIwzjt").find(c) != std::wstring::npos;
}

// The words of a wording that a dictionary can judge, hyphenated words in
// their parts: no printf fill-ins, no
// web or mail addresses, no word cut short with "...", no word with a digit
// (model names, versions and measures).
std::wstring CheckableWords(const std::wstring& wording)
{
    std::wstring plain;
    for (std::size_t i = 0; i < wording.size(); ++i) {
        if (wording[i] == L'%') {
            std::size_t j = i + 1;
            while (j < wording.size() && wording[j] != L' ' && IsFillInModifier(wording[j]))
                ++j;
            plain += L' ';
            i = j; // the conversion letter, or the second '%' of "%%"
            continue;
        }
        // The dictionary judges each part of a hyphenated word ("Bluetooth-Headset")
        // on its own, and quotation marks and the plus of a key name ("[+]") are no
        // part of a word.
        const wchar_t c = wording[i];
        const bool closingQuote = c == L'\u2019' && (i + 1 == wording.size() || !std::iswalpha(wording[i + 1]));
        const bool apart = std::wstring(L"\n\t-+\u2018\u201C\u201D\u201E\u00AB\u00BB").find(c) != std::wstring::npos;
        // A Korean particle after a Latin name ("TALQ\uC6A9") is a word of its own.
        const bool particle =
            c >= 0xAC00 && c <= 0xD7A3 && !plain.empty() && plain.back() < 0x80 && std::iswalnum(plain.back());
        if (particle)
            plain += L' ';
        plain += (apart || closingQuote) ? L' ' : c;
    }
    std::wistringstream words(plain);
    std::wstring word;
    std::wstring kept;
    while (words >> word) {
        const bool address = word.find(L"://") != std::wstring::npos || word.find(L'@') != std::wstring::npos;
        const bool cut = word.size() >= 3 && word.compare(word.size() - 3, 3, L"...") == 0;
        while (!cut && word.size() > 1 && word.back() == L'.')
            word.pop_back(); // the full stop ends the sentence, not the word
        const bool digit = word.find_first_of(L"0123456789") != std::wstring::npos;
        if (!address && !cut && !digit)
            kept += word + L' ';
    }
    return kept;
}

// The checked-in list of accepted words without its comment lines.
std::vector<std::string> AcceptedLines(const std::string& listPath)
{
    std::ifstream list(listPath);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(list, line)) {
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

// The accepted words as a hunspell personal dictionary, so that the
// dictionary also accepts their forms ("word/model").
std::string PersonalDictionary(const std::vector<std::string>& accepted, const std::string& outPath)
{
    std::ofstream out(outPath);
    for (const std::string& line : accepted)
        out << line << '\n';
    return outPath;
}

// The accepted words as written, without a model word: hunspell refuses some
// of them even from a personal dictionary (a lower-case form of a noun that
// the dictionary knows capitalised, a stem it marks for compounds only).
std::set<std::string> AcceptedWords(const std::vector<std::string>& accepted)
{
    std::set<std::string> words;
    for (const std::string& line : accepted)
        words.insert(line.substr(0, line.find('/')));
    return words;
}

// The words hunspell does not know, or a note starting with "!" when it could
// not run.
std::vector<std::string> UnknownWords(const std::string& dictionary, const std::string& personal,
                                      const std::string& input)
{
    const std::string command = "hunspell -i UTF-8 -l -d '" + std::string(kDictionaryFolder) + dictionary + "' -p '"
        + personal + "' < '" + input + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {"! cannot start hunspell"};
    std::vector<std::string> words;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        std::string word(buffer);
        while (!word.empty() && (word.back() == '\n' || word.back() == '\r'))
            word.pop_back();
        if (!word.empty())
            words.push_back(word);
    }
    const int status = ::pclose(pipe);
    if (status != 0)
        words.insert(words.begin(), "! hunspell ended with status " + std::to_string(status));
    return words;
}

// Whether text holds word as a whole word (UTF-8: any byte of a letter
// outside ASCII counts as a letter).
bool HoldsWord(const std::string& text, const std::string& word)
{
    auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || (c & 0x80) != 0; };
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
            return true;
    }
    return false;
}

std::string ListPath(const SpellingLanguage& language)
{
    return std::string(VELACOR_SPELLING_LISTS) + "/" + language.Dictionary + ".dic";
}

class Spelling : public ::testing::TestWithParam<SpellingLanguage>
{};

TEST_P(Spelling, EveryWordingPassesTheDictionary)
{
    const SpellingLanguage& language = GetParam();
    if (language.Dictionary == nullptr)
        GTEST_SKIP() << "Debian packages no hunspell dictionary for " << language.Name;
    const std::string dictionary = std::string(kDictionaryFolder) + language.Dictionary + ".dic";
    if (!std::filesystem::exists(dictionary) || std::system("hunspell -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "hunspell or " << dictionary << " is missing (tools/install-deps installs hunspell and "
                     << language.Package << ")";

    const std::filesystem::path work = std::filesystem::temp_directory_path()
        / ("velacor-spelling-" + std::to_string(::getpid()) + "-" + language.Dictionary);
    std::filesystem::create_directories(work);
    std::vector<std::pair<std::string, std::string>> checked; // text name, its checkable words
    {
        std::ofstream input(work / "wordings.txt");
        input << Canary(language) << '\n';
        for (const WordingRow& row : AllWordingRows()) {
            const std::wstring& wording = row.Wordings[language.Index];
            if (language.Index != 0 && wording == row.Wordings[0])
                continue;
            checked.push_back({row.Name, Utf8(CheckableWords(wording))});
            input << checked.back().second << '\n';
        }
    }
    ASSERT_GT(checked.size(), 100u) << language.Name;
    const std::vector<std::string> accepted = AcceptedLines(ListPath(language));
    const std::string personal = PersonalDictionary(accepted, (work / "accepted.dic").string());
    const std::vector<std::string> unknown =
        UnknownWords(language.Dictionary, personal, (work / "wordings.txt").string());
    std::filesystem::remove_all(work);

    ASSERT_FALSE(unknown.empty() || unknown.front() != Canary(language))
        << language.Name << ": hunspell did not report the made-up word \"" << Canary(language) << "\""
        << (unknown.empty() ? std::string() : ", but \"" + unknown.front() + "\"");
    std::set<std::string> reported = AcceptedWords(accepted);
    reported.insert(Canary(language));
    for (const std::string& word : unknown) {
        if (!reported.insert(word).second)
            continue;
        std::string where = "?";
        for (const auto& [name, words] : checked) {
            if (HoldsWord(words, word)) {
                where = name;
                break;
            }
        }
        ADD_FAILURE() << language.Name << ": \"" << word << "\" in " << where
                      << " (fix the wording, or list the word in " << ListPath(language) << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, Spelling, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<SpellingLanguage>& info) { return info.param.Name; });

// The words handed to the dictionary: fill-ins, addresses and cut words are
// left out, everything else stays.
TEST(SpellingWords, FillInsAddressesAndCutWordsAreLeftOut)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Wording;
        const wchar_t* Words;
    } cases[] = {
        {"fill-ins", L"Press %s to update v%d.%d%s", L"Press to update v . "},
        {"model names and measures", L"The J453 records 720p/30fps at 5 kHz", L"The records at kHz "},
        {"literal percent", L"Half%% done", L"Half done "},
        {"address", L"See https://www.example.com or mail support@example.com now", L"See or mail now "},
        {"cut word", L"EDR (Verbeterde gegevenss...", L"EDR (Verbeterde "},
        {"line feeds", L"[Title]\nBody", L"[Title] Body "},
        {"hyphens and quotes", L"[+]-Taste, Bluetooth-Headset, \u201EHallo\u201D, \u2018slaap\u2019. l\u2019audio",
         L"[ ] Taste, Bluetooth Headset, Hallo , slaap . l\u2019audio "},
        {"full stop and particle", L"Update the ORBIS. DQ.TALQ\uC6A9", L"Update the ORBIS DQ.TALQ \uC6A9 "},
        {"date fields", L"%d.%m.%Y %H:%M", L". . : "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckableWords(c.Wording), c.Words) << c.Name;
}

} // namespace
