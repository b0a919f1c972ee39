/*
 * Supplies the FM presets page's two messages for a typed frequency and its RDS AF help, each
 * chosen by language index from a table of wordings. Every getter hands its table to PickWording
 * and returns the text untouched, so the range message still carries its two "%0.1f" fields for
 * the caller to fill. The RDS AF help has the "[title]\nbody" shape used by the audio help texts.
 */
#include "texts/FmPresetTexts.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// Every language takes the lower bound first and the higher second, because printf-style fields
// fill strictly in order; a wording that reversed them would swap the numbers. With 87.5 and
// 108.0, "%0.1f" prints "87.5" and "108.0". Both arguments must be floating-point values, because
// an int passed for "%0.1f" is not converted. The Russian wording writes МГц in place of MHz.
const Wordings kPresetRange = {
    L"FM Radio preset should be between %0.1f MHz and %0.1f MHz. Enter valid value again.",
    L"La présélection radio FM doit être comprise entre %0.1f MHz et %0.1f MHz. Saisissez une valeur valide.",
    L"Der UKW-Radiosender muss zwischen %0.1f MHz und %0.1f MHz liegen. Geben Sie einen gültigen Wert ein.",
    L"La preselezione radio FM deve essere compresa tra %0.1f MHz e %0.1f MHz. Inserire un valore valido.",
    L"FMラジオのプリセットは %0.1f MHz から %0.1f MHz の間で設定してください。有効な値を入力し直してください。",
    L"FM 라디오 프리셋은 %0.1f MHz에서 %0.1f MHz 사이여야 합니다. 올바른 값을 다시 입력하십시오.",
    L"La presintonía de radio FM debe estar entre %0.1f MHz y %0.1f MHz. Introduzca un valor válido.",
    L"De FM-radiovoorkeuze moet tussen %0.1f MHz en %0.1f MHz liggen. Voer opnieuw een geldige waarde in.",
    L"Предустановка FM-радио должна быть в диапазоне от %0.1f МГц до %0.1f МГц. Введите допустимое значение.",
    L"FM 收音机预设应在 %0.1f MHz 和 %0.1f MHz 之间。请重新输入有效值。",
    L"FM-radion pikavalinnan on oltava välillä %0.1f MHz – %0.1f MHz. Anna kelvollinen arvo uudelleen.",
    L"Předvolba rádia FM musí být mezi %0.1f MHz a %0.1f MHz. Zadejte znovu platnou hodnotu.",
    L"Zaprogramowana stacja radia FM musi mieścić się między %0.1f MHz a %0.1f MHz. Wprowadź poprawną wartość."};

// Holds no format fields, so it can be shown as returned. A literal percent sign added here would
// matter only if a caller ran the text through Format.
const Wordings kPresetInvalid = {L"FM Radio preset is not valid. Enter valid value again.",
                                 L"La présélection radio FM n'est pas valide. Saisissez une valeur valide.",
                                 L"Der UKW-Radiosender ist ungültig. Geben Sie einen gültigen Wert ein.",
                                 L"La preselezione radio FM non è valida. Inserire un valore valido.",
                                 L"FMラジオのプリセットが無効です。有効な値を入力し直してください。",
                                 L"FM 라디오 프리셋이 올바르지 않습니다. 올바른 값을 다시 입력하십시오.",
                                 L"La presintonía de radio FM no es válida. Introduzca un valor válido.",
                                 L"De FM-radiovoorkeuze is ongeldig. Voer opnieuw een geldige waarde in.",
                                 L"Недопустимая предустановка FM-радио. Введите допустимое значение.",
                                 L"FM 收音机预设无效。请重新输入有效值。",
                                 L"FM-radion pikavalinta ei kelpaa. Anna kelvollinen arvo uudelleen.",
                                 L"Předvolba rádia FM není platná. Zadejte znovu platnou hodnotu.",
                                 L"Zaprogramowana stacja radia FM jest nieprawidłowa. Wprowadź poprawną wartość."};

