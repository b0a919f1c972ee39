/*
 * Holds the help texts for the intercom settings (HD quality, eight-way mode, Trellan channel,
 * guest mode and audio source priority) and for voice-operated answering, calling and sensitivity.
 * Each text is one Wordings table private to this file. Every table lists its languages in one
 * fixed order: English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian,
 * Chinese, Finnish, Czech, Polish. Each public getter passes its table and the caller's language
 * value to PickWording and returns that CString. Nothing here changes the tables, so the getters
 * share no changing state and can be called in any order. Three wordings contain %s marks, and the
 * getters pass no arguments for them.
 */
#include "texts/HelpTextsIntercom.h"

#include "texts/Wordings.h"

namespace {

// Every language has exactly one %s, placed where the setting's name stands in that language's
// sentence. Keep exactly one in any edit so that the same single fill-in fits whichever language
// is picked. In each language the bracketed part before the first \n is that text's heading, and
// the sentence after it is the body. This pattern holds for every table in this file.
Wordings kHdIntercom = {
    L"[HD Intercom]\n%s converts two-way intercom audio quality from normal to HD.",
    L"[Intercom HD]\n%s fait passer la qualité audio de l'intercom bidirectionnel de normale à HD.",
    L"[HD-Intercom]\n%s hebt die Audioqualität des Zwei-Wege-Intercoms von normal auf HD an.",
    L"[Interfono HD]\n%s porta la qualità audio dell'interfono a due vie da normale a HD.",
    L"[HDインターコム]\n%sは、2者間インターコムの音質を標準からHDに切り替えます。",
    L"[HD 인터콤]\n%s은(는) 양방향 인터콤 음질을 일반에서 HD로 전환합니다.",
    L"[Intercomunicador HD]\n%s convierte la calidad de audio del intercomunicador bidireccional de normal a HD.",
    L"[HD-intercom]\n%s verhoogt de geluidskwaliteit van de tweewegintercom van normaal naar HD.",
    L"[HD-интерком]\n%s повышает качество звука двустороннего интеркома с обычного до HD.",
    L"[高清对讲]\n%s 可将双向对讲的音质从普通提升为高清。",
    L"[HD-intercom]\n%s nostaa kahdensuuntaisen intercomin äänenlaadun tavallisesta HD-tasolle.",
    L"[HD interkom]\n%s převádí kvalitu zvuku obousměrného interkomu z běžné na HD.",
    L"[Interkom HD]\n%s podnosi jakość dźwięku dwukierunkowego interkomu ze zwykłej do HD.",
};

// Every language has two %s marks, and in each the first sits in the "disabled" sentence and the
// second in the "enabled" one. The Japanese entry splits both the literal and the mark itself
// across a line break, as "%" then "s". Adjacent wide literals are joined at compile time, so this
// still forms one %s, but any text inserted between the two pieces would break the mark. Russian
// and Polish wrap the marks in their own quotation marks, and Czech puts a word before each mark.
// Those extra characters belong to the sentence and are not part of the fill-in.
Wordings kEightWayIntercom = {
    L"[Eight-way Intercom]\nIf %s is disabled, the default settings are optimized for four-way intercom transmission. "
    L"When %s is enabled, the intercom settings are enhanced.",
    L"[Intercom à huit voies]\nSi %s est désactivé, les réglages par défaut sont optimisés pour l'intercom à quatre. "
    L"Lorsque %s est activé, les réglages de l'intercom sont étendus.",
    L"[Achtfach-Intercom]\nWenn %s deaktiviert ist, sind die Standardeinstellungen für die Intercom-Übertragung mit "
    L"vier Teilnehmern optimiert. Wenn %s aktiviert ist, werden die Intercom-Einstellungen erweitert.",
    L"[Interfono a otto vie]\nSe %s è disattivato, le impostazioni predefinite sono ottimizzate per la trasmissione "
    L"all'interfono a quattro vie. Quando %s è attivo, le impostazioni dell'interfono vengono potenziate.",
    L"[8人インターコム]\n%sが無効の場合、初期設定は4者間インターコム通信に最適化されています。%"
    L"sを有効にすると、インターコムの設定が拡張されます。",
    L"[8인 인터콤]\n%s이(가) 비활성화되어 있으면 기본 설정이 4자간 인터콤 전송에 최적화됩니다. %s을(를) 활성화하면 "
    L"인터콤 설정이 확장됩니다.",
    L"[Intercomunicador de ocho vías]\nSi %s está desactivado, los ajustes predeterminados están optimizados para la "
    L"transmisión por intercomunicador de cuatro vías. Cuando %s está activado, los ajustes del intercomunicador se "
    L"amplían.",
    L"[Intercom met acht personen]\nAls %s is uitgeschakeld, zijn de standaardinstellingen geoptimaliseerd voor "
    L"intercomverbindingen met vier deelnemers. Als %s is ingeschakeld, worden de intercominstellingen uitgebreid.",
    L"[Интерком на восемь участников]\nЕсли функция «%s» отключена, настройки по умолчанию оптимизированы для "
    L"четырёхсторонней связи по интеркому. Если функция «%s» включена, возможности интеркома расширяются.",
    L"[八方对讲]\n如果禁用 %s，默认设置将针对四方对讲传输进行优化。启用 %s 后，对讲设置将得到增强。",
    L"[Kahdeksan hengen intercom]\nKun %s ei ole käytössä, oletusasetukset on optimoitu neljän hengen "
    L"intercom-yhteydelle. Kun %s on käytössä, intercomin asetuksia on laajennettu.",
    L"[Interkom pro osm účastníků]\nPokud je funkce %s vypnutá, výchozí nastavení je optimalizováno pro čtyřcestný "
    L"přenos interkomu. Když je funkce %s zapnutá, nastavení interkomu je rozšířeno.",
    L"[Interkom dla ośmiu osób]\nGdy funkcja „%s” jest wyłączona, ustawienia domyślne są zoptymalizowane pod kątem "
    L"interkomu dla czterech osób. Gdy funkcja „%s” jest włączona, ustawienia interkomu są rozszerzone.",
};

// Has no % at all, so the text needs no fill-in. "Trellan" is left untranslated in every language.
// Finnish adds its case endings to it (Trellania), so searching for the bare word finds those
// entries only by prefix. The Japanese and Chinese entries are split over several literals only to
// keep lines short. The split points fall mid-word, and compile-time joining of adjacent literals
// puts the words back together.
Wordings kChannelSetting = {
    L"[Channel Setting]\nIf the Trellan intercom communication experiences interference because other groups are also "
    L"using Trellan, change the channel.",
    L"[Réglage du canal]\nSi la communication par intercom Trellan subit des interférences parce que d'autres groupes "
    L"utilisent aussi Trellan, changez de canal.",
    L"[Kanaleinstellung]\nWenn die Trellan-Intercom-Verbindung gestört wird, weil auch andere Gruppen Trellan "
    L"verwenden, wechseln Sie den Kanal.",
    L"[Impostazione canale]\nSe la comunicazione all'interfono Trellan subisce interferenze perché anche altri gruppi "
    L"stanno usando Trellan, cambiare canale.",
    L"[チャンネル設定]"
    L"\n他のグループもTrellanを使用しているためにTrellanインターコム通信に干渉が発生する場合は、チャンネルを変更してく"
    L"ださい。",
    L"[채널 설정]\n다른 그룹도 Trellan을 사용하고 있어 Trellan 인터콤 통신에 간섭이 발생하면 채널을 변경하십시오.",
    L"[Ajuste de canal]\nSi la comunicación por intercomunicador Trellan sufre interferencias porque otros grupos "
    L"también están usando Trellan, cambie de canal.",
    L"[Kanaalinstelling]\nAls de Trellan-intercomverbinding wordt gestoord omdat andere groepen ook Trellan gebruiken, "
    L"wijzig dan het kanaal.",
    L"[Настройка канала]\nЕсли связь по интеркому Trellan прерывается помехами из-за того, что Trellan используют и "
    L"другие группы, смените канал.",
    L"[频道设置]\n如果因其他组也在使用 Trellan 而导致 Trellan 对讲通信受到干扰，请更换频道。",
    L"[Kanava-asetus]\nJos Trellan-intercom-yhteydessä on häiriöitä, koska myös muut ryhmät käyttävät Trellania, "
    L"vaihda kanavaa.",
    L"[Nastavení kanálu]\nPokud komunikaci přes interkom Trellan ruší jiné skupiny, které Trellan také používají, "
    L"změňte kanál.",
    L"[Ustawienie kanału]\nJeśli komunikacja przez interkom Trellan jest zakłócana, ponieważ inne grupy również "
    L"używają Trellan, zmień kanał.",
};

// Longest table here, and it has no placeholder. Every language keeps the same four statements in
// the same order: what a guest can do; that the creator must enable the mode before creating the
// Trellan; that the guest must be in Public Mode with the Trellan network connection information
// removed; and that the guest must be in range. An edit to one language should keep all four so
// the translations still match. The Japanese entry breaks the word Trellan itself across two
// literals, which join again at compile time.
Wordings kGuestMode = {
    L"[Guest Mode]\nGuest Mode allows a guest to listen to a closed Trellan conversation. The creator of the Trellan "
    L"needs to enable Guest Mode before creating the Trellan to allow guests. Guest Mode can be enabled when the guest "
    L"is in Public Mode and the Trellan Network connection information has been removed. The guest needs to be within "
    L"range of the Trellan to listen to the closed Trellan conversation.",
    L"[Mode invité]\nLe mode invité permet à un invité d'écouter une conversation Trellan fermée. Pour accepter des "
    L"invités, le créateur du Trellan doit activer le mode invité avant de créer le Trellan. Le mode invité peut être "
    L"activé lorsque l'invité est en mode public et que les informations de connexion au réseau Trellan ont été "
    L"supprimées. L'invité doit se trouver à portée du Trellan pour écouter la conversation Trellan fermée.",
    L"[Gastmodus]\nIm Gastmodus kann ein Gast ein geschlossenes Trellan-Gespräch mithören. Damit Gäste zugelassen "
    L"sind, muss der Ersteller des Trellan den Gastmodus vor dem Erstellen des Trellan aktivieren. Der Gastmodus kann "
    L"aktiviert werden, wenn sich der Gast im öffentlichen Modus befindet und die Verbindungsdaten des "
    L"Trellan-Netzwerks gelöscht wurden. Der Gast muss sich in Reichweite des Trellan befinden, um das geschlossene "
    L"Trellan-Gespräch mitzuhören.",
    L"[Modalità ospite]\nLa modalità ospite consente a un ospite di ascoltare una conversazione Trellan chiusa. Per "
    L"ammettere ospiti, chi crea il Trellan deve attivare la modalità ospite prima di crearlo. La modalità ospite può "
    L"essere attivata quando l'ospite è in modalità pubblica e le informazioni di connessione alla rete Trellan sono "
    L"state eliminate. Per ascoltare la conversazione Trellan chiusa, l'ospite deve trovarsi nel raggio d'azione del "
    L"Trellan.",
    L"[ゲストモード]"
    L"\nゲストモードを使用すると、ゲストはクローズドのTrellan通話を聞くことができます。ゲストを許可するには、Trellanの"
    L"作成者がTrellanを作成する前にゲストモードを有効にする必要があります。ゲストモードは、ゲストがパブリックモードで、"
    L"Trellanネットワークの接続情報が削除されているときに有効にできます。クローズドのTrellan通話を聞くには、ゲストがTre"
    L"llanの通信範囲内にいる必要があります。",
    L"[게스트 모드]\n게스트 모드를 사용하면 게스트가 비공개 Trellan 대화를 들을 수 있습니다. 게스트를 허용하려면 "
    L"Trellan을 만드는 사람이 Trellan을 만들기 전에 게스트 모드를 활성화해야 합니다. 게스트 모드는 게스트가 공개 "
    L"모드에 있고 Trellan 네트워크 연결 정보가 삭제된 상태에서 활성화할 수 있습니다. 비공개 Trellan 대화를 들으려면 "
    L"게스트가 Trellan의 통신 범위 안에 있어야 합니다.",
    L"[Modo invitado]\nEl modo invitado permite que un invitado escuche una conversación Trellan cerrada. Para admitir "
    L"invitados, el creador del Trellan debe activar el modo invitado antes de crear el Trellan. El modo invitado se "
    L"puede activar cuando el invitado está en modo público y se ha eliminado la información de conexión de la red "
    L"Trellan. El invitado debe estar dentro del alcance del Trellan para escuchar la conversación Trellan cerrada.",
    L"[Gastmodus]\nMet de gastmodus kan een gast meeluisteren met een gesloten Trellan-gesprek. Om gasten toe te "
    L"laten, moet de maker van de Trellan de gastmodus inschakelen voordat de Trellan wordt aangemaakt. De gastmodus "
    L"kan worden ingeschakeld wanneer de gast in de openbare modus staat en de verbindingsgegevens van het "
    L"Trellan-netwerk zijn verwijderd. De gast moet zich binnen het bereik van de Trellan bevinden om mee te luisteren "
    L"met het gesloten Trellan-gesprek.",
    L"[Гостевой режим]\nГостевой режим позволяет гостю слушать закрытый разговор Trellan. Чтобы допустить гостей, "
    L"создатель Trellan должен включить гостевой режим до создания Trellan. Гостевой режим можно включить, когда гость "
    L"находится в общедоступном режиме, а данные подключения к сети Trellan удалены. Чтобы слушать закрытый разговор "
    L"Trellan, гость должен находиться в зоне действия Trellan.",
    L"[访客模式]\n访客模式允许访客收听封闭的 Trellan 通话。要允许访客加入，Trellan 的创建者需要在创建 Trellan "
    L"之前启用访客模式。当访客处于公共模式且 Trellan 网络连接信息已删除时，可以启用访客模式。访客需要位于 Trellan "
    L"的通信范围内，才能收听封闭的 Trellan 通话。",
    L"[Vierastila]\nVierastilassa vieras voi kuunnella suljettua Trellan-keskustelua. Jotta vieraat sallitaan, "
    L"Trellanin luojan on otettava vierastila käyttöön ennen Trellanin luomista. Vierastilan voi ottaa käyttöön, kun "
    L"vieras on julkisessa tilassa ja Trellan-verkon yhteystiedot on poistettu. Vieraan on oltava Trellanin kantaman "
    L"sisällä voidakseen kuunnella suljettua Trellan-keskustelua.",
    L"[Režim hosta]\nRežim hosta umožňuje hostovi poslouchat uzavřenou konverzaci Trellan. Aby byli hosté povoleni, "
    L"musí zakladatel sítě Trellan zapnout režim hosta ještě před jejím vytvořením. Režim hosta lze zapnout, když je "
    L"host ve veřejném režimu a informace o připojení k síti Trellan byly odstraněny. Host musí být v dosahu sítě "
    L"Trellan, aby mohl uzavřenou konverzaci Trellan poslouchat.",
    L"[Tryb gościa]\nTryb gościa pozwala gościowi słuchać zamkniętej rozmowy Trellan. Aby dopuścić gości, twórca sieci "
    L"Trellan musi włączyć tryb gościa przed jej utworzeniem. Tryb gościa można włączyć, gdy gość jest w trybie "
    L"publicznym, a informacje o połączeniu z siecią Trellan zostały usunięte. Gość musi znajdować się w zasięgu sieci "
    L"Trellan, aby słuchać zamkniętej rozmowy Trellan.",
};

// Has no placeholder. Each language states three things in this order: the choice between intercom
// and music, that intercom priority mutes music during a conversation, and that music priority
// blocks intercom while music plays. The Japanese and Chinese entries begin a new literal right
// after the bracketed heading and split later words across literals. Adjacent wide literals
// concatenate, so the text shown is continuous.
Wordings kAudioSourcePriority = {
    L"[Audio Source Priority]\nAudio Source Priority enables you to select either intercom or music as a priority. If "
    L"intercom is selected as the audio source priority, music will be muted during an intercom conversation. If music "
    L"is selected as the audio source priority, you cannot have an intercom conversation while playing music.",
    L"[Priorité de la source audio]\nLa priorité de la source audio vous permet de donner la priorité à l'intercom ou "
    L"à la musique. Si l'intercom est prioritaire, la musique est coupée pendant une conversation par intercom. Si la "
    L"musique est prioritaire, vous ne pouvez pas avoir de conversation par intercom pendant la lecture de musique.",
    L"[Priorität der Audioquelle]\nMit der Priorität der Audioquelle legen Sie fest, ob Intercom oder Musik Vorrang "
    L"hat. Hat Intercom Vorrang, wird die Musik während eines Intercom-Gesprächs stummgeschaltet. Hat Musik Vorrang, "
    L"können Sie während der Musikwiedergabe kein Intercom-Gespräch führen.",
    L"[Priorità sorgente audio]\nLa priorità della sorgente audio consente di dare la precedenza all'interfono o alla "
    L"musica. Se la priorità è data all'interfono, la musica viene silenziata durante una conversazione all'interfono. "
    L"Se la priorità è data alla musica, non è possibile avere una conversazione all'interfono durante la riproduzione "
    L"della musica.",
    L"[オーディオソースの優先順位]"
    L"\nオーディオソースの優先順位では、インターコムと音楽のどちらを優先するかを選択できます。インターコムを優先に選"
    L"択すると、インターコム通話中は音楽がミュートされます。音楽を優先に選択すると、音楽の再生中はインターコム通話ができま"
    L"せん。",
    L"[오디오 소스 우선순위]\n오디오 소스 우선순위를 사용하면 인터콤과 음악 중 무엇을 우선할지 선택할 수 있습니다. "
    L"인터콤을 우선으로 선택하면 인터콤 대화 중에는 음악이 음소거됩니다. 음악을 우선으로 선택하면 음악을 재생하는 "
    L"동안에는 인터콤 대화를 할 수 없습니다.",
    L"[Prioridad de fuente de audio]\nLa prioridad de la fuente de audio le permite dar prioridad al "
    L"intercomunicador o a la música. Si elige el intercomunicador como prioridad, la música se silencia durante una "
    L"conversación por intercomunicador. Si elige la música como prioridad, no puede mantener una conversación por "
    L"intercomunicador mientras se reproduce música.",
    L"[Prioriteit audiobron]\nMet de prioriteit van de audiobron kiest u of de intercom of de muziek voorrang "
    L"heeft. Als de intercom voorrang heeft, wordt de muziek tijdens een intercomgesprek gedempt. Als de muziek "
    L"voorrang heeft, kunt u geen intercomgesprek voeren terwijl er muziek speelt.",
    L"[Приоритет источника звука]\nПриоритет источника звука позволяет выбрать, что важнее: интерком или музыка. Если "
    L"приоритет отдан интеркому, во время разговора по интеркому музыка отключается. Если приоритет отдан музыке, во "
    L"время её воспроизведения разговаривать по интеркому нельзя.",
    L"[音频源优先级]"
    L"\n音频源优先级可让您选择对讲或音乐优先。如果选择对讲优先，对讲通话期间音乐将静音。如果选择音乐优先，则在播放音乐"
    L"时无法进行对讲通话。",
    L"[Äänilähteen prioriteetti]\nÄänilähteen prioriteetilla voit valita, onko intercom vai musiikki etusijalla. Jos "
    L"intercom on etusijalla, musiikki mykistetään intercom-keskustelun ajaksi. Jos musiikki on etusijalla, et voi "
    L"käydä intercom-keskustelua musiikin soidessa.",
    L"[Priorita zdroje zvuku]\nPriorita zdroje zvuku umožňuje zvolit, zda má přednost interkom, nebo hudba. Pokud má "
    L"přednost interkom, hudba se během hovoru přes interkom ztlumí. Pokud má přednost hudba, nemůžete během "
    L"přehrávání hudby vést hovor přes interkom.",
    L"[Priorytet źródła dźwięku]\nPriorytet źródła dźwięku pozwala wybrać, czy pierwszeństwo ma interkom, czy muzyka. "
    L"Jeśli pierwszeństwo ma interkom, muzyka jest wyciszana podczas rozmowy przez interkom. Jeśli pierwszeństwo ma "
    L"muzyka, podczas jej odtwarzania nie można prowadzić rozmowy przez interkom.",
};

// Has no %s, unlike the VOX intercom text below. It refers to the feature as "this feature"
// instead of taking the setting's name as a fill-in, so the returned text can be used without any
// arguments. Each language is a single sentence after its heading.
Wordings kVoxPhone = {
    L"[VOX Phone]\nIf this feature is enabled, you can answer incoming phone call by saying a word loudly enough.",
    L"[VOX téléphone]\nSi cette fonction est activée, vous pouvez répondre à un appel entrant en prononçant un mot "
    L"suffisamment fort.",
    L"[VOX-Telefon]\nWenn diese Funktion aktiviert ist, können Sie eingehende Anrufe annehmen, indem Sie ein Wort "
    L"ausreichend laut sagen.",
    L"[VOX telefono]\nSe questa funzione è attiva, è possibile rispondere a una chiamata in arrivo pronunciando una "
    L"parola a voce sufficientemente alta.",
    L"[VOX電話]\nこの機能を有効にすると、十分に大きな声で何か言うだけで着信に応答できます。",
    L"[VOX 전화]\n이 기능을 활성화하면 충분히 큰 소리로 말하는 것만으로 걸려 온 전화를 받을 수 있습니다.",
    L"[VOX teléfono]\nSi esta función está activada, puede responder a una llamada entrante diciendo una palabra en "
    L"voz suficientemente alta.",
    L"[VOX-telefoon]\nAls deze functie is ingeschakeld, kunt u een inkomend gesprek aannemen door een woord luid "
    L"genoeg uit te spreken.",
    L"[VOX для телефона]\nЕсли эта функция включена, вы можете ответить на входящий звонок, достаточно громко "
    L"произнеся любое слово.",
    L"[VOX 电话]\n启用此功能后，您只需大声说出一个词即可接听来电。",
    L"[VOX-puhelin]\nKun tämä toiminto on käytössä, voit vastata saapuvaan puheluun sanomalla jonkin sanan riittävän "
    L"kovaa.",
    L"[VOX telefon]\nKdyž je tato funkce zapnutá, můžete příchozí hovor přijmout tak, že dostatečně nahlas řeknete "
    L"nějaké slovo.",
    L"[VOX telefon]\nGdy ta funkcja jest włączona, możesz odebrać połączenie przychodzące, wypowiadając dowolne słowo "
    L"wystarczająco głośno.",
};

// Two %s marks in every language, both in the sentences about enabling and disabling. In the
// Japanese entry each mark is split as "%" and "s" across literals, and in the Chinese entry the
// literal boundaries fall next to the marks. Compile-time joining keeps both marks intact. The
// dial's name is written into each sentence rather than taken from GetKeyNameJogDial. A renamed
// key name therefore does not reach this text, and Finnish and Polish inflect the name here where
// the key-name table holds the form for "Press and hold". The example spoken word is quoted with
// each language's own quotation marks.
Wordings kVoxIntercom = {
    L"[VOX Intercom]\nIf %s is enabled, you can initiate an intercom conversation with the last connected intercom by "
    L"voice. When you want to start intercom, say a word such as \"Hello\" loudly or blow air into the microphone. If "
    L"%s is disabled, you can start an intercom conversation only by tapping the Jog Dial.",
    L"[VOX intercom]\nSi %s est activé, vous pouvez lancer à la voix une conversation par intercom avec le dernier "
    L"intercom connecté. Pour démarrer l'intercom, dites fort un mot comme « Bonjour » ou soufflez dans le microphone. "
    L"Si %s est désactivé, vous ne pouvez démarrer une conversation par intercom qu'en appuyant sur la molette.",
    L"[VOX-Intercom]\nWenn %s aktiviert ist, können Sie ein Intercom-Gespräch mit dem zuletzt verbundenen Intercom per "
    L"Stimme beginnen. Um das Intercom zu starten, sagen Sie laut ein Wort wie „Hallo“ oder pusten Sie in das "
    L"Mikrofon. Wenn %s deaktiviert ist, können Sie ein Intercom-Gespräch nur durch Tippen auf den Drehregler "
    L"beginnen.",
    L"[VOX interfono]\nSe %s è attivo, è possibile avviare con la voce una conversazione all'interfono con l'ultimo "
    L"interfono collegato. Per avviare l'interfono, pronunciare ad alta voce una parola come “Ciao” o soffiare nel "
    L"microfono. Se %s è disattivato, è possibile avviare una conversazione all'interfono solo toccando il Selettore "
    L"rotante.",
    L"[VOXインターコム]\n%"
    L"sを有効にすると、最後に接続したインターコムとの通話を声で開始できます。インターコムを開始したいときは、「ハロー」"
    L"などの言葉を大きな声で言うか、マイクに息を吹きかけてください。%"
    L"sが無効の場合、インターコム通話はジョグダイヤルをタップすることでのみ開始できます。",
    L"[VOX 인터콤]\n%s을(를) 활성화하면 마지막으로 연결된 인터콤과의 대화를 음성으로 시작할 수 있습니다. 인터콤을 "
    L"시작하려면 \"안녕하세요\" 같은 말을 크게 하거나 마이크에 바람을 불어 넣으십시오. %s이(가) 비활성화되어 있으면 "
    L"조그 다이얼을 눌러야만 인터콤 대화를 시작할 수 있습니다.",
    L"[VOX intercomunicador]\nSi %s está activado, puede iniciar con la voz una conversación por intercomunicador con "
    L"el último intercomunicador conectado. Para iniciar el intercomunicador, diga en voz alta una palabra como «Hola» "
    L"o sople en el micrófono. Si %s está desactivado, solo puede iniciar una conversación por intercomunicador "
    L"tocando el Selector giratorio.",
    L"[VOX-intercom]\nAls %s is ingeschakeld, kunt u met uw stem een intercomgesprek beginnen met de laatst verbonden "
    L"intercom. Zeg om de intercom te starten luid een woord als ‘Hallo’ of blaas in de microfoon. Als %s is "
    L"uitgeschakeld, kunt u een intercomgesprek alleen beginnen door op de draaiknop te tikken.",
    L"[VOX для интеркома]\nЕсли функция «%s» включена, вы можете голосом начать разговор по интеркому с последним "
    L"подключённым интеркомом. Чтобы начать разговор, громко произнесите слово, например «Привет», или подуйте в "
    L"микрофон. Если функция «%s» отключена, начать разговор по интеркому можно только нажатием на поворотный регулятор.",
    L"[VOX 对讲]\n启用 %s "
    L"后，您可以通过声音与上次连接的对讲设备开始对讲通话。要开始对讲时，请大声说出“你好”之类的词语，或向麦克风吹气。如"
    L"果禁用 %s，则只能通过轻按拨轮来开始对讲通话。",
    L"[VOX-intercom]\nKun %s on käytössä, voit aloittaa intercom-keskustelun viimeksi yhdistetyn intercomin kanssa "
    L"äänelläsi. Kun haluat aloittaa intercomin, sano kovaa jokin sana, kuten ”Hei”, tai puhalla mikrofoniin. Kun %s "
    L"ei ole käytössä, voit aloittaa intercom-keskustelun vain napauttamalla kiertosäädintä.",
    L"[VOX interkom]\nKdyž je funkce %s zapnutá, můžete hovor přes interkom s naposledy připojeným interkomem zahájit "
    L"hlasem. Chcete-li interkom spustit, řekněte nahlas slovo jako „Ahoj“ nebo foukněte do mikrofonu. Když je funkce "
    L"%s vypnutá, můžete hovor přes interkom zahájit pouze klepnutím na otočný ovladač.",
    L"[VOX interkom]\nGdy funkcja „%s” jest włączona, możesz głosem rozpocząć rozmowę przez interkom z ostatnio "
    L"połączonym interkomem. Aby uruchomić interkom, powiedz głośno słowo, np. „Cześć”, lub dmuchnij w mikrofon. Gdy "
    L"funkcja „%s” jest wyłączona, rozmowę przez interkom można rozpocząć tylko przez stuknięcie pokrętła.",
};

Wordings kVoxSensitivityDefault3 = {
    L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the "
    L"highest sensitivity setting and 1 is the lowest.\nDefault: 3",
    L"[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité de VOX téléphone et VOX intercom. Le niveau "
    L"5 correspond à la sensibilité la plus élevée et le niveau 1 à la plus faible.\nPar défaut\u00a0: 3",
    L"[VOX-Empfindlichkeit]\nDiese Funktion bestimmt die Empfindlichkeit für VOX-Telefon und VOX-Intercom. Stufe 5 ist "
    L"die höchste Empfindlichkeit, Stufe 1 die niedrigste.\nStandard: 3",
    L"[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità di VOX telefono e VOX interfono. Il "
    L"livello 5 è la sensibilità più alta e l'1 la più bassa.\nPredefinito: 3",
    L"[VOX感度]"
    L"\nこの機能は、VOX電話とVOXインターコムの感度レベルを決めます。レベル5が最も高い感度で、1が最も低い感度です。\n初"
    L"期値：3",
    L"[VOX 감도]\n이 기능은 VOX 전화와 VOX 인터콤의 감도 레벨을 정합니다. 레벨 5가 가장 높은 감도이고 1이 가장 낮은 "
    L"감도입니다.\n기본값: 3",
    L"[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El "
    L"nivel 5 es la sensibilidad más alta y el 1, la más baja.\nPredeterminado: 3",
    L"[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau van VOX-telefoon en VOX-intercom. Niveau 5 is "
    L"de hoogste gevoeligheid en 1 de laagste.\nStandaard: 3",
    L"[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона и интеркома. Уровень 5 — "
    L"самая высокая чувствительность, 1 — самая низкая.\nПо умолчанию: 3",
    L"[VOX 灵敏度]\n此功能决定 VOX 电话和 VOX 对讲的灵敏度级别。级别 5 为最高灵敏度，1 为最低灵敏度。\n默认值：3",
    L"[VOX-herkkyys]\nTämä toiminto määrittää VOX-puhelimen ja VOX-intercomin herkkyystason. Taso 5 on herkin ja taso "
    L"1 vähiten herkkä.\nOletus: 3",
    L"[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Úroveň 5 je nejvyšší "
    L"citlivost a 1 nejnižší.\nVýchozí: 3",
    L"[Czułość VOX]\nTa funkcja określa poziom czułości dla VOX telefon i VOX interkom. Poziom 5 to najwyższa czułość, "
    L"a 1 najniższa.\nDomyślnie: 3",
};

// Czech and Polish have no wording of their own and show English.
Wordings kVoxSensitivityDefault2 = {
    L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the "
    L"highest sensitivity setting and 1 is the lowest.\nDefault: 2",
    L"[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité de VOX téléphone et VOX intercom. Le niveau "
    L"5 correspond à la sensibilité la plus élevée et le niveau 1 à la plus faible.\nPar défaut\u00a0: 2",
    L"[VOX-Empfindlichkeit]\nDiese Funktion bestimmt die Empfindlichkeit für VOX-Telefon und VOX-Intercom. Stufe 5 ist "
    L"die höchste Empfindlichkeit, Stufe 1 die niedrigste.\nStandard: 2",
    L"[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità di VOX telefono e VOX interfono. Il "
    L"livello 5 è la sensibilità più alta e l'1 la più bassa.\nPredefinito: 2",
    L"[VOX感度]"
    L"\nこの機能は、VOX電話とVOXインターコムの感度レベルを決めます。レベル5が最も高い感度で、1が最も低い感度です。\n初"
    L"期値：2",
    L"[VOX 감도]\n이 기능은 VOX 전화와 VOX 인터콤의 감도 레벨을 정합니다. 레벨 5가 가장 높은 감도이고 1이 가장 낮은 "
    L"감도입니다.\n기본값: 2",
    L"[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El "
    L"nivel 5 es la sensibilidad más alta y el 1, la más baja.\nPredeterminado: 2",
    L"[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau van VOX-telefoon en VOX-intercom. Niveau 5 is "
    L"de hoogste gevoeligheid en 1 de laagste.\nStandaard: 2",
    L"[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона и интеркома. Уровень 5 — "
    L"самая высокая чувствительность, 1 — самая низкая.\nПо умолчанию: 2",
    L"[VOX 灵敏度]\n此功能决定 VOX 电话和 VOX 对讲的灵敏度级别。级别 5 为最高灵敏度，1 为最低灵敏度。\n默认值：2",
    L"[VOX-herkkyys]\nTämä toiminto määrittää VOX-puhelimen ja VOX-intercomin herkkyystason. Taso 5 on herkin ja taso "
    L"1 vähiten herkkä.\nOletus: 2",
    nullptr,
    nullptr,
};

// Uses three named levels (High, Medium, Low) with Medium as the default instead of the 1 to 5
// scale of the two tables above. Unlike the default-2 table, every one of the thirteen slots holds
// its own wording, so no language relies on another language's entry. French again uses a
// non-breaking space before its colon.
Wordings kVoxSensitivityLowMediumHigh = {
    L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. The sensitivity "
    L"level can be set to High, Medium or Low.\nDefault setting: Medium",
    L"[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité de VOX téléphone et VOX intercom. Le niveau "
    L"de sensibilité peut être réglé sur Élevé, Moyen ou Faible.\nRéglage par défaut\u00a0: Moyen",
    L"[VOX-Empfindlichkeit]\nDiese Funktion bestimmt die Empfindlichkeit für VOX-Telefon und VOX-Intercom. Die "
    L"Empfindlichkeit kann auf Hoch, Mittel oder Niedrig eingestellt werden.\nStandardeinstellung: Mittel",
    L"[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità di VOX telefono e VOX interfono. Il "
    L"livello di sensibilità può essere impostato su Alto, Medio o Basso.\nImpostazione predefinita: Medio",
    L"[VOX感度]"
    L"\nこの機能は、VOX電話とVOXインターコムの感度レベルを決めます。感度レベルは高、中、低に設定できます。\n初期設定："
    L"中",
    L"[VOX 감도]\n이 기능은 VOX 전화와 VOX 인터콤의 감도 레벨을 정합니다. 감도 레벨은 높음, 중간, 낮음으로 설정할 수 "
    L"있습니다.\n기본 설정: 중간",
    L"[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad de VOX teléfono y VOX intercomunicador. El "
    L"nivel de sensibilidad puede ajustarse en Alto, Medio o Bajo.\nAjuste predeterminado: Medio",
    L"[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau van VOX-telefoon en VOX-intercom. Het "
    L"gevoeligheidsniveau kan worden ingesteld op Hoog, Gemiddeld of Laag.\nStandaardinstelling: Gemiddeld",
    L"[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX для телефона и интеркома. Уровень "
    L"чувствительности можно установить на Высокий, Средний или Низкий.\nПо умолчанию: Средний",
    L"[VOX 灵敏度]\n此功能决定 VOX 电话和 VOX 对讲的灵敏度级别。灵敏度级别可设置为高、中或低。\n默认设置：中",
    L"[VOX-herkkyys]\nTämä toiminto määrittää VOX-puhelimen ja VOX-intercomin herkkyystason. Herkkyystasoksi voi "
    L"valita Korkea, Keskitaso tai Matala.\nOletusasetus: Keskitaso",
    L"[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Úroveň citlivosti lze "
    L"nastavit na Vysoká, Střední nebo Nízká.\nVýchozí nastavení: Střední",
    L"[Czułość VOX]\nTa funkcja określa poziom czułości dla VOX telefon i VOX interkom. Poziom czułości można ustawić "
    L"na Wysoki, Średni lub Niski.\nUstawienie domyślne: Średni",
};

} // namespace

