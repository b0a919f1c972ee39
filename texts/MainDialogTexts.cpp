/*
 * Supplies the main dialog's menu captions and its firmware-job notices for each of the 13
 * languages. Plain captions are table rows returned as they stand. The hold-key notices take the
 * product code, read the model table entry's hold key or key pair, map it to the matching key-name
 * function, and call that function with the notice's language so the key name agrees with the
 * sentence. The backup-failure notice gathers two step names, the firmware word and the OK caption
 * from other text modules, then formats them into its wording. No state is kept between calls.
 */
#include "texts/MainDialogTexts.h"

#include "device/model/ModelTable.h"
#include "texts/Captions.h"
#include "texts/KeyNames.h"
#include "texts/MakerInfo.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// Each table has 13 entries in the order above, and the language index passed to PickWording or
// PickWordingText selects the entry; an out-of-range index gives English.
const Wordings kAbout = {L"About...",   L"À propos...",   L"Info...",      L"Informazioni...", L"バージョン情報...",
                         L"정보...",    L"Acerca de...",  L"Info...",      L"О программе...",  L"关于...",
                         L"Tietoja...", L"O aplikaci...", L"Informacje..."};

const Wordings kOnlineHelp = {L"Online Help",         L"Aide en ligne", L"Online-Hilfe",   L"Guida online",
                              L"オンラインヘルプ",    L"온라인 도움말", L"Ayuda en línea", L"Online Help",
                              L"Справка в Интернете", L"在线帮助",      L"Online-ohje",    L"Online nápověda",
                              L"Pomoc online"};

const Wordings kDiagnosticLog = {
    L"Diagnostic Log",    L"Journal de diagnostic",   L"Diagnoseprotokoll",     L"Registro diagnostico", L"診断ログ",
    L"진단 로그",         L"Registro de diagnóstico", L"Diagnoselogboek",       L"Журнал диагностики",   L"诊断日志",
    L"Diagnostiikkaloki", L"Diagnostický protokol",   L"Dziennik diagnostyczny"};

const Wordings kClose = {L"Close",   L"Fermer",  L"Schließen", L"Chiudi", L"閉じる", L"닫기",   L"Cerrar",
                         L"Sluiten", L"Закрыть", L"关闭",      L"Sulje",  L"Zavřít", L"Zamknij"};

// "%s" is a key name (GetKeyName..., written for this sentence).
const Wordings kHoldButton = {L"Press and hold the %s until this message disappears.",
                              L"Maintenez la pression sur %s jusqu'à ce que ce message disparaisse.",
                              L"%s gedrückt halten, bis diese Meldung verschwindet.",
                              L"Tenere premuto il %s finché questo messaggio non scompare.",
                              L"このメッセージが消えるまで%sを押し続けてください。",
                              L"이 메시지가 사라질 때까지 %s을(를) 길게 누르십시오.",
                              L"Mantenga pulsado el %s hasta que desaparezca este mensaje.",
                              L"Houd de %s ingedrukt totdat dit bericht verdwijnt.",
                              L"Нажмите и удерживайте %s, пока это сообщение не исчезнет.",
                              L"请按住%s，直到此消息消失。",
                              L"Pidä %s painettuna, kunnes tämä viesti katoaa.",
                              L"Stiskněte a podržte %s, dokud tato zpráva nezmizí.",
                              L"Naciśnij i przytrzymaj %s, aż ten komunikat zniknie."};

// The two key names stand in the same order in every language.
const Wordings kHoldTwoButtons = {L"Press and hold the %s and %s until this message disappears.",
                                  L"Maintenez la pression sur %s et %s jusqu'à ce que ce message disparaisse.",
                                  L"%s und %s gedrückt halten, bis diese Meldung verschwindet.",
                                  L"Tenere premuti il %s e il %s finché questo messaggio non scompare.",
                                  L"このメッセージが消えるまで%sと%sを押し続けてください。",
                                  L"이 메시지가 사라질 때까지 %s과(와) %s을(를) 길게 누르십시오.",
                                  L"Mantenga pulsados el %s y el %s hasta que desaparezca este mensaje.",
                                  L"Houd de %s en de %s ingedrukt totdat dit bericht verdwijnt.",
                                  L"Нажмите и удерживайте %s и %s, пока это сообщение не исчезнет.",
                                  L"请同时按住%s和%s，直到此消息消失。",
                                  L"Pidä %s ja %s painettuina, kunnes tämä viesti katoaa.",
                                  L"Stiskněte a podržte %s a %s, dokud tato zpráva nezmizí.",
                                  L"Naciśnij i przytrzymaj %s i %s, aż ten komunikat zniknie."};

