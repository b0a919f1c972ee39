/*
 * Keeps one square table of the 13 language names and answers every lookup from it; row j holds
 * all the names written in language j. Lookups by index clamp a bad row or column to 0, so they
 * always return a name. Only FindLanguageIndex can report a miss, and it searches row 0 alone, so
 * it matches English names only. TranslateLanguageName chains the two lookups: English name to
 * index, then index to the name written in the UI language.
 */
#include "texts/LanguageNames.h"

#include "texts/Wordings.h"

namespace {

// Row j: the 13 language names (index order) written in language j.
const wchar_t* const kLanguageNames[LANGUAGE_COUNT][LANGUAGE_COUNT] = {
    {L"English", L"French", L"German", L"Italian", L"Japanese", L"Korean", L"Spanish", L"Dutch", L"Russian", L"Chinese",
     L"Finnish", L"Czech", L"Polish"},
    {L"Anglais", L"Français", L"Allemand", L"Italien", L"Japonais", L"Coréen", L"Espagnol", L"Néerlandais", L"Russe",
     L"Chinois", L"Finlandais", L"Tchèque", L"Polonais"},
    {L"Englisch", L"Französisch", L"Deutsch", L"Italienisch", L"Japanisch", L"Koreanisch", L"Spanisch",
     L"Niederländisch", L"Russisch", L"Chinesisch", L"Finnisch", L"Tschechisch", L"Polnisch"},
    {L"Inglese", L"Francese", L"Tedesco", L"Italiano", L"Giapponese", L"Coreano", L"Spagnolo", L"Olandese", L"Russo",
     L"Cinese", L"Finlandese", L"Ceco", L"Polacco"},
    {L"英語", L"フランス語", L"ドイツ語", L"イタリア語", L"日本語", L"韓国語", L"スペイン語", L"オランダ語",
     L"ロシア語", L"中国語", L"フィンランド語", L"チェコ語", L"ポーランド語"},
    {L"영어", L"프랑스어", L"독일어", L"이탈리아어", L"일본어", L"한국어", L"스페인어", L"네덜란드어", L"러시아어",
     L"중국어", L"핀란드어", L"체코어", L"폴란드어"},
    {L"Inglés", L"Francés", L"Alemán", L"Italiano", L"Japonés", L"Coreano", L"Español", L"Holandés", L"Ruso", L"Chino",
     L"Finlandés", L"Checo", L"Polaco"},
    {L"Engels", L"Frans", L"Duits", L"Italiaans", L"Japans", L"Koreaans", L"Spaans", L"Nederlands", L"Russisch",
     L"Chinees", L"Fins", L"Tsjechisch", L"Pools"},
    {L"Английский", L"Французский", L"Немецкий", L"Итальянский", L"Японский", L"Корейский", L"Испанский",
     L"Нидерландский", L"Русский", L"Китайский", L"Финский язык", L"Чешский", L"Польский"},
    {L"英语", L"法语", L"德语", L"意大利语", L"日语", L"韩语", L"西班牙语", L"荷兰语", L"俄语", L"中文", L"芬兰语",
     L"捷克语", L"波兰语"},
    {L"Englanti", L"Ranska", L"Saksa", L"Italia", L"Japani", L"Korea", L"Espanja", L"Hollanti", L"Venäjä", L"Kiina",
     L"Suomen kieli", L"Tšekki", L"Puola"},
    {L"Angličtina", L"Francouzština", L"Němčina", L"Italština", L"Japonština", L"Korejština", L"Španělština",
     L"Holandština", L"Ruština", L"Čínština", L"Finština", L"Čeština", L"Polština"},
    {L"Angielski", L"Francuski", L"Niemiecki", L"Włoski", L"Japoński", L"Koreański", L"Hiszpański", L"Holenderski",
     L"Rosyjski", L"Chiński", L"Fiński", L"Czeski", L"Polski"},
};

// Bounds check shared by both index arguments of GetLanguageNameIn; the table has LANGUAGE_COUNT
// rows and LANGUAGE_COUNT columns.
bool IsLanguageIndex(int index)
{
    return index >= 0 && index < LANGUAGE_COUNT;
}

} // namespace

CString GetLanguageName(int i)
{
    return GetLanguageNameIn(i, 0);
}

CString GetLanguageNameIn(int i, int j)
{
    // Row and column are clamped independently: GetLanguageNameIn(8, 1) gives "Russe",
    // GetLanguageNameIn(8, 40) gives "Russian", and GetLanguageNameIn(-1, 1) gives "Anglais".
    const int row = IsLanguageIndex(j) ? j : 0;
    const int column = IsLanguageIndex(i) ? i : 0;
    return CString(kLanguageNames[row][column]);
}

int FindLanguageIndex(const CString& name, int zeroIfUnknown)
{
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        // Case is ignored, so "german" returns 2, but a French name such as "Allemand" is not in
        // row 0 and misses.
        if (name.CompareNoCase(kLanguageNames[0][i]) == 0)
            return i;
    }
    return zeroIfUnknown ? 0 : -1;
}

CString TranslateLanguageName(const CString& englishName, int uiLang)
{
    // Passing 0 makes a miss come back as -1, so the check below can tell an unknown name from
    // English.
    const int index = FindLanguageIndex(englishName, 0);
    if (index < 0)
        return englishName;
    return GetLanguageNameIn(index, uiLang);
}
