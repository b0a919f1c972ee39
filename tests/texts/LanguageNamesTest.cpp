/*
 * Checks the language-name lookups: an English name by index, one language's name written in
 * another, the index found from an English name, and a name translated through the same table.
 * Indices 0 to 12 are the languages, and each lookup falls back to English for an index outside
 * that range. The final loop ties the translation to the name table for every pair, with
 * out-of-range targets included.
 */
#include "texts/LanguageNames.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageNames, EnglishNamesAndTheirFallback)
{
    EXPECT_EQ(CString(L"English"), GetLanguageName(0));
    EXPECT_EQ(CString(L"Polish"), GetLanguageName(12));
    // Both negative and too-large indices give English rather than an empty string.
    for (int outside : {-1, 13, 100})
        EXPECT_EQ(CString(L"English"), GetLanguageName(outside)) << outside;
}

struct NameInCase
{
    int i;
    int j;
    const wchar_t* expected;
};

TEST(LanguageNames, NameOfOneLanguageInAnother)
{
    // Read each case as "name of language i written in language j": i=13 or -1 is treated as
    // English, and j=99 or -1 writes the name in English, so {4, 99} gives "Japanese".
    const NameInCase cases[] = {
        {13, 2, L"Englisch"},  {-1, 4, L"英語"},          {4, 99, L"Japanese"}, {10, 8, L"Финский язык"},
        {1, 1, L"Français"},   {11, 11, L"Čeština"},      {12, 12, L"Polski"},  {9, 9, L"中文"},
        {7, 7, L"Nederlands"}, {10, 10, L"Suomen kieli"}, {2, -1, L"German"},
    };
    for (const NameInCase& c : cases)
        EXPECT_EQ(CString(c.expected), GetLanguageNameIn(c.i, c.j)) << c.i << " in " << c.j;
}

struct FindCase
{
    const wchar_t* name;
    int flag;
    int expected;
};

TEST(LanguageNames, FindMatchesOnlyEnglishNamesInAnyCase)
{
    // Matching ignores case but needs the whole English name, so "Germa" and "Deutsch" miss. On a
    // miss, flag 0 returns -1 while flag 1 returns 0.
    const FindCase cases[] = {
        {L"GERMAN", 0, 2},  {L"GERMAN", 1, 2},  {L"german", 0, 2},   {L"", 0, -1},
        {L"", 1, 0},        {L"Deutsch", 1, 0}, {L"Deutsch", 0, -1}, {L"Français", 0, -1},
        {L"Polish", 0, 12}, {L"English", 0, 0}, {L"Germa", 0, -1},
    };
    for (const FindCase& c : cases) {
        const CString name(c.name);
        EXPECT_EQ(c.expected, FindLanguageIndex(name, c.flag)) << "flag " << c.flag << " name " << name;
    }
}

TEST(LanguageNames, EveryEnglishNameFindsItsOwnIndex)
{
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(i, FindLanguageIndex(GetLanguageName(i), 0)) << i;
}

TEST(LanguageNames, TranslateUsesTheNameTable)
{
    EXPECT_EQ(CString(L"Финский язык"), TranslateLanguageName(L"Finnish", 8));
    // A name not found is handed back unchanged, so "Français" and the empty string come back as
    // given.
    EXPECT_EQ(CString(L"Français"), TranslateLanguageName(L"Français", 3));
    EXPECT_EQ(CString(L""), TranslateLanguageName(L"", 3));
    EXPECT_EQ(CString(L"Tedesco"), TranslateLanguageName(L"GERMAN", 3));
    // j runs from -1 to 13 so that out-of-range target languages are compared as well.
    for (int i = 0; i < 13; ++i)
        for (int j = -1; j <= 13; ++j)
            EXPECT_EQ(GetLanguageNameIn(i, j), TranslateLanguageName(GetLanguageName(i), j)) << i << "," << j;
}

} // namespace
