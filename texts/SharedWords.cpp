/*
 * Holds one table of wordings for each short message, state word or unit used in device, firmware
 * and settings texts, and exposes each table through a getter that takes a UI language index and
 * returns a CString from PickWording. The tables are file-local, so the getters are the only way
 * to reach them. Every table lists the languages in the same order. A getter adds nothing to its
 * table's text, so the spacing and line feeds noted on a table reach the caller unchanged.
 */
#include "texts/SharedWords.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// Thirteen entries, index 0 English through 12 Polish, matching the order comment above. Adding or
// dropping an entry shifts every later language onto the wrong text.
const Wordings kCannotOpenUsb = {L"Cannot open USB",
                                 L"Impossible d'ouvrir l'USB",
                                 L"USB kann nicht geöffnet werden",
                                 L"Impossibile aprire la porta USB",
                                 L"USBを開けません",
                                 L"USB를 열 수 없습니다",
                                 L"No se puede abrir el USB",
                                 L"Kan USB niet openen",
                                 L"Не удаётся открыть USB",
                                 L"无法打开 USB",
                                 L"USB:tä ei voi avata",
                                 L"Nelze otevřít USB",
                                 L"Nie można otworzyć USB"};

// Packed two entries per row. The order still runs left to right, row by row, so Spanish is the
// first entry of the fourth row.
const Wordings kFirmwareManagementMode = {L"Firmware management mode",      L"Mode de gestion du micrologiciel",
                                          L"Firmware-Verwaltungsmodus",     L"Modalità gestione firmware",
                                          L"ファームウェア管理モード",      L"펌웨어 관리 모드",
                                          L"Modo de gestión de firmware",   L"Firmwarebeheermodus",
                                          L"Режим управления прошивкой",    L"固件管理模式",
                                          L"Laiteohjelmiston hallintatila", L"Režim správy firmwaru",
                                          L"Tryb zarządzania firmware"};

// Each wording is a full sentence with its closing punctuation, unlike the USB message above, so a
// caller should not add a full stop of its own.
const Wordings kCheckSdCard = {L"Check your SD Card.",
                               L"Vérifiez votre carte SD.",
                               L"Überprüfen Sie Ihre SD-Karte.",
                               L"Controllare la scheda SD.",
                               L"SDカードを確認してください。",
                               L"SD 카드를 확인하십시오.",
                               L"Compruebe la tarjeta SD.",
                               L"Controleer uw SD-kaart.",
                               L"Проверьте SD-карту.",
                               L"请检查 SD 卡。",
                               L"Tarkista SD-kortti.",
                               L"Zkontrolujte kartu SD.",
                               L"Sprawdź kartę SD."};

// A standalone phrase with no final punctuation in any language.
const Wordings kTryAgain = {L"Try again",
                            L"Réessayez",
                            L"Versuchen Sie es erneut",
                            L"Riprovare",
                            L"もう一度お試しください",
                            L"다시 시도하십시오",
                            L"Vuelva a intentarlo",
                            L"Probeer het opnieuw",
                            L"Повторите попытку",
                            L"请重试",
                            L"Yritä uudelleen",
                            L"Zkuste to znovu",
                            L"Spróbuj ponownie"};

// The Finnish wording carries its own "try again".
const Wordings kCameraUpdateFailed = {L"Camera firmware update failed",
                                      L"Échec de la mise à jour du micrologiciel de la caméra",
                                      L"Kamera-Firmware-Update fehlgeschlagen",
                                      L"Aggiornamento del firmware della videocamera non riuscito",
                                      L"カメラのファームウェアアップデートに失敗しました",
                                      L"카메라 펌웨어 업데이트 실패",
                                      L"Error al actualizar el firmware de la cámara",
                                      L"Camerafirmware bijwerken mislukt",
                                      L"Не удалось обновить прошивку камеры",
                                      L"相机固件更新失败",
                                      L"Kameran laiteohjelmiston päivitys epäonnistui. Yritä uudelleen.",
                                      L"Aktualizace firmwaru kamery se nezdařila",
                                      L"Nie udało się zaktualizować firmware kamery"};

