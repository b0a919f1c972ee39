/*
 * Holds the failure reasons and progress fragments of the firmware update and restore procedures
 * as 13-entry Wordings tables, one per text, each visible only inside this file. Every public
 * getter passes its table and the caller's language index straight to PickWording. PickWording
 * returns the entry for an index in 1..12, and the English entry for 0, a negative index or 13 and
 * up. Every table here spells out all 13 wordings, so the nullptr fallback to English never
 * applies. A table given fewer initializers would leave its trailing entries nullptr, and those
 * languages would show English. Each call builds a new CString from a static literal.
 */
#include "texts/UpdateTexts.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// The negation is capitalised in most cased languages (NO, AUCUN, KEINE, НЕТ, ŽÁDNÝ, BRAK), which
// sets this text apart from kNoBackupOnServer; the Japanese, Korean and Chinese entries carry the
// meaning without that emphasis.
const Wordings kNoBackupFirmware = {L"NO backup firmware",
                                    L"AUCUN micrologiciel de sauvegarde",
                                    L"KEINE Sicherungs-Firmware",
                                    L"NESSUN firmware di backup",
                                    L"バックアップファームウェアがありません",
                                    L"백업 펌웨어 없음",
                                    L"NO hay firmware de respaldo",
                                    L"GEEN back-upfirmware",
                                    L"НЕТ резервной прошивки",
                                    L"无备份固件",
                                    L"EI varmuuskopioitua laiteohjelmistoa",
                                    L"ŽÁDNÝ záložní firmware",
                                    L"BRAK zapasowego firmware"};

// A full sentence in every language, starting with a capital, unlike the lower-case fragments
// further down; it names the server as the place where the backup is missing.
const Wordings kNoBackupOnServer = {L"No backup firmware on the server",
                                    L"Aucun micrologiciel de sauvegarde sur le serveur",
                                    L"Keine Sicherungs-Firmware auf dem Server",
                                    L"Nessun firmware di backup sul server",
                                    L"サーバーにバックアップファームウェアがありません",
                                    L"서버에 백업 펌웨어가 없습니다",
                                    L"No hay firmware de respaldo en el servidor",
                                    L"Geen back-upfirmware op de server",
                                    L"На сервере нет резервной прошивки",
                                    L"服务器上没有备份固件",
                                    L"Palvelimella ei ole varmuuskopioitua laiteohjelmistoa",
                                    L"Na serveru není žádný záložní firmware",
                                    L"Brak zapasowego firmware na serwerze"};

// Progress text for checking the image itself. The entries are packed three to a line, still in
// table order, so counting across lines gives the index: the fourth line starts with Chinese,
// index 9, and Polish stands alone on the fifth.
const Wordings kCheckingFirmware = {
    L"Checking firmware",     L"Vérification du micrologiciel",  L"Firmware wird überprüft",
    L"Verifica del firmware", L"ファームウェアを確認しています", L"펌웨어 확인 중",
    L"Comprobando firmware",  L"Firmware controleren",           L"Проверка прошивки",
    L"正在检查固件",          L"Tarkistetaan laiteohjelmistoa",  L"Kontrola firmwaru",
    L"Sprawdzanie firmware"};

// The same activity as kCheckingFirmware, with the backup image as its object. Each language
// reuses the noun of kNoBackupFirmware (micrologiciel de sauvegarde, Sicherungs-Firmware,
// резервной прошивки), so the texts of both procedures name the backup alike.
const Wordings kCheckingBackupFirmware = {L"Checking backup firmware",
                                          L"Vérification du micrologiciel de sauvegarde",
                                          L"Sicherungs-Firmware wird überprüft",
                                          L"Verifica del firmware di backup",
                                          L"バックアップファームウェアを確認しています",
                                          L"백업 펌웨어 확인 중",
                                          L"Comprobando firmware de respaldo",
                                          L"Back-upfirmware controleren",
                                          L"Проверка резервной прошивки",
                                          L"正在检查备份固件",
                                          L"Tarkistetaan varmuuskopioitua laiteohjelmistoa",
                                          L"Kontrola záložního firmwaru",
                                          L"Sprawdzanie zapasowego firmware"};

// Reason for a status that could not be obtained. For example, GetTextCannotGetStatus(3) gives the
// Italian entry, while 13 or -1 gives the English one.
const Wordings kCannotGetStatus = {L"Cannot get status",
                                   L"Impossible d'obtenir l'état",
                                   L"Status kann nicht abgerufen werden",
                                   L"Impossibile ottenere lo stato",
                                   L"ステータスを取得できません",
                                   L"상태를 가져올 수 없습니다",
                                   L"No se puede obtener el estado",
                                   L"Kan status niet ophalen",
                                   L"Не удаётся получить состояние",
                                   L"无法获取状态",
                                   L"Tilaa ei voi hakea",
                                   L"Nelze zjistit stav",
                                   L"Nie można pobrać stanu"};

