/*
 * Holds the wordings that name setting values, as read-only tables of wide-string pointers indexed
 * by UI language. Each item-table block and each single-wording array lists its languages in one
 * fixed order: English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian,
 * Chinese, Finnish, Czech, Polish. A language index therefore picks the same language in every
 * table. Each array is sized from the header's counts. An initialiser list that is too long fails
 * to compile; one that is too short still compiles and leaves the trailing pointers null.
 */
#include "texts/OptionNames.h"

// Three items per language, so item k of language L is element L * 3 + k. For Russian (L = 8),
// High is 8 * 3 + 2 = 26. The Japanese and Chinese blocks share the same three characters. That is
// allowed, because items only have to differ within one language.
const wchar_t* const OptionNameLowMediumHigh[LANGUAGE_COUNT * OptionNameLowMediumHighCount] = {
    // English
    L"Low",
    L"Medium",
    L"High",
    // French
    L"Faible",
    L"Moyen",
    L"Élevé",
    // German
    L"Niedrig",
    L"Mittel",
    L"Hoch",
    // Italian
    L"Basso",
    L"Medio",
    L"Alto",
    // Japanese
    L"低",
    L"中",
    L"高",
    // Korean
    L"낮음",
    L"중간",
    L"높음",
    // Spanish
    L"Bajo",
    L"Medio",
    L"Alto",
    // Dutch
    L"Laag",
    L"Gemiddeld",
    L"Hoog",
    // Russian
    L"Низкий",
    L"Средний",
    L"Высокий",
    // Chinese
    L"低",
    L"中",
    L"高",
    // Finnish
    L"Matala",
    L"Keskitaso",
    L"Korkea",
    // Czech
    L"Nízká",
    L"Střední",
    L"Vysoká",
    // Polish
    L"Niski",
    L"Średni",
    L"Wysoki",
};

// Ten items per language, and item k reads as level k + 1. German (L = 2) level 3 is element 2 *
// 10 + 2 = 22, "Stufe 3". The French and Dutch blocks are word for word the same, which is allowed
// because uniqueness only holds within one language.
const wchar_t* const OptionNameLevel[LANGUAGE_COUNT * OptionNameLevelCount] = {
    // English
    L"Level 1",
    L"Level 2",
    L"Level 3",
    L"Level 4",
    L"Level 5",
    L"Level 6",
    L"Level 7",
    L"Level 8",
    L"Level 9",
    L"Level 10",
    // French
    L"Niveau 1",
    L"Niveau 2",
    L"Niveau 3",
    L"Niveau 4",
    L"Niveau 5",
    L"Niveau 6",
    L"Niveau 7",
    L"Niveau 8",
    L"Niveau 9",
    L"Niveau 10",
    // German
    L"Stufe 1",
    L"Stufe 2",
    L"Stufe 3",
    L"Stufe 4",
    L"Stufe 5",
    L"Stufe 6",
    L"Stufe 7",
    L"Stufe 8",
    L"Stufe 9",
    L"Stufe 10",
    // Italian
    L"Livello 1",
    L"Livello 2",
    L"Livello 3",
    L"Livello 4",
    L"Livello 5",
    L"Livello 6",
    L"Livello 7",
    L"Livello 8",
    L"Livello 9",
    L"Livello 10",
    // Japanese
    L"レベル 1",
    L"レベル 2",
    L"レベル 3",
    L"レベル 4",
    L"レベル 5",
    L"レベル 6",
    L"レベル 7",
    L"レベル 8",
    L"レベル 9",
    L"レベル 10",
    // Korean
    L"레벨 1",
    L"레벨 2",
    L"레벨 3",
    L"레벨 4",
    L"레벨 5",
    L"레벨 6",
    L"레벨 7",
    L"레벨 8",
    L"레벨 9",
    L"레벨 10",
    // Spanish
    L"Nivel 1",
    L"Nivel 2",
    L"Nivel 3",
    L"Nivel 4",
    L"Nivel 5",
    L"Nivel 6",
    L"Nivel 7",
    L"Nivel 8",
    L"Nivel 9",
    L"Nivel 10",
    // Dutch
    L"Niveau 1",
    L"Niveau 2",
    L"Niveau 3",
    L"Niveau 4",
    L"Niveau 5",
    L"Niveau 6",
    L"Niveau 7",
    L"Niveau 8",
    L"Niveau 9",
    L"Niveau 10",
    // Russian
    L"Уровень 1",
    L"Уровень 2",
    L"Уровень 3",
    L"Уровень 4",
    L"Уровень 5",
    L"Уровень 6",
    L"Уровень 7",
    L"Уровень 8",
    L"Уровень 9",
    L"Уровень 10",
    // Chinese
    L"级别 1",
    L"级别 2",
    L"级别 3",
    L"级别 4",
    L"级别 5",
    L"级别 6",
    L"级别 7",
    L"级别 8",
    L"级别 9",
    L"级别 10",
    // Finnish
    L"Taso 1",
    L"Taso 2",
    L"Taso 3",
    L"Taso 4",
    L"Taso 5",
    L"Taso 6",
    L"Taso 7",
    L"Taso 8",
    L"Taso 9",
    L"Taso 10",
    // Czech
    L"Úroveň 1",
    L"Úroveň 2",
    L"Úroveň 3",
    L"Úroveň 4",
    L"Úroveň 5",
    L"Úroveň 6",
    L"Úroveň 7",
    L"Úroveň 8",
    L"Úroveň 9",
    L"Úroveň 10",
    // Polish
    L"Poziom 1",
    L"Poziom 2",
    L"Poziom 3",
    L"Poziom 4",
    L"Poziom 5",
    L"Poziom 6",
    L"Poziom 7",
    L"Poziom 8",
    L"Poziom 9",
    L"Poziom 10",
};

