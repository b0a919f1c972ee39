/*
 * Holds the localized names of the device's controls, one dial and eight buttons, as nine const
 * Wordings tables private to this file. Each getter passes its table and the caller's language
 * value to PickWording and returns that CString. Nothing here changes the tables, so the getters
 * can be called in any order.
 */
#include "texts/KeyNames.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
// The names stand inside "Press and hold the %s ...": French carries its
// article, Italian and Spanish get theirs from the sentence, and Russian,
// Czech and Polish are written in the case that sentence needs.
namespace {

// The VOX intercom help text writes this dial's name into its own sentences. It does not reuse
// these forms, so renaming an entry here leaves that text unchanged.
const Wordings kJogDial = {
    L"Jog Dial",     L"la Molette",         L"Drehregler", L"Selettore rotante",    L"ジョグダイヤル",
    L"조그 다이얼",  L"Selector giratorio", L"Draaiknop",  L"поворотный регулятор", L"拨轮",
    L"Kiertosäädin", L"otočný ovladač",     L"pokrętło"};

const Wordings kPhoneButton = {
    L"Phone Button",   L"le Bouton Téléphone", L"Telefontaste",    L"Tasto Telefono",  L"電話ボタン",
    L"전화 버튼",      L"Botón Teléfono",      L"Telefoonknop",    L"кнопку телефона", L"电话按钮",
    L"Puhelinpainike", L"tlačítko Telefon",    L"przycisk Telefon"};

const Wordings kCenterButton = {L"Center Button",      L"le Bouton Central", L"Mitteltaste",   L"Tasto Centrale",
                                L"センターボタン",     L"가운데 버튼",       L"Botón Central", L"Middelste knop",
                                L"центральную кнопку", L"中央按钮",          L"Keskipainike",  L"prostřední tlačítko",
                                L"przycisk środkowy"};

// Every language keeps the bracketed symbol as is. German and Dutch attach it to the noun with a
// hyphen, and Finnish puts a space before the hyphen.
const Wordings kPlusButton = {L"[+] Button",   L"le Bouton [+]", L"[+]-Taste",   L"Tasto [+]",  L"[+]ボタン",
                              L"[+] 버튼",     L"Botón [+]",     L"[+]-knop",    L"кнопку [+]", L"[+] 按钮",
                              L"[+] -painike", L"tlačítko [+]",  L"przycisk [+]"};

const Wordings kMinusButton = {L"[-] Button",   L"le Bouton [-]", L"[-]-Taste",   L"Tasto [-]",  L"[-]ボタン",
                               L"[-] 버튼",     L"Botón [-]",     L"[-]-knop",    L"кнопку [-]", L"[-] 按钮",
                               L"[-] -painike", L"tlačítko [-]",  L"przycisk [-]"};

// Finnish alone replaces the letter inside the brackets with a word of its own. The other twelve
// languages keep [L], and the next table follows the same pattern for [R].
const Wordings kLButton = {L"[L] Button",       L"le Bouton [L]", L"[L]-Taste",   L"Tasto [L]",  L"[L]ボタン",
                           L"[L] 버튼",         L"Botón [L]",     L"[L]-knop",    L"кнопку [L]", L"[L] 按钮",
                           L"[Vasen] -painike", L"tlačítko [L]",  L"przycisk [L]"};

const Wordings kRButton = {L"[R] Button",       L"le Bouton [R]", L"[R]-Taste",   L"Tasto [R]",  L"[R]ボタン",
                           L"[R] 버튼",         L"Botón [R]",     L"[R]-knop",    L"кнопку [R]", L"[R] 按钮",
                           L"[Oikea] -painike", L"tlačítko [R]",  L"przycisk [R]"};

const Wordings kPttButton = {L"PTT Button",  L"le Bouton PTT", L"PTT-Taste",   L"Tasto PTT",  L"PTTボタン",
                             L"PTT 버튼",    L"Botón PTT",     L"PTT-knop",    L"кнопку PTT", L"PTT 按钮",
                             L"PTT-painike", L"tlačítko PTT",  L"przycisk PTT"};

// Laid out two entries per line only for width. The thirteen entries still follow the language
// order given at the top of this file.
const Wordings kPairingButton = {L"Pairing Button",          L"le Bouton d'appairage",
                                 L"Kopplungstaste",          L"Tasto di abbinamento",
                                 L"ペアリングボタン",        L"페어링 버튼",
                                 L"Botón de emparejamiento", L"Koppelknop",
                                 L"кнопку сопряжения",       L"配对按钮",
                                 L"Pariliitospainike",       L"tlačítko párování",
                                 L"przycisk parowania"};

} // namespace

// The language value reaches PickWording unchanged. None of these names contains a %, so placing
// one into a help sentence's %s adds no further mark to fill.
CString GetKeyNameJogDial(int lang)
{
    return PickWording(kJogDial, lang);
}
CString GetKeyNamePhoneButton(int lang)
{
    return PickWording(kPhoneButton, lang);
}
CString GetKeyNameCenterButton(int lang)
{
    return PickWording(kCenterButton, lang);
}
CString GetKeyNamePlusButton(int lang)
{
    return PickWording(kPlusButton, lang);
}
CString GetKeyNameMinusButton(int lang)
{
    return PickWording(kMinusButton, lang);
}
CString GetKeyNameLButton(int lang)
{
    return PickWording(kLButton, lang);
}
CString GetKeyNameRButton(int lang)
{
    return PickWording(kRButton, lang);
}
CString GetKeyNamePttButton(int lang)
{
    return PickWording(kPttButton, lang);
}
CString GetKeyNamePairingButton(int lang)
{
    return PickWording(kPairingButton, lang);
}