// A short fragment without a full stop in every language. The two-line device-mismatch text below
// carries a fuller sentence.
const Wordings kNotRecognizedDevice = {L"Not the recognized device",
                                       L"Ce n'est pas l'appareil reconnu",
                                       L"Nicht das erkannte Gerät",
                                       L"Non è il dispositivo riconosciuto",
                                       L"認識されたデバイスではありません",
                                       L"인식된 장치가 아닙니다",
                                       L"No es el dispositivo reconocido",
                                       L"Niet het herkende apparaat",
                                       L"Это не распознанное устройство",
                                       L"不是已识别的设备",
                                       L"Ei tunnistettu laite",
                                       L"Nejedná se o rozpoznané zařízení",
                                       L"To nie jest rozpoznane urządzenie"};

// The Japanese wording begins with a blank: the prompt puts it after ". ".
const Wordings kCannotMakeBackup = {L"Cannot make backup firmware",
                                    L"Impossible de créer le micrologiciel de sauvegarde",
                                    L"Sicherungs-Firmware kann nicht erstellt werden",
                                    L"Impossibile creare il firmware di backup",
                                    L" バックアップファームウェアを作成できません",
                                    L"백업 펌웨어를 만들 수 없습니다",
                                    L"No se puede crear el firmware de respaldo",
                                    L"Kan geen back-upfirmware maken",
                                    L"Невозможно создать резервную копию прошивки",
                                    L"无法创建备份固件",
                                    L"Varmuuskopiota laiteohjelmistosta ei voi tehdä",
                                    L"Nelze vytvořit záložní firmware",
                                    L"Nie można utworzyć kopii zapasowej firmware"};

// Inflected for the backup-failure notice ("the previous ... file").
const Wordings kFirmware = {L"firmware",
                            L"micrologiciel",
                            L"firmware",
                            L"firmware",
                            L"ファームウェア",
                            L"펌웨어",
                            L"firmware",
                            L"firmware",
                            L"прошивки",
                            L"固件",
                            L"laiteohjelmiston",
                            L"firmwaru",
                            L"oprogramowania sprzętowego"};

// Verbs that name an action. Korean uses 사용 here and 켜짐 for the state form below, so the action
// tables and the state tables are not interchangeable.
const Wordings kEnable = {L"Enable",       L"Activer", L"Aktivieren",  L"Attiva",   L"有効にする",
                          L"사용",         L"Activar", L"Inschakelen", L"Включить", L"启用",
                          L"Ota käyttöön", L"Povolit", L"Włącz"};

// The action form that pairs with kEnable at the same language index. Finnish needs two words
// here, "Poista käytöstä".
const Wordings kDisable = {L"Disable",         L"Désactiver", L"Deaktivieren", L"Disattiva", L"無効にする",
                           L"사용 안 함",      L"Desactivar", L"Uitschakelen", L"Выключить", L"禁用",
                           L"Poista käytöstä", L"Zakázat",    L"Wyłącz"};

// The state form, which reports that a feature is on. Compare kEnable, which names the action.
const Wordings kEnabled = {L"Enabled",  L"Activé",   L"Aktiviert",    L"Attivato", L"有効",
                           L"켜짐",     L"Activado", L"Ingeschakeld", L"Включено", L"已启用",
                           L"Käytössä", L"Povoleno", L"Włączone"};

// The state form that pairs with kEnabled. Finnish spells the off state as a phrase, "Ei
// käytössä".
const Wordings kDisabled = {L"Disabled",    L"Désactivé",   L"Deaktiviert",   L"Disattivato", L"無効",
                            L"꺼짐",        L"Desactivado", L"Uitgeschakeld", L"Выключено",   L"已禁用",
                            L"Ei käytössä", L"Zakázáno",    L"Wyłączone"};

// A plural unit with no number. Japanese and Chinese share "秒", and Czech and Polish share
// "sekund". German keeps its capital because the word is a noun.
const Wordings kSeconds = {L"seconds",  L"secondes", L"Sekunden", L"secondi",  L"秒",     L"초",    L"segundos",
                           L"seconden", L"секунд",   L"秒",       L"sekuntia", L"sekund", L"sekund"};