// Reason for a firmware image judged damaged. The adjective agrees with each language's noun for
// firmware (danneggiato, poškozený, uszkodzony), so changing that noun in one language means
// checking the adjective too.
const Wordings kFirmwareCorrupted = {L"Firmware corrupted",
                                     L"Micrologiciel corrompu",
                                     L"Firmware beschädigt",
                                     L"Firmware danneggiato",
                                     L"ファームウェアが破損しています",
                                     L"펌웨어가 손상되었습니다",
                                     L"Firmware dañado",
                                     L"Firmware beschadigd",
                                     L"Прошивка повреждена",
                                     L"固件已损坏",
                                     L"Laiteohjelmisto on vioittunut",
                                     L"Firmware je poškozený",
                                     L"Firmware jest uszkodzony"};

// A lower-case fragment in every language that has case, so it can follow an activity text. The
// entries sit two to a line, so the seventh line holds Polish alone at index 12.
const Wordings kWithoutBackupFirmware = {L"without backup firmware",        L"sans micrologiciel de sauvegarde",
                                         L"ohne Sicherungs-Firmware",       L"senza firmware di backup",
                                         L"バックアップファームウェアなし", L"백업 펌웨어 없이",
                                         L"sin firmware de respaldo",       L"zonder back-upfirmware",
                                         L"без резервной прошивки",         L"不创建备份固件",
                                         L"ilman varmuuskopiota",           L"bez záložního firmwaru",
                                         L"bez zapasowego firmware"};

// A fragment announcing the backup step. German starts with a capital only because its first word
// is a noun; every other cased language starts in lower case.
const Wordings kAboutToMakeBackup = {L"about to make backup firmware",
                                     L"création du micrologiciel de sauvegarde",
                                     L"Sicherungs-Firmware wird erstellt",
                                     L"creazione del firmware di backup in corso",
                                     L"バックアップファームウェアを作成します",
                                     L"백업 펌웨어를 만드는 중",
                                     L"a punto de crear el firmware de respaldo",
                                     L"back-upfirmware wordt gemaakt",
                                     L"создание резервной прошивки",
                                     L"即将创建备份固件",
                                     L"varmuuskopioidaan laiteohjelmisto",
                                     L"vytváření záložního firmwaru",
                                     L"tworzenie zapasowego firmware"};

// The Spanish wording begins with a blank.
const Wordings kCannotGetDevice = {L"Cannot get device",           L"Impossible de trouver l'appareil",
                                   L"Gerät nicht gefunden",        L"Impossibile trovare il dispositivo",
                                   L"デバイスを取得できません",    L"장치를 찾을 수 없습니다",
                                   L" Impos. obt. disp.",          L"Kan apparaat niet vinden",
                                   L"Не удаётся найти устройство", L"无法获取设备",
                                   L"Laitetta ei löydy",           L"Nelze najít zařízení",
                                   L"Nie można znaleźć urządzenia"};

// Reason for a server that cannot be reached. It is kept apart from kDownloadLatestFailed, whose
// wording is about the download step rather than the connection.
const Wordings kCannotConnectServer = {L"Cannot connect to the server",
                                       L"Impossible de se connecter au serveur",
                                       L"Verbindung zum Server nicht möglich",
                                       L"Impossibile connettersi al server",
                                       L"サーバーに接続できません",
                                       L"서버에 연결할 수 없습니다",
                                       L"No se puede conectar con el servidor",
                                       L"Kan geen verbinding maken met de server",
                                       L"Не удаётся подключиться к серверу",
                                       L"无法连接服务器",
                                       L"Palvelimeen ei saada yhteyttä",
                                       L"Nelze se připojit k serveru",
                                       L"Nie można połączyć się z serwerem"};