// Nine items per language, and item k names channel k + 1. Korean (L = 5) channel 4 is element 5 *
// 9 + 3 = 48. Only item 0 carries a translated word in parentheses. Items 1 to 8 read the same in
// all thirteen blocks, yet each block must still repeat them to keep the L * 9 + k stride.
const wchar_t* const OptionNameChannelFrom1[LANGUAGE_COUNT * OptionNameChannelFrom1Count] = {
    // English
    L"CH 1 (Common)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // French
    L"CH 1 (Commun)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // German
    L"CH 1 (Gemeinsam)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Italian
    L"CH 1 (Comune)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Japanese
    L"CH 1 (共通)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Korean
    L"CH 1 (공통)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Spanish
    L"CH 1 (Común)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Dutch
    L"CH 1 (Algemeen)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Russian
    L"CH 1 (Общий)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Chinese
    L"CH 1 (公共)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Finnish
    L"CH 1 (Yhteinen)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Czech
    L"CH 1 (Společný)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
    // Polish
    L"CH 1 (Wspólny)",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    L"CH 6",
    L"CH 7",
    L"CH 8",
    L"CH 9",
};

// Twelve items per language, in the device's voice-prompt order, which has no Polish entry. The
// thirteen blocks still follow the UI language order, so the Polish block names the twelve
// languages in Polish. French UI (L = 1) with item 4 gives 1 * 12 + 4 = 16, "Allemand". Reordering
// the items of one block without reordering every other block would make one index name different
// languages in different UIs.
const wchar_t* const OptionNameVoiceLanguage[LANGUAGE_COUNT * OptionNameVoiceLanguageCount] = {
    // English
    L"English",
    L"French",
    L"Spanish",
    L"Italian",
    L"German",
    L"Dutch",
    L"Russian",
    L"Chinese",
    L"Korean",
    L"Japanese",
    L"Finnish",
    L"Czech",
    // French
    L"Anglais",
    L"Français",
    L"Espagnol",
    L"Italien",
    L"Allemand",
    L"Néerlandais",
    L"Russe",
    L"Chinois",
    L"Coréen",
    L"Japonais",
    L"Finlandais",
    L"Tchèque",
    // German
    L"Englisch",
    L"Französisch",
    L"Spanisch",
    L"Italienisch",
    L"Deutsch",
    L"Niederländisch",
    L"Russisch",
    L"Chinesisch",
    L"Koreanisch",
    L"Japanisch",
    L"Finnisch",
    L"Tschechisch",
    // Italian
    L"Inglese",
    L"Francese",
    L"Spagnolo",
    L"Italiano",
    L"Tedesco",
    L"Olandese",
    L"Russo",
    L"Cinese",
    L"Coreano",
    L"Giapponese",
    L"Finlandese",
    L"Ceco",
    // Japanese
    L"英語",
    L"フランス語",
    L"スペイン語",
    L"イタリア語",
    L"ドイツ語",
    L"オランダ語",
    L"ロシア語",
    L"中国語",
    L"韓国語",
    L"日本語",
    L"フィンランド語",
    L"チェコ語",
    // Korean
    L"영어",
    L"프랑스어",
    L"스페인어",
    L"이탈리아어",
    L"독일어",
    L"네덜란드어",
    L"러시아어",
    L"중국어",
    L"한국어",
    L"일본어",
    L"핀란드어",
    L"체코어",
    // Spanish
    L"Inglés",
    L"Francés",
    L"Español",
    L"Italiano",
    L"Alemán",
    L"Holandés",
    L"Ruso",
    L"Chino",
    L"Coreano",
    L"Japonés",
    L"Finlandés",
    L"Checo",
    // Dutch
    L"Engels",
    L"Frans",
    L"Spaans",
    L"Italiaans",
    L"Duits",
    L"Nederlands",
    L"Russisch",
    L"Chinees",
    L"Koreaans",
    L"Japans",
    L"Fins",
    L"Tsjechisch",
    // Russian
    L"Английский",
    L"Французский",
    L"Испанский",
    L"Итальянский",
    L"Немецкий",
    L"Нидерландский",
    L"Русский",
    L"Китайский",
    L"Корейский",
    L"Японский",
    L"Финский язык",
    L"Чешский",
    // Chinese
    L"英语",
    L"法语",
    L"西班牙语",
    L"意大利语",
    L"德语",
    L"荷兰语",
    L"俄语",
    L"中文",
    L"韩语",
    L"日语",
    L"芬兰语",
    L"捷克语",
    // Finnish
    L"Englanti",
    L"Ranska",
    L"Espanja",
    L"Italia",
    L"Saksa",
    L"Hollanti",
    L"Venäjä",
    L"Kiina",
    L"Korea",
    L"Japani",
    L"Suomen kieli",
    L"Tšekki",
    // Czech
    L"Angličtina",
    L"Francouzština",
    L"Španělština",
    L"Italština",
    L"Němčina",
    L"Holandština",
    L"Ruština",
    L"Čínština",
    L"Korejština",
    L"Japonština",
    L"Finština",
    L"Čeština",
    // Polish
    L"Angielski",
    L"Francuski",
    L"Hiszpański",
    L"Włoski",
    L"Niemiecki",
    L"Holenderski",
    L"Rosyjski",
    L"Chiński",
    L"Koreański",
    L"Japoński",
    L"Fiński",
    L"Czeski",
};