// Fill-ins in this order in every language: restore step name, restore step
// name, word for firmware, update step name, OK caption. French, German and
// Spanish point to the site's page in their language.
const Wordings kBackupFileFailed = {
    L"Creating a backup file for %s has failed. For %s, download the previous %s file "
    L"from " VELACOR_MAKER_WEB_SITE L", and update the file manually using the Device Manager's %s. "
    L"To continue, click the [%s] button below.",
    L"La création d'un fichier de sauvegarde pour %s a échoué. Pour %s, téléchargez le "
    L"fichier de %s précédent sur " VELACOR_MAKER_WEB_SITE L"/fr, puis mettez à jour le "
    L"fichier manuellement avec la fonction %s du Device Manager. Pour continuer, cliquez sur "
    L"le bouton [%s] ci-dessous.",
    L"Das Erstellen einer Sicherungsdatei für %s ist fehlgeschlagen. Laden Sie für %s die "
    L"vorherige %s-Datei von " VELACOR_MAKER_WEB_SITE L"/de herunter und aktualisieren Sie "
    L"die Datei manuell mit der Funktion %s des Device Managers. Klicken Sie zum Fortfahren "
    L"unten auf [%s].",
    L"Creazione del file di backup per %s non riuscita. Per %s, scaricare il file %s "
    L"precedente da " VELACOR_MAKER_WEB_SITE L", quindi aggiornare il file manualmente con "
    L"la funzione %s di Device Manager. Per continuare, fare clic sul pulsante [%s] qui sotto.",
    L"%sのバックアップファイルの作成に失敗しました。%"
    L"sを行うには"
    L"、" VELACOR_MAKER_WEB_SITE L" から以前の%sファイルをダウンロードし、Device "
                                 L"Managerの%sで手動でファイルをアップデート"
    L"してください。続行するには、下の[%s]ボタンをクリックしてください。",
    L"%s을(를) 위한 백업 파일 생성에 실패했습니다. %s을(를) "
    L"하려면 " VELACOR_MAKER_WEB_SITE L"에서 이전 %s 파일을 다운로드한 후 Device Manager의 %s 기능으로 파일을 수동으로 "
    L"업데이트하십시오. 계속하려면 아래의 [%s] 버튼을 클릭하십시오.",
    L"No se ha podido crear un archivo de copia de seguridad para %s. Para %s, descargue el "
    L"archivo de %s anterior desde " VELACOR_MAKER_WEB_SITE L"/es y actualice el archivo "
    L"manualmente con la función %s del Device Manager. Para continuar, haga clic en el botón "
    L"[%s] de abajo.",
    L"Het maken van een back-upbestand voor %s is mislukt. Download voor %s het vorige "
    L"%s-bestand van " VELACOR_MAKER_WEB_SITE L" en werk het bestand handmatig bij met de "
    L"functie %s van de Device Manager. Klik op de knop [%s] hieronder om door te gaan.",
    L"Не удалось создать файл резервной копии для этапа (%s). Для этапа (%s) загрузите "
    L"предыдущий файл %s с сайта " VELACOR_MAKER_WEB_SITE L" и обновите файл вручную с "
    L"помощью функции (%s) программы Device Manager. Чтобы продолжить, нажмите кнопку [%s] ниже.",
    L"为 %s 创建备份文件失败。如需 %s，请从 " VELACOR_MAKER_WEB_SITE L" 下载之前的%s文件，"
    L"然后使用 Device Manager 的 %s 功能手动更新该文件。要继续，请单击下方的 [%s] 按钮。",
    L"Varmuuskopiotiedoston luominen toimintoa (%s) varten epäonnistui. Toimintoa (%s) varten "
    L"lataa %s edellinen tiedosto osoitteesta " VELACOR_MAKER_WEB_SITE L" ja päivitä "
    L"tiedosto manuaalisesti Device Managerin toiminnolla (%s). Jatka napsauttamalla alla "
    L"olevaa [%s]-painiketta.",
    L"Vytvoření záložního souboru pro %s se nezdařilo. Pro %s stáhněte předchozí soubor %s "
    L"z " VELACOR_MAKER_WEB_SITE L" a aktualizujte soubor ručně pomocí funkce %s aplikace Device "
    L"Manager. Chcete-li pokračovat, klikněte na tlačítko [%s] níže.",
    L"Nie udało się utworzyć pliku kopii zapasowej dla funkcji (%s). Aby użyć funkcji (%s), pobierz "
    L"poprzedni plik %s ze strony " VELACOR_MAKER_WEB_SITE L" i zaktualizuj plik ręcznie za "
    L"pomocą funkcji (%s) programu Device Manager. Aby kontynuować, kliknij przycisk [%s] poniżej."};

