/*
 * Builds the self-update messages in a chosen language from per-language tables. Only the offer
 * takes several values. Its product name comes from GetTextProductName, which takes no language,
 * so every language gets the same name. It also takes the new version's numbers with an optional
 * build suffix, and the YES and NO captions of the requested language. The progress and refusal
 * notices are picked rows, with the caller's publisher name added to the unsigned notice. The file
 * filter is a fixed string with no table.
 */
#include "texts/ManagerUpdateTexts.h"

#include "texts/Captions.h"
#include "texts/ProductTexts.h"
#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// Placeholders in every language: name, name, major, minor, suffix, YES, NO,
// name, own major, own minor, own suffix.
const Wordings kUpdatePrompt = {
    L"Newer version of %s is available. Would you like to update %s to v%d.%d%s?\n\nPressing the [%s] button "
    L"will close this program, start downloading the update and guide to installation.\nPressing the [%s] "
    L"button will start %s v%d.%d%s without updating.",
    L"Une nouvelle version de %s est disponible. Voulez-vous mettre à jour %s vers v%d.%d%s\u00a0?\n\nLe bouton "
    L"[%s] ferme ce programme, télécharge la mise à jour et guide l'installation.\nLe bouton [%s] démarre "
    L"%s v%d.%d%s sans mise à jour.",
    L"Eine neuere Version von %s ist verfügbar. Möchten Sie %s auf v%d.%d%s aktualisieren?\n\nDie "
    L"Schaltfläche [%s] schließt dieses Programm, lädt das Update herunter und führt durch die Installation.\n"
    L"Die Schaltfläche [%s] startet %s v%d.%d%s ohne Update.",
    L"È disponibile una versione più recente di %s. Aggiornare %s alla v%d.%d%s?\n\nIl pulsante [%s] chiude "
    L"questo programma, scarica l'aggiornamento e guida all'installazione.\nIl pulsante [%s] avvia %s "
    L"v%d.%d%s senza aggiornare.",
    L"%sの新しいバージョンがあります。%sをv%d.%d%sに更新しますか？\n\n[%s]ボタンを押すと、このプログラムを"
    L"閉じて更新ファイルのダウンロードを開始し、インストールを案内します。\n[%s]ボタンを押すと、更新せずに%s "
    L"v%d.%d%sを起動します。",
    L"%s의 새 버전이 있습니다. %s을(를) v%d.%d%s(으)로 업데이트하시겠습니까?\n\n[%s] 버튼을 누르면 이 프로그램을 "
    L"닫고 업데이트를 다운로드한 후 설치를 안내합니다.\n[%s] 버튼을 누르면 업데이트하지 않고 %s v%d.%d%s을(를) "
    L"시작합니다.",
    L"Hay una versión más reciente de %s. ¿Desea actualizar %s a la v%d.%d%s?\n\nEl botón [%s] cierra este "
    L"programa, descarga la actualización y guía la instalación.\nEl botón [%s] inicia %s v%d.%d%s sin "
    L"actualizar.",
    L"Er is een nieuwere versie van %s beschikbaar. Wilt u %s bijwerken naar v%d.%d%s?\n\nDe knop [%s] sluit "
    L"dit programma, downloadt de update en begeleidt de installatie.\nDe knop [%s] start %s v%d.%d%s zonder "
    L"bij te werken.",
    L"Доступна новая версия %s. Обновить %s до v%d.%d%s?\n\nКнопка [%s] закроет эту программу, начнёт загрузку "
    L"обновления и поможет с установкой.\nКнопка [%s] запустит %s v%d.%d%s без обновления.",
    L"%s有新版本可用。是否将%s更新到v%d.%d%s？\n\n按[%s]按钮将关闭本程序，开始下载更新并引导安装。\n"
    L"按[%s]按钮将不更新而启动%s v%d.%d%s。",
    L"%s on saatavilla uudempana versiona. Päivitetäänkö %s versioon v%d.%d%s?\n\n[%s]-painike sulkee "
    L"tämän ohjelman, lataa päivityksen ja opastaa asennuksessa.\n[%s]-painike käynnistää %s v%d.%d%s "
    L"ilman päivitystä.",
    L"Je k dispozici novější verze %s. Chcete aktualizovat %s na v%d.%d%s?\n\nTlačítko [%s] zavře tento "
    L"program, stáhne aktualizaci a provede instalací.\nTlačítko [%s] spustí %s v%d.%d%s bez aktualizace.",
    L"Dostępna jest nowsza wersja %s. Czy zaktualizować %s do v%d.%d%s?\n\nPrzycisk [%s] zamknie ten program, "
    L"pobierze aktualizację i przeprowadzi instalację.\nPrzycisk [%s] uruchomi %s v%d.%d%s bez aktualizacji.",
};

// The next four tables match the download's outcomes: one shown while it runs, one when it ends,
// and two for a file that was deleted instead of started.
const Wordings kDownloading = {
    L"Downloading the update file.",
    L"Téléchargement du fichier de mise à jour.",
    L"Die Update-Datei wird heruntergeladen.",
    L"Download del file di aggiornamento in corso.",
    L"更新ファイルをダウンロードしています。",
    L"업데이트 파일을 다운로드하고 있습니다.",
    L"Descargando el archivo de actualización.",
    L"Het updatebestand wordt gedownload.",
    L"Загрузка файла обновления.",
    L"正在下载更新文件。",
    L"Päivitystiedostoa ladataan.",
    L"Stahování souboru aktualizace.",
    L"Pobieranie pliku aktualizacji.",
};

