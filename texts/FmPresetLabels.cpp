#include "texts/FmPresetLabels.h"

const wchar_t* const SettingNameFmRadioPresets[LANGUAGE_COUNT] = {
    L"FM Radio Presets", // English
    L"Présélections radio FM", // French
    L"UKW-Senderspeicher", // German
    L"Preselezioni radio FM", // Italian
    L"FMラジオプリセット", // Japanese
    L"FM 라디오 프리셋", // Korean
    L"Presintonías de radio FM", // Spanish
    L"FM-radiovoorkeuzes", // Dutch
    L"Предустановки FM-радио", // Russian
    L"FM 收音机预设", // Chinese
    L"FM-radion esiasetukset", // Finnish
    L"Předvolby rádia FM", // Czech
    L"Zapisane stacje radia FM", // Polish
};

const wchar_t* const SettingNameRegion[LANGUAGE_COUNT] = {
    L"Region", // English
    L"Région", // French
    L"Region", // German (English wording)
    L"Regione", // Italian
    L"地域", // Japanese
    L"지역", // Korean
    L"Región", // Spanish
    L"Regio", // Dutch
    L"Регион", // Russian
    L"地区", // Chinese
    L"Alue", // Finnish
    L"Oblast", // Czech
    L"Region", // Polish (English wording)
};

// The Russian wording is cut short inside its parentheses.
const wchar_t* const SettingNameRdsAf[LANGUAGE_COUNT] = {
    L"RDS AF (Alternative Frequencies)", // English
    L"RDS AF (fréquences alternatives)", // French
    L"RDS AF (Alternativfrequenzen)", // German
    L"RDS AF (frequenze alternative)", // Italian
    L"RDS AF (代替周波数)", // Japanese
    L"RDS AF (대체 주파수)", // Korean
    L"RDS AF (frecuencias alternativas)", // Spanish
    L"RDS AF (alternatieve frequenties)", // Dutch
    L"RDS AF (Альтернативные...)", // Russian
    L"RDS AF (备选频率)", // Chinese
    L"RDS AF (vaihtoehtoiset taajuudet)", // Finnish
    L"RDS AF (alternativní frekvence)", // Czech
    L"RDS AF (częstotliwości alternatywne)", // Polish
};

const wchar_t* const SettingNameRadioRegion[LANGUAGE_COUNT] = {
    L"Radio Region", // English
    L"Région radio", // French
    L"Radioregion", // German
    L"Regione radio", // Italian
    L"ラジオ地域", // Japanese
    L"라디오 지역", // Korean
    L"Región de radio", // Spanish
    L"Radioregio", // Dutch
    L"Регион радио", // Russian
    L"收音机地区", // Chinese
    L"Radioalue", // Finnish
    L"Oblast rádia", // Czech
    L"Region radia", // Polish
};

const wchar_t* const OptionNameEmpty[LANGUAGE_COUNT] = {
    L"Empty", // English
    L"Vide", // French
    L"Leer", // German
    L"Vuoto", // Italian
    L"空き", // Japanese
    L"비어 있음", // Korean
    L"Vacío", // Spanish
    L"Leeg", // Dutch
    L"Пусто", // Russian
    L"空", // Chinese
    L"Tyhjä", // Finnish
    L"Prázdné", // Czech
    L"Puste", // Polish
};

const wchar_t* const LabelDate[LANGUAGE_COUNT] = {
    L"Date", // English
    L"Date", // French (English wording)
    L"Datum", // German
    L"Data", // Italian
    L"日付", // Japanese
    L"날짜", // Korean
    L"Fecha", // Spanish
    L"Datum", // Dutch
    L"Дата", // Russian
    L"日期", // Chinese
    L"Päivämäärä", // Finnish
    L"Datum", // Czech
    L"Data", // Polish
};

// Worldwide, Americas, Asia, Australia, Europe, Japan - one line per language.
const wchar_t* const OptionNameFmRegion[LANGUAGE_COUNT * OptionNameFmRegionCount] = {
    L"Worldwide",
    L"Americas",
    L"Asia",
    L"Australia",
    L"Europe",
    L"Japan", // English
    L"Monde entier",
    L"Amériques",
    L"Asie",
    L"Australie",
    L"Europe",
    L"Japon", // French
    L"Weltweit",
    L"Amerika",
    L"Asien",
    L"Australien",
    L"Europa",
    L"Japan", // German
    L"Tutto il mondo",
    L"Americhe",
    L"Asia",
    L"Australia",
    L"Europa",
    L"Giappone", // Italian
    L"全世界",
    L"南北アメリカ",
    L"アジア",
    L"オーストラリア",
    L"ヨーロッパ",
    L"日本", // Japanese
    L"전 세계",
    L"아메리카",
    L"아시아",
    L"오스트레일리아",
    L"유럽",
    L"일본", // Korean
    L"Todo el mundo",
    L"América",
    L"Asia",
    L"Australia",
    L"Europa",
    L"Japón", // Spanish
    L"Wereldwijd",
    L"Amerika",
    L"Azië",
    L"Australië",
    L"Europa",
    L"Japan", // Dutch
    L"Весь мир",
    L"Америка",
    L"Азия",
    L"Австралия",
    L"Европа",
    L"Япония", // Russian
    L"全球",
    L"美洲",
    L"亚洲",
    L"澳大利亚",
    L"欧洲",
    L"日本", // Chinese
    L"Maailmanlaajuinen",
    L"Amerikka",
    L"Aasia",
    L"Australia",
    L"Eurooppa",
    L"Japani", // Finnish
    L"Celý svět",
    L"Amerika",
    L"Asie",
    L"Austrálie",
    L"Evropa",
    L"Japonsko", // Czech
    L"Cały świat",
    L"Ameryka",
    L"Azja",
    L"Australia",
    L"Europa",
    L"Japonia", // Polish
};