// Reason naming the latest image; it is the failure counterpart of the kAboutToDownloadLatest
// fragment.
const Wordings kDownloadLatestFailed = {L"Failed to download latest firmware",
                                        L"Échec du téléchargement du dernier micrologiciel",
                                        L"Neueste Firmware konnte nicht heruntergeladen werden",
                                        L"Download dell'ultimo firmware non riuscito",
                                        L"最新ファームウェアのダウンロードに失敗しました",
                                        L"최신 펌웨어 다운로드 실패",
                                        L"Error al descargar el firmware más reciente",
                                        L"Downloaden van nieuwste firmware mislukt",
                                        L"Не удалось загрузить последнюю прошивку",
                                        L"下载最新固件失败",
                                        L"Uusimman laiteohjelmiston lataus epäonnistui",
                                        L"Stažení nejnovějšího firmwaru se nezdařilo",
                                        L"Nie udało się pobrać najnowszego firmware"};

// Reason for a file that could not be opened; the text names no file in any language.
const Wordings kCannotOpenFile = {L"Cannot open file",
                                  L"Impossible d'ouvrir le fichier",
                                  L"Datei kann nicht geöffnet werden",
                                  L"Impossibile aprire il file",
                                  L"ファイルを開けません",
                                  L"파일을 열 수 없습니다",
                                  L"No se puede abrir el archivo",
                                  L"Kan bestand niet openen",
                                  L"Не удаётся открыть файл",
                                  L"无法打开文件",
                                  L"Tiedostoa ei voi avata",
                                  L"Nelze otevřít soubor",
                                  L"Nie można otworzyć pliku"};

// A fragment for the start of the latest-image download, lower case in every cased language.
const Wordings kAboutToDownloadLatest = {L"about to download latest firmware",
                                         L"téléchargement du dernier micrologiciel",
                                         L"neueste Firmware wird heruntergeladen",
                                         L"download dell'ultimo firmware in corso",
                                         L"最新ファームウェアをダウンロードします",
                                         L"최신 펌웨어를 다운로드하는 중",
                                         L"a punto de descargar el firmware más reciente",
                                         L"nieuwste firmware wordt gedownload",
                                         L"загрузка последней прошивки",
                                         L"即将下载最新固件",
                                         L"ladataan uusin laiteohjelmisto",
                                         L"stahování nejnovějšího firmwaru",
                                         L"pobieranie najnowszego firmware"};

// The backup counterpart of kAboutToDownloadLatest. German again starts with its capitalised noun,
// and English and Spanish keep the "about to" sense that most other entries render as an ongoing
// action.
const Wordings kAboutToDownloadBackup = {L"about to download backup firmware",
                                         L"téléchargement du micrologiciel de sauvegarde",
                                         L"Sicherungs-Firmware wird heruntergeladen",
                                         L"download del firmware di backup in corso",
                                         L"バックアップファームウェアをダウンロードします",
                                         L"백업 펌웨어를 다운로드하는 중",
                                         L"a punto de descargar el firmware de respaldo",
                                         L"back-upfirmware wordt gedownload",
                                         L"загрузка резервной прошивки",
                                         L"即将下载备份固件",
                                         L"ladataan varmuuskopioitu laiteohjelmisto",
                                         L"stahování záložního firmwaru",
                                         L"pobieranie zapasowego firmware"};

// A terse reason in every language; "USB" stays in Latin letters throughout, including the
// Japanese, Korean, Russian and Chinese entries.
const Wordings kUsbNotMatch = {L"USB not match",
                               L"USB non concordant",
                               L"USB stimmt nicht überein",
                               L"USB non corrispondente",
                               L"USBが一致しません",
                               L"USB 불일치",
                               L"USB no coincide",
                               L"USB komt niet overeen",
                               L"USB не совпадает",
                               L"USB 不匹配",
                               L"USB ei täsmää",
                               L"USB nesouhlasí",
                               L"USB nie pasuje"};

// The most general reason here, for an update that could not be carried out, with no cause named.
const Wordings kCannotUpdateFirmware = {L"Cannot update firmware",
                                        L"Impossible de mettre à jour le micrologiciel",
                                        L"Firmware kann nicht aktualisiert werden",
                                        L"Impossibile aggiornare il firmware",
                                        L"ファームウェアをアップデートできません",
                                        L"펌웨어를 업데이트할 수 없습니다",
                                        L"No se puede actualizar el firmware",
                                        L"Kan firmware niet bijwerken",
                                        L"Не удаётся обновить прошивку",
                                        L"无法更新固件",
                                        L"Laiteohjelmistoa ei voi päivittää",
                                        L"Firmware nelze aktualizovat",
                                        L"Nie można zaktualizować firmware"};

