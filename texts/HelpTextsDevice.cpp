/*
 * Supplies the help texts shown for headset and device settings, in thirteen languages. Each
 * setting has its own Wordings table in an anonymous namespace, so only the getters in this file
 * can reach it. Every table lists its wide-string entries in the same order: English, French,
 * German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
 * Each public getter passes its table and the caller's language value to PickWording and returns
 * the resulting CString. The three tables for Auto On-Off and ESS leave the Japanese, Korean,
 * Russian, Chinese, Finnish, Czech and Polish slots as nullptr.
 */
#include "texts/HelpTextsDevice.h"

#include "texts/Wordings.h"

namespace {

// Every entry has the form "[Title]\nBody". Because all getters pass the same language value into
// tables of the same order, a language added to one table needs the same slot in every other
// table, or later slots would be read as the wrong language.
Wordings kVoicePrompt = {
    L"[Voice Prompt]\nEnable or Disable voice prompts.",
    L"[Messages vocaux]\nActive ou désactive les messages vocaux.",
    L"[Sprachansagen]\nSprachansagen aktivieren oder deaktivieren.",
    L"[Messaggi vocali]\nAttiva o disattiva i messaggi vocali.",
    L"[音声ガイド]\n音声ガイドを有効または無効にします。",
    L"[음성 안내]\n음성 안내를 활성화하거나 비활성화합니다.",
    L"[Indicaciones de voz]\nActiva o desactiva las indicaciones de voz.",
    L"[Gesproken meldingen]\nGesproken meldingen in- of uitschakelen.",
    L"[Голосовые подсказки]\nВключение или отключение голосовых подсказок.",
    L"[语音提示]\n启用或禁用语音提示。",
    L"[Äänikehotteet]\nOta äänikehotteet käyttöön tai poista ne käytöstä.",
    L"[Hlasové výzvy]\nZapnutí nebo vypnutí hlasových výzev.",
    L"[Komunikaty głosowe]\nWłączanie lub wyłączanie komunikatów głosowych.",
};

// Adjacent wide string literals are joined at compile time, so an entry split over two source
// lines is still one string. A missing comma between two entries would silently merge them and
// move every following language up one slot.
Wordings kVoiceCommand = {
    L"[Voice Command]\nThe voice command of the headset allows you to operate certain operations by simply using your "
    L"voice. You can control the headset completely handsfree using the voice recognition.",
    L"[Commande vocale]\nLa commande vocale du casque vous permet d'effectuer certaines opérations simplement avec "
    L"votre voix. Grâce à la reconnaissance vocale, vous pouvez commander le casque entièrement en mains libres.",
    L"[Sprachbefehl]\nMit den Sprachbefehlen des Headsets können Sie bestimmte Funktionen einfach mit Ihrer Stimme "
    L"ausführen. Dank der Spracherkennung lässt sich das Headset vollständig freihändig bedienen.",
    L"[Comando vocale]\nIl comando vocale dell'auricolare consente di eseguire determinate operazioni semplicemente "
    L"con la voce. Grazie al riconoscimento vocale è possibile controllare l'auricolare completamente a mani libere.",
    L"[音声コマンド]"
    L"\nヘッドセットの音声コマンドを使用すると、声だけで特定の操作を行うことができます。音声認識により、ヘッドセットを"
    L"完全にハンズフリーで操作できます。",
    L"[음성 명령]\n헤드셋의 음성 명령을 사용하면 목소리만으로 특정 동작을 실행할 수 있습니다. 음성 인식을 사용하여 "
    L"헤드셋을 완전히 핸즈프리로 제어할 수 있습니다.",
    L"[Comando de voz]\nEl comando de voz del auricular le permite realizar determinadas operaciones simplemente con "
    L"la voz. Gracias al reconocimiento de voz, puede controlar el auricular totalmente en modo manos libres.",
    L"[Spraakopdracht]\nMet de spraakopdrachten van de headset kunt u bepaalde handelingen eenvoudig met uw stem "
    L"uitvoeren. Dankzij de spraakherkenning bedient u de headset volledig handsfree.",
    L"[Голосовая команда]\nГолосовые команды гарнитуры позволяют выполнять некоторые действия просто голосом. "
    L"Благодаря распознаванию речи гарнитурой можно управлять полностью без помощи рук.",
    L"[语音命令]\n耳机的语音命令功能让您只需使用声音即可执行某些操作。借助语音识别，您可以完全免提地控制耳机。",
    L"[Äänikomento]\nKuulokemikrofonin äänikomennoilla voit suorittaa tiettyjä toimintoja pelkällä äänelläsi. "
    L"Puheentunnistuksen avulla voit ohjata kuulokemikrofonia täysin ilman käsiä.",
    L"[Hlasový příkaz]\nHlasové příkazy headsetu umožňují provádět některé operace pouze hlasem. Díky rozpoznávání "
    L"hlasu můžete headset ovládat zcela bez použití rukou.",
    L"[Polecenie głosowe]\nPolecenia głosowe zestawu słuchawkowego pozwalają wykonywać niektóre czynności wyłącznie "
    L"głosem. Dzięki rozpoznawaniu mowy możesz sterować zestawem całkowicie bez użycia rąk.",
};

// This body names both voice prompts and voice commands. The Unit Language text below names only
// voice prompts, so the two help texts should not be made identical.
Wordings kHeadsetLanguage = {
    L"[Headset Language]\nSelect your voice prompt and voice command language.",
    L"[Langue du casque]\nSélectionnez la langue des messages vocaux et des commandes vocales.",
    L"[Headset-Sprache]\nWählen Sie die Sprache für Sprachansagen und Sprachbefehle.",
    L"[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali e dei comandi vocali.",
    L"[ヘッドセットの言語]\n音声ガイドと音声コマンドの言語を選択します。",
    L"[헤드셋 언어]\n음성 안내와 음성 명령의 언어를 선택합니다.",
    L"[Idioma del auricular]\nSeleccione el idioma de las indicaciones de voz y de los comandos de voz.",
    L"[Taal van headset]\nSelecteer de taal voor gesproken meldingen en spraakopdrachten.",
    L"[Язык гарнитуры]\nВыберите язык голосовых подсказок и голосовых команд.",
    L"[耳机语言]\n选择语音提示和语音命令的语言。",
    L"[Kuulokemikrofonin kieli]\nValitse äänikehotteiden ja äänikomentojen kieli.",
    L"[Jazyk headsetu]\nVyberte jazyk hlasových výzev a hlasových příkazů.",
    L"[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych i poleceń głosowych.",
};

// This table has the same thirteen filled slots as the Headset Language table, and only its body
// differs.
Wordings kUnitLanguage = {
    L"[Unit Language]\nSelect your voice prompt language.",
    L"[Langue de l'appareil]\nSélectionnez la langue des messages vocaux.",
    L"[Gerätesprache]\nWählen Sie die Sprache der Sprachansagen.",
    L"[Lingua del dispositivo]\nSelezionare la lingua dei messaggi vocali.",
    L"[本体の言語]\n音声ガイドの言語を選択します。",
    L"[기기 언어]\n음성 안내 언어를 선택합니다.",
    L"[Idioma de la unidad]\nSeleccione el idioma de las indicaciones de voz.",
    L"[Taal van apparaat]\nSelecteer de taal voor gesproken meldingen.",
    L"[Язык устройства]\nВыберите язык голосовых подсказок.",
    L"[设备语言]\n选择语音提示的语言。",
    L"[Laitteen kieli]\nValitse äänikehotteiden kieli.",
    L"[Jazyk zařízení]\nVyberte jazyk hlasových výzev.",
    L"[Język urządzenia]\nWybierz język komunikatów głosowych.",
};

// In the Japanese entry, the title and the "\n" are in separate literals. Literal joining still
// gives the usual title, newline, body layout, so a line can be split anywhere inside an entry
// without changing the text.
Wordings kAdvancedFeatures = {
    L"[Advanced features]\nAdvanced features activates the advanced features of headset buttons such as conference "
    L"call, fm scan.",
    L"[Fonctions avancées]\nCette option active les fonctions avancées des boutons du casque, comme l'appel en "
    L"conférence ou la recherche FM.",
    L"[Erweiterte Funktionen]\nDiese Option aktiviert die erweiterten Funktionen der Headset-Tasten, etwa "
    L"Konferenzgespräch und UKW-Suchlauf.",
    L"[Funzioni avanzate]\nQuesta opzione attiva le funzioni avanzate dei pulsanti dell'auricolare, come la chiamata "
    L"in conferenza e la ricerca FM.",
    L"[拡張機能]"
    L"\n拡張機能を有効にすると、電話会議やFMスキャンなど、ヘッドセットのボタンの拡張機能が使えるようになります。",
    L"[고급 기능]\n고급 기능은 다자간 통화, FM 검색 등 헤드셋 버튼의 고급 기능을 활성화합니다.",
    L"[Funciones avanzadas]\nEsta opción activa las funciones avanzadas de los botones del auricular, como la llamada "
    L"de conferencia o la búsqueda FM.",
    L"[Geavanceerde functies]\nDeze optie schakelt de geavanceerde functies van de headsetknoppen in, zoals "
    L"vergadergesprekken en FM-zoeken.",
    L"[Расширенные функции]\nЭтот параметр включает расширенные функции кнопок гарнитуры, например конференц-связь и "
    L"поиск FM-станций.",
    L"[高级功能]\n高级功能可启用耳机按键的高级功能，如电话会议、FM 扫描等。",
    L"[Lisätoiminnot]\nTämä asetus ottaa käyttöön kuulokemikrofonin painikkeiden lisätoiminnot, kuten "
    L"neuvottelupuhelun ja FM-haun.",
    L"[Pokročilé funkce]\nTato možnost zapíná pokročilé funkce tlačítek headsetu, například konferenční hovor a "
    L"vyhledávání stanic FM.",
    L"[Funkcje zaawansowane]\nTa opcja włącza zaawansowane funkcje przycisków zestawu słuchawkowego, takie jak "
    L"połączenie konferencyjne i wyszukiwanie stacji FM.",
};

// Each body repeats the setting's name. Renaming the setting means editing both the title and the
// body in all thirteen entries. The German and Polish entries use typographic quotation marks
// inside the literals, which need no escaping in a wide string.
Wordings kWhiteLedAlwaysOn = {
    L"[White LED Always On]\nWhen White LED Always On is enabled, the status LED will remain solid white. Enabling "
    L"White LED Always On on the headset will reduces battery usage time.",
    L"[LED blanche toujours allumée]\nLorsque l'option LED blanche toujours allumée est activée, le voyant d'état "
    L"reste allumé en blanc fixe. L'activation de cette option réduit l'autonomie de la batterie du casque.",
    L"[Weiße LED immer an]\nWenn „Weiße LED immer an“ aktiviert ist, leuchtet die Status-LED dauerhaft weiß. Wenn Sie "
    L"diese Option am Headset aktivieren, verkürzt sich die Akkulaufzeit.",
    L"[LED bianco sempre acceso]\nQuando l'opzione LED bianco sempre acceso è attiva, il LED di stato resta acceso in "
    L"bianco fisso. Attivando questa opzione si riduce l'autonomia della batteria dell'auricolare.",
    L"[白色LED常時点灯]"
    L"\n白色LED常時点灯を有効にすると、ステータスLEDが白色で点灯し続けます。ヘッドセットで白色LED常時点灯を有効にすると"
    L"、バッテリーの使用時間が短くなります。",
    L"[흰색 LED 항상 켜짐]\n흰색 LED 항상 켜짐을 활성화하면 상태 LED가 흰색으로 계속 켜져 있습니다. 헤드셋에서 흰색 "
    L"LED 항상 켜짐을 활성화하면 배터리 사용 시간이 줄어듭니다.",
    L"[LED blanco siempre encendido]\nCuando la opción LED blanco siempre encendido está activada, el LED de estado "
    L"permanece encendido en blanco fijo. Activar esta opción en el auricular reduce la autonomía de la batería.",
    L"[Witte led altijd aan]\nAls Witte led altijd aan is ingeschakeld, blijft de statusled continu wit branden. Als u "
    L"deze optie op de headset inschakelt, gaat de batterij minder lang mee.",
    L"[Белый светодиод всегда вкл.]\nЕсли параметр «Белый светодиод всегда вкл.» включён, индикатор состояния "
    L"постоянно светится белым. Включение этой функции на гарнитуре сокращает время работы от аккумулятора.",
    L"[白色 LED 常亮]\n启用白色 LED 常亮后，状态 LED 将保持白色常亮。在耳机上启用白色 LED 常亮会缩短电池使用时间。",
    L"[Valkoinen LED aina päällä]\nKun Valkoinen LED aina päällä on käytössä, tilan merkkivalo palaa jatkuvasti "
    L"valkoisena. Asetuksen ottaminen käyttöön kuulokemikrofonissa lyhentää akun käyttöaikaa.",
    L"[Bílá LED vždy zapnutá]\nKdyž je funkce Bílá LED vždy zapnutá aktivní, stavová LED trvale svítí bíle. Zapnutí "
    L"této funkce na headsetu zkracuje dobu provozu na baterii.",
    L"[Biała dioda LED zawsze włączona]\nGdy opcja „Biała dioda LED zawsze włączona” jest aktywna, dioda stanu świeci "
    L"stale na biało. Włączenie tej opcji w zestawie słuchawkowym skraca czas pracy na baterii.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish have no
// wording of their own and show English; the title stays English everywhere.
Wordings kAutoOnOff = {
    L"[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the J453 system goes into “deep sleep” mode.",
    L"[Auto On-Off]\nSi le casque ne bouge pas pendant plus de 60 secondes, le système J453 passe en mode « veille "
    L"profonde ».",
    L"[Auto On-Off]\nWenn sich der Helm länger als 60 Sekunden nicht bewegt, wechselt das J453-System in den "
    L"„Tiefschlaf“-Modus.",
    L"[Auto On-Off]\nSe il casco non si muove per più di 60 secondi, il sistema J453 passa alla modalità “sospensione "
    L"profonda”.",
    nullptr,
    nullptr,
    L"[Auto On-Off]\nSi el casco no se mueve durante más de 60 segundos, el sistema J453 pasa al modo «suspensión "
    L"profunda».",
    L"[Auto On-Off]\nAls de helm langer dan 60 seconden niet beweegt, gaat het J453-systeem naar de modus ‘diepe "
    L"slaap’.",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Japanese, Korean, Russian, Chinese and Finnish once showed a bare message
// key here; they show English instead, like Czech and Polish.
Wordings kEssStatus = {
    L"[ESS Status]\nThe system is equipped with a LED system to assist emergency braking. In case of sudden braking, "
    L"the LEDs on the J457G flash for a few seconds.",
    L"[État ESS]\nLe système est équipé de LED qui signalent les freinages d'urgence. En cas de freinage brusque, les "
    L"LED du J457G clignotent pendant quelques secondes.",
    L"[ESS-Status]\nDas System ist mit LEDs ausgestattet, die Notbremsungen anzeigen. Bei plötzlichem Bremsen blinken "
    L"die LEDs am J457G einige Sekunden lang.",
    L"[Stato ESS]\nIl sistema è dotato di LED che segnalano le frenate di emergenza. In caso di frenata improvvisa, i "
    L"LED del J457G lampeggiano per alcuni secondi.",
    nullptr,
    nullptr,
    L"[Estado ESS]\nEl sistema está equipado con LED que señalan las frenadas de emergencia. En caso de frenada "
    L"brusca, los LED del J457G parpadean durante unos segundos.",
    L"[ESS-status]\nHet systeem is uitgerust met leds die noodremmingen aangeven. Bij plotseling remmen knipperen de "
    L"leds op de J457G enkele seconden.",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Same languages as the ESS status text; the two lines are part of the layout.
Wordings kEssSensitivity = {
    L"[ESS Sensitivity]\nLow: the stop signal turns on during sudden braking only.\nHigh: the stop signal turns on "
    L"during slight braking as well.",
    L"[Sensibilité ESS]\nFaible\u00a0: le signal de freinage s'allume uniquement lors d'un freinage brusque.\nÉlevée\u00a0: le "
    L"signal de freinage s'allume aussi lors d'un léger freinage.",
    L"[ESS-Empfindlichkeit]\nNiedrig: Das Bremssignal leuchtet nur bei plötzlichem Bremsen auf.\nHoch: Das Bremssignal "
    L"leuchtet auch bei leichtem Bremsen auf.",
    L"[Sensibilità ESS]\nBassa: il segnale di arresto si accende solo in caso di frenata improvvisa.\nAlta: il segnale "
    L"di arresto si accende anche in caso di frenata leggera.",
    nullptr,
    nullptr,
    L"[Sensibilidad ESS]\nBaja: la señal de frenado se enciende solo al frenar bruscamente.\nAlta: la señal de frenado "
    L"se enciende también al frenar ligeramente.",
    L"[ESS-gevoeligheid]\nLaag: het remsignaal gaat alleen aan bij plotseling remmen.\nHoog: het remsignaal gaat ook "
    L"aan bij licht remmen.",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

// The result depends only on the language argument. Unlike the camera Video Mode help, none of
// these getters takes device or firmware state.
CString GetHelpTextVoicePrompt(int language)
{
    // The table passed here is the file-local one above, and the CString handed back is whatever
    // PickWording builds from it.
    return PickWording(kVoicePrompt, language);
}
// The voice command body runs to two sentences. Any change to its wording must be repeated in each
// of the thirteen entries to keep every language equally complete.
CString GetHelpTextVoiceCommand(int language)
{
    return PickWording(kVoiceCommand, language);
}
// Headset Language and Unit Language are separate getters with separate tables. A caller picks one
// or the other depending on which setting the page shows.
CString GetHelpTextHeadsetLanguage(int language)
{
    return PickWording(kHeadsetLanguage, language);
}
// The Unit Language text mentions only voice prompts. Its getter is otherwise identical to the
// Headset Language getter above.
CString GetHelpTextUnitLanguage(int language)
{
    return PickWording(kUnitLanguage, language);
}
// The Advanced Features body names conference call and FM scan as examples. Adding a button
// feature to the help means updating all thirteen entries.
CString GetHelpTextAdvancedFeatures(int language)
{
    return PickWording(kAdvancedFeatures, language);
}
// The White LED text warns about shorter battery time in every language. The warning is part of
// the body string, not a separate piece of text.
CString GetHelpTextWhiteLedAlwaysOn(int language)
{
    return PickWording(kWhiteLedAlwaysOn, language);
}
// The Auto On-Off table has six filled entries: English, French, German, Italian, Spanish and
// Dutch. The other seven slots are nullptr, so a new translation goes into the matching nullptr
// slot rather than being appended at the end.
CString GetHelpTextAutoOnOff(int language)
{
    // The body names the J453 system and a 60-second threshold. A change to either has to be made
    // in all six filled entries, since the nullptr slots hold no text of their own.
    return PickWording(kAutoOnOff, language);
}
// The ESS Status table fills the same six slots as Auto On-Off and leaves the same seven as
// nullptr.
CString GetHelpTextEssStatus(int language)
{
    // The body names the J457G LEDs. Like the other partly filled tables, a wording change touches
    // six entries, not thirteen.
    return PickWording(kEssStatus, language);
}
// The ESS Sensitivity table has the same six filled slots as ESS Status. In each filled entry, the
// Low and High descriptions are separated by an embedded "\n".
CString GetHelpTextEssSensitivity(int language)
{
    return PickWording(kEssSensitivity, language);
}