// PickWording receives the language value unchanged, and no range check is done here. Because only
// the table and the language are passed, the returned text still holds its single %s mark
// unfilled.
CString GetHelpTextHdIntercom(int language)
{
    return PickWording(kHdIntercom, language);
}
// The returned text holds two %s marks in every language, so whatever fills it needs two values,
// one for each mark, in the same order.
CString GetHelpTextEightWayIntercom(int language)
{
    return PickWording(kEightWayIntercom, language);
}
// The returned text contains no % character, so it can be formatted or shown without any fill-in
// values.
CString GetHelpTextChannelSetting(int language)
{
    return PickWording(kChannelSetting, language);
}
// Hands over the longest table in this file. The returned text has no placeholder.
CString GetHelpTextGuestMode(int language)
{
    return PickWording(kGuestMode, language);
}
// The returned text has no placeholder. It is one of the five intercom-setting getters that come
// before the VOX ones.
CString GetHelpTextAudioSourcePriority(int language)
{
    return PickWording(kAudioSourcePriority, language);
}
// The returned text has no placeholder and describes voice answering of calls. Its sensitivity is
// covered by the three sensitivity getters below.
CString GetHelpTextVoxPhone(int language)
{
    return PickWording(kVoxPhone, language);
}
// The returned text holds two %s marks in every language. The dial name inside it is fixed text
// and does not come from the key-name getters.
CString GetHelpTextVoxIntercom(int language)
{
    return PickWording(kVoxIntercom, language);
}
// Shares its heading and body with the default-2 text and differs only in the stated default of 3.
// The choice between the three sensitivity getters is left to whoever calls them.
CString GetHelpTextVoxSensitivityDefault3(int language)
{
    return PickWording(kVoxSensitivityDefault3, language);
}
// The table passed here has nullptr in its Czech and Polish slots. So what those two languages get
// depends entirely on how PickWording handles an empty slot; nothing in this function handles it.
CString GetHelpTextVoxSensitivityDefault2(int language)
{
    return PickWording(kVoxSensitivityDefault2, language);
}
// Every language slot in this table holds its own wording. The text names three levels instead of
// numbers.
CString GetHelpTextVoxSensitivityLowMediumHigh(int language)
{
    return PickWording(kVoxSensitivityLowMediumHigh, language);
}
