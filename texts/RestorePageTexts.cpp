/*
 * Holds the title shown above the archived firmware's details in thirteen languages and returns
 * the one for a language index through PickWording.
 */
#include "texts/RestorePageTexts.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// The unnamed namespace gives this table internal linkage, so other files reach it only through
// the accessor below.
const Wordings kBackupFirmwareInformation = {L"Backup Firmware Information",
                                             L"Info. micrologiciel de sauvegarde",
                                             L"Backup-Firmware-Infos",
                                             L"Informazioni Backup Firmware",
                                             L"バックアップファームウェア情報",
                                             L"백업 펌웨어 정보",
                                             L"Inform. Firmware Respaldo",
                                             L"Back-up-firmware-informatie",
                                             L"Сведения о Резервной Копии Прошивки",
                                             L"备份固件信息",
                                             L"Laiteohjelmiston varmuuskopion tiedot",
                                             L"Informace o záloze firmwaru",
                                             L"Informacje o kopii zapasowej oprogramowania układowego"};

} // namespace

// The index goes unchanged to PickWording, so what an index outside the thirteen entries yields is
// up to that function.
CString GetTextBackupFirmwareInformation(int lang)
{
    return PickWording(kBackupFirmwareInformation, lang);
}