// Each entry is several adjacent literals that the compiler joins into one string. Only the commas
// between entries separate languages, so a lost comma would merge two languages and shift every
// later index. The bracketed title ends at the first "\n". The Chinese title uses full-width
// parentheses inside the ASCII brackets.
const Wordings kHelpRdsAf = {
    L"[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System Alternative Frequencies) "
    L"enables the headset to re-tune to an alternative frequency for the same radio station if the primary frequency "
    L"loses signal strength. Please check that your local radio stations support the RDS AF feature.",
    L"[RDS (Radio Data System) AF (fréquences alternatives)]\nLa fonction RDS AF permet au casque de se régler sur "
    L"une autre fréquence de la même station lorsque le signal de la fréquence principale faiblit. Vérifiez que vos "
    L"stations locales prennent en charge la fonction RDS AF.",
    L"[RDS (Radio Data System) AF (Alternativfrequenzen)]\nMit RDS AF wechselt das Headset auf eine alternative "
    L"Frequenz desselben Senders, wenn das Signal der Hauptfrequenz schwächer wird. Prüfen Sie, ob Ihre örtlichen "
    L"Sender RDS AF unterstützen.",
    L"[RDS (Radio Data System) AF (frequenze alternative)]\nLa funzione RDS AF consente all'auricolare di "
    L"sintonizzarsi su una frequenza alternativa della stessa stazione se il segnale della frequenza principale si "
    L"indebolisce. Verificare che le stazioni locali supportino la funzione RDS AF.",
    L"[RDS (Radio Data System) AF (代替周波数)]\nRDS AF は、受信中の周波数の電波が弱くなったときに、同じ放送局の"
    L"別の周波数にヘッドセットを自動で合わせ直す機能です。お住まいの地域の放送局が RDS AF に対応しているか"
    L"確認してください。",
    L"[RDS (Radio Data System) AF (대체 주파수)]\nRDS AF는 기본 주파수의 신호가 약해지면 헤드셋이 같은 방송국의 "
    L"대체 주파수로 다시 맞추도록 합니다. 지역 방송국이 RDS AF 기능을 지원하는지 확인하십시오.",
    L"[RDS (Radio Data System) AF (frecuencias alternativas)]\nRDS AF permite que el auricular se sintonice en una "
    L"frecuencia alternativa de la misma emisora cuando la señal de la frecuencia principal se debilita. Compruebe "
    L"que las emisoras locales admiten la función RDS AF.",
    L"[RDS (Radio Data System) AF (alternatieve frequenties)]\nMet RDS AF stemt de headset af op een alternatieve "
    L"frequentie van dezelfde zender als het signaal van de hoofdfrequentie zwakker wordt. Controleer of uw lokale "
    L"zenders RDS AF ondersteunen.",
    L"[RDS (Radio Data System) AF (альтернативные частоты)]\nФункция RDS AF позволяет гарнитуре перестроиться на "
    L"альтернативную частоту той же радиостанции, если сигнал основной частоты ослабевает. Убедитесь, что местные "
    L"радиостанции поддерживают RDS AF.",
    L"[RDS（无线数据系统）AF（备用频率）]\nRDS AF 可在主频率信号减弱时让耳机重新调谐到同一电台的备用频率。"
    L"请确认您当地的电台支持 RDS AF 功能。",
    L"[RDS (Radio Data System) AF (vaihtoehtoiset taajuudet)]\nRDS AF virittää kuulokkeet saman aseman "
    L"vaihtoehtoiselle taajuudelle, jos päätaajuuden signaali heikkenee. Tarkista, että paikalliset asemat tukevat "
    L"RDS AF -toimintoa.",
    L"[RDS (Radio Data System) AF (alternativní frekvence)]\nFunkce RDS AF umožňuje náhlavní soupravě přeladit na "
    L"alternativní frekvenci téže stanice, když signál hlavní frekvence zeslábne. Ověřte, že místní stanice funkci "
    L"RDS AF podporují.",
    L"[RDS (Radio Data System) AF (częstotliwości alternatywne)]\nFunkcja RDS AF pozwala zestawowi przestroić się "
    L"na alternatywną częstotliwość tej samej stacji, gdy sygnał częstotliwości głównej słabnie. Sprawdź, czy "
    L"lokalne stacje obsługują funkcję RDS AF."};

} // namespace

// Nothing is formatted here, so showing this text without a Format call would display the raw
// "%0.1f" markers.
CString GetTextPresetRange(int lang)
{
    return PickWording(kPresetRange, lang);
}

// A plain lookup with nothing to fill.
CString GetTextPresetInvalid(int lang)
{
    return PickWording(kPresetInvalid, lang);
}

// Returns the whole help text, title line included, as stored for that language.
CString GetHelpTextRdsAf(int lang)
{
    return PickWording(kHelpRdsAf, lang);
}
