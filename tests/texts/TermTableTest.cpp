// One term per thing: wherever an English text names one of the things below,
// the language's wording names it with the one accepted form, in setting
// names, option names, help titles and sentences alike. A new text that
// drifts to another word fails here. French punctuation keeps its
// non-breaking space.
#include "tests/texts/PageWordingRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

namespace {

using registered_wordings::AllWordingRows;
using registered_wordings::Lower;
using registered_wordings::Utf8;
using registered_wordings::WordingRow;

enum Lang { EN, FR, DE, IT, JA, KO, ES, NL, RU, ZH, FI, CS, PL };

struct Term
{
    const char* Thing;
    const wchar_t* English; // matched in the English text, in any letter case
    int Language;
    const wchar_t* Accepted; // the language's one form, in any letter case
};

// A longer English phrase is looked at before a shorter one it contains and
// hides it ("Blendora Volume Management" before "Blendora"), so a compound
// name may take its own form.
const Term kTerms[] = {
    {"PLC", L"Packet Loss Concealment", KO, L"패킷 손실 보정"},
    {"PLC", L"Packet Loss Concealment", ZH, L"丢包补偿"},
    {"EDR", L"Enhanced Data Rate", DE, L"Erweiterte Datenrate"},
    {"EDR", L"Enhanced Data Rate", IT, L"Velocità dati avanzata"},
    {"EDR", L"Enhanced Data Rate", NL, L"Verbeterde gegevenssnelheid"},
    {"EDR", L"Enhanced Data Rate", RU, L"Улучшенная скорость передачи данных"},
    {"EDR", L"EDR", DE, L"EDR"},
    {"EDR", L"EDR", IT, L"EDR"},
    {"EDR", L"EDR", NL, L"EDR"},
    {"EDR", L"EDR", RU, L"EDR"},
    {"Blendora", L"Blendora Volume Management", DE, L"Lautstärkeregelung Audiomix"},
    {"Blendora", L"Intercom-Blendora", DE, L"Intercom-Audiomix"},
    {"Blendora", L"Blendora", DE, L"Blendora"},
    {"Blendora", L"Blendora Volume Management", CS, L"Správa hlasitosti mixování zvuku"},
    {"Blendora", L"Intercom-Blendora", CS, L"mixování interkomu a zvuku"},
    {"Blendora", L"Blendora", CS, L"Blendora"},
    {"Blendora", L"Blendora Volume Management", FR, L"gestion du volume du mixage audio"},
    {"Blendora", L"Blendora Volume Management", IT, L"gestione volume mix audio"},
    {"Blendora", L"Blendora Volume Management", JA, L"オーディオミックス音量管理"},
    {"Blendora", L"Blendora Volume Management", KO, L"오디오 믹싱 볼륨 관리"},
    {"Blendora", L"Blendora Volume Management", ES, L"gestión de volumen de mezcla de audio"},
    {"Blendora", L"Blendora Volume Management", NL, L"volumebeheer audiomix"},
    {"Blendora", L"Blendora Volume Management", RU, L"управление громкостью микширования"},
    {"Blendora", L"Blendora Volume Management", ZH, L"音频混合音量管理"},
    {"Blendora", L"Blendora Volume Management", FI, L"äänimiksauksen äänenvoimakkuuden hallinta"},
    {"Blendora", L"Blendora Volume Management", PL, L"zarządzanie głośnością miksowania dźwięku"},
    {"Blendora", L"Intercom-Blendora", FR, L"mixage intercom-audio"},
    {"Blendora", L"Intercom-Blendora", IT, L"mix interfono-audio"},
    {"Blendora", L"Intercom-Blendora", JA, L"インターコム・オーディオ混合"},
    {"Blendora", L"Intercom-Blendora", KO, L"인터콤-오디오 믹싱"},
    {"Blendora", L"Intercom-Blendora", ES, L"mezcla de intercomunicador y audio"},
    {"Blendora", L"Intercom-Blendora", NL, L"intercom-audiomix"},
    {"Blendora", L"Intercom-Blendora", RU, L"микширования интеркома и звука"},
    {"Blendora", L"Intercom-Blendora", ZH, L"对讲-音频混合"},
    {"Blendora", L"Intercom-Blendora", FI, L"intercomin äänimiksauksen"},
    {"Blendora", L"Intercom-Blendora", PL, L"miksowania interkomu i dźwięku"},
    {"Intercom", L"intercom", DE, L"Intercom"},
    {"Intercom", L"intercom", FI, L"intercom"},
    {"Equaliser", L"Bass Boost", NL, L"Lage tonen versterken"},
    {"Equaliser", L"Mid Boost", NL, L"Middentonen versterken"},
    {"Equaliser", L"Treble Boost", NL, L"Hoge tonen versterken"},
};

// Whether the wording holds the accepted form, or is cut short with "..."
// inside it (a name too long for its column).
bool Holds(const std::wstring& wording, const std::wstring& accepted)
{
    if (wording.find(accepted) != std::wstring::npos)
        return true;
    const std::wstring cut = L"...";
    if (wording.size() < cut.size() || wording.compare(wording.size() - cut.size(), cut.size(), cut) != 0)
        return false;
    const std::wstring kept = wording.substr(0, wording.size() - cut.size());
    for (std::size_t length = std::min(kept.size(), accepted.size()); length >= 4; --length) {
        if (kept.compare(kept.size() - length, length, accepted, 0, length) == 0)
            return true;
    }
    return false;
}

// The terms that one language's wording misses, given its English text.
std::vector<std::string> MissedTerms(const std::wstring& english, const std::wstring& wording, int language)
{
    std::vector<const Term*> terms;
    for (const Term& term : kTerms) {
        if (term.Language == language)
            terms.push_back(&term);
    }
    std::stable_sort(terms.begin(), terms.end(),
                     [](const Term* a, const Term* b) { return std::wcslen(a->English) > std::wcslen(b->English); });
    std::wstring rest = Lower(english);
    const std::wstring lowerWording = Lower(wording);
    std::vector<std::string> missed;
    for (const Term* term : terms) {
        const std::wstring phrase = Lower(term->English);
        if (rest.find(phrase) == std::wstring::npos)
            continue;
        if (!Holds(lowerWording, Lower(term->Accepted)))
            missed.push_back(std::string(term->Thing) + " as \"" + Utf8(term->Accepted) + "\"");
        for (std::size_t at = rest.find(phrase); at != std::wstring::npos; at = rest.find(phrase, at))
            rest.replace(at, phrase.size(), L"|");
    }
    return missed;
}

// A help text's title line and its body are looked at apart: a title that
// names the setting rightly must not hide a body that keeps an old term.
std::vector<std::wstring> Parts(const std::wstring& text, bool help)
{
    const std::size_t end = text.find(L'\n');
    if (!help || end == std::wstring::npos)
        return {text};
    return {text.substr(0, end), text.substr(end + 1)};
}

bool IsHelpText(const WordingRow& row)
{
    return row.Name.rfind("GetHelpText", 0) == 0;
}

// The terms missed by the wording, each part of it against the same part of
// the English text.
std::vector<std::string> MissedTermsOfText(const std::wstring& english, const std::wstring& wording, int language,
                                           bool help)
{
    const std::vector<std::wstring> englishParts = Parts(english, help);
    const std::vector<std::wstring> wordingParts = Parts(wording, help);
    if (englishParts.size() != wordingParts.size())
        return MissedTerms(english, wording, language);
    std::vector<std::string> missed;
    for (std::size_t i = 0; i < englishParts.size(); ++i) {
        for (const std::string& term : MissedTerms(englishParts[i], wordingParts[i], language))
            missed.push_back(term + (englishParts.size() < 2 ? "" : i == 0 ? " in the title" : " in the body"));
    }
    return missed;
}

TEST(TermTable, EveryTextUsesTheLanguagesOneTermPerThing)
{
    int checked = 0;
    for (const WordingRow& row : AllWordingRows()) {
        for (int language = 1; language < LANGUAGE_COUNT; ++language) {
            for (const std::string& missed :
                 MissedTermsOfText(row.Wordings[EN], row.Wordings[language], language, IsHelpText(row))) {
                ADD_FAILURE() << row.Name << ", language " << language << ": names the " << missed << " differently: \""
                              << Utf8(row.Wordings[language]) << "\"";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 2000);
}

// A help text whose title has the accepted term but whose body keeps the old
// one fails; so does a title with the old term over a sound body.
TEST(TermTable, HelpTitleAndBodyAreCheckedApart)
{
    const wchar_t* english = L"[Blendora Volume Management]\nIf Blendora Volume Management is enabled, it works.";
    struct Case
    {
        const char* Name;
        const wchar_t* Wording;
        std::size_t Missed;
    } cases[] = {
        {"both right",
         L"[Gestion du volume du mixage audio]\nSi la gestion du volume du mixage audio est activée, cela marche.", 0},
        {"old term in the body",
         L"[Gestion du volume du mixage audio]\nSi la gestion du volume Blendora est activée, cela marche.", 1},
        {"old term in the title",
         L"[Gestion du volume Blendora]\nSi la gestion du volume du mixage audio est activée, cela marche.", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissedTermsOfText(english, c.Wording, FR, true).size(), c.Missed) << c.Name;
}

// The check itself: it finds a drifted term, accepts a cut name, and lets a
// compound phrase take its own form.
TEST(TermTable, CheckFindsDriftAndAcceptsCutNames)
{
    struct Case
    {
        const char* Name;
        const wchar_t* English;
        const wchar_t* Wording;
        int Language;
        std::size_t Missed;
    } cases[] = {
        {"drifted", L"Intercom", L"Gegensprechanlage", DE, 1},
        {"same term", L"VOX Intercom", L"VOX-Intercom", DE, 0},
        {"other case", L"Intercom", L"intercomin", FI, 0},
        {"cut inside the term", L"EDR (Enhanced Data Rate)", L"EDR (Verbeterde gegeven...", NL, 0},
        {"cut before the term", L"EDR (Enhanced Data Rate)", L"EDR (Snelh...", NL, 1},
        {"compound", L"Blendora Volume Management", L"Lautstärkeregelung Audiomix", DE, 0},
        {"compound drifted", L"Blendora Volume Management", L"Blendora-Lautstärkeregelung", DE, 1},
        {"no term in English", L"Music", L"Musik", DE, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MissedTerms(c.English, c.Wording, c.Language).size(), c.Missed) << c.Name;
}

// French sets ':', '?', '!' and ';' apart with a non-breaking space, so that
// the mark never starts a line on its own.
TEST(TermTable, FrenchPunctuationTakesANonBreakingSpace)
{
    for (const WordingRow& row : AllWordingRows()) {
        const std::wstring& french = row.Wordings[FR];
        for (std::size_t i = 1; i < french.size(); ++i) {
            if (french[i - 1] == L' ' && std::wstring(L":?!;").find(french[i]) != std::wstring::npos)
                ADD_FAILURE() << row.Name << ": a plain space before '" << static_cast<char>(french[i]) << "' in \""
                              << Utf8(french) << "\"";
        }
    }
}

// Full-width punctuation (the ideographic comma and full stop, the full-width
// question mark, colon and brackets) belongs to Chinese, Japanese and Korean
// text; the other languages use their own marks.
TEST(TermTable, OnlyChineseJapaneseAndKoreanUseFullWidthPunctuation)
{
    for (const WordingRow& row : AllWordingRows()) {
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            if (language == JA || language == KO || language == ZH)
                continue;
            const std::wstring& wording = row.Wordings[language];
            for (wchar_t c : wording) {
                if ((c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF60)) {
                    ADD_FAILURE() << row.Name << ", language " << language << ": full-width punctuation in \""
                                  << Utf8(wording) << "\"";
                    break;
                }
            }
        }
    }
}

} // namespace
