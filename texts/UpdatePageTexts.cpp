/*
 * Supplies the fixed texts of the firmware update page: button captions, headings, numbered step
 * lists, advice and restart messages. Each is a 13-entry table in the language order noted below,
 * read by a getter that passes the language number straight to PickWording, so out-of-range
 * numbers are handled there. The getters share no state and may be called in any order. Most texts
 * come back complete; the power-cycle text is a Format pattern whose single "%s" the caller fills.
 * The file-filter getter is the one text that does not vary by language.
 */
#include "texts/UpdatePageTexts.h"

#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
namespace {

// Each caption ends in an ellipsis, written as three dots except in Finnish, which uses the single
// ellipsis character. Keep the same form when adding or changing a wording.
const Wordings kCaptionBrowse = {L"Browse...",   L"Explorer...",  L"Durchsuchen...", L"Sfoglia...", L"参照...",
                                 L"찾아보기...", L"Examinar...",  L"Bladeren...",    L"Обзор...",   L"浏览...",
                                 L"Selaa…",      L"Procházet...", L"Przeglądaj..."};

// Italian keeps the English word as its caption, so the en and it entries are identical.
const Wordings kCaptionDownload = {L"Download...",     L"Télécharger...", L"Herunterladen...", L"Download...",
                                   L"ダウンロード...", L"다운로드...",    L"Descargar...",   L"Downloaden...",
                                   L"Загрузить...",    L"下载...",        L"Lataa…",         L"Stáhnout...",
                                   L"Pobierz..."};

// A short heading whose English form is title-cased. Spanish uses an abbreviation ("Rcte.") rather
// than the full word.
const Wordings kLatestVersion = {L"Latest Version",   L"Dernière version", L"Neueste Version",   L"Ultima versione",
                                 L"最新のバージョン", L"최신 버전",        L"Versión más Rcte.", L"Nieuwste versie",
                                 L"Последняя Версия", L"最新版本",         L"Uusin versio",      L"Nejnovější verze",
                                 L"Najnowsza wersja"};

// Another heading. Some languages keep title case (English, Spanish, Russian) and others use
// sentence case, so changes follow each entry's own style rather than one rule.
const Wordings kFirmwareToUpdate = {L"Firmware To Update",
                                    L"Micrologiciel à mettre à jour",
                                    L"Zu aktualisierende Firmware",
                                    L"Firmware da aggiornare",
                                    L"更新するファームウェア",
                                    L"업데이트할 펌웨어",
                                    L"Firmware que Actualizar",
                                    L"Firmware om bij te werken",
                                    L"Прошивка, Подлежащая Обновлению",
                                    L"固件将更新",
                                    L"Päivitettävä laiteohjelmisto",
                                    L"Firmware k aktualizaci",
                                    L"Oprogramowanie układowe do aktualizacji"};

// Three numbered steps with line breaks placed by hand. Each "\n" is followed by four spaces so
// continuation lines sit under the text after "1. ". Re-wrapping one language means moving both
// the break and the indent. The bracketed button names are literal translated words, not filled in
// from GetCaptionDownload or any caption getter. A caption change therefore does not reach these
// steps and must be repeated here for every language.
const Wordings kVoicePromptSteps = {
    L"1. To change the language of the voice prompt, click on the drop down\n    menu to select your desired voice "
    L"prompt language.\n2. Press [DOWNLOAD] to download the firmware for your desired voice\n    prompt language to "
    L"your computer.\n3. Press [UPDATE] to proceed with the firmware update.",
    L"1. Pour modifier la langue des messages vocaux, cliquez sur le menu\n    déroulant pour sélectionner la "
    L"langue souhaitée.\n2. Appuyez sur [TÉLÉCHARGER] pour télécharger sur votre ordinateur le\n    micrologiciel "
    L"correspondant à la langue souhaitée pour les messages\n    vocaux.\n3. Appuyez sur [METTRE À JOUR] pour "
    L"effectuer la mise à jour du\n    micrologiciel.",
    L"1. Klicken Sie zum Ändern der Sprache für die Sprachansagen auf das\n    Drop-down-Menü, um die gewünschte "
    L"Sprache für die Sprachansagen\n    auszuwählen.\n2. Wählen Sie zum Herunterladen der Firmware für die "
    L"gewünschte\n    Sprache für die Sprachansagen auf Ihren Computer die\n    Option [HERUNTERLADEN] aus.\n3. Wählen "
    L"Sie zum Fortfahren mit dem Firmware-Update [UPDATE] aus.",
    L"1. Per cambiare la lingua del messaggio vocale, fare clic sul menu a\n    tendina e selezionare la lingua per "
    L"messaggi vocali desiderata.\n2. Premere [DOWNLOAD] per scaricare sul computer il firmware della\n    lingua per "
    L"messaggi vocali desiderata.\n3. Premere [AGGIORNA] per procedere con l'aggiornamento del firmware.",
    L"1. 音声ガイドの言語を変更するには、「音声ガイド」横にあるドロップ\n    "
    L"ダウンメニューをクリックし、お使いになる言語を選択\n    してください。\n2. "
    L"[ダウンロード]ボタンを押して、選択済みの言語ファームウェアを\n    指定した場所にダウンロードしてください。\n3. "
    L"[アップデート]ボタンを押し、ファームウェアのアップデートを\n    開始してください。",
    L"1. 음성 안내 언어를 변경하려면 드롭 다운 메뉴를 클릭하고 원하는\n    언어를 선택하세요.\n2. [다운로드] 버튼을 "
    L"눌러 원하는 음성 안내 언어의 펌웨어를 다운로드하세요.\n3. [업데이트] 버튼을 눌러 펌웨어 업데이트를 진행하세요.",
    L"1. Para cambiar el idioma de las indicaciones de voz, haga clic en el menú\n    desplegable para seleccionar el "
    L"idioma que desee para las\n    indicaciones de voz.\n2. Pulse [DESCARGAR] para descargar el firmware del idioma "
    L"que desee\n    para las indicaciones de voz en su ordenador.\n3. Pulse [ACTUALIZAR] para continuar con la "
    L"actualización de firmware.",
    L"1. Als u de taal van de gesproken meldingen wilt wijzigen, klikt u op\n    het vervolgkeuzemenu om de gewenste "
    L"taal voor gesproken meldingen\n    te selecteren.\n2. Druk op [DOWNLOADEN] om de firmware voor de gewenste taal "
    L"voor\n    gesproken meldingen te downloaden naar uw computer.\n3. Druk op [BIJWERKEN] om door te gaan met de "
    L"firmware-update.",
    L"1. Чтобы изменить язык голосовых подсказок, выберите нужный язык\n    в раскрывающемся меню.\n2. Нажмите "
    L"[ЗАГРУЗИТЬ], чтобы загрузить прошивку для необходимого\n    языка голосовых подсказок на компьютер.\n3. Нажмите "
    L"[ОБНОВИТЬ], чтобы обновить прошивку.",
    L"1.如需更改语音提示语言，请点击下拉菜单，然后选择所需的语音提示\n    语言。\n2.按下 "
    L"[下载]，将所需语音提示语言的固件下载到计算机。\n3.按下 [更新] 进行固件更新。",
    L"1. Äänikehotteiden kielen vaihtamiseksi, valitse pudotusvalikosta\n    haluamasi äänikehotteiden kieli.\n2. "
    L"Paina [LATAA] ladataksesi haluamasi äänikehotteiden kielen\n    laiteohjelmiston tietokoneellesi.\n3. Paina "
    L"[PÄIVITÄ] päivittääksesi laiteohjelmiston.",
    L"1. Chcete-li změnit jazyk hlasových výzev, klepněte na rozevírací \n    nabídku a vyberte požadovaný jazyk "
    L"hlasových výzev.\n2. Chcete-li stáhnout firmware pro požadovaný jazyk hlasových výzev \n    do počítače, "
    L"stiskněte tlačítko [STÁHNOUT].\n3. Pokračujte v aktualizaci firmwaru stisknutím tlačítka [AKTUALIZOVAT].",
    L"1. Aby zmienić język komunikatów głosowych, kliknij menu rozwijane, \n    aby wybrać żądany język komunikatów "
    L"głosowych.\n2. Naciśnij polecenie [POBIERZ], aby pobrać oprogramowanie układowe \n    w żądanym języku "
    L"komunikatów głosowych na komputer.\n3. Naciśnij przycisk [AKTUALIZUJ], by kontynuować aktualizację \n    "
    L"oprogramowania układowego."};

// One paragraph with no "\n" in any language, unlike the step lists around it. Several languages
// shorten words with abbreviations (French "param.", German "Tel.") where English spells them out.
const Wordings kPairAgainAdvice = {
    L"It is strongly recommended to clear the existing pairing information from the phone and to perform a Bluetooth "
    L"pairing again. You need to reconfigure the device setting again according to your original setting.",
    L"Il est vivement conseillé d'effacer les données de couplage existantes sur le téléphone et de procéder à nouveau "
    L"au couplage Bluetooth. Vous devez à nouveau reconfigurer les param. périph. selon les param. originaux.",
    L"Es wird dringend empfohlen, vorhandenen Verbindungsinfos vom Tel. zu löschen u. erneut ein Bluetooth Pairing "
    L"durchzuführen. Geräteeinstellung neu konfigurieren, um ursprüngliche Einstellungen zu erhalten.",
    L"Si consiglia di cancellare dal telefono le affiliazioni esistenti e di eseguire nuovamente l'affiliazione "
    L"Bluetooth. Riconfigurare le impostazioni del dispositivo in base alle impostazioni iniziali.",
    L"電話からの既存のペアリング情報を消去し、Bluetoothペアリングを再実行することを強くお奨めします。元の設定に従って、"
    L"デバイス設定を再構成する必要があります。",
    L"전화의 기존 페어링 정보를 삭제하고 블루투스 페어링을 다시 실행하기를 적극 권장합니다. 장치의 원래 설정에 따라 "
    L"장치 설정을 다시 구성해야 합니다.",
    L"Se recomienda borrar del teléfono la información de emparejamiento existente y volver a realizar un "
    L"emparejamiento Bluetooth. Debe volver a configurar el dispositivo según la configuración original.",
    L"Het wordt sterk aanbevolen om de bestaande koppelingsinformatie te wissen van de telefoon en opnieuw een "
    L"Bluetooth-koppeling uit te voeren. U moet de instellingen van het apparaat opnieuw configureren volgens uw "
    L"oorspronkelijke instelling.",
    L"Настоятельно рекомендуется удалить с телефона информацию о текущем подключении и произвести подключение по "
    L"Bluetooth повторно. Необходимо повторно изменить конфигурацию устройства в соответствии с первоначальными "
    L"настройками.",
    L"强烈建议清除手机中的现有配对信息并再次执行蓝牙配对。您需要依据您的原始设置重新配置设备设置。",
    L"On hyvin suositeltavaa, että poistat nykyiset paritustiedot puhelimesta ja muodostat laitteet pariksi uudelleen. "
    L"Tee laiteasetukset uudelleen alkuperäisten asetustesi mukaisesti.",
    L"Důrazně se doporučuje vymazat z telefonu existující informace o párování a znovu provést párování Bluetooth. "
    L"Musíte znovu změnit nastavení zařízení podle původního nastavení.",
    L"Usilnie zaleca się usunięcie istniejących informacji parowania z telefonu i ponowne wykonanie parowania urządzeń "
    L"Bluetooth. Należy skonfigurować ponownie ustawienie urządzenia zgodnie z pierwotnym ustawieniem."};

// Four numbered steps, and every language's text ends with "\n" after step four, so anything
// appended starts on a fresh line. The device name is written literally in each entry. The [OK]
// label is translated in Korean and Chinese but kept as "OK" elsewhere. Continuation lines use the
// same four-space indent as the voice-prompt steps.
const Wordings kCameraReconnectSteps = {
    L"1. Disconnect the USB cable from the ORBIS.\n2. Wait until the ORBIS completes update and powers off.\n3. "
    L"Connect USB cable to the ORBIS and then power on it.\n4. Press [OK] button.\n",
    L"1. Débranchez le câble USB du ORBIS.\n2. Attendez que le ORBIS termine la mise à jour et s'éteigne.\n3. "
    L"Connectez le câble USB au ORBIS, puis mettez-le en marche.\n4. Appuyez sur le bouton [OK].\n",
    L"1. Trennen Sie das USB-Kabel von der ORBIS.\n2. Warten Sie, bis die ORBIS die Aktualisierung abgeschlossen\n    "
    L"hat und sich ausschaltet.\n3. Schließen Sie das USB-Kabel an die ORBIS an und schalten\n    Sie sie dann "
    L"ein.\n4. Drücken Sie die Taste [OK].\n",
    L"1. Scollegare il cavo USB da ORBIS.\n2. Attendere finché ORBIS non completa l'aggiornamento e si\n    "
    L"spegne.\n3. Collegare il cavo USB a ORBIS e quindi accenderla.\n4. Premere il tasto [OK].\n",
    L"1. ORBISからUSBケーブルを取り外します。\n2. ORBISがアップデートを完了し、電源オフになるまで\n    待ちます。\n3. "
    L"USBケーブルをORBISに接続してから電源を入れます。\n4. [OK]ボタンを押します。\n",
    L"1. ORBIS에서 USB 케이블을 분리하세요.\n2. ORBIS가 업데이트를 완료하고 전원이 꺼질 때까지 기다려주세요.\n3. USB "
    L"케이블을 연결한 다음 전원을 켜세요.\n4. [확인] 버튼을 누르세요.\n",
    L"1. Desconectar el cable USB del ORBIS.\n2. Espere hasta que el ORBIS complete la actualización y se\n    "
    L"apague.\n3. Conecte el cable USB al ORBIS y luego enciéndalo.\n4. Apretar el botón [OK].\n",
    L"1. Verwijder de USB-kabel uit de ORBIS.\n2. Wacht totdat de ORBIS de update voltooit en wordt\n    "
    L"uitgeschakeld.\n3. Steek de USB-kabel in de ORBIS en zet deze aan.\n4. Druk op de knop [OK].\n",
    L"1. Отсоедините USB-кабель от устройства ORBIS.\n2. Дождитесь, пока устройство ORBIS не закончит процедуру \n    "
    L"обновления и выключится. \n3. Соедините USB-кабель с устройством ORBIS и затем \n    включите его. \n4. Нажмите "
    L"кнопку [OK].\n",
    L"1.将 USB 电缆从 ORBIS 上断开连接。\n2.等待 ORBIS 完成更新并关闭电源。 \n3.将 USB 电缆连接至 "
    L"ORBIS，然后打开电源。 \n4.按下 [确定] 按钮。\n",
    L"1. Irrota USB-kaapeli ORBIS -kamerasta.\n2. Odota kunnes ORBIS lopettaa päivityksen ja sammuu.\n3. Yhdistä "
    L"USB-kaapeli ORBIS-kameraan ja kytke se sitten päälle.\n4. Paina [OK] -painiketta.\n",
    L"1. Odpojte kabel USB od kamery ORBIS.\n2. Počkejte, až kamera ORBIS dokončí aktualizaci a vypne se.\n3. "
    L"Připojte USB kabel ke kameře ORBIS, a poté ji zapněte.\n4. Stiskněte tlačítko [OK].\n",
    L"1. Odłącz kabel USB od urządzenia ORBIS.\n2. Czekaj, aż ORBIS ukończy aktualizację i się wyłączy.\n3. Podłącz "
    L"kabel USB do urządzenia ORBIS i włącz je ponownie.\n4. Naciśnij przycisk [OK].\n"};

// A Format pattern rather than finished text. "%s" opens every entry and is followed by a line
// break and the power-cycle instruction. Each of the 13 entries has exactly one "%s", matching
// English as the registry's FormatPattern rule requires. With a status text S, English gives "S."
// then a new line and "Power off and power on ... to apply new firmware.".
const Wordings kPowerCycleToApply = {
    L"%s.\nPower off and power on PV42 to apply new firmware.",
    L"%s.\nMise hors tension et mise sous tension du PV42 pour appliquer le nouveau micrologiciel.",
    L"%s.\nPV42 aus- und einschalten, um neue Firmware auszuführen.",
    L"%s.\nSpegnere e accendere PV42 per installare il nuovo firmware.",
    L"%s.\n新しいファームウェアを適用するため、PV42の電源を入れ直します。",
    L"%s.\n새 펌웨어를 적용하려면 PV42을 껐다가 켜야 합니다.",
    L"%s.\nApague y encienda PV42 para aplicar el nuevo firmware.",
    L"%s.\nZet de PV42 uit en weer aan om de nieuwe firmware toe te passen.",
    L"%s.\nВыключите и включите устройство PV42, чтобы применить новую прошивку",
    L"%s.\n关闭 PV42 的电源，然后重新打开电源以应用新固件。",
    L"%s.\nKäynnistä PV42 uudelleen ottaaksesi käyttöön uuden laiteohjelmiston.",
    L"%s\nChcete-li použít nový firmware, vypněte a zapněte PV42.",
    L"%s\nWyłącz i włącz zasilanie urządzenia PV42, aby zastosować nowe oprogramowanie układowe."};

// A plain sentence with no placeholder and no closing period, returned as is.
const Wordings kDeviceNotRestarted = {L"The device did not restart",
                                      L"L'appareil n'a pas redémarré",
                                      L"Das Gerät wurde nicht neu gestartet",
                                      L"Il dispositivo non si è riavviato",
                                      L"デバイスが再起動しませんでした",
                                      L"장치가 다시 시작되지 않았습니다",
                                      L"El dispositivo no se reinició",
                                      L"Het apparaat is niet opnieuw opgestart",
                                      L"Устройство не перезапустилось",
                                      L"设备未重新启动",
                                      L"Laite ei käynnistynyt uudelleen",
                                      L"Zařízení se nerestartovalo",
                                      L"Urządzenie nie uruchomiło się ponownie"};

} // namespace

