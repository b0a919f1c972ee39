/*
 * Keeps three per-language tables for the new-firmware dialog and returns one row of the chosen
 * table per call, without formatting or extra text. The caller puts the dialog together: the
 * question as one text, then each label with the matching version digits appended after it. The
 * getters share no state and may be called in any order.
 */
#include "texts/NewFirmwareTexts.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// Every entry contains a "\n", so the question always shows on two lines: the news that firmware
// is available first, then the question.
const Wordings kQuestion = {
    L"New firmware is now available.\nWould you like to download it from the server and update onto it?",
    L"Nouveau micrologiciel disponible.\nVoulez-vous le télécharger du serveur et procéder à la mise à jour?",
    L"Neue Firmware jetzt verfügbar.\nVom Server herunterladen und aktualisieren? ",
    L"Nuovo firmware disponibile.\nSi desidera scaricarlo e procedere con l'aggiornamento? ",
    L"新しいファームウェアが利用可能です。\n新しいファームウェアをサーバからダウンロードして更新しますか？",
    L"최신 펌웨어로 업데이트 할 수 있습니다.\n서버에서 최신 펌웨어를 다운로드 해서 업데이트 하시겠습니까?",
    L"Hay nuevo firmware disponible.\n¿Desea descargarlo del servidor y actualizar a él?",
    (L"Er is nu nieuwe firmware beschikbaar. \nWilt u de firmware downloaden van de server en de nieuwe versie "
     L"bijwerken?"),
    L"Доступна новая версия прошивки.\nЗагрузить с сервера и обновить?",
    L"新固件现在可用。\n您是否要从服务器上下载并进行更新？",
    L"Uusi laiteohjelmisto on nyt saatavissa.\nHaluatko ladata sen palvelimelta ja päivittää sen edellisen päälle?",
    L"Nyní je k dispozici nový firmware. \nChcete jej stáhnout ze serveru a provést aktualizaci?",
    L"Dostępne jest nowe oprogramowanie układowe.\nPobrać je z serwera i zaktualizować?"};

// Each entry of this table and the next ends in "v" with no blank, so appending "2.10" gives
// "Current version: v2.10" in English.
const Wordings kCurrentVersion = {L"Current version: v",  L"Version actuelle: v", L"Aktuelle Version: v",
                                  L"Versione attuale: v", L"現在のバージョン: v", L"현재 버전: v",
                                  L"Versión actual: v",   L"Huidige versie: v",   L"Текущая версия: v",
                                  L"当前版本：v",         L"Nykyinen versio: v",  L"Aktuální verze: v",
                                  L"Bieżąca wersja: v"};

const Wordings kNewVersion = {L"New version: v",      L"Nouvelle version: v", L"Neue Version: v",  L"Nuova versione: v",
                              L"新しいバージョン: v", L"최신 버전: v",        L"Versión nueva: v", L"Nieuwe versie: v",
                              L"Новая версия: v",     L"新版本：v",           L"Uusi versio: v",   L"Nová verze: v",
                              L"Nowa wersja: v"};

} // namespace

CString GetTextNewFirmwareQuestion(int lang)
{
    // The three getters pass the language straight to PickWording and do no checks of their own.
    return PickWording(kQuestion, lang);
}

CString GetTextCurrentVersionLabel(int lang)
{
    return PickWording(kCurrentVersion, lang);
}

CString GetTextNewVersionLabel(int lang)
{
    return PickWording(kNewVersion, lang);
}
