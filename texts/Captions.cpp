/*
 * Returns thirteen button captions, each looked up by UI language index in its own table of wide
 * strings. Every GetCaption function passes its table and the caller's index unchanged to
 * PickWording and returns the CString it builds, so all range handling lives there. No caption
 * holds a format field, so results can be shown without Format.
 */
#include "texts/Captions.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// Index 0 is English. Italian at index 3 repeats the same spelling as a separate literal, so
// editing one leaves the other as it was.
const Wordings kDefault = {L"DEFAULT", L"PAR DÉFAUT",     L"STANDARD",  L"DEFAULT",      L"初期設定",
                           L"기본값",  L"PREDETERMINADO", L"STANDAARD", L"ПО УМОЛЧАНИЮ", L"默认",
                           L"OLETUS",  L"VÝCHOZÍ",        L"DOMYŚLNE"};

// Czech and Polish have no wording of their own and show English.
const Wordings kMoreSettings = {L"MORE SETTINGS",
                                L"PLUS DE PARAMÈTRES",
                                L"WEITERE EINSTELLUNGEN",
                                L"ALTRE IMPOSTAZIONI",
                                L"その他の設定",
                                L"추가 설정",
                                L"MÁS AJUSTES",
                                L"MEER INSTELLINGEN",
                                L"ДОП. НАСТРОЙКИ",
                                L"更多设置",
                                L"LISÄASETUKSET",
                                nullptr,
                                nullptr};

// The one caption in mixed case. The word Manager stays untranslated in every entry, so renaming
// it means editing all thirteen.
const Wordings kManagerLanguage = {L"Manager Software Language",    L"Langue du logiciel Manager",
                                   L"Sprache der Manager-Software", L"Lingua del software Manager",
                                   L"Managerソフトウェアの言語",    L"매니저 소프트웨어 언어",
                                   L"Idioma del software Manager",  L"Taal van de Manager-software",
                                   L"Язык программы Manager",       L"管理软件语言",
                                   L"Manager-ohjelmiston kieli",    L"Jazyk softwaru Manager",
                                   L"Język oprogramowania Manager"};

// Every entry except Korean at index 5 is the English "OK", each as its own literal.
const Wordings kOk = {L"OK", L"OK", L"OK", L"OK", L"OK", L"확인", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK", L"OK"};

const Wordings kSendEmail = {L"SEND Email",    L"ENVOI e-mail", L"E-Mail SENDEN", L"INVIA e-mail", L"メール送信",
                             L"이메일 보내기", L"ENVIAR correo",  L"E-mail STUREN", L"НАПИСАТЬ",     L"发送电子邮件",
                             L"LÄHETÄ viesti", L"ODESLAT e-mail", L"WYŚLIJ e-mail"};

const Wordings kCancel = {L"CANCEL",    L"ANNULER", L"ABBRECHEN", L"ANNULLA", L"キャンセル", L"취소",  L"CANCELAR",
                          L"ANNULEREN", L"ОТМЕНА",  L"取消",      L"PERUUTA", L"ZRUŠIT",     L"ANULUJ"};

// German and Dutch (indexes 2 and 7) share "JA", but each keeps its own slot so that later indexes
// do not shift.
const Wordings kYes = {L"YES", L"OUI", L"JA", L"SÌ",    L"はい", L"예", L"SÍ",
                       L"JA",  L"ДА",  L"是", L"KYLLÄ", L"ANO",  L"TAK"};

const Wordings kNo = {L"NO",  L"NON", L"NEIN", L"NO", L"いいえ", L"아니요", L"NO",
                      L"NEE", L"НЕТ", L"否",   L"EI", L"NE",     L"NIE"};

const Wordings kBack = {L"BACK",   L"PRÉCÉDENT", L"ZURÜCK", L"INDIETRO", L"戻る", L"이전",  L"ATRÁS",
                        L"VORIGE", L"НАЗАД",     L"上一步", L"TAKAISIN", L"ZPĚT", L"WSTECZ"};

// Position alone decides the language, so inserting or removing an entry in this list shifts every
// wording after it.
const Wordings kNext = {L"NEXT",     L"SUIVANT", L"WEITER", L"AVANTI",   L"次へ",  L"다음", L"SIGUIENTE",
                        L"VOLGENDE", L"ДАЛЕЕ",   L"下一步", L"SEURAAVA", L"DALŠÍ", L"DALEJ"};

const Wordings kNewDevice = {L"NEW DEVICE",       L"NOUVEL APPAREIL", L"NEUES GERÄT",       L"NUOVO DISPOSITIVO",
                             L"新しいデバイス",   L"새 장치",         L"NUEVO DISPOSITIVO", L"NIEUW APPARAAT",
                             L"НОВОЕ УСТРОЙСТВО", L"新设备",          L"UUSI LAITE",        L"NOVÉ ZAŘÍZENÍ",
                             L"NOWE URZĄDZENIE"};

// German at index 2 reuses the English word UPDATE.
const Wordings kUpdate = {L"UPDATE",   L"METTRE À JOUR", L"UPDATE",    L"AGGIORNA", L"アップデート",
                          L"업데이트", L"ACTUALIZAR",    L"BIJWERKEN", L"ОБНОВИТЬ", L"更新",
                          L"PÄIVITÄ",  L"AKTUALIZOVAT",  L"AKTUALIZUJ"};

const Wordings kRestore = {L"RESTORE", L"RESTAURER", L"WIEDERHERSTELLEN", L"RIPRISTINA",   L"復元",
                           L"복원",    L"RESTAURAR", L"HERSTELLEN",       L"ВОССТАНОВИТЬ", L"恢复",
                           L"PALAUTA", L"OBNOVIT",   L"PRZYWRÓĆ"};

} // namespace

// Passes lang through without checking it. The same index reaches every table here, so all
// captions switch language together.
CString GetCaptionDefault(int lang)
{
    return PickWording(kDefault, lang);
}
CString GetCaptionMoreSettings(int lang)
{
    // For lang 11 or 12, the entry handed to PickWording is null.
    return PickWording(kMoreSettings, lang);
}
CString GetCaptionManagerLanguage(int lang)
{
    return PickWording(kManagerLanguage, lang);
}
CString GetCaptionOk(int lang)
{
    return PickWording(kOk, lang);
}
CString GetCaptionSendEmail(int lang)
{
    return PickWording(kSendEmail, lang);
}
CString GetCaptionCancel(int lang)
{
    return PickWording(kCancel, lang);
}
CString GetCaptionYes(int lang)
{
    return PickWording(kYes, lang);
}
CString GetCaptionNo(int lang)
{
    return PickWording(kNo, lang);
}
CString GetCaptionBack(int lang)
{
    return PickWording(kBack, lang);
}
CString GetCaptionNext(int lang)
{
    return PickWording(kNext, lang);
}
CString GetCaptionNewDevice(int lang)
{
    return PickWording(kNewDevice, lang);
}
CString GetCaptionUpdate(int lang)
{
    return PickWording(kUpdate, lang);
}
CString GetCaptionRestore(int lang)
{
    // Like every getter here, returns a fresh CString by value, so the caller may change it
    // without touching the table.
    return PickWording(kRestore, lang);
}