const Wordings kDownloaded = {
    L"Successfully downloaded the update file.",
    L"Le fichier de mise à jour a été téléchargé.",
    L"Die Update-Datei wurde heruntergeladen.",
    L"File di aggiornamento scaricato correttamente.",
    L"更新ファイルのダウンロードが完了しました。",
    L"업데이트 파일을 다운로드했습니다.",
    L"El archivo de actualización se ha descargado.",
    L"Het updatebestand is gedownload.",
    L"Файл обновления загружен.",
    L"更新文件下载成功。",
    L"Päivitystiedosto ladattiin.",
    L"Soubor aktualizace byl stažen.",
    L"Plik aktualizacji został pobrany.",
};

const Wordings kIncomplete = {
    L"The update file was not downloaded completely. It was deleted and not started.",
    L"Le fichier de mise à jour est incomplet. Il a été supprimé et n'a pas été lancé.",
    L"Die Update-Datei ist unvollständig. Sie wurde gelöscht und nicht gestartet.",
    L"Il file di aggiornamento è incompleto. È stato eliminato e non è stato avviato.",
    L"更新ファイルを最後までダウンロードできませんでした。ファイルは削除され、起動されていません。",
    L"업데이트 파일을 완전히 다운로드하지 못했습니다. 파일은 삭제되었으며 실행되지 않았습니다.",
    L"El archivo de actualización no se descargó por completo. Se ha eliminado y no se ha iniciado.",
    L"Het updatebestand is niet volledig gedownload. Het is verwijderd en niet gestart.",
    L"Файл обновления загружен не полностью. Он удалён и не был запущен.",
    L"更新文件未完整下载。文件已删除，未启动。",
    L"Päivitystiedostoa ei ladattu kokonaan. Se poistettiin eikä sitä käynnistetty.",
    L"Soubor aktualizace nebyl stažen celý. Byl odstraněn a nebyl spuštěn.",
    L"Plik aktualizacji nie został pobrany w całości. Został usunięty i nie został uruchomiony.",
};

// Its single %s is the publisher the caller passes, put in unchanged whatever language is chosen.
const Wordings kNotSigned = {
    L"The update file does not carry a valid signature of %s. It was deleted and not started.",
    L"Le fichier de mise à jour n'a pas de signature valide de %s. Supprimé, non lancé.",
    L"Die Update-Datei trägt keine gültige Signatur von %s. Sie wurde gelöscht und nicht gestartet.",
    L"Il file di aggiornamento non ha una firma valida di %s. Eliminato, non avviato.",
    L"更新ファイルに%sの有効な署名がありません。ファイルは削除され、起動されていません。",
    L"업데이트 파일에 %s의 유효한 서명이 없습니다. 파일은 삭제되었으며 실행되지 않았습니다.",
    L"El archivo de actualización no tiene una firma válida de %s. Eliminado, no iniciado.",
    L"Het updatebestand heeft geen geldige handtekening van %s. Verwijderd, niet gestart.",
    L"Файл обновления не имеет действительной подписи %s. Он удалён и не был запущен.",
    L"更新文件没有%s的有效签名。文件已删除，未启动。",
    L"Päivitystiedostossa ei ole kelvollista allekirjoitusta (%s). Se poistettiin eikä sitä käynnistetty.",
    L"Soubor aktualizace nemá platný podpis %s. Byl odstraněn a nebyl spuštěn.",
    L"Plik aktualizacji nie ma ważnego podpisu %s. Został usunięty i nie został uruchomiony.",
};

// Builds the third version part of the offer: build 7 gives ".7", so 2, 3 and 7 show as v2.3.7,
// while build 0 or below gives an empty suffix and v2.3.
CString BuildSuffix(int build)
{
    CString suffix;
    // Zero counts as no build, so a ".0" build can never appear.
    if (build > 0)
        suffix.Format(L".%d", build);
    return suffix;
}

} // namespace

CString GetTextManagerUpdatePrompt(int major, int minor, int build, int lang)
{
    // Fetched once because the offer names the product three times.
    const CString name = GetTextProductName();
    CString text;
    // The eleven values follow the order in kUpdatePrompt's comment: the name twice; the new
    // major, minor and suffix; YES and NO in lang; then the name and the three own-version values.
    // %d slots get ints and %s slots get strings, so swapping neighbours of different kinds
    // garbles the text. In English, 2, 3 and build 7 make the question end "update <name> to
    // v2.3.7?".
    text.Format(PickWordingText(kUpdatePrompt, lang), name, name, major, minor, BuildSuffix(build), GetCaptionYes(lang),
                GetCaptionNo(lang), name, 1, 1, L"");
    return text;
}

CString GetTextManagerUpdateDownloading(int lang)
{
    // The progress and incomplete-download getters return their picked row as it stands, because
    // those wordings hold no placeholder.
    return PickWording(kDownloading, lang);
}

CString GetTextManagerUpdateDownloaded(int lang)
{
    return PickWording(kDownloaded, lang);
}

CString GetTextManagerUpdateFilter()
{
    return CString(L"Manager Update Files(*.exe)|");
}

CString GetTextManagerUpdateIncomplete(int lang)
{
    return PickWording(kIncomplete, lang);
}

// Formats rather than picks because the publisher name must be put into the sentence.
CString GetTextManagerUpdateNotSigned(const CString& publisher, int lang)
{
    CString text;
    text.Format(PickWordingText(kNotSigned, lang), publisher);
    return text;
}