// From here on, each array holds one wording per language with no item stride. Element L is read
// directly with the UI language index, so index 8 is Russian here just as the Russian block starts
// at 8 * K in the item tables.
const wchar_t* const OptionNameOff[LANGUAGE_COUNT] = {
    L"Off", // English
    L"Désactivé", // French
    L"Aus", // German
    L"Disattivato", // Italian
    L"オフ", // Japanese
    L"꺼짐", // Korean
    L"Desactivado", // Spanish
    L"Uit", // Dutch
    L"Выкл.", // Russian
    L"关", // Chinese
    L"Pois", // Finnish
    L"Vypnuto", // Czech
    L"Wyłączony", // Polish
};

// English, French, German and Spanish share one spelling. Each is still its own element, so
// changing one language's text means editing only that line.
const wchar_t* const OptionNameBalance[LANGUAGE_COUNT] = {
    L"Balance", // English
    L"Balance", // French
    L"Balance", // German
    L"Bilanciato", // Italian
    L"バランス", // Japanese
    L"밸런스", // Korean
    L"Balance", // Spanish
    L"Balans", // Dutch
    L"Баланс", // Russian
    L"平衡", // Chinese
    L"Tasapaino", // Finnish
    L"Vyvážený", // Czech
    L"Zrównoważony", // Polish
};