// Korean names no model; the others name the 86N ARC twice.
const Wordings kFirmwareNotSupported = {
    L"Firmware version is not supported by the 86N ARC. "
    L"Update to the latest version of 86N ARC firmware.",
    L"Cette version du micrologiciel n'est pas prise en charge par le 86N ARC. "
    L"Installez la dernière version du micrologiciel du 86N ARC.",
    L"Die Firmware-Version wird vom 86N ARC nicht unterstützt. "
    L"Aktualisieren Sie auf die neueste Firmware-Version des 86N ARC.",
    L"La versione del firmware non è supportata dall'86N ARC. "
    L"Aggiornare all'ultima versione del firmware dell'86N ARC.",
    L"このファームウェアバージョンは86N ARCでサポートされていません。"
    L"86N ARCの最新ファームウェアにアップデートしてください。",
    L"이 펌웨어 버전은 지원되지 않습니다. 최신 버전의 펌웨어로 업데이트해주시기 바랍니다.",
    L"La versión de firmware no es compatible con el 86N ARC. "
    L"Actualice a la última versión del firmware del 86N ARC.",
    L"Deze firmwareversie wordt niet ondersteund door de 86N ARC. "
    L"Werk bij naar de nieuwste firmwareversie van de 86N ARC.",
    L"Эта версия прошивки не поддерживается 86N ARC. "
    L"Обновите прошивку 86N ARC до последней версии.",
    L"86N ARC 不支持此固件版本。请更新到 86N ARC 的最新固件版本。",
    L"86N ARC ei tue tätä laiteohjelmistoversiota. "
    L"Päivitä 86N ARC:n uusimpaan laiteohjelmistoversioon.",
    L"Tato verze firmwaru není podporována zařízením 86N ARC. "
    L"Aktualizujte na nejnovější verzi firmwaru 86N ARC.",
    L"Ta wersja firmware nie jest obsługiwana przez 86N ARC. "
    L"Zaktualizuj firmware 86N ARC do najnowszej wersji."};

} // namespace

// Each getter is a thin wrapper. The table reference keeps its size of 13 in its type, so
// PickWording needs no separate count, and a table of the wrong size would not bind to its
// parameter.
CString GetTextNoBackupFirmware(int lang)
{
    return PickWording(kNoBackupFirmware, lang);
}
CString GetTextNoBackupOnServer(int lang)
{
    return PickWording(kNoBackupOnServer, lang);
}
CString GetTextCheckingFirmware(int lang)
{
    return PickWording(kCheckingFirmware, lang);
}
CString GetTextCheckingBackupFirmware(int lang)
{
    return PickWording(kCheckingBackupFirmware, lang);
}
CString GetTextCannotGetStatus(int lang)
{
    return PickWording(kCannotGetStatus, lang);
}
CString GetTextFirmwareCorrupted(int lang)
{
    // GetTextFirmwareCorrupted(12) gives the Polish entry, the last in the table; 13 is out of
    // range and gives English.
    return PickWording(kFirmwareCorrupted, lang);
}
CString GetTextWithoutBackupFirmware(int lang)
{
    return PickWording(kWithoutBackupFirmware, lang);
}
CString GetTextAboutToMakeBackup(int lang)
{
    return PickWording(kAboutToMakeBackup, lang);
}
CString GetTextCannotGetDevice(int lang)
{
    // With lang 6 this returns the Spanish entry with its leading blank kept, because PickWording
    // returns the literal unchanged.
    return PickWording(kCannotGetDevice, lang);
}
CString GetTextCannotConnectServer(int lang)
{
    return PickWording(kCannotConnectServer, lang);
}
CString GetTextDownloadLatestFailed(int lang)
{
    return PickWording(kDownloadLatestFailed, lang);
}
CString GetTextCannotOpenFile(int lang)
{
    return PickWording(kCannotOpenFile, lang);
}
CString GetTextAboutToDownloadLatest(int lang)
{
    return PickWording(kAboutToDownloadLatest, lang);
}
CString GetTextAboutToDownloadBackup(int lang)
{
    return PickWording(kAboutToDownloadBackup, lang);
}
CString GetTextUsbNotMatch(int lang)
{
    return PickWording(kUsbNotMatch, lang);
}
CString GetTextCannotUpdateFirmware(int lang)
{
    return PickWording(kCannotUpdateFirmware, lang);
}
// Most entries of kFirmwareNotSupported are two adjacent literals that the compiler joins into one
// string, so only the commas separate languages. Dropping a comma would merge two languages into
// one entry and shift every later language down by one, leaving index 12 nullptr and Polish shown
// in English. The Latin-script first literals end with a blank so the two sentences stay apart;
// the Japanese needs none after its full stop.
CString GetTextFirmwareNotSupported(int lang)
{
    return PickWording(kFirmwareNotSupported, lang);
}