// Like every getter below, it only selects the entry for lang. Callers get a fresh CString each
// time and may change it freely.
CString GetCaptionBrowse(int lang)
{
    return PickWording(kCaptionBrowse, lang);
}

CString GetCaptionDownload(int lang)
{
    return PickWording(kCaptionDownload, lang);
}

CString GetTextLatestVersion(int lang)
{
    return PickWording(kLatestVersion, lang);
}

CString GetTextFirmwareToUpdate(int lang)
{
    return PickWording(kFirmwareToUpdate, lang);
}

// The parameter is unnamed because the same fixed text is returned for every language. The
// trailing "|" is part of the returned string.
CString GetFirmwareFileFilter(int /*lang*/)
{
    return CString(L"Firmware Files(*.img)|");
}

// The text already holds its line breaks and indents, so a caller needs no further formatting
// beyond displaying it.
CString GetTextVoicePromptSteps(int lang)
{
    return PickWording(kVoicePromptSteps, lang);
}

CString GetTextPairAgainAdvice(int lang)
{
    return PickWording(kPairAgainAdvice, lang);
}

// The final "\n" of every entry comes back as part of the result.
CString GetTextCameraReconnectSteps(int lang)
{
    return PickWording(kCameraReconnectSteps, lang);
}

// Returns the pattern with "%s" still in it. The caller must Format it with exactly one string
// argument before showing it, or the placeholder appears literally.
CString GetTextPowerCycleToApply(int lang)
{
    return PickWording(kPowerCycleToApply, lang);
}

CString GetTextDeviceNotRestarted(int lang)
{
    // Returns a complete sentence with nothing to fill, unlike GetTextPowerCycleToApply just
    // above.
    return PickWording(kDeviceNotRestarted, lang);
}