// The German entry keeps the English text, following the header's rule that a language with no
// wording of its own holds the English one rather than null.
const wchar_t* const OptionNameBassBoost[LANGUAGE_COUNT] = {
    L"Bass Boost", // English
    L"Amplification des basses", // French
    L"Bass Boost", // German
    L"Potenziamento bassi", // Italian
    L"低音強調", // Japanese
    L"저음 강조", // Korean
    L"Refuerzo de graves", // Spanish
    L"Lage tonen versterken", // Dutch
    L"Усиление басов", // Russian
    L"低音增强", // Chinese
    L"Bassokorostus", // Finnish
    L"Zesílení basů", // Czech
    L"Wzmocnienie basów", // Polish
};

// Laid out like the bass and treble arrays. German again holds the English text, while the other
// eleven languages carry their own phrase.
const wchar_t* const OptionNameMidBoost[LANGUAGE_COUNT] = {
    L"Mid Boost", // English
    L"Amplification des médiums", // French
    L"Mid Boost", // German
    L"Potenziamento medi", // Italian
    L"中音強調", // Japanese
    L"중음 강조", // Korean
    L"Refuerzo de medios", // Spanish
    L"Middentonen versterken", // Dutch
    L"Усиление средних частот", // Russian
    L"中音增强", // Chinese
    L"Keskiäänikorostus", // Finnish
    L"Zesílení středů", // Czech
    L"Wzmocnienie średnich tonów", // Polish
};

// The last equaliser value. German keeps the English text here as well, so the German equaliser
// cells mix one translated item with three English ones.
const wchar_t* const OptionNameTrebleBoost[LANGUAGE_COUNT] = {
    L"Treble Boost", // English
    L"Amplification des aigus", // French
    L"Treble Boost", // German
    L"Potenziamento alti", // Italian
    L"高音強調", // Japanese
    L"고음 강조", // Korean
    L"Refuerzo de agudos", // Spanish
    L"Hoge tonen versterken", // Dutch
    L"Усиление высоких частот", // Russian
    L"高音增强", // Chinese
    L"Diskanttikorostus", // Finnish
    L"Zesílení výšek", // Czech
    L"Wzmocnienie wysokich tonów", // Polish
};

// The first of the two Audio Source Priority names. Its element L is the same language as in every
// other table here, so it must be read with the same index as the next array to show one language.
const wchar_t* const OptionNameMusic[LANGUAGE_COUNT] = {
    L"Music", // English
    L"Musique", // French
    L"Musik", // German
    L"Musica", // Italian
    L"音楽", // Japanese
    L"음악", // Korean
    L"Música", // Spanish
    L"Muziek", // Dutch
    L"Музыка", // Russian
    L"音乐", // Chinese
    L"Musiikki", // Finnish
    L"Hudba", // Czech
    L"Muzyka", // Polish
};

