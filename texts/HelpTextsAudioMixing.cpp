/*
 * Holds the help texts for the features that mix, lower or interrupt intercom, music, FM radio and
 * GPS guidance audio, and hands out one wording per language. Each table is a Wordings aggregate
 * of thirteen entries, always in the order English, French, German, Italian, Japanese, Korean,
 * Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. Each public function passes its table
 * and the caller's language index to PickWording and returns that result. Nothing is formatted
 * here, so a wording with %s is still a pattern the caller must Format. The anonymous namespace
 * keeps the tables private to this file, and no code here writes to them.
 */
#include "texts/HelpTextsAudioMixing.h"

#include "texts/Wordings.h"

namespace {

// The feature's own name stands as the title in every language.
Wordings kConcurrix = {
    L"[Concurrix™]\n%s enables you to have an intercom conversation while listening to music, %s, or GPS instructions. "
    L"Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. "
    L"When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming "
    L"or outgoing intercom transmissions will interrupt audio playback.",
    L"[Concurrix™]\n%s vous permet d'avoir une conversation par intercom tout en écoutant de la musique, la %s ou les "
    L"instructions du GPS. Dès qu'une conversation par intercom commence, les autres sources audio sont diffusées en "
    L"arrière-plan à un volume réduit. À la fin de la conversation, elles reprennent à un volume normal. Si cette "
    L"fonction est désactivée, toute transmission d'intercom entrante ou sortante interrompt la lecture audio.",
    L"[Concurrix™]\nMit %s können Sie ein Intercom-Gespräch führen und dabei Musik, %s oder GPS-Anweisungen hören. "
    L"Sobald ein Intercom-Gespräch beginnt, werden andere Audioquellen leiser im Hintergrund wiedergegeben. Wenn das "
    L"Gespräch endet, werden sie wieder mit normaler Lautstärke wiedergegeben. Wenn diese Funktion deaktiviert ist, "
    L"unterbricht jede ein- oder ausgehende Intercom-Übertragung die Audiowiedergabe.",
    L"[Concurrix™]\n%s consente di avere una conversazione all'interfono mentre si ascolta musica, %s o le istruzioni "
    L"del GPS. All'inizio di una conversazione all'interfono, le altre sorgenti audio vengono riprodotte in sottofondo "
    L"a volume ridotto. Al termine della conversazione, l'altro audio riprende a volume normale. Se questa funzione è "
    L"disattivata, qualsiasi trasmissione all'interfono in entrata o in uscita interrompe la riproduzione audio.",
    L"[Concurrix™]\n%sを使用すると、音楽、%"
    L"s、またはGPSの案内を聞きながらインターコムで会話できます。インターコム通話が始まると、ほかのオーディオソースは小"
    L"さな音量でバックグラウンド再生されます。通話が終わると、ほかのオーディオは通常の音量に戻ります。この機能を無効に"
    L"すると、インターコムの送受信のたびにオーディオ再生が中断されます。",
    L"[Concurrix™]\n%s을(를) 사용하면 음악, %s 또는 GPS 안내를 들으면서 인터콤 대화를 할 수 있습니다. 인터콤 대화가 "
    L"시작되면 다른 오디오 소스는 낮은 볼륨으로 배경에서 재생됩니다. 대화가 끝나면 다른 오디오가 원래 볼륨으로 다시 "
    L"재생됩니다. 이 기능을 비활성화하면 인터콤 송수신이 있을 때마다 오디오 재생이 중단됩니다.",
    L"[Concurrix™]\n%s le permite mantener una conversación por intercomunicador mientras escucha música, la %s o las "
    L"instrucciones del GPS. Cuando empieza una conversación por intercomunicador, las demás fuentes de audio se "
    L"reproducen de fondo a un volumen más bajo. Al terminar la conversación, el resto del audio vuelve a su volumen "
    L"normal. Si esta función está desactivada, cualquier transmisión entrante o saliente del intercomunicador "
    L"interrumpe la reproducción de audio.",
    L"[Concurrix™]\nMet %s kunt u een intercomgesprek voeren terwijl u naar muziek, %s of GPS-instructies luistert. "
    L"Zodra een intercomgesprek begint, worden andere audiobronnen zachter op de achtergrond afgespeeld. Als het "
    L"gesprek is afgelopen, wordt de andere audio weer op normaal volume afgespeeld. Als deze functie is "
    L"uitgeschakeld, onderbreekt elke inkomende of uitgaande intercomverbinding de audioweergave.",
    L"[Concurrix™]\n%s позволяет разговаривать по интеркому, слушая музыку, %s или указания GPS. Когда начинается "
    L"разговор по интеркому, другие источники звука воспроизводятся в фоне с пониженной громкостью. После окончания "
    L"разговора их громкость восстанавливается. Если эта функция отключена, любая входящая или исходящая передача по "
    L"интеркому прерывает воспроизведение звука.",
    L"[Concurrix™]\n%s 让您可以在收听音乐、%s 或 GPS "
    L"导航指示的同时进行对讲通话。每当对讲通话开始时，其他音频源会以较低音量在后台播放。通话结束后，其他音频将恢复正常"
    L"音量。如果禁用此功能，任何呼入或呼出的对讲传输都会中断音频播放。",
    L"[Concurrix™]\n%s mahdollistaa intercom-keskustelun samalla, kun kuuntelet musiikkia, GPS-ohjeita tai lähdettä "
    L"%s. Kun intercom-keskustelu alkaa, muut äänilähteet soivat taustalla hiljaisemmalla äänenvoimakkuudella. Kun "
    L"keskustelu päättyy, muu ääni palaa normaaliin voimakkuuteen. Jos toiminto ei ole käytössä, jokainen saapuva tai "
    L"lähtevä intercom-lähetys keskeyttää äänentoiston.",
    L"[Concurrix™]\n%s vám umožňuje vést hovor přes interkom a současně poslouchat hudbu, %s nebo pokyny navigace GPS. "
    L"Jakmile začne hovor přes interkom, ostatní zdroje zvuku se přehrávají na pozadí se sníženou hlasitostí. Po "
    L"skončení hovoru se ostatní zvuk vrátí na normální hlasitost. Pokud je tato funkce vypnutá, každý příchozí nebo "
    L"odchozí přenos interkomu přeruší přehrávání zvuku.",
    L"[Concurrix™]\n%s umożliwia prowadzenie rozmowy przez interkom podczas słuchania muzyki, %s lub wskazówek "
    L"nawigacji GPS. Gdy rozpoczyna się rozmowa przez interkom, inne źródła dźwięku są odtwarzane w tle ze zmniejszoną "
    L"głośnością. Po zakończeniu rozmowy pozostały dźwięk wraca do normalnej głośności. Jeśli ta funkcja jest "
    L"wyłączona, każda przychodząca lub wychodząca transmisja interkomu przerywa odtwarzanie dźwięku.",
};

// Describes Concurrix™ as keeping the intercom, music, FM radio and GPS directions going without
// cutting each other off, then says what interrupts what when it is off. Unlike kConcurrix, the
// feature name is written into every wording, so no entry holds a %s and the text needs no
// fill-in. All thirteen wordings match kBlendoraWithRadio word for word except for the feature
// name. Editing one table does not change the other, so a change of meaning has to be made in
// both.
Wordings kConcurrixNoInterruption = {
    L"[Concurrix™]\nConcurrix™ enables you to have an intercom conversation and listen to music, the FM radio and GPS "
    L"directions without interruption. It also allows you to hear GPS directions while listening to music or the FM "
    L"radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM "
    L"radio and talking over the intercom will interrupt music and the FM radio.",
    L"[Concurrix™]\nConcurrix™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio "
    L"FM et les indications du GPS sans interruption. Il vous permet aussi d'entendre les indications du GPS pendant "
    L"l'écoute de musique ou de la radio FM, sans interruption. S'il est désactivé, les indications du GPS "
    L"interrompent l'intercom, la musique et la radio FM, et les conversations par intercom interrompent la musique et "
    L"la radio FM.",
    L"[Concurrix™]\nMit Concurrix™ können Sie ohne Unterbrechung ein Intercom-Gespräch führen und Musik, UKW-Radio und "
    L"GPS-Anweisungen hören. Außerdem hören Sie GPS-Anweisungen ohne Unterbrechung, während Sie Musik oder UKW-Radio "
    L"hören. Wenn die Funktion deaktiviert ist, unterbrechen GPS-Anweisungen Intercom, Musik und UKW-Radio, und "
    L"Intercom-Gespräche unterbrechen Musik und UKW-Radio.",
    L"[Concurrix™]\nConcurrix™ consente di avere una conversazione all'interfono e di ascoltare musica, radio FM e "
    L"indicazioni del GPS senza interruzioni. Consente inoltre di sentire le indicazioni del GPS mentre si ascolta "
    L"musica o la radio FM, senza interruzioni. Se è disattivato, le indicazioni del GPS interrompono interfono, "
    L"musica e radio FM, e parlare all'interfono interrompe musica e radio FM.",
    L"[Concurrix™]"
    L"\nConcurrix™を使用すると、インターコムで会話しながら、音楽、FMラジオ、GPSの案内を途切れることなく聞くことができま"
    L"す。また、音楽やFMラジオを聞きながら、GPSの案内を途切れることなく聞くこともできます。無効にすると、GPSの案内によ"
    L"ってインターコム、音楽、FMラジオが中断され、インターコムでの会話によって音楽とFMラジオが中断されます。",
    L"[Concurrix™]\nConcurrix™를 사용하면 인터콤 대화를 하면서 음악, FM 라디오, GPS 안내를 끊김 없이 들을 수 있습니다. "
    L"또한 음악이나 FM 라디오를 들으면서 GPS 안내를 끊김 없이 들을 수 있습니다. 비활성화하면 GPS 안내가 인터콤, 음악, "
    L"FM 라디오를 중단시키고, 인터콤 대화가 음악과 FM 라디오를 중단시킵니다.",
    L"[Concurrix™]\nConcurrix™ le permite mantener una conversación por intercomunicador y escuchar música, la radio "
    L"FM y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras "
    L"escucha música o la radio FM sin interrupciones. Si está desactivado, las indicaciones del GPS interrumpen el "
    L"intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
    L"[Concurrix™]\nMet Concurrix™ kunt u zonder onderbreking een intercomgesprek voeren en naar muziek, de FM-radio "
    L"en GPS-aanwijzingen luisteren. Ook kunt u GPS-aanwijzingen horen terwijl u zonder onderbreking naar muziek of de "
    L"FM-radio luistert. Als de functie is uitgeschakeld, onderbreken GPS-aanwijzingen de intercom, muziek en de "
    L"FM-radio, en onderbreekt praten via de intercom muziek en de FM-radio.",
    L"[Concurrix™]\nConcurrix™ позволяет разговаривать по интеркому и без перерывов слушать музыку, FM-радио и "
    L"указания GPS. Кроме того, вы слышите указания GPS, слушая музыку или FM-радио без перерывов. Если функция "
    L"отключена, указания GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и "
    L"FM-радио.",
    L"[Concurrix™]\nConcurrix™ 让您可以在对讲通话的同时不间断地收听音乐、FM 收音机和 GPS "
    L"导航指示。它还可以让您在收听音乐或 FM 收音机时不间断地听到 GPS 导航指示。如果禁用此功能，GPS "
    L"导航指示将中断对讲、音乐和 FM 收音机，而对讲通话将中断音乐和 FM 收音机。",
    L"[Concurrix™]\nConcurrix™ mahdollistaa intercom-keskustelun sekä musiikin, FM-radion ja GPS-ohjeiden kuuntelun "
    L"ilman keskeytyksiä. Lisäksi kuulet GPS-ohjeet ilman keskeytyksiä kuunnellessasi musiikkia tai FM-radiota. Jos "
    L"toiminto ei ole käytössä, GPS-ohjeet keskeyttävät intercomin, musiikin ja FM-radion, ja intercom-puhe keskeyttää "
    L"musiikin ja FM-radion.",
    L"[Concurrix™]\nConcurrix™ vám umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu, rádio FM a "
    L"pokyny navigace GPS. Pokyny navigace GPS také uslyšíte bez přerušení při poslechu hudby nebo rádia FM. Pokud je "
    L"funkce vypnutá, pokyny GPS přeruší interkom, hudbu a rádio FM a hovor přes interkom přeruší hudbu a rádio FM.",
    L"[Concurrix™]\nConcurrix™ umożliwia prowadzenie rozmowy przez interkom i słuchanie muzyki, radia FM oraz "
    L"wskazówek GPS bez przerw. Pozwala też słyszeć wskazówki GPS bez przerw podczas słuchania muzyki lub radia FM. "
    L"Jeśli funkcja jest wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a rozmowa przez interkom "
    L"przerywa muzykę i radio FM.",
};

// The Polish title stands without square brackets.
Wordings kBluetoothIntercomConcurrix = {
    L"[Bluetooth Intercom Concurrix™]\nConcurrix™ allows you to have an intercom conversation while simultaneously "
    L"listening to music, FM radio, or GPS smartphone app instructions. The overlaid audio is played in the background "
    L"with reduced volume whenever there is an intercom conversation and will return to normal volume once the "
    L"conversation is finished. ",
    L"[Intercom Bluetooth Concurrix™]\nConcurrix™ vous permet d'avoir une conversation par intercom tout en "
    L"écoutant simultanément de la musique, la radio FM ou les instructions de l'application GPS de votre smartphone. "
    L"Le son superposé est diffusé en arrière-plan à un volume réduit pendant toute conversation par intercom et "
    L"revient à un volume normal à la fin de la conversation.",
    L"[Bluetooth-Intercom Concurrix™]\nMit Concurrix™ können Sie ein Intercom-Gespräch führen und gleichzeitig Musik, "
    L"UKW-Radio oder Anweisungen der GPS-App Ihres Smartphones hören. Der überlagerte Ton wird während eines "
    L"Intercom-Gesprächs leiser im Hintergrund wiedergegeben und kehrt nach Ende des Gesprächs zur normalen Lautstärke "
    L"zurück.",
    L"[Interfono Bluetooth Concurrix™]\nConcurrix™ consente di avere una conversazione all'interfono ascoltando "
    L"contemporaneamente musica, radio FM o le istruzioni dell'app GPS dello smartphone. L'audio sovrapposto viene "
    L"riprodotto in sottofondo a volume ridotto durante le conversazioni all'interfono e torna al volume normale al "
    L"termine della conversazione.",
    L"[Bluetoothインターコム "
    L"Concurrix™]"
    L"\nConcurrix™を使用すると、音楽、FMラジオ、またはスマートフォンのGPSアプリの案内を同時に聞きながら、インターコムで"
    L"会話できます。インターコム通話中は、重ねて再生される音声が小さな音量でバックグラウンド再生され、通話が終わると通"
    L"常の音量に戻ります。",
    L"[블루투스 인터콤 Concurrix™]\nConcurrix™를 사용하면 음악, FM 라디오 또는 스마트폰 GPS 앱 안내를 동시에 들으면서 "
    L"인터콤 대화를 할 수 있습니다. 인터콤 대화 중에는 겹쳐서 재생되는 오디오가 낮은 볼륨으로 배경에서 재생되며, "
    L"대화가 끝나면 원래 볼륨으로 돌아갑니다.",
    L"[Intercomunicador Bluetooth Concurrix™]\nConcurrix™ le permite mantener una conversación por "
    L"intercomunicador mientras escucha al mismo tiempo música, la radio FM o las instrucciones de la aplicación GPS "
    L"de su smartphone. El audio superpuesto se reproduce de fondo con un volumen reducido durante las conversaciones "
    L"por intercomunicador y vuelve al volumen normal cuando termina la conversación.",
    L"[Bluetooth-intercom Concurrix™]\nMet Concurrix™ kunt u een intercomgesprek voeren terwijl u tegelijkertijd naar "
    L"muziek, de FM-radio of instructies van de GPS-app op uw smartphone luistert. De overlappende audio wordt tijdens "
    L"een intercomgesprek zachter op de achtergrond afgespeeld en keert na afloop van het gesprek terug naar het "
    L"normale volume.",
    L"[Bluetooth-интерком Concurrix™]\nConcurrix™ позволяет разговаривать по интеркому, одновременно слушая "
    L"музыку, FM-радио или указания GPS-приложения смартфона. Во время разговора по интеркому наложенный звук "
    L"воспроизводится в фоне с пониженной громкостью, а после окончания разговора его громкость восстанавливается.",
    L"[蓝牙对讲 Concurrix™]\nConcurrix™ 让您可以在对讲通话的同时收听音乐、FM 收音机或智能手机 GPS "
    L"应用的导航指示。对讲通话期间，叠加的音频会以较低音量在后台播放，通话结束后将恢复正常音量。",
    L"[Bluetooth-intercom Concurrix™]\nConcurrix™ mahdollistaa intercom-keskustelun samalla, kun kuuntelet "
    L"musiikkia, FM-radiota tai älypuhelimen GPS-sovelluksen ohjeita. Päällekkäinen ääni soi intercom-keskustelun ajan "
    L"taustalla hiljaisemmalla äänenvoimakkuudella ja palaa normaaliin voimakkuuteen, kun keskustelu päättyy.",
    L"[Concurrix™ Bluetooth interkom]\nConcurrix™ vám umožňuje vést hovor přes interkom a současně poslouchat "
    L"hudbu, rádio FM nebo pokyny navigační aplikace GPS ve smartphonu. Během hovoru přes interkom se souběžný zvuk "
    L"přehrává na pozadí se sníženou hlasitostí a po skončení hovoru se vrátí na normální hlasitost.",
    L"Concurrix™ interkom Bluetooth\nConcurrix™ umożliwia prowadzenie rozmowy przez interkom przy jednoczesnym "
    L"słuchaniu muzyki, radia FM lub wskazówek aplikacji GPS w smartfonie. Podczas rozmowy przez interkom nakładany "
    L"dźwięk jest odtwarzany w tle ze zmniejszoną głośnością, a po jej zakończeniu wraca do normalnej głośności.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish show English.
Wordings kConcurrixPlain = {
    L"[Concurrix]\nThe Concurrix function allows you to simultaneously listen to audio coming from different sources.",
    L"[Fonction Concurrix]\nLa fonction Concurrix vous permet d'écouter simultanément le son provenant de différentes "
    L"sources.",
    L"[Concurrix]\nMit der Concurrix-Funktion können Sie gleichzeitig Audio aus verschiedenen Quellen hören.",
    L"[Concurrix]\nLa funzione Concurrix consente di ascoltare contemporaneamente l'audio proveniente da sorgenti "
    L"diverse.",
    nullptr,
    nullptr,
    L"[Concurrix]\nLa función Concurrix le permite escuchar simultáneamente audio procedente de distintas fuentes.",
    L"[Concurrix]\nMet de Concurrix-functie kunt u tegelijkertijd naar audio uit verschillende bronnen luisteren.",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// The Finnish wording names the feature once; Format ignores the second name.
Wordings kNavigationAppSupport = {
    L"[Navigation App Support]\nWhen %s is enabled, this feature allows you to hear audible instructions from the "
    L"smartphone's GPS app without lowering the volume. %s must be enabled to use this feature.",
    L"[Prise en charge des applis de navigation]\nLorsque %s est activé, cette fonction vous permet d'entendre "
    L"les instructions vocales de l'application GPS du smartphone sans baisser le volume. %s doit être activé pour "
    L"utiliser cette fonction.",
    L"[Unterstützung für Navigations-Apps]\nWenn %s aktiviert ist, hören Sie mit dieser Funktion die Sprachanweisungen "
    L"der GPS-App Ihres Smartphones, ohne dass die Lautstärke abgesenkt wird. Für diese Funktion muss %s aktiviert "
    L"sein.",
    L"[Supporto app di navigazione]\nQuando %s è attivo, questa funzione consente di sentire le istruzioni vocali "
    L"dell'app GPS dello smartphone senza abbassare il volume. Per usare questa funzione, %s deve essere attivo.",
    L"[ナビゲーションアプリ対応]\n%"
    L"sが有効な場合、この機能により、音量を下げずにスマートフォンのGPSアプリの音声案内を聞くことができます。この機能を"
    L"使用するには、%sを有効にする必要があります。",
    L"[내비게이션 앱 지원]\n%s이(가) 활성화되어 있으면 이 기능을 통해 볼륨을 낮추지 않고 스마트폰 GPS 앱의 음성 안내를 "
    L"들을 수 있습니다. 이 기능을 사용하려면 %s을(를) 활성화해야 합니다.",
    L"[Compatibilidad con apps de navegación]\nCuando %s está activado, esta función le permite oír las "
    L"instrucciones de voz de la aplicación GPS del smartphone sin bajar el volumen. Para usar esta función, %s debe "
    L"estar activado.",
    L"[Ondersteuning navigatie-apps]\nAls %s is ingeschakeld, kunt u met deze functie de gesproken instructies "
    L"van de GPS-app op uw smartphone horen zonder dat het volume wordt verlaagd. Voor deze functie moet %s zijn "
    L"ingeschakeld.",
    L"[Поддержка навигационных приложений]\nЕсли функция «%s» включена, вы слышите голосовые указания GPS-приложения "
    L"смартфона без снижения громкости. Для работы этой функции должна быть включена функция «%s».",
    L"[导航应用支持]\n启用 %s 后，此功能可让您在不降低音量的情况下听到智能手机 GPS 应用的语音导航指示。必须启用 %s "
    L"才能使用此功能。",
    L"[Navigointisovellusten tuki]\nTämän toiminnon avulla kuulet älypuhelimen GPS-sovelluksen ääniohjeet "
    L"äänenvoimakkuutta laskematta. Toiminnon käyttö edellyttää, että %s on käytössä.",
    L"[Podpora navigačních aplikací]\nKdyž je funkce %s zapnutá, uslyšíte díky této funkci hlasové pokyny navigační "
    L"aplikace GPS ve smartphonu bez snížení hlasitosti. Pro použití této funkce musí být funkce %s zapnutá.",
    L"[Obsługa aplikacji nawigacyjnych]\nGdy funkcja „%s” jest włączona, ta funkcja pozwala słyszeć głosowe wskazówki "
    L"aplikacji GPS w smartfonie bez zmniejszania głośności. Aby korzystać z tej funkcji, funkcja „%s” musi być "
    L"włączona.",
};

// Every wording carries the title "[Blendora™]". In the Japanese entry the title and the "\n" sit
// in separate literals. Adjacent literals are joined at compile time, so the entry still reads
// "[Blendora™]\n…", like the others. No entry holds a %s. The body promises the same uninterrupted
// intercom, music, FM radio and GPS mix as kConcurrixNoInterruption, and its last sentence lists
// what interrupts what when the feature is disabled.
Wordings kBlendoraWithRadio = {
    L"[Blendora™]\nBlendora™ enables you to have an intercom conversation and listen to music, the FM radio and GPS "
    L"directions without interruption. It also allows you to hear GPS directions while listening to music or the FM "
    L"radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM "
    L"radio and talking over the intercom will interrupt music and the FM radio.",
    L"[Blendora™]\nBlendora™ vous permet d'avoir une conversation par intercom et d'écouter de la musique, la radio FM "
    L"et les indications du GPS sans interruption. Il vous permet aussi d'entendre les indications du GPS pendant "
    L"l'écoute de musique ou de la radio FM, sans interruption. S'il est désactivé, les indications du GPS "
    L"interrompent l'intercom, la musique et la radio FM, et les conversations par intercom interrompent la musique et "
    L"la radio FM.",
    L"[Blendora™]\nMit Blendora™ können Sie ohne Unterbrechung ein Intercom-Gespräch führen und Musik, UKW-Radio und "
    L"GPS-Anweisungen hören. Außerdem hören Sie GPS-Anweisungen ohne Unterbrechung, während Sie Musik oder UKW-Radio "
    L"hören. Wenn die Funktion deaktiviert ist, unterbrechen GPS-Anweisungen Intercom, Musik und UKW-Radio, und "
    L"Intercom-Gespräche unterbrechen Musik und UKW-Radio.",
    L"[Blendora™]\nBlendora™ consente di avere una conversazione all'interfono e di ascoltare musica, radio FM e "
    L"indicazioni del GPS senza interruzioni. Consente inoltre di sentire le indicazioni del GPS mentre si ascolta "
    L"musica o la radio FM, senza interruzioni. Se è disattivato, le indicazioni del GPS interrompono interfono, "
    L"musica e radio FM, e parlare all'interfono interrompe musica e radio FM.",
    L"[Blendora™]"
    L"\nBlendora™を使用すると、インターコムで会話しながら、音楽、FMラジオ、GPSの案内を途切れることなく聞くことができま"
    L"す。また、音楽やFMラジオを聞きながら、GPSの案内を途切れることなく聞くこともできます。無効にすると、GPSの案内によ"
    L"ってインターコム、音楽、FMラジオが中断され、インターコムでの会話によって音楽とFMラジオが中断されます。",
    L"[Blendora™]\nBlendora™를 사용하면 인터콤 대화를 하면서 음악, FM 라디오, GPS 안내를 끊김 없이 들을 수 있습니다. "
    L"또한 음악이나 FM 라디오를 들으면서 GPS 안내를 끊김 없이 들을 수 있습니다. 비활성화하면 GPS 안내가 인터콤, 음악, "
    L"FM 라디오를 중단시키고, 인터콤 대화가 음악과 FM 라디오를 중단시킵니다.",
    L"[Blendora™]\nBlendora™ le permite mantener una conversación por intercomunicador y escuchar música, la radio FM "
    L"y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha "
    L"música o la radio FM sin interrupciones. Si está desactivado, las indicaciones del GPS interrumpen el "
    L"intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
    L"[Blendora™]\nMet Blendora™ kunt u zonder onderbreking een intercomgesprek voeren en naar muziek, de FM-radio en "
    L"GPS-aanwijzingen luisteren. Ook kunt u GPS-aanwijzingen horen terwijl u zonder onderbreking naar muziek of de "
    L"FM-radio luistert. Als de functie is uitgeschakeld, onderbreken GPS-aanwijzingen de intercom, muziek en de "
    L"FM-radio, en onderbreekt praten via de intercom muziek en de FM-radio.",
    L"[Blendora™]\nBlendora™ позволяет разговаривать по интеркому и без перерывов слушать музыку, FM-радио и указания "
    L"GPS. Кроме того, вы слышите указания GPS, слушая музыку или FM-радио без перерывов. Если функция отключена, "
    L"указания GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
    L"[Blendora™]\nBlendora™ 让您可以在对讲通话的同时不间断地收听音乐、FM 收音机和 GPS "
    L"导航指示。它还可以让您在收听音乐或 FM 收音机时不间断地听到 GPS 导航指示。如果禁用此功能，GPS "
    L"导航指示将中断对讲、音乐和 FM 收音机，而对讲通话将中断音乐和 FM 收音机。",
    L"[Blendora™]\nBlendora™ mahdollistaa intercom-keskustelun sekä musiikin, FM-radion ja GPS-ohjeiden kuuntelun "
    L"ilman keskeytyksiä. Lisäksi kuulet GPS-ohjeet ilman keskeytyksiä kuunnellessasi musiikkia tai FM-radiota. Jos "
    L"toiminto ei ole käytössä, GPS-ohjeet keskeyttävät intercomin, musiikin ja FM-radion, ja intercom-puhe keskeyttää "
    L"musiikin ja FM-radion.",
    L"[Blendora™]\nBlendora™ vám umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu, rádio FM a pokyny "
    L"navigace GPS. Pokyny navigace GPS také uslyšíte bez přerušení při poslechu hudby nebo rádia FM. Pokud je funkce "
    L"vypnutá, pokyny GPS přeruší interkom, hudbu a rádio FM a hovor přes interkom přeruší hudbu a rádio FM.",
    L"[Blendora™]\nBlendora™ umożliwia prowadzenie rozmowy przez interkom i słuchanie muzyki, radia FM oraz wskazówek "
    L"GPS bez przerw. Pozwala też słyszeć wskazówki GPS bez przerw podczas słuchania muzyki lub radia FM. Jeśli "
    L"funkcja jest wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a rozmowa przez interkom przerywa "
    L"muzykę i radio FM.",
};

// The narrow form of the Blendora™ text. No wording mentions the intercom or the FM radio, only
// music and GPS directions, and the disabled case names just one interruption: GPS directions
// cutting into music. It has no fill-in and every slot holds text. PickWording returns this table
// only through GetHelpTextBlendoraMusicOnly. The choice between it and kBlendoraWithRadio is left
// to the caller.
Wordings kBlendoraMusicOnly = {
    L"[Blendora™]\nBlendora™ enables you to listen to music and GPS directions without interruption. It also allows "
    L"you to hear GPS directions while listening to music without interruption. If it is disabled, GPS directions will "
    L"interrupt the music.",
    L"[Blendora™]\nBlendora™ vous permet d'écouter de la musique et les indications du GPS sans interruption. Il vous "
    L"permet aussi d'entendre les indications du GPS pendant l'écoute de musique, sans interruption. S'il est "
    L"désactivé, les indications du GPS interrompent la musique.",
    L"[Blendora™]\nMit Blendora™ hören Sie Musik und GPS-Anweisungen ohne Unterbrechung. Außerdem hören Sie "
    L"GPS-Anweisungen ohne Unterbrechung, während Sie Musik hören. Wenn die Funktion deaktiviert ist, unterbrechen "
    L"GPS-Anweisungen die Musik.",
    L"[Blendora™]\nBlendora™ consente di ascoltare musica e indicazioni del GPS senza interruzioni. Consente inoltre "
    L"di sentire le indicazioni del GPS mentre si ascolta musica, senza interruzioni. Se è disattivato, le indicazioni "
    L"del GPS interrompono la musica.",
    L"[Blendora™]"
    L"\nBlendora™を使用すると、音楽とGPSの案内を途切れることなく聞くことができます。また、音楽を聞きながらGPSの案内を途"
    L"切れることなく聞くこともできます。無効にすると、GPSの案内によって音楽が中断されます。",
    L"[Blendora™]\nBlendora™를 사용하면 음악과 GPS 안내를 끊김 없이 들을 수 있습니다. 또한 음악을 들으면서 GPS 안내를 "
    L"끊김 없이 들을 수 있습니다. 비활성화하면 GPS 안내가 음악을 중단시킵니다.",
    L"[Blendora™]\nBlendora™ le permite escuchar música y las indicaciones del GPS sin interrupciones. También le "
    L"permite oír las indicaciones del GPS mientras escucha música sin interrupciones. Si está desactivado, las "
    L"indicaciones del GPS interrumpen la música.",
    L"[Blendora™]\nMet Blendora™ luistert u zonder onderbreking naar muziek en GPS-aanwijzingen. Ook kunt u "
    L"GPS-aanwijzingen horen terwijl u zonder onderbreking naar muziek luistert. Als de functie is uitgeschakeld, "
    L"onderbreken GPS-aanwijzingen de muziek.",
    L"[Blendora™]\nBlendora™ позволяет без перерывов слушать музыку и указания GPS. Кроме того, вы слышите указания "
    L"GPS, слушая музыку без перерывов. Если функция отключена, указания GPS прерывают музыку.",
    L"[Blendora™]\nBlendora™ 让您可以不间断地收听音乐和 GPS 导航指示。它还可以让您在收听音乐时不间断地听到 GPS "
    L"导航指示。如果禁用此功能，GPS 导航指示将中断音乐。",
    L"[Blendora™]\nBlendora™ mahdollistaa musiikin ja GPS-ohjeiden kuuntelun ilman keskeytyksiä. Lisäksi kuulet "
    L"GPS-ohjeet ilman keskeytyksiä kuunnellessasi musiikkia. Jos toiminto ei ole käytössä, GPS-ohjeet keskeyttävät "
    L"musiikin.",
    L"[Blendora™]\nBlendora™ vám umožňuje bez přerušení poslouchat hudbu a pokyny navigace GPS. Pokyny navigace GPS "
    L"také uslyšíte bez přerušení při poslechu hudby. Pokud je funkce vypnutá, pokyny GPS přeruší hudbu.",
    L"[Blendora™]\nBlendora™ umożliwia słuchanie muzyki i wskazówek GPS bez przerw. Pozwala też słyszeć wskazówki GPS "
    L"bez przerw podczas słuchania muzyki. Jeśli funkcja jest wyłączona, wskazówki GPS przerywają muzykę.",
};

// Only the English wording names Blendora. Its title and body say "Blendora Volume Management",
// while the other twelve call the setting a volume management for audio mixing and never use the
// brand. A search for "Blendora" therefore finds only the English entry. Every wording describes
// the same logic. The overlaid music, FM radio and GPS audio is lowered during an intercom
// conversation by default, and turning this setting on keeps it at full volume. So "enabled" means
// no reduction. No entry holds a %s.
Wordings kBlendoraVolumeManagement = {
    L"[Blendora Volume Management]\nThe music, FM radio and GPS overlaid audio reduce in volume whenever there is "
    L"an ongoing intercom conversation. If Blendora Volume Management is enabled, the volume level of the overlaid "
    L"audio will not be reduced during an intercom conversation.",
    L"[Gestion du volume du mixage audio]\nLe volume du son superposé (musique, radio FM et GPS) diminue pendant "
    L"toute conversation par intercom. Si la gestion du volume du mixage audio est activée, le volume du son "
    L"superposé n'est pas réduit pendant une conversation par intercom.",
    L"[Lautstärkeregelung Audiomix]\nDie Lautstärke des überlagerten Tons von Musik, UKW-Radio und GPS wird während "
    L"eines laufenden Intercom-Gesprächs abgesenkt. Wenn die Lautstärkeregelung Audiomix aktiviert ist, wird die "
    L"Lautstärke des überlagerten Tons während eines Intercom-Gesprächs nicht abgesenkt.",
    L"[Gestione volume mix audio]\nIl volume dell'audio sovrapposto di musica, radio FM e GPS si riduce durante una "
    L"conversazione all'interfono in corso. Se la gestione volume mix audio è attiva, il volume dell'audio "
    L"sovrapposto non viene ridotto durante una conversazione all'interfono.",
    L"[オーディオミックス音量管理]\nインターコム通話中は、音楽、FMラジオ、"
    L"GPSの重ねて再生される音声の音量が下がります。オーディオミックス音量管理を有効にすると、インターコム通話中も重ねて"
    L"再生される音声の音量は下がりません。",
    L"[오디오 믹싱 볼륨 관리]\n인터콤 대화가 진행되는 동안에는 음악, FM 라디오, GPS의 겹쳐서 재생되는 오디오 볼륨이 "
    L"낮아집니다. 오디오 믹싱 볼륨 관리를 활성화하면 인터콤 대화 중에도 겹쳐서 "
    L"재생되는 오디오의 볼륨이 낮아지지 않습니다.",
    L"[Gestión de volumen de mezcla de audio]\nEl volumen del audio superpuesto de música, radio FM y GPS se reduce "
    L"mientras hay una conversación por intercomunicador en curso. Si la gestión de volumen de mezcla de audio está "
    L"activada, el volumen del audio superpuesto no se reduce durante una conversación por intercomunicador.",
    L"[Volumebeheer audiomix]\nHet volume van de overlappende audio van muziek, FM-radio en GPS wordt verlaagd "
    L"zolang er een intercomgesprek loopt. Als volumebeheer audiomix is ingeschakeld, wordt het volume van de "
    L"overlappende audio tijdens een intercomgesprek niet verlaagd.",
    L"[Управление громкостью микширования]\nВо время разговора по интеркому громкость наложенного звука музыки, "
    L"FM-радио и GPS снижается. Если управление громкостью микширования включено, громкость наложенного звука во "
    L"время разговора по интеркому не снижается.",
    L"[音频混合音量管理]\n只要对讲通话正在进行，音乐、FM 收音机和 GPS "
    L"的叠加音频音量就会降低。如果启用音频混合音量管理，对讲通话期间叠加音频的音量将不会降低。",
    L"[Äänimiksauksen äänenvoimakkuuden hallinta]\nMusiikin, FM-radion ja GPS:n päällekkäisen äänen voimakkuus "
    L"pienenee aina, kun intercom-keskustelu on käynnissä. Kun äänimiksauksen äänenvoimakkuuden hallinta on "
    L"käytössä, päällekkäisen äänen voimakkuutta ei pienennetä intercom-keskustelun aikana.",
    L"[Správa hlasitosti mixování zvuku]\nHlasitost souběžného zvuku hudby, rádia FM a navigace GPS se během "
    L"probíhajícího hovoru přes interkom snižuje. Když je správa hlasitosti mixování zvuku zapnutá, hlasitost "
    L"souběžného zvuku se během hovoru přes interkom nesnižuje.",
    L"[Zarządzanie głośnością miksowania dźwięku]\nGłośność nakładanego dźwięku muzyki, radia FM i GPS jest "
    L"zmniejszana na czas trwającej rozmowy przez interkom. Gdy zarządzanie głośnością miksowania dźwięku jest "
    L"włączone, głośność nakładanego dźwięku nie jest zmniejszana podczas rozmowy przez interkom.",
};

// Each of the thirteen wordings holds exactly one %s: the name of a setting that must be on before
// music drops to the background while someone talks over the intercom. Russian wraps it in «», and
// Polish in „”. The Japanese entry splits the specifier as L"%" followed by L"s…". Concatenation
// joins the two halves, but any text placed between those two literals would break the specifier.
// Several other entries also break mid-sentence across literals, which does not change the joined
// text. The scale runs from level 1, the least sensitive, to level 10, the most sensitive.
Wordings kIntercomBlendoraSensitivity10 = {
    L"[Intercom-Blendora Sensitivity]\nWhen the %s setting is enabled, if you talk over the intercom while music is "
    L"playing, then the music volume will be lowered to play in the background. You can adjust the intercom "
    L"sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the "
    L"highest.",
    L"[Sensibilité du mixage intercom-audio]\nLorsque le réglage %s est activé, si vous parlez par l'intercom pendant "
    L"la "
    L"lecture de musique, le volume de la musique baisse et celle-ci est diffusée en arrière-plan. Vous pouvez régler "
    L"la sensibilité de l'intercom qui active ce mode de musique en arrière-plan. Le niveau 1 correspond à la "
    L"sensibilité la plus faible et le niveau 10 à la plus élevée.",
    L"[Intercom-Audiomix-Empfindlichkeit]\nWenn die Einstellung %s aktiviert ist und Sie während der Musikwiedergabe "
    L"über das Intercom sprechen, wird die Musik leiser im Hintergrund wiedergegeben. Sie können die "
    L"Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrundmusikmodus aktiviert wird. Stufe 1 ist die "
    L"niedrigste Empfindlichkeit, Stufe 10 die höchste.",
    L"[Sensibilità mix interfono-audio]\nQuando l'impostazione %s è attiva, se si parla all'interfono mentre è in "
    L"riproduzione la musica, il volume della musica viene abbassato e la musica passa in sottofondo. È possibile "
    L"regolare la sensibilità dell'interfono che attiva questa modalità musica di sottofondo. Il livello 1 è la "
    L"sensibilità più bassa e il livello 10 la più alta.",
    L"[インターコム・オーディオ混合感度]\n%"
    L"s設定が有効な場合、音楽の再生中にインターコムで話すと、音楽の音量が下がってバックグラウンドで再生されます。このバ"
    L"ックグラウンドミュージックモードを作動させるインターコムの感度を調整できます。レベル1が最も低い感度で、レベル10が"
    L"最も高い感度です。",
    L"[인터콤-오디오 믹싱 감도]\n%s 설정이 활성화된 상태에서 음악이 재생되는 동안 인터콤으로 말하면 음악 볼륨이 낮아져 "
    L"배경에서 재생됩니다. 이 배경 음악 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 낮은 "
    L"감도이고 레벨 10이 가장 높은 감도입니다.",
    L"[Sensibilidad de mezcla de intercomunicador y audio]\nCuando el ajuste %s está activado, si habla por el "
    L"intercomunicador "
    L"mientras se reproduce música, el volumen de la música baja y esta pasa a sonar de fondo. Puede ajustar la "
    L"sensibilidad del intercomunicador que activa este modo de música de fondo. El nivel 1 es la sensibilidad más "
    L"baja y el nivel 10, la más alta.",
    L"[Gevoeligheid intercom-audiomix]\nAls de instelling %s is ingeschakeld en u via de intercom praat terwijl er "
    L"muziek speelt, wordt het muziekvolume verlaagd en speelt de muziek op de achtergrond. U kunt de "
    L"intercomgevoeligheid instellen waarmee deze achtergrondmuziekmodus wordt geactiveerd. Niveau 1 is de laagste "
    L"gevoeligheid en niveau 10 de hoogste.",
    L"[Чувствительность микширования интеркома и звука]\nЕсли параметр «%s» включён и вы говорите по интеркому во "
    L"время "
    L"воспроизведения музыки, громкость музыки снижается и она звучит в фоне. Вы можете настроить чувствительность "
    L"интеркома, при которой включается этот режим фоновой музыки. Уровень 1 — самая низкая чувствительность, уровень "
    L"10 — самая высокая.",
    L"[对讲-音频混合灵敏度]\n启用 %s "
    L"设置后，如果在播放音乐时通过对讲讲话，音乐音量将降低并在后台播放。您可以调整触发此背景音乐模式的对讲灵敏度。级别 "
    L"1 为最低灵敏度，级别 10 为最高灵敏度。",
    L"[Intercomin äänimiksauksen herkkyys]\nKun %s-asetus on käytössä ja puhut intercomiin musiikin soidessa, musiikin "
    L"äänenvoimakkuus laskee ja musiikki soi taustalla. Voit säätää intercomin herkkyyttä, jolla tämä "
    L"taustamusiikkitila aktivoituu. Taso 1 on vähiten herkkä ja taso 10 herkin.",
    L"[Citlivost mixování interkomu a zvuku]\nKdyž je nastavení %s zapnuté a během přehrávání hudby mluvíte přes "
    L"interkom, "
    L"hlasitost hudby se sníží a hudba hraje na pozadí. Můžete nastavit citlivost interkomu, při které se tento režim "
    L"hudby na pozadí aktivuje. Úroveň 1 je nejnižší citlivost a úroveň 10 nejvyšší.",
    L"[Czułość miksowania interkomu i dźwięku]\nGdy ustawienie „%s” jest włączone i mówisz przez interkom podczas "
    L"odtwarzania muzyki, "
    L"głośność muzyki zostaje zmniejszona i muzyka gra w tle. Możesz dostosować czułość interkomu, przy której włącza "
    L"się ten tryb muzyki w tle. Poziom 1 to najniższa czułość, a poziom 10 najwyższa.",
};

// The five-level form of the sensitivity text, with the same title in each language as
// kIntercomBlendoraSensitivity10. It differs in three ways: no wording holds a %s, the top level
// named is 5 rather than 10, and the lowered audio covers music, FM radio and GPS rather than
// music alone. An argument list written for the ten-level pattern is therefore not needed here.
// Per the Format rule stated with the other help texts, a pattern without %s comes out unchanged.
Wordings kIntercomBlendoraSensitivity5 = {
    L"[Intercom-Blendora Sensitivity]\nThe music, FM radio and GPS volume will be lowered to play in the background if "
    L"you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to "
    L"activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity.",
    L"[Sensibilité du mixage intercom-audio]\nSi vous parlez par l'intercom pendant la lecture du son superposé, le "
    L"volume de "
    L"la musique, de la radio FM et du GPS baisse et ils sont diffusés en arrière-plan. Vous pouvez régler la "
    L"sensibilité de l'intercom qui active ce mode audio en arrière-plan. Le niveau 1 correspond à la sensibilité la "
    L"plus faible et le niveau 5 à la plus élevée.",
    L"[Intercom-Audiomix-Empfindlichkeit]\nWenn Sie während der Wiedergabe des überlagerten Tons über das Intercom "
    L"sprechen, werden Musik, UKW-Radio und GPS leiser im Hintergrund wiedergegeben. Sie können die "
    L"Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrund-Audiomodus aktiviert wird. Stufe 1 ist die "
    L"niedrigste Empfindlichkeit, Stufe 5 die höchste.",
    L"[Sensibilità mix interfono-audio]\nSe si parla all'interfono mentre è in riproduzione l'audio sovrapposto, il "
    L"volume di musica, radio FM e GPS viene abbassato e passa in sottofondo. È possibile regolare la sensibilità "
    L"dell'interfono che attiva questa modalità audio di sottofondo. Il livello 1 è la sensibilità più bassa e il "
    L"livello 5 la più alta.",
    L"[インターコム・オーディオ混合感度]"
    L"\n重ねて再生される音声の再生中にインターコムで話すと、音楽、FMラジオ、GPSの音量が下がってバックグラウンドで再生さ"
    L"れます。このバックグラウンドオーディオモードを作動させるインターコムの感度を調整できます。レベル1が最も低い感度で"
    L"、レベル5が最も高い感度です。",
    L"[인터콤-오디오 믹싱 감도]\n겹쳐서 재생되는 오디오가 재생되는 동안 인터콤으로 말하면 음악, FM 라디오, GPS의 "
    L"볼륨이 "
    L"낮아져 배경에서 재생됩니다. 이 배경 오디오 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 "
    L"낮은 감도이고 레벨 5가 가장 높은 감도입니다.",
    L"[Sensibilidad de mezcla de intercomunicador y audio]\nSi habla por el intercomunicador mientras se reproduce el "
    L"audio "
    L"superpuesto, el volumen de la música, la radio FM y el GPS baja y pasan a sonar de fondo. Puede ajustar la "
    L"sensibilidad del intercomunicador que activa este modo de audio de fondo. El nivel 1 es la sensibilidad más baja "
    L"y el nivel 5, la más alta.",
    L"[Gevoeligheid intercom-audiomix]\nAls u via de intercom praat terwijl de overlappende audio speelt, wordt het "
    L"volume van muziek, FM-radio en GPS verlaagd en spelen ze op de achtergrond. U kunt de intercomgevoeligheid "
    L"instellen waarmee deze achtergrondaudiomodus wordt geactiveerd. Niveau 1 is de laagste gevoeligheid en niveau 5 "
    L"de hoogste.",
    L"[Чувствительность микширования интеркома и звука]\nЕсли вы говорите по интеркому во время воспроизведения "
    L"наложенного звука, "
    L"громкость музыки, FM-радио и GPS снижается и они звучат в фоне. Вы можете настроить чувствительность интеркома, "
    L"при которой включается этот режим фонового звука. Уровень 1 — самая низкая чувствительность, уровень 5 — самая "
    L"высокая.",
    L"[对讲-音频混合灵敏度]\n如果在播放叠加音频时通过对讲讲话，音乐、FM 收音机和 GPS "
    L"的音量将降低并在后台播放。您可以调整触发此背景音频模式的对讲灵敏度。级别 1 为最低灵敏度，级别 5 为最高灵敏度。",
    L"[Intercomin äänimiksauksen herkkyys]\nJos puhut intercomiin päällekkäisen äänen soidessa, musiikin, FM-radion ja "
    L"GPS:n "
    L"äänenvoimakkuus laskee ja ne soivat taustalla. Voit säätää intercomin herkkyyttä, jolla tämä taustaäänitila "
    L"aktivoituu. Taso 1 on vähiten herkkä ja taso 5 herkin.",
    L"[Citlivost mixování interkomu a zvuku]\nPokud během přehrávání souběžného zvuku mluvíte přes interkom, hlasitost "
    L"hudby, "
    L"rádia FM a navigace GPS se sníží a zvuk hraje na pozadí. Můžete nastavit citlivost interkomu, při které se tento "
    L"režim zvuku na pozadí aktivuje. Úroveň 1 je nejnižší citlivost a úroveň 5 nejvyšší.",
    L"[Czułość miksowania interkomu i dźwięku]\nJeśli mówisz przez interkom podczas odtwarzania nakładanego dźwięku, "
    L"głośność "
    L"muzyki, radia FM i GPS zostaje zmniejszona i dźwięk gra w tle. Możesz dostosować czułość interkomu, przy której "
    L"włącza się ten tryb dźwięku w tle. Poziom 1 to najniższa czułość, a poziom 5 najwyższa.",
};

// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish show English;
// the title is the feature's own name everywhere.
Wordings kRoutelle = {
    L"[Routelle]\nIf Routelle is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of "
    L"the smartphone's navigator directions and automatically starts again when the directions are finished.",
    L"[Routelle]\nSi Routelle est activé, le son de l'intercom ou de la radio FM est interrompu pour laisser passer "
    L"les indications du navigateur du smartphone, puis reprend automatiquement une fois les indications terminées.",
    L"[Routelle]\nWenn Routelle aktiviert ist, wird der Ton von Intercom oder UKW-Radio unterbrochen, damit die "
    L"Anweisungen der Navigations-App des Smartphones zu hören sind, und danach automatisch fortgesetzt.",
    L"[Routelle]\nSe Routelle è attivo, l'audio dell'interfono o della radio FM viene interrotto per consentire la "
    L"trasmissione delle indicazioni del navigatore dello smartphone e riprende automaticamente al termine delle "
    L"indicazioni.",
    nullptr,
    nullptr,
    L"[Routelle]\nSi Routelle está activado, el audio del intercomunicador o de la radio FM se interrumpe para "
    L"permitir la transmisión de las indicaciones del navegador del smartphone y se reanuda automáticamente cuando "
    L"terminan las indicaciones.",
    L"[Routelle]\nAls Routelle is ingeschakeld, wordt het geluid van de intercom of de FM-radio onderbroken om de "
    L"aanwijzingen van de navigatie-app op de smartphone door te geven, en daarna automatisch hervat.",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

} // namespace

// Returns a pattern with two %s in each language. The first stands where the feature is named as
// the subject, and the second sits among the audio sources listed with music and GPS. Finnish
// moves the second one to the end of its sentence but keeps the order of the two, so one argument
// order serves every language. In the Japanese wording that second specifier is split across two
// literals, which concatenation rejoins.
CString GetHelpTextConcurrix(int language)
{
    // Format fills the two %s in order. With too few arguments, the second source name in the list
    // has nothing to fill it, so a caller should always pass both.
    return PickWording(kConcurrix, language);
}
// Returns the no-interruption Concurrix™ text, with the feature name spelled out in every wording.
// It needs no fill-in, and no slot of its table is nullptr. Every language index therefore gets a
// wording of its own rather than English.
CString GetHelpTextConcurrixNoInterruption(int language)
{
    // The title this yields, "[Concurrix™]", is the same in every language, so the part before
    // "\n" never changes with the language index.
    return PickWording(kConcurrixNoInterruption, language);
}
// Returns the Bluetooth intercom variant. Its title, unlike the body, is translated around the
// kept name Concurrix™, and Czech and Polish put Concurrix™ first. The body says overlaid music,
// FM radio or GPS app audio is lowered during an intercom conversation and restored afterwards. No
// wording holds a %s.
CString GetHelpTextBluetoothIntercomConcurrix(int language)
{
    // The Japanese title spans three literals ("[Bluetoothインターコム ", "Concurrix™]" and the body
    // that starts with "\n"), which concatenation joins into one bracketed title line.
    return PickWording(kBluetoothIntercomConcurrix, language);
}
// Returns the shortest Concurrix text: one sentence, no ™ sign and no fill-in. French is the only
// title that adds a word, "Fonction". Only six of the thirteen slots hold text. A null slot gets a
// wording of its own by being filled in at its position, without moving the others.
CString GetHelpTextConcurrixPlain(int language)
{
    // For a language whose slot is nullptr, the text shown is the English entry of this table.
    return PickWording(kConcurrixPlain, language);
}
// Returns a pattern in which both %s mark a setting that must be on for navigation app support to
// work. Finnish keeps only one, which Format fills with the first argument even though it sits
// where the second sentence's name stands. Unless both arguments name the same setting, Finnish
// would show a different name from the one in the second English sentence. Japanese splits the
// first specifier across literals. Russian and Polish quote the name.
CString GetHelpTextNavigationAppSupport(int language)
{
    // The Finnish wording also drops the condition clause, so it reads as a plain requirement; the
    // other twelve state both the condition and the requirement.
    return PickWording(kNavigationAppSupport, language);
}
// Returns the Blendora™ text for the intercom, music, FM radio and GPS mix, which needs no
// fill-in. Every slot holds text, so no language falls back to English. The text mirrors the
// no-interruption Concurrix™ wording under the other brand name.
CString GetHelpTextBlendoraWithRadio(int language)
{
    // The wording returned is complete as it stands. A caller may still pass it through Format
    // with extra arguments, since it holds no specifier to fill.
    return PickWording(kBlendoraWithRadio, language);
}
// Returns the music-and-GPS-only Blendora™ text. It is the smallest of the Blendora tables in
// scope and never mentions the intercom or the FM radio. It needs no fill-in, and every slot holds
// text.
CString GetHelpTextBlendoraMusicOnly(int language)
{
    // Like the other Blendora getters, this passes the caller's language index through to
    // PickWording unchanged; the index decides which of the thirteen entries is used.
    return PickWording(kBlendoraMusicOnly, language);
}
// Returns the volume management text, where enabling the setting stops the overlaid audio from
// being lowered during intercom talk. Only English carries the Blendora name in its title. No
// fill-in is needed.
CString GetHelpTextBlendoraVolumeManagement(int language)
{
    // The English title "[Blendora Volume Management]" is the only one that matches the brand.
    // Code that looks the title up by its text would find it only in the English entry.
    return PickWording(kBlendoraVolumeManagement, language);
}
// Returns the ten-level sensitivity pattern. Its single %s takes the name of the setting that must
// be enabled, so the caller has to pass one argument to Format. Level 1 is described as the least
// sensitive and level 10 as the most, in every language.
CString GetHelpTextIntercomBlendoraSensitivity10(int language)
{
    // If Format gets no argument for the one %s, the setting's name is missing from the sentence
    // that says when the background music mode applies.
    return PickWording(kIntercomBlendoraSensitivity10, language);
}
// Returns the five-level sensitivity text, which needs no fill-in. It shares its titles with the
// ten-level text, so the two help entries can only be told apart by the body, not by the bracketed
// title line.
CString GetHelpTextIntercomBlendoraSensitivity5(int language)
{
    // The level range named in the text is 1 to 5. The body describes music, FM radio and GPS
    // together being lowered, not music alone.
    return PickWording(kIntercomBlendoraSensitivity5, language);
}
// Returns the Routelle text. It says intercom or FM radio audio is interrupted to let the
// smartphone's navigator directions through and resumes on its own afterwards. There is no
// fill-in, and as with kConcurrixPlain, seven slots are nullptr.
CString GetHelpTextRoutelle(int language)
{
    // This is the last getter. Every one of the eleven functions above has the same one-line body,
    // so adding a help text means adding a table in the anonymous namespace and one such function.
    return PickWording(kRoutelle, language);
}