using KeyNameFunction = CString (*)(int);

// Returns a function rather than a name, so the caller picks the language at call time; a given
// product code yields the same key in every language.
KeyNameFunction HoldKeyName(int productCode)
{
    // Each listed HoldKey value maps to that key's name function. Phone, and any value this switch
    // does not list, leave the switch and reach the phone button below.
    switch (Model(productCode).HoldButton) {
    case HoldKey::Center: return GetKeyNameCenterButton;
    case HoldKey::Minus: return GetKeyNameMinusButton;
    case HoldKey::L: return GetKeyNameLButton;
    case HoldKey::Pairing: return GetKeyNamePairingButton;
    case HoldKey::Phone: break;
    }
    return GetKeyNamePhoneButton;
}

// The two key-name functions for a two-key notice, kept in the order kHoldTwoButtons fills its two
// %s.
struct KeyPair
{
    KeyNameFunction first;
    KeyNameFunction second;
};

KeyPair HoldKeyNames(int productCode)
{
    // Same scheme as HoldKeyName: a listed pair returns its two functions, while JogDialPhone, or
    // any unlisted value, ends at the jog dial plus phone button default. For LR the L button is
    // named first and the R button second.
    switch (Model(productCode).HoldButtons) {
    case HoldKeyPair::PlusMinus: return {GetKeyNamePlusButton, GetKeyNameMinusButton};
    case HoldKeyPair::CenterPlus: return {GetKeyNameCenterButton, GetKeyNamePlusButton};
    case HoldKeyPair::LR: return {GetKeyNameLButton, GetKeyNameRButton};
    case HoldKeyPair::PttPairing: return {GetKeyNamePttButton, GetKeyNamePairingButton};
    case HoldKeyPair::JogDialPhone: break;
    }
    return {GetKeyNameJogDial, GetKeyNamePhoneButton};
}

} // namespace

// These four captions have no fill-ins, so each one is just the picked table row.
CString GetCaptionAbout(int language)
{
    return PickWording(kAbout, language);
}
CString GetCaptionOnlineHelp(int language)
{
    return PickWording(kOnlineHelp, language);
}
CString GetCaptionDiagnosticLog(int language)
{
    return PickWording(kDiagnosticLog, language);
}
CString GetCaptionClose(int language)
{
    return PickWording(kClose, language);
}
CString GetTextHoldButton(int targetProduct, int language)
{
    CString text;
    // The key-name function is called with the notice's own language, so a French notice gets the
    // French key name with its article, and a Russian one gets the accusative form.
    text.Format(PickWordingText(kHoldButton, language), HoldKeyName(targetProduct)(language));
    return text;
}

CString GetTextHoldTwoButtons(int targetProduct, int language)
{
    // Both names come from one model lookup, so they always belong to the same model entry; a
    // PlusMinus model in English reads "Press and hold the <plus name> and <minus name> until this
    // message disappears."
    const KeyPair keys = HoldKeyNames(targetProduct);
    CString text;
    text.Format(PickWordingText(kHoldTwoButtons, language), keys.first(language), keys.second(language));
    return text;
}

CString GetTextBackupFileFailed(int language)
{
    // Step 4 is the restore step. It is fetched once because the wording uses it for both of its
    // first two fill-ins; step 3, the update step, fills the fourth.
    const CString restoreStep = GetStepName(4, language);
    CString text;
    // The count, order and kind of these arguments must match every row of kBackupFileFailed, so
    // changing the fill-ins of any one language means changing this call as well.
    text.Format(PickWordingText(kBackupFileFailed, language), restoreStep, restoreStep, GetTextFirmware(language),
                GetStepName(3, language), GetCaptionOk(language));
    return text;
}