// Dutch and Russian have a blank after the first line feed.
const Wordings kDeviceMismatch = {
    L"Recognized device is not connected or is not the same as the connected device.\n"
    L"Select appropriate device.\n",
    L"L'appareil reconnu n'est pas connecté ou ne correspond pas à l'appareil connecté.\n"
    L"Sélectionnez l'appareil approprié.\n",
    L"Das erkannte Gerät ist nicht angeschlossen oder nicht mit dem angeschlossenen Gerät "
    L"identisch.\nWählen Sie das passende Gerät aus.\n",
    L"Il dispositivo riconosciuto non è collegato o non corrisponde al dispositivo collegato.\n"
    L"Selezionare il dispositivo appropriato.\n",
    L"認識されたデバイスが接続されていないか、接続されているデバイスと異なります。\n"
    L"適切なデバイスを選択してください。\n",
    L"인식된 장치가 연결되어 있지 않거나 연결된 장치와 다릅니다.\n"
    L"올바른 장치를 선택하십시오.\n",
    L"El dispositivo reconocido no está conectado o no coincide con el dispositivo conectado.\n"
    L"Seleccione el dispositivo adecuado.\n",
    L"Het herkende apparaat is niet aangesloten of is niet hetzelfde als het aangesloten "
    L"apparaat.\n Selecteer het juiste apparaat.\n",
    L"Распознанное устройство не подключено или не совпадает с подключённым устройством.\n"
    L" Выберите нужное устройство.\n",
    L"已识别的设备未连接，或与所连接的设备不同。\n请选择合适的设备。\n",
    L"Tunnistettua laitetta ei ole liitetty tai se ei ole sama kuin liitetty laite.\n"
    L"Valitse oikea laite.\n",
    L"Rozpoznané zařízení není připojeno nebo se liší od připojeného zařízení.\n"
    L"Vyberte správné zařízení.\n",
    L"Rozpoznane urządzenie nie jest podłączone lub różni się od podłączonego urządzenia.\n"
    L"Wybierz właściwe urządzenie.\n"};

// English, French and German share the same spelling, so a screen showing "Version" does not by
// itself show which of those three languages is selected.
const Wordings kVersion = {L"Version", L"Version", L"Version", L"Versione", L"バージョン", L"버전",  L"Versión",
                           L"Versie",  L"Версия",  L"版本",    L"Versio",   L"Verze",      L"Wersja"};

} // namespace

// Each getter below returns a CString by value, so callers may keep or change the result without
// touching the table. The index goes straight to PickWording, whose range handling decides what an
// out-of-range language yields.
CString GetTextCannotOpenUsb(int lang)
{
    return PickWording(kCannotOpenUsb, lang);
}
CString GetTextFirmwareManagementMode(int lang)
{
    return PickWording(kFirmwareManagementMode, lang);
}
CString GetTextCheckSdCard(int lang)
{
    return PickWording(kCheckSdCard, lang);
}
CString GetTextTryAgain(int lang)
{
    return PickWording(kTryAgain, lang);
}
CString GetTextCameraUpdateFailed(int lang)
{
    // In Finnish the result already asks the user to try again, so following it with
    // GetTextTryAgain repeats that request, for index 10 only.
    return PickWording(kCameraUpdateFailed, lang);
}
CString GetTextNotRecognizedDevice(int lang)
{
    return PickWording(kNotRecognizedDevice, lang);
}
CString GetTextCannotMakeBackup(int lang)
{
    // No language's wording has a trailing full stop, so a sentence built around the result must
    // supply its own end punctuation.
    return PickWording(kCannotMakeBackup, lang);
}
CString GetTextFirmware(int lang)
{
    // Russian gives "прошивки", Finnish "laiteohjelmiston" and Czech "firmwaru". These inflected
    // forms fit inside the backup-failure sentence but not as a standalone label.
    return PickWording(kFirmware, lang);
}
// Pairs with GetTextDisable for a two-way choice. Both read the same language index, so the pair
// shows in one language.
CString GetTextEnable(int lang)
{
    return PickWording(kEnable, lang);
}
CString GetTextDisable(int lang)
{
    return PickWording(kDisable, lang);
}
// Returns the state word, for example "Aktiviert" for index 2, where GetTextEnable returns
// "Aktivieren".
CString GetTextEnabled(int lang)
{
    return PickWording(kEnabled, lang);
}
// For index 5 this gives "꺼짐", while GetTextDisable gives "사용 안 함".
CString GetTextDisabled(int lang)
{
    return PickWording(kDisabled, lang);
}
// GetTextTimeoutRange formats this result into its "%s (3 ~ 60)" label, so a change here changes
// that label in the same language.
CString GetTextSeconds(int lang)
{
    return PickWording(kSeconds, lang);
}
// Every wording has two lines and ends with a line feed, so anything appended to the result starts
// on a line of its own.
CString GetTextDeviceMismatch(int lang)
{
    return PickWording(kDeviceMismatch, lang);
}
// Returns only the word, without a colon or a number. For index 3 it gives "Versione".
CString GetTextVersion(int lang)
{
    return PickWording(kVersion, lang);
}
