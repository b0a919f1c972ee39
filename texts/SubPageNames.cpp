#include "texts/SubPageNames.h"

const wchar_t* const SubPageNameBasic[LANGUAGE_COUNT] = {
    L"Basic", // English
    L"Base", // French
    L"Basic", // German (English wording)
    L"Base", // Italian
    L"基本", // Japanese
    L"기본", // Korean
    L"Básico", // Spanish
    L"Basis", // Dutch
    L"Основные", // Russian
    L"基本", // Chinese
    L"Perus", // Finnish
    L"Základní", // Czech
    L"Podstawowe", // Polish
};

const wchar_t* const SubPageNameSpeedDial[LANGUAGE_COUNT] = {
    L"Speed Dial", // English
    L"Numérotation rapide", // French
    L"Kurzwahl", // German
    L"Selezione rapida", // Italian
    L"スピードダイヤル", // Japanese
    L"단축 다이얼", // Korean
    L"Marcación rápida", // Spanish
    L"Snelkeuze", // Dutch
    L"Быстрый набор", // Russian
    L"快速拨号", // Chinese
    L"Pikavalinta", // Finnish
    L"Rychlá volba", // Czech
    L"Szybkie wybieranie", // Polish
};

const wchar_t* const SubPageNameFmRadio[LANGUAGE_COUNT] = {
    L"FM Radio", // English
    L"Radio FM", // French
    L"UKW-Radio", // German
    L"Radio FM", // Italian
    L"FMラジオ", // Japanese
    L"FM 라디오", // Korean
    L"Radio FM", // Spanish
    L"FM-radio", // Dutch
    L"FM-радио", // Russian
    L"FM 收音机", // Chinese
    L"FM-radio", // Finnish
    L"Rádio FM", // Czech
    L"Radio FM", // Polish
};

const wchar_t* const SubPageNameMore[LANGUAGE_COUNT] = {
    L"More...", // English
    L"Plus...", // French
    L"Mehr...", // German
    L"Altro...", // Italian
    L"その他...", // Japanese
    L"더 보기...", // Korean
    L"Más...", // Spanish
    L"Meer...", // Dutch
    L"Ещё...", // Russian
    L"更多...", // Chinese
    L"Lisää...", // Finnish
    L"Další...", // Czech
    L"Więcej...", // Polish
};