// French, Italian and Dutch use the English word as their own wording. German and Finnish lengthen
// it into a compound phrase.
const wchar_t* const OptionNameIntercom[LANGUAGE_COUNT] = {
    L"Intercom", // English
    L"Intercom", // French
    L"Intercom-Gespräch", // German
    L"Intercom", // Italian
    L"インターコム", // Japanese
    L"인터콤", // Korean
    L"Intercomunicador", // Spanish
    L"Intercom", // Dutch
    L"Интерком", // Russian
    L"对讲", // Chinese
    L"Intercom-keskustelu", // Finnish
    L"Interkom", // Czech
    L"Interkom", // Polish
};

// Only French, German, Italian, Spanish and Dutch translate the state word. Japanese, Korean,
// Russian, Chinese, Finnish, Czech and Polish hold the English text.
const wchar_t* const OptionNameEssOn[LANGUAGE_COUNT] = {
    L"ESS ON", // English
    L"ESS ACTIVÉ", // French
    L"ESS EIN", // German
    L"ESS ATTIVO", // Italian
    L"ESS ON", // Japanese
    L"ESS ON", // Korean
    L"ESS ACTIVADO", // Spanish
    L"ESS AAN", // Dutch
    L"ESS ON", // Russian
    L"ESS ON", // Chinese
    L"ESS ON", // Finnish
    L"ESS ON", // Czech
    L"ESS ON", // Polish
};

// Joins a light name and the ESS state with " + ". In the five translated entries, the state part
// matches the value-0 wording letter for letter, so changing that state word means editing all
// four ESS arrays to keep them consistent.
const wchar_t* const OptionNamePositionLightEssOn[LANGUAGE_COUNT] = {
    L"Position Light + ESS ON", // English
    L"Feu de position + ESS ACTIVÉ", // French
    L"Standlicht + ESS EIN", // German
    L"Luce di posizione + ESS ATTIVO", // Italian
    L"Position Light + ESS ON", // Japanese
    L"Position Light + ESS ON", // Korean
    L"Luz de posición + ESS ACTIVADO", // Spanish
    L"Stadslicht + ESS AAN", // Dutch
    L"Position Light + ESS ON", // Russian
    L"Position Light + ESS ON", // Chinese
    L"Position Light + ESS ON", // Finnish
    L"Position Light + ESS ON", // Czech
    L"Position Light + ESS ON", // Polish
};

// Same pattern as the position-light array: the same five languages translate both the light name
// and the state, and the rest hold the English text.
const wchar_t* const OptionNameFogLightEssOn[LANGUAGE_COUNT] = {
    L"Fog Light + ESS ON", // English
    L"Feu antibrouillard + ESS ACTIVÉ", // French
    L"Nebelscheinwerfer + ESS EIN", // German
    L"Fendinebbia + ESS ATTIVO", // Italian
    L"Fog Light + ESS ON", // Japanese
    L"Fog Light + ESS ON", // Korean
    L"Luz antiniebla + ESS ACTIVADO", // Spanish
    L"Mistlicht + ESS AAN", // Dutch
    L"Fog Light + ESS ON", // Russian
    L"Fog Light + ESS ON", // Chinese
    L"Fog Light + ESS ON", // Finnish
    L"Fog Light + ESS ON", // Czech
    L"Fog Light + ESS ON", // Polish
};

// The four ESS values live in four separate arrays. Their value order is kept only by the header's
// declaration order, not by any index table here.
const wchar_t* const OptionNameEssOff[LANGUAGE_COUNT] = {
    L"ESS OFF", // English
    L"ESS DÉSACTIVÉ", // French
    L"ESS AUS", // German
    L"ESS DISATTIVATO", // Italian
    L"ESS OFF", // Japanese
    L"ESS OFF", // Korean
    L"ESS DESACTIVADO", // Spanish
    L"ESS UIT", // Dutch
    L"ESS OFF", // Russian
    L"ESS OFF", // Chinese
    L"ESS OFF", // Finnish
    L"ESS OFF", // Czech
    L"ESS OFF", // Polish
};
