/*
 * Holds one table of help texts per audio or radio setting and returns the wording for a language
 * index. Each entry opens with the setting's name in square brackets, followed by a newline and
 * the explanation. Most getters pass their table to PickWording and return the text as is, leaving
 * any "%s" for the caller. Only the Enhanced Data Rate getter formats here, taking
 * kMakerSupportEmail from the MakerInfo header. Because printf-style fields fill in order, tables
 * that carry "%s" keep their fields in the same order in every language.
 */
#include "texts/HelpTextsAudio.h"

#include "texts/MakerInfo.h"
#include "texts/Wordings.h"

namespace {

// Help for the packet loss concealment switch. No entry contains a format field, so the text is
// shown as returned. The Japanese and Chinese entries put the title in its own literal and start
// the next literal with the newline. The compiler joins adjacent literals, so the result keeps the
// "[title]\nbody" shape. Only the commas between entries separate languages, so a lost comma would
// fuse two languages into one entry and move every later wording down one index.
Wordings kPacketLossConcealment = {
    L"[Packet Loss Concealment]\nPLC (Packet Loss Concealment) algorithm is enabled from the factory. It improves the "
    L"audio quality of the intercom and mobile phone handsfree in the presence of data packet errors within the "
    L"Bluetooth link. It is recommended that this setting is always enabled. However, if you feel that the audio from "
    L"the intercom or mobile phone is distorted in certain circumstances, you may be able to disable this setting and "
    L"check it.",
    L"[Masquage des pertes de paquets]\nL'algorithme PLC (Packet Loss Concealment, masquage des pertes de paquets) est "
    L"activé en usine. Il améliore la qualité audio de l'intercom et du kit mains libres du téléphone mobile en "
    L"présence d'erreurs de paquets de données sur la liaison Bluetooth. Il est recommandé de toujours laisser ce "
    L"réglage activé. Toutefois, si vous trouvez que le son de l'intercom ou du téléphone mobile est déformé dans "
    L"certaines situations, vous pouvez désactiver ce réglage et vérifier le résultat.",
    L"[Paketverlust-Kompensation]\nDer PLC-Algorithmus (Packet Loss Concealment, Paketverlust-Kompensation) ist ab "
    L"Werk aktiviert. Er verbessert die Audioqualität von Intercom und Handy-Freisprechen, wenn in der "
    L"Bluetooth-Verbindung Datenpaketfehler auftreten. Es wird empfohlen, diese Einstellung immer aktiviert zu lassen. "
    L"Wenn der Ton von Intercom oder Mobiltelefon in bestimmten Situationen jedoch verzerrt klingt, können Sie diese "
    L"Einstellung deaktivieren und das Ergebnis prüfen.",
    L"[Mascheramento perdita pacchetti]\nL'algoritmo PLC (Packet Loss Concealment, mascheramento della perdita di "
    L"pacchetti) è attivo di fabbrica. Migliora la qualità audio dell'interfono e del vivavoce del cellulare in "
    L"presenza di errori nei pacchetti di dati del collegamento Bluetooth. Si consiglia di tenere sempre attiva questa "
    L"impostazione. Tuttavia, se in determinate circostanze l'audio dell'interfono o del cellulare risulta distorto, è "
    L"possibile disattivare questa impostazione e verificarne l'effetto.",
    L"[パケットロス補償]"
    L"\nPLC（パケットロス補償）アルゴリズムは工場出荷時に有効になっています。Bluetooth接続でデータパケットのエラーが発"
    L"生した場合に、インターコムと携帯電話のハンズフリー通話の音質を向上させます。この設定は常に有効にしておくことをお"
    L"勧めします。ただし、特定の状況でインターコムや携帯電話の音声がひずむと感じる場合は、この設定を無効にして確認して"
    L"ください。",
    L"[패킷 손실 보정]\nPLC(패킷 손실 보정) 알고리즘은 출고 시 활성화되어 있습니다. 블루투스 연결에서 데이터 패킷 "
    L"오류가 발생할 때 인터콤과 휴대전화 핸즈프리 통화의 음질을 향상시킵니다. 이 설정은 항상 활성화해 두는 것이 "
    L"좋습니다. 다만 특정 상황에서 인터콤이나 휴대전화의 소리가 왜곡된다고 느껴지면 이 설정을 비활성화한 후 확인해 "
    L"보십시오.",
    L"[Ocultación de pérdida de paquetes]\nEl algoritmo PLC (Packet Loss Concealment, ocultación de pérdida de "
    L"paquetes) viene activado de fábrica. Mejora la calidad de audio del intercomunicador y del manos libres del "
    L"teléfono móvil cuando hay errores en los paquetes de datos del enlace Bluetooth. Se recomienda mantener este "
    L"ajuste siempre activado. No obstante, si nota que el audio del intercomunicador o del teléfono móvil se "
    L"distorsiona en determinadas circunstancias, puede desactivar este ajuste y comprobar el resultado.",
    L"[Maskering van pakketverlies]\nHet PLC-algoritme (Packet Loss Concealment, maskering van pakketverlies) is af "
    L"fabriek ingeschakeld. Het verbetert de geluidskwaliteit van de intercom en van handsfree bellen met de mobiele "
    L"telefoon wanneer er fouten in datapakketten optreden in de Bluetooth-verbinding. Het wordt aanbevolen deze "
    L"instelling altijd ingeschakeld te laten. Als het geluid van de intercom of de mobiele telefoon in bepaalde "
    L"situaties vervormd klinkt, kunt u deze instelling uitschakelen en het resultaat controleren.",
    L"[Маскировка потери пакетов]\nАлгоритм PLC (Packet Loss Concealment, маскировка потери пакетов) включён на "
    L"заводе. Он улучшает качество звука интеркома и громкой связи мобильного телефона при ошибках пакетов данных в "
    L"Bluetooth-соединении. Рекомендуется всегда держать этот параметр включённым. Однако если в некоторых ситуациях "
    L"звук интеркома или мобильного телефона искажается, вы можете отключить этот параметр и проверить результат.",
    L"[丢包补偿]"
    L"\nPLC（丢包补偿）算法出厂时已启用。当蓝牙链路中出现数据包错误时，它可以改善对讲和手机免提通话的音质。建议始终启用"
    L"此设置。但如果您觉得在某些情况下对讲或手机的声音失真，可以禁用此设置并检查效果。",
    L"[Pakettihäviön peitto]\nPLC-algoritmi (Packet Loss Concealment, pakettihäviön peitto) on käytössä "
    L"tehdasasetuksena. Se parantaa intercomin ja matkapuhelimen handsfree-puheluiden äänenlaatua, kun "
    L"Bluetooth-yhteydessä esiintyy datapakettivirheitä. Asetus on suositeltavaa pitää aina käytössä. Jos kuitenkin "
    L"huomaat, että intercomin tai matkapuhelimen ääni säröytyy tietyissä tilanteissa, voit poistaa asetuksen käytöstä "
    L"ja tarkistaa tuloksen.",
    L"[Maskování ztráty paketů]\nAlgoritmus PLC (Packet Loss Concealment, maskování ztráty paketů) je z výroby "
    L"zapnutý. Zlepšuje kvalitu zvuku interkomu a hands-free hovorů z mobilního telefonu při chybách datových paketů v "
    L"připojení Bluetooth. Doporučujeme mít toto nastavení vždy zapnuté. Pokud však máte dojem, že je zvuk interkomu "
    L"nebo mobilního telefonu za určitých okolností zkreslený, můžete toto nastavení vypnout a výsledek ověřit.",
    L"[Maskowanie utraty pakietów]\nAlgorytm PLC (Packet Loss Concealment, maskowanie utraty pakietów) jest włączony "
    L"fabrycznie. Poprawia jakość dźwięku interkomu i zestawu głośnomówiącego telefonu komórkowego w przypadku błędów "
    L"pakietów danych w połączeniu Bluetooth. Zaleca się, aby to ustawienie było zawsze włączone. Jeśli jednak w "
    L"pewnych sytuacjach dźwięk z interkomu lub telefonu komórkowego jest zniekształcony, możesz wyłączyć to "
    L"ustawienie i sprawdzić efekt.",
};

// No format fields. The Polish entry at index 12 keeps the English title in its brackets while its
// body is Polish. Each entry is an independent literal, so changing the English title does not
// change the Polish one. The Japanese entry splits title and body into two adjacent literals that
// join into one string.
Wordings kHighQualityA2dp = {
    L"[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are frequent audio "
    L"disconnections while listening to music.",
    L"[A2DP haute qualité]\nCette option est activée par défaut. Désactivez-la si le son est souvent interrompu "
    L"pendant l'écoute de musique.",
    L"[Hochwertiges A2DP]\nDiese Option ist standardmäßig aktiviert. Deaktivieren Sie sie, wenn der Ton beim "
    L"Musikhören häufig abbricht.",
    L"[A2DP alta qualità]\nQuesta opzione è attiva per impostazione predefinita. Disattivarla se l'audio si interrompe "
    L"spesso durante l'ascolto della musica.",
    L"[高音質A2DP]"
    L"\nこのオプションは初期設定で有効になっています。音楽の再生中に音声が頻繁に途切れる場合は、無効にしてください。",
    L"[고음질 A2DP]\n이 옵션은 기본적으로 활성화되어 있습니다. 음악을 듣는 중에 소리가 자주 끊기면 비활성화하십시오.",
    L"[A2DP de alta calidad]\nEsta opción está activada de forma predeterminada. Desactívela si el audio se corta con "
    L"frecuencia mientras escucha música.",
    L"[Hoogwaardige A2DP]\nDeze optie is standaard ingeschakeld. Schakel haar uit als het geluid vaak wegvalt "
    L"terwijl u naar muziek luistert.",
    L"[A2DP высокого качества]\nЭтот параметр включён по умолчанию. Отключите его, если при прослушивании музыки звук "
    L"часто прерывается.",
    L"[高品质 A2DP]\n此选项默认启用。如果听音乐时音频经常中断，请将其禁用。",
    L"[Korkealaatuinen A2DP]\nTämä asetus on oletuksena käytössä. Poista se käytöstä, jos ääni katkeaa usein musiikkia "
    L"kuunneltaessa.",
    L"[A2DP ve vysoké kvalitě]\nTato možnost je ve výchozím nastavení zapnutá. Pokud se při poslechu hudby zvuk často "
    L"přerušuje, vypněte ji.",
    L"[High Quality A2DP]\nTa opcja jest domyślnie włączona. Wyłącz ją, jeśli podczas słuchania muzyki dźwięk często "
    L"się przerywa.",
};

// The one pattern in this file that is formatted here. Every entry has exactly one "%s", inside
// parentheses after the words for technical support, and no other percent sign, so one string
// argument fills it completely. Each entry also ends in "\n", which survives formatting and leaves
// the returned text ending in a line break. A wording with a second "%s" or a stray "%" would ask
// Format for an argument that is never passed.
Wordings kEnhancedDataRate = {
    L"[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth "
    L"compatibility problems. If there are such problems, please contact technical support (%s) to disable the EDR "
    L"setting.\n",
    L"[Débit de données amélioré (EDR)]\nIl est vivement recommandé d'activer cette option, sauf en cas de problème de "
    L"compatibilité Bluetooth. Si vous rencontrez un tel problème, contactez l'assistance technique (%s) pour "
    L"désactiver le réglage EDR.\n",
    L"[Erweiterte Datenrate (EDR)]\nEs wird dringend empfohlen, diese Option zu aktivieren, sofern keine "
    L"Bluetooth-Kompatibilitätsprobleme auftreten. Falls solche Probleme auftreten, wenden Sie sich an den technischen "
    L"Support (%s), um die EDR-Einstellung zu deaktivieren.\n",
    L"[Velocità dati avanzata (EDR)]\nSi consiglia vivamente di attivare questa opzione, a meno che non si "
    L"verifichino problemi di compatibilità Bluetooth. In caso di problemi di questo tipo, contattare l'assistenza "
    L"tecnica (%s) per disattivare l'impostazione EDR.\n",
    L"[EDR（拡張データレート）]"
    L"\nBluetoothの互換性に問題がない限り、このオプションを有効にすることを強くお勧めします。互換性の問題がある場合は、"
    L"テクニカルサポート (%s) にお問い合わせのうえ、EDR設定を無効にしてください。\n",
    L"[EDR(향상된 데이터 전송률)]\n블루투스 호환성 문제가 없다면 이 옵션을 활성화할 것을 적극 권장합니다. 호환성 "
    L"문제가 있는 경우 기술 지원팀(%s)에 문의하여 EDR 설정을 비활성화하십시오.\n",
    L"[Velocidad de datos mejorada (EDR)]\nSe recomienda encarecidamente activar esta opción, a menos que haya "
    L"problemas de compatibilidad Bluetooth. Si los hay, póngase en contacto con el servicio técnico (%s) para "
    L"desactivar el ajuste EDR.\n",
    L"[Verbeterde gegevenssnelheid (EDR)]\nHet wordt sterk aanbevolen deze optie in te schakelen, tenzij er "
    L"Bluetooth-compatibiliteitsproblemen zijn. Neem bij zulke problemen contact op met de technische ondersteuning "
    L"(%s) om de EDR-instelling uit te schakelen.\n",
    L"[Улучшенная скорость передачи данных (EDR)]\nНастоятельно рекомендуется включить этот параметр, если нет проблем с "
    L"совместимостью Bluetooth. При наличии таких проблем обратитесь в службу технической поддержки (%s), чтобы "
    L"отключить параметр EDR.\n",
    L"[增强数据速率 (EDR)]\n除非存在蓝牙兼容性问题，否则强烈建议启用此选项。如果存在此类问题，请联系技术支持 (%s) "
    L"以禁用 EDR 设置。\n",
    L"[Parannettu tiedonsiirtonopeus (EDR)]\nTämä asetus on erittäin suositeltavaa pitää käytössä, ellei "
    L"Bluetooth-yhteensopivuudessa ole ongelmia. Jos ongelmia ilmenee, ota yhteyttä tekniseen tukeen (%s) "
    L"EDR-asetuksen poistamiseksi käytöstä.\n",
    L"[Zvýšená přenosová rychlost (EDR)]\nDůrazně doporučujeme tuto možnost zapnout, pokud nemáte potíže s "
    L"kompatibilitou Bluetooth. Pokud takové potíže máte, obraťte se na technickou podporu (%s), která vám pomůže "
    L"nastavení EDR vypnout.\n",
    L"[Zwiększona szybkość transmisji (EDR)]\nZdecydowanie zaleca się włączenie tej opcji, chyba że występują problemy "
    L"ze zgodnością Bluetooth. W takim przypadku skontaktuj się z pomocą techniczną (%s), aby wyłączyć ustawienie "
    L"EDR.\n",
};

// Every entry carries two "%s" fields, filled left to right, and the caller must supply two string
// arguments because nothing fills them here. In the Japanese entry, each "%s" is split across two
// adjacent literals, with "%" ending one and "s" starting the next. The compiler joins them, so
// the field survives, but text inserted between those literals would break it. The bracketed
// "[Audio Channel Timeout]" inside the body is plain text naming the setting, not a field.
Wordings kAudioChannelTimeout = {
    L"[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel "
    L"between %s and Bluetooth headset. Audio Channel will automatically close if there is no audio signal coming back "
    L"from %s for [Audio Channel Timeout] seconds. The default value is 5 seconds.",
    L"[Délai du canal audio]\nLe délai du canal audio est la durée d'inactivité audio après laquelle le canal audio "
    L"Bluetooth entre %s et le casque Bluetooth est fermé. Le canal audio se ferme automatiquement si aucun signal "
    L"audio ne revient de %s pendant [Délai du canal audio] secondes. La valeur par défaut est de 5 secondes.",
    L"[Audiokanal-Zeitlimit]\nDas Audiokanal-Zeitlimit ist die Audio-Ruhezeit, nach der der Bluetooth-Audiokanal "
    L"zwischen %s und dem Bluetooth-Headset geschlossen wird. Der Audiokanal wird automatisch geschlossen, wenn "
    L"[Audiokanal-Zeitlimit] Sekunden lang kein Audiosignal von %s zurückkommt. Der Standardwert beträgt 5 Sekunden.",
    L"[Timeout canale audio]\nIl timeout del canale audio è il tempo di inattività audio dopo il quale viene chiuso il "
    L"canale audio Bluetooth tra %s e l'auricolare Bluetooth. Il canale audio si chiude automaticamente se da %s non "
    L"ritorna alcun segnale audio per [Timeout canale audio] secondi. Il valore predefinito è 5 secondi.",
    L"[オーディオチャンネルタイムアウト]\nオーディオチャンネルタイムアウトは、%"
    L"sとBluetoothヘッドセットの間のBluetoothオーディオチャンネルを閉じるまでの無音時間の条件です。%"
    L"sからのオーディオ信号が[オーディオチャンネルタイムアウト]"
    L"秒間戻らない場合、オーディオチャンネルは自動的に閉じます。初期値は5秒です。",
    L"[오디오 채널 타임아웃]\n오디오 채널 타임아웃은 %s과(와) 블루투스 헤드셋 사이의 블루투스 오디오 채널을 닫는 "
    L"오디오 유휴 시간 조건입니다. %s에서 [오디오 채널 타임아웃]초 동안 오디오 신호가 돌아오지 않으면 오디오 채널이 "
    L"자동으로 닫힙니다. 기본값은 5초입니다.",
    L"[Tiempo de espera del canal de audio]\nEl tiempo de espera del canal de audio es el tiempo de inactividad de "
    L"audio tras el cual se cierra el canal de audio Bluetooth entre %s y el auricular Bluetooth. El canal de audio se "
    L"cierra automáticamente si no vuelve ninguna señal de audio de %s durante [Tiempo de espera del canal de audio] "
    L"segundos. El valor predeterminado es 5 segundos.",
    L"[Time-out audiokanaal]\nDe time-out van het audiokanaal is de tijd zonder audio waarna het Bluetooth-audiokanaal "
    L"tussen %s en de Bluetooth-headset wordt gesloten. Het audiokanaal wordt automatisch gesloten als er gedurende "
    L"[Time-out audiokanaal] seconden geen audiosignaal van %s terugkomt. De standaardwaarde is 5 seconden.",
    L"[Время ожидания аудиоканала]\nВремя ожидания аудиоканала — это время отсутствия звука, по истечении которого закрывается "
    L"аудиоканал Bluetooth между %s и Bluetooth-гарнитурой. Аудиоканал закрывается автоматически, если от %s не "
    L"поступает звуковой сигнал в течение [Время ожидания аудиоканала] секунд. Значение по умолчанию — 5 секунд.",
    L"[音频通道超时]\n音频通道超时是关闭 %s 与蓝牙耳机之间的蓝牙音频通道的音频空闲时间条件。如果在 [音频通道超时] "
    L"秒内没有音频信号从 %s 返回，音频通道将自动关闭。默认值为 5 秒。",
    L"[Äänikanavan aikakatkaisu]\nÄänikanavan aikakatkaisu on äänettömän ajan ehto, jonka jälkeen laitteen %s ja "
    L"Bluetooth-kuulokemikrofonin välinen Bluetooth-äänikanava suljetaan. Äänikanava sulkeutuu automaattisesti, jos "
    L"laitteesta %s ei tule äänisignaalia takaisin [Äänikanavan aikakatkaisu] sekuntiin. Oletusarvo on 5 sekuntia.",
    L"[Časový limit zvukového kanálu]\nČasový limit zvukového kanálu je doba nečinnosti zvuku, po jejímž uplynutí se "
    L"zavře zvukový kanál Bluetooth mezi zařízením %s a headsetem Bluetooth. Zvukový kanál se automaticky zavře, pokud "
    L"ze zařízení %s po dobu [Časový limit zvukového kanálu] sekund nepřichází žádný zvukový signál. Výchozí hodnota "
    L"je 5 sekund.",
    L"[Limit czasu kanału audio]\nLimit czasu kanału audio to czas bezczynności dźwięku, po którym zamykany jest kanał "
    L"audio Bluetooth między urządzeniem %s a zestawem słuchawkowym Bluetooth. Kanał audio zamyka się automatycznie, "
    L"jeśli z urządzenia %s przez [Limit czasu kanału audio] s nie wraca żaden sygnał audio. Wartość domyślna to 5 "
    L"sekund.",
};

// No format fields. German, Italian, Korean, Russian and Chinese keep the English title "[HD
// Voice]" and the English name in the body. French, Japanese, Spanish, Dutch, Finnish, Czech and
// Polish translate both. Renaming the feature therefore means checking each entry by hand.
Wordings kHdVoice = {
    L"[HD Voice]\nHD Voice converts Hands-Free audio quality from normal to HD.",
    L"[Voix HD]\nLa voix HD fait passer la qualité audio du mode mains libres de normale à HD.",
    L"[HD Voice]\nHD Voice hebt die Audioqualität beim Freisprechen von normal auf HD an.",
    L"[HD Voice]\nLa funzione HD Voice porta la qualità audio del vivavoce da normale a HD.",
    L"[HDボイス]\nHDボイスは、ハンズフリー通話の音質を標準からHDに切り替えます。",
    L"[HD Voice]\nHD Voice는 핸즈프리 통화 음질을 일반에서 HD로 전환합니다.",
    L"[Voz HD]\nVoz HD convierte la calidad de audio del manos libres de normal a HD.",
    L"[HD-spraak]\nHD-spraak verhoogt de geluidskwaliteit van handsfree bellen van normaal naar HD.",
    L"[HD Voice]\nФункция HD Voice повышает качество звука громкой связи с обычного до HD.",
    L"[HD Voice]\nHD Voice 可将免提通话的音质从普通提升为高清。",
    L"[HD-ääni]\nHD-ääni nostaa handsfree-puheluiden äänenlaadun tavallisesta HD-tasolle.",
    L"[HD hlas]\nFunkce HD hlas převádí kvalitu zvuku hands-free hovorů z běžné na HD.",
    L"[Głos HD]\nFunkcja Głos HD podnosi jakość dźwięku w trybie głośnomówiącym ze zwykłej do HD.",
};

// The feature's own name stands as the title in every language.
Wordings kHushwell = {
    L"[Hushwell™]\n%s reduces the effects of ambient noise during intercom conversations.",
    L"[Hushwell™]\n%s réduit les effets du bruit ambiant pendant les conversations par intercom.",
    L"[Hushwell™]\n%s verringert die Auswirkungen von Umgebungsgeräuschen bei Intercom-Gesprächen.",
    L"[Hushwell™]\n%s riduce gli effetti del rumore ambientale durante le conversazioni all'interfono.",
    L"[Hushwell™]\n%sは、インターコム通話中の周囲の騒音の影響を軽減します。",
    L"[Hushwell™]\n%s은(는) 인터콤 대화 중 주변 소음의 영향을 줄여 줍니다.",
    L"[Hushwell™]\n%s reduce los efectos del ruido ambiental durante las conversaciones por intercomunicador.",
    L"[Hushwell™]\n%s vermindert de invloed van omgevingsgeluid tijdens intercomgesprekken.",
    L"[Hushwell™]\n%s снижает влияние окружающего шума во время разговоров по интеркому.",
    L"[Hushwell™]\n%s 可在对讲通话时减少环境噪音的影响。",
    L"[Hushwell™]\n%s vähentää ympäristön melun vaikutusta intercom-keskustelujen aikana.",
    L"[Hushwell™]\n%s snižuje vliv okolního hluku během hovorů přes interkom.",
    L"[Hushwell™]\n%s zmniejsza wpływ hałasu otoczenia podczas rozmów przez interkom.",
};

// No format fields; the text is returned as written. Every wording describes the same trade-off:
// with boosting off, the microphone gain drops, so the user may have to speak louder but picks up
// less ambient noise. Adjacent literals join with nothing between them, so each wrapped line in
// the alphabetic entries ends in a space before the next literal begins. Dropping that space would
// run two words together.
Wordings kMicrophoneBoosting = {
    L"[Microphone Boosting]\nThis option is related with microphone gain setup in handsfree call and enabled by "
    L"default. If the microphone boosting is disabled, you may need to speak more loudly However, the environmental "
    L"noise may become less along with the lowered microphone gain.",
    L"[Amplification du micro]\nCette option concerne le gain du microphone pendant les appels mains libres et "
    L"elle est activée par défaut. Si l'amplification du microphone est désactivée, vous devrez peut-être parler plus "
    L"fort. En revanche, le bruit ambiant peut diminuer avec le gain du microphone réduit.",
    L"[Mikrofonverstärkung]\nDiese Option betrifft die Mikrofonverstärkung bei Freisprechanrufen und ist standardmäßig "
    L"aktiviert. Wenn die Mikrofonverstärkung deaktiviert ist, müssen Sie eventuell lauter sprechen. Dafür können mit "
    L"der geringeren Mikrofonverstärkung auch die Umgebungsgeräusche abnehmen.",
    L"[Amplificazione microfono]\nQuesta opzione riguarda il guadagno del microfono durante le chiamate in vivavoce ed "
    L"è attiva per impostazione predefinita. Se l'amplificazione del microfono è disattivata, potrebbe essere "
    L"necessario parlare a voce più alta. Tuttavia, con il guadagno del microfono ridotto anche il rumore ambientale "
    L"può diminuire.",
    L"[マイクブースト]"
    L"\nこのオプションはハンズフリー通話時のマイクゲインの設定に関するもので、初期設定で有効になっています。マイクブー"
    L"ストを無効にすると、より大きな声で話す必要がある場合があります。ただし、マイクゲインが下がることで周囲の騒音も小"
    L"さくなることがあります。",
    L"[마이크 증폭]\n이 옵션은 핸즈프리 통화 시 마이크 게인 설정에 관한 것으로 기본적으로 활성화되어 있습니다. 마이크 "
    L"증폭을 비활성화하면 더 크게 말해야 할 수 있습니다. 하지만 마이크 게인이 낮아지면서 주변 소음도 줄어들 수 "
    L"있습니다.",
    L"[Amplificación del micrófono]\nEsta opción está relacionada con la ganancia del micrófono en las llamadas manos "
    L"libres y está activada de forma predeterminada. Si la amplificación del micrófono está desactivada, es posible "
    L"que tenga que hablar más alto. Sin embargo, el ruido ambiental puede disminuir al reducirse la ganancia del "
    L"micrófono.",
    L"[Microfoonversterking]\nDeze optie heeft betrekking op de microfoonversterking bij handsfree bellen en is "
    L"standaard ingeschakeld. Als de microfoonversterking is uitgeschakeld, moet u misschien luider spreken. Met de "
    L"lagere microfoonversterking kan het omgevingsgeluid echter ook afnemen.",
    L"[Усиление микрофона]\nЭтот параметр относится к настройке усиления микрофона при разговоре по громкой связи и "
    L"включён по умолчанию. Если усиление микрофона отключено, возможно, придётся говорить громче. Зато при пониженном "
    L"усилении микрофона может уменьшиться и окружающий шум.",
    L"[麦克风增强]"
    L"\n此选项与免提通话时的麦克风增益设置有关，默认启用。如果禁用麦克风增强，您可能需要更大声地说话。不过，随着麦克风"
    L"增益降低，环境噪音也可能会减少。",
    L"[Mikrofonin vahvistus]\nTämä asetus liittyy mikrofonin vahvistukseen handsfree-puheluissa, ja se on oletuksena "
    L"käytössä. Jos mikrofonin vahvistus on pois käytöstä, sinun on ehkä puhuttava kovempaa. Toisaalta ympäristön melu "
    L"voi vähentyä mikrofonin vahvistuksen pienentyessä.",
    L"[Zesílení mikrofonu]\nTato možnost souvisí s nastavením zisku mikrofonu při hands-free hovorech a ve výchozím "
    L"nastavení je zapnutá. Pokud zesílení mikrofonu vypnete, možná budete muset mluvit hlasitěji. Se sníženým ziskem "
    L"mikrofonu se však může snížit i okolní hluk.",
    L"[Wzmocnienie mikrofonu]\nTa opcja dotyczy wzmocnienia mikrofonu podczas rozmów w trybie głośnomówiącym i jest "
    L"domyślnie włączona. Jeśli wzmocnienie mikrofonu jest wyłączone, może być konieczne mówienie głośniej. Jednak "
    L"przy niższym wzmocnieniu mikrofonu może się też zmniejszyć hałas otoczenia.",
};

// No format fields. Every wording names level 1 for a loud voice and sends quiet speakers to a
// higher level. If the setting's numbering changes, every entry has to change with it.
Wordings kMicrophoneSensitivity = {
    L"[Microphone sensitivity]\nIf your speech level is loud, please use level 1. If your speech level is low, please "
    L"use a higher level.",
    L"[Sensibilité du micro]\nSi vous parlez fort, utilisez le niveau 1. Si vous parlez doucement, utilisez un "
    L"niveau plus élevé.",
    L"[Mikrofonempfindlichkeit]\nWenn Sie laut sprechen, verwenden Sie Stufe 1. Wenn Sie leise sprechen, verwenden Sie "
    L"eine höhere Stufe.",
    L"[Sensibilità microfono]\nSe si parla a voce alta, usare il livello 1. Se si parla a voce bassa, usare un "
    L"livello più alto.",
    L"[マイク感度]"
    L"\n話し声が大きい場合はレベル1を使用してください。話し声が小さい場合は、より高いレベルを使用してください。",
    L"[마이크 감도]\n목소리가 큰 경우 레벨 1을 사용하십시오. 목소리가 작은 경우 더 높은 레벨을 사용하십시오.",
    L"[Sensibilidad del micrófono]\nSi habla en voz alta, utilice el nivel 1. Si habla en voz baja, utilice un nivel "
    L"más alto.",
    L"[Microfoongevoeligheid]\nAls u luid spreekt, gebruik dan niveau 1. Als u zacht spreekt, gebruik dan een hoger "
    L"niveau.",
    L"[Чувствительность микрофона]\nЕсли вы говорите громко, используйте уровень 1. Если вы говорите тихо, используйте "
    L"более высокий уровень.",
    L"[麦克风灵敏度]\n如果您说话声音较大，请使用级别 1。如果您说话声音较小，请使用更高的级别。",
    L"[Mikrofonin herkkyys]\nJos puhut kovalla äänellä, käytä tasoa 1. Jos puhut hiljaisella äänellä, käytä korkeampaa "
    L"tasoa.",
    L"[Citlivost mikrofonu]\nPokud mluvíte nahlas, použijte úroveň 1. Pokud mluvíte potichu, použijte vyšší úroveň.",
    L"[Czułość mikrofonu]\nJeśli mówisz głośno, użyj poziomu 1. Jeśli mówisz cicho, użyj wyższego poziomu.",
};

// No format fields. The Italian entry keeps the English title "[Sidetone]" while the others
// translate it. The Japanese entry again places its title and body in separate adjacent literals.
Wordings kSidetone = {
    L"[Sidetone]\nWhen this feature is enabled, you can hear what you are saying through the headset during an "
    L"intercom conversation or phone call.",
    L"[Effet local]\nLorsque cette fonction est activée, vous entendez votre propre voix dans le casque pendant une "
    L"conversation par intercom ou un appel téléphonique.",
    L"[Mithörton]\nWenn diese Funktion aktiviert ist, hören Sie während eines Intercom-Gesprächs oder Telefonats im "
    L"Headset, was Sie selbst sagen.",
    L"[Sidetone]\nQuando questa funzione è attiva, durante una conversazione all'interfono o una telefonata si sente "
    L"nell'auricolare la propria voce.",
    L"[サイドトーン]"
    L"\nこの機能を有効にすると、インターコム通話中や電話中に自分の話している声をヘッドセットで聞くことができます。",
    L"[사이드톤]\n이 기능을 활성화하면 인터콤 대화나 전화 통화 중에 자신이 말하는 소리를 헤드셋으로 들을 수 있습니다.",
    L"[Tono lateral]\nCuando esta función está activada, puede oír lo que dice a través del auricular durante una "
    L"conversación por intercomunicador o una llamada telefónica.",
    L"[Meeluistertoon]\nAls deze functie is ingeschakeld, hoort u tijdens een intercomgesprek of telefoongesprek via "
    L"de headset wat u zelf zegt.",
    L"[Самопрослушивание]\nЕсли эта функция включена, во время разговора по интеркому или по телефону вы слышите в "
    L"гарнитуре собственную речь.",
    L"[侧音]\n启用此功能后，在对讲通话或电话通话期间，您可以通过耳机听到自己说话的声音。",
    L"[Sivuääni]\nKun tämä toiminto on käytössä, kuulet oman puheesi kuulokemikrofonin kautta intercom-keskustelun tai "
    L"puhelun aikana.",
    L"[Příposlech]\nKdyž je tato funkce zapnutá, slyšíte během hovoru přes interkom nebo telefonního hovoru v headsetu "
    L"to, co říkáte.",
    L"[Odsłuch]\nGdy ta funkcja jest włączona, podczas rozmowy przez interkom lub rozmowy telefonicznej słyszysz w "
    L"zestawie słuchawkowym to, co mówisz.",
};

// No format fields. The product names in this text are written out in all thirteen entries rather
// than passed in through "%s", so renaming a product means editing every language. Several
// entries, among them the Japanese and Chinese ones, break a line right after a product name's
// trailing space. That space must stay at the end of the literal or the names run into the
// following text.
Wordings kAutoGainControl = {
    L"[Auto Gain Control]\nYou can use the auto gain control to keep the volume of recording sounds constant "
    L"regardless of the loudness. Auto gain control activates when the Bluetooth Sonde connects to the Nuvalo "
    L"Bluetooth Halden Pod or the Nuvalo ORBIS. It is useful when you move a lot wearing the Bluetooth Sonde from the "
    L"recording device.",
    L"[Contrôle automatique du gain]\nLe contrôle automatique du gain maintient constant le volume des sons "
    L"enregistrés, quelle que soit leur intensité. Il s'active lorsque le Bluetooth Sonde se connecte au Nuvalo "
    L"Bluetooth Halden Pod ou au Nuvalo ORBIS. Il est utile lorsque vous vous déplacez beaucoup en portant le "
    L"Bluetooth Sonde loin de l'appareil d'enregistrement.",
    L"[Automatische Verstärkungsregelung]\nMit der automatischen Verstärkungsregelung bleibt die Lautstärke der "
    L"aufgenommenen Töne unabhängig von ihrer Lautheit konstant. Die automatische Verstärkungsregelung wird aktiv, "
    L"wenn sich der Bluetooth Sonde mit dem Nuvalo Bluetooth Halden Pod oder dem Nuvalo ORBIS verbindet. Sie ist "
    L"nützlich, wenn Sie sich mit dem Bluetooth Sonde viel vom Aufnahmegerät weg bewegen.",
    L"[Controllo automatico guadagno]\nIl controllo automatico del guadagno mantiene costante il volume dei suoni "
    L"registrati indipendentemente dalla loro intensità. Si attiva quando il Bluetooth Sonde si collega al Nuvalo "
    L"Bluetooth Halden Pod o al Nuvalo ORBIS. È utile quando ci si muove molto indossando il Bluetooth Sonde lontano "
    L"dal dispositivo di registrazione.",
    L"[オートゲインコントロール]"
    L"\nオートゲインコントロールを使用すると、音の大きさにかかわらず録音する音の音量を一定に保つことができます。オート"
    L"ゲインコントロールは、Bluetooth SondeがNuvalo Bluetooth Halden PodまたはNuvalo "
    L"ORBISに接続したときに作動します。Bluetooth Sondeを装着して録音機器から離れて大きく動き回る場合に便利です。",
    L"[자동 게인 조절]\n자동 게인 조절을 사용하면 소리의 크기와 관계없이 녹음되는 소리의 볼륨을 일정하게 유지할 수 "
    L"있습니다. 자동 게인 조절은 Bluetooth Sonde가 Nuvalo Bluetooth Halden Pod 또는 Nuvalo ORBIS에 연결될 때 "
    L"작동합니다. Bluetooth Sonde를 착용하고 녹음 장치에서 떨어져 많이 움직일 때 유용합니다.",
    L"[Control automático de ganancia]\nEl control automático de ganancia mantiene constante el volumen de los sonidos "
    L"grabados independientemente de su intensidad. Se activa cuando el Bluetooth Sonde se conecta al Nuvalo Bluetooth "
    L"Halden Pod o al Nuvalo ORBIS. Resulta útil cuando se mueve mucho llevando el Bluetooth Sonde lejos del "
    L"dispositivo de grabación.",
    L"[Automatische versterkingsregeling]\nMet de automatische versterkingsregeling blijft het volume van opgenomen "
    L"geluid constant, ongeacht hoe luid het is. De automatische versterkingsregeling wordt actief wanneer de "
    L"Bluetooth Sonde verbinding maakt met de Nuvalo Bluetooth Halden Pod of de Nuvalo ORBIS. Dit is handig wanneer u "
    L"veel beweegt met de Bluetooth Sonde op afstand van het opnameapparaat.",
    L"[Автоматическая регулировка усиления]\nАвтоматическая регулировка усиления поддерживает постоянную громкость "
    L"записываемых звуков независимо от их силы. Она включается, когда Bluetooth Sonde подключается к Nuvalo Bluetooth "
    L"Halden Pod или Nuvalo ORBIS. Это удобно, если вы много перемещаетесь с Bluetooth Sonde вдали от записывающего "
    L"устройства.",
    L"[自动增益控制]\n使用自动增益控制，无论声音大小，都能使录音的音量保持恒定。当 Bluetooth Sonde 连接到 Nuvalo "
    L"Bluetooth Halden Pod 或 Nuvalo ORBIS 时，自动增益控制将启动。当您佩戴 Bluetooth Sonde "
    L"远离录音设备大量走动时，此功能非常有用。",
    L"[Automaattinen vahvistuksen säätö]\nAutomaattinen vahvistuksen säätö pitää tallennettavien äänten voimakkuuden "
    L"tasaisena äänen kovuudesta riippumatta. Se aktivoituu, kun Bluetooth Sonde muodostaa yhteyden Nuvalo Bluetooth "
    L"Halden Podiin tai Nuvalo ORBIS -laitteeseen. Toiminto on hyödyllinen, kun liikut paljon Bluetooth Sonde päälläsi "
    L"kaukana tallennuslaitteesta.",
    L"[Automatické řízení zisku]\nAutomatické řízení zisku udržuje hlasitost nahrávaných zvuků stálou bez ohledu na "
    L"jejich sílu. Aktivuje se, když se Bluetooth Sonde připojí k zařízení Nuvalo Bluetooth Halden Pod nebo Nuvalo "
    L"ORBIS. Je užitečné, když se s nasazeným Bluetooth Sonde hodně pohybujete daleko od nahrávacího zařízení.",
    L"[Automatyczna regulacja wzmocnienia]\nAutomatyczna regulacja wzmocnienia utrzymuje stałą głośność nagrywanych "
    L"dźwięków niezależnie od ich natężenia. Włącza się, gdy Bluetooth Sonde łączy się z Nuvalo Bluetooth Halden Pod "
    L"lub Nuvalo ORBIS. Jest przydatna, gdy dużo się poruszasz z Bluetooth Sonde z dala od urządzenia nagrywającego.",
};

// Two "%s" fields per entry, filled in order by the caller. Because the fields cannot be
// reordered, every translation keeps the first for the sender of the radio audio and the second
// for the device the phone is connected to. The Japanese entry splits its first "%s" across
// adjacent literals ("%" then "s"), which the compiler rejoins. The level names Low, Medium and
// High are fixed text in each language, not fields.
Wordings kRadioTransmitGain = {
    L"[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output "
    L"amplification which is audio out from %s to connected two-way radio. Changing the Radio Transmit Gain does not "
    L"affect the volume level of wired or wireless mobile phone connected to %s.",
    L"[Gain d'émission radio]\nLe gain d'émission radio règle le gain du microphone (Faible, Moyen, Élevé) pour "
    L"l'amplification de la sortie radio, c'est-à-dire du son envoyé par %s à la radio bidirectionnelle connectée. La "
    L"modification du gain d'émission radio n'a aucun effet sur le volume d'un téléphone mobile filaire ou sans fil "
    L"connecté à %s.",
    L"[Funk-Sendeverstärkung]\nMit der Funk-Sendeverstärkung stellen Sie die Mikrofonverstärkung (Niedrig, Mittel, "
    L"Hoch) für den Funkausgang ein, also für den Ton, den %s an das angeschlossene Funkgerät sendet. Eine Änderung "
    L"der Funk-Sendeverstärkung wirkt sich nicht auf die Lautstärke eines per Kabel oder drahtlos mit %s verbundenen "
    L"Mobiltelefons aus.",
    L"[Guadagno trasmissione radio]\nIl guadagno di trasmissione radio regola il guadagno del microfono (Basso, "
    L"Medio, Alto) per l'amplificazione dell'uscita radio, cioè dell'audio inviato da %s alla radio ricetrasmittente "
    L"collegata. La modifica del guadagno di trasmissione radio non influisce sul volume di un cellulare collegato a "
    L"%s via cavo o senza fili.",
    L"[無線送信ゲイン]\n無線送信ゲインは、%"
    L"sから接続された双方向無線機へ出力される音声を増幅するためのマイクゲイン（低、中、高）を調整するものです。無線送信"
    L"ゲインを変更しても、%sに有線または無線で接続された携帯電話の音量には影響しません。",
    L"[무전기 송신 게인]\n무전기 송신 게인은 %s에서 연결된 양방향 무전기로 나가는 오디오를 증폭하기 위한 마이크 "
    L"게인(낮음, 중간, 높음)을 조정합니다. 무전기 송신 게인을 변경해도 %s에 유선 또는 무선으로 연결된 휴대전화의 "
    L"볼륨에는 영향을 주지 않습니다.",
    L"[Ganancia de transmisión de radio]\nLa ganancia de transmisión de radio ajusta la ganancia del micrófono (Baja, "
    L"Media, Alta) para amplificar la salida de radio, es decir, el audio que sale de %s hacia la radio bidireccional "
    L"conectada. Cambiar la ganancia de transmisión de radio no afecta al volumen de un teléfono móvil conectado a %s "
    L"con o sin cable.",
    L"[Zendversterking radio]\nMet de zendversterking radio stelt u de microfoonversterking (Laag, Gemiddeld, Hoog) in "
    L"voor de radio-uitgang, het geluid dat %s naar de aangesloten portofoon stuurt. Het wijzigen van de "
    L"zendversterking radio heeft geen invloed op het volume van een mobiele telefoon die met of zonder kabel met %s "
    L"is verbonden.",
    L"[Усиление передачи на рацию]\nУсиление передачи на рацию задаёт усиление микрофона (Низкое, Среднее, Высокое) "
    L"для звука, который %s выводит на подключённую двустороннюю рацию. Изменение усиления передачи на рацию не влияет "
    L"на громкость мобильного телефона, подключённого к %s по проводу или без провода.",
    L"[无线电发射增益]\n无线电发射增益用于调整麦克风增益（低、中、高），以放大从 %s "
    L"输出到所连接对讲机的音频。更改无线电发射增益不会影响通过有线或无线方式连接到 %s 的手机的音量。",
    L"[Radiolähetyksen vahvistus]\nRadiolähetyksen vahvistuksella säädetään mikrofonin vahvistusta (Matala, Keskitaso, "
    L"Korkea) radiolähtöä varten, eli ääntä, jonka %s lähettää liitettyyn radiopuhelimeen. Radiolähetyksen "
    L"vahvistuksen muuttaminen ei vaikuta laitteeseen %s langallisesti tai langattomasti yhdistetyn matkapuhelimen "
    L"äänenvoimakkuuteen.",
    L"[Zisk vysílání do vysílačky]\nZisk vysílání do vysílačky nastavuje zisk mikrofonu (Nízký, Střední, Vysoký) pro "
    L"zesílení výstupu do vysílačky, tedy zvuku, který jde ze zařízení %s do připojené obousměrné vysílačky. Změna "
    L"zisku vysílání do vysílačky neovlivní hlasitost mobilního telefonu připojeného k zařízení %s kabelem ani "
    L"bezdrátově.",
    L"[Wzmocnienie nadawania radia]\nWzmocnienie nadawania radiowego służy do regulacji wzmocnienia mikrofonu "
    L"(Niskie, Średnie, Wysokie) dla wyjścia radiowego, czyli dźwięku wysyłanego z urządzenia %s do podłączonego "
    L"radiotelefonu. Zmiana wzmocnienia nadawania radiowego nie wpływa na głośność telefonu komórkowego połączonego z "
    L"urządzeniem %s przewodowo lub bezprzewodowo.",
};

// One "%s" per entry, where the device whose surface is tapped is named. The bracketed title
// carries no field. Nothing here formats the text, so if it is shown raw the field appears as
// "%s".
Wordings kMotionSensorSensitivity = {
    L"[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface of the "
    L"%s to enter the voice command mode.",
    L"[Sensibilité du capteur de mouvement]\nCe réglage détermine la sensibilité lorsque vous tapez deux fois sur la "
    L"surface de %s pour passer en mode de commande vocale.",
    L"[Bewegungssensor-Empfindlichkeit]\nDiese Einstellung bestimmt die Empfindlichkeit, wenn Sie zweimal auf die "
    L"Oberfläche von %s tippen, um den Sprachbefehlsmodus aufzurufen.",
    L"[Sensibilità sensore di movimento]\nQuesta impostazione determina la sensibilità quando si tocca due volte la "
    L"superficie di %s per passare alla modalità comandi vocali.",
    L"[モーションセンサー感度]\nこの設定は、%sの表面をダブルタップして音声コマンドモードに入るときの感度を決めます。",
    L"[모션 센서 감도]\n이 설정은 %s의 표면을 두 번 두드려 음성 명령 모드로 들어갈 때의 감도를 정합니다.",
    L"[Sensibilidad del sensor de movimiento]\nEste ajuste determina la sensibilidad al tocar dos veces la superficie "
    L"de %s para entrar en el modo de comandos de voz.",
    L"[Gevoeligheid bewegingssensor]\nDeze instelling bepaalt de gevoeligheid wanneer u twee keer op het oppervlak van "
    L"de %s tikt om de spraakopdrachtmodus te openen.",
    L"[Чувствительность датчика движения]\nЭтот параметр определяет чувствительность при двойном касании поверхности "
    L"%s для перехода в режим голосовых команд.",
    L"[运动传感器灵敏度]\n此设置决定双击 %s 表面进入语音命令模式时的灵敏度。",
    L"[Liiketunnistimen herkkyys]\nTämä asetus määrittää herkkyyden, kun kaksoisnapautat laitteen %s pintaa "
    L"siirtyäksesi äänikomentotilaan.",
    L"[Citlivost pohybového senzoru]\nToto nastavení určuje citlivost při dvojitém klepnutí na povrch zařízení %s pro "
    L"přechod do režimu hlasových příkazů.",
    L"[Czułość czujnika ruchu]\nTo ustawienie określa czułość podczas dwukrotnego stuknięcia w powierzchnię urządzenia "
    L"%s w celu przejścia do trybu poleceń głosowych.",
};

// The Italian wording leaves the setting's name out; Format then ignores it.
Wordings kAudioBoost = {
    L"[Audio Boost]\nWhen %s is enabled, you can hear audio at a louder maximum volume level.",
    L"[Amplification audio]\nLorsque %s est activé, vous pouvez écouter le son à un volume maximal plus élevé.",
    L"[Audio-Boost]\nWenn %s aktiviert ist, können Sie Audio mit einer höheren maximalen Lautstärke hören.",
    L"[Aumento del volume medio]\nSe è abilitato, è possibile ascoltare l'audio al livello di volume massimo.",
    L"[オーディオブースト]\n%sを有効にすると、より大きな最大音量でオーディオを聞くことができます。",
    L"[오디오 부스트]\n%s을(를) 활성화하면 더 큰 최대 볼륨으로 오디오를 들을 수 있습니다.",
    L"[Refuerzo de audio]\nCuando %s está activado, puede oír el audio con un volumen máximo más alto.",
    L"[Audioversterking]\nAls %s is ingeschakeld, kunt u audio op een hoger maximaal volume horen.",
    L"[Усиление звука]\nЕсли функция «%s» включена, вы можете слушать звук с более высокой максимальной громкостью.",
    L"[音频增强]\n启用 %s 后，您可以以更高的最大音量收听音频。",
    L"[Äänen tehostus]\nKun %s on käytössä, voit kuunnella ääntä suuremmalla enimmäisäänenvoimakkuudella.",
    L"[Zesílení zvuku]\nKdyž je funkce %s zapnutá, můžete poslouchat zvuk s vyšší maximální hlasitostí.",
    L"[Wzmocnienie dźwięku]\nGdy funkcja „%s” jest włączona, możesz słuchać dźwięku z wyższą maksymalną głośnością.",
};

// No format fields. The setting's name appears twice in each entry: once as the bracketed title
// and once inside the quotation marks of that language (curly quotes, guillemets, low-high quotes
// or corner brackets). A rename therefore means changing both places in every entry.
Wordings kHdSpeakerAccessory = {
    L"[HD Speaker Accessory]\nIf the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the "
    L"connected HD speakers.",
    L"[Accessoire haut-parleurs HD]\nSi le réglage « Accessoire haut-parleurs HD » est activé, vous bénéficiez d'un "
    L"son optimal dans les haut-parleurs HD connectés.",
    L"[HD-Lautsprecherzubehör]\nWenn die Einstellung „HD-Lautsprecherzubehör“ aktiviert ist, hören Sie über die "
    L"angeschlossenen HD-Lautsprecher den optimalen Klang.",
    L"[Accessorio altoparlanti HD]\nSe l'impostazione “Accessorio altoparlanti HD” è attiva, si ottiene un suono "
    L"ottimale dagli altoparlanti HD collegati.",
    L"[HDスピーカーアクセサリー]"
    L"\n「HDスピーカーアクセサリー」設定を有効にすると、接続したHDスピーカーから最適なサウンドを聞くことができます。",
    L"[HD 스피커 액세서리]\n“HD 스피커 액세서리” 설정을 활성화하면 연결된 HD 스피커에서 최적의 사운드를 들을 수 "
    L"있습니다.",
    L"[Accesorio de altavoces HD]\nSi el ajuste «Accesorio de altavoces HD» está activado, oirá un sonido óptimo a "
    L"través de los altavoces HD conectados.",
    L"[HD-luidsprekeraccessoire]\nAls de instelling ‘HD-luidsprekeraccessoire’ is ingeschakeld, hoort u optimaal "
    L"geluid uit de aangesloten HD-luidsprekers.",
    L"[Аксессуар HD-динамиков]\nЕсли параметр «Аксессуар HD-динамиков» включён, подключённые HD-динамики воспроизводят "
    L"звук оптимального качества.",
    L"[HD 扬声器配件]\n如果启用“HD 扬声器配件”设置，您可以从所连接的 HD 扬声器中听到最佳音效。",
    L"[HD-kaiutinlisävaruste]\nKun ”HD-kaiutinlisävaruste”-asetus on käytössä, kuulet liitetyistä HD-kaiuttimista "
    L"parhaan mahdollisen äänen.",
    L"[Příslušenství HD reproduktorů]\nKdyž je nastavení „Příslušenství HD reproduktorů“ zapnuté, uslyšíte z "
    L"připojených HD reproduktorů optimální zvuk.",
    L"[Akcesorium głośników HD]\nJeśli ustawienie „Akcesorium głośników HD” jest włączone, z podłączonych głośników HD "
    L"słychać optymalny dźwięk.",
};

// No format fields and no percent sign, so even a caller that ran the text through Format would
// get it back unchanged. It names the presets Off, Balance, Bass Boost, Mid Boost and Treble
// Boost, with the ranges 20 Hz - 250 Hz, 250 Hz - 4 kHz and 4 kHz - 20 kHz. German keeps the
// English names for the three boosts, and Dutch joins the three boost sentences into one. The
// frequency figures are repeated by hand in every entry.
Wordings kAudioEqualizer = {
    L"[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Off will not "
    L"make any changes to the audio. Balance will adjust all of the frequency ranges to be the same volume level (0 "
    L"dB). Bass Boost will increase the bass range of audio (20 Hz - 250 Hz). Mid Boost will increase the mid range of "
    L"audio (250 Hz - 4 kHz). Treble Boost will increase the high range of audio (4 kHz - 20 kHz).",
    L"[Égaliseur audio]\nAugmente ou diminue le niveau en décibels de différentes plages de fréquences du son. "
    L"Désactivé ne modifie pas le son. Balance règle toutes les plages de fréquences au même niveau (0 dB). "
    L"Amplification des basses augmente les graves (20 Hz - 250 Hz). Amplification des médiums augmente les médiums "
    L"(250 Hz - 4 kHz). Amplification des aigus augmente les aigus (4 kHz - 20 kHz).",
    L"[Audio-Equalizer]\nErhöht oder senkt den Dezibelpegel verschiedener Frequenzbereiche des Tons. Aus verändert den "
    L"Ton nicht. Balance stellt alle Frequenzbereiche auf denselben Pegel (0 dB) ein. Bass Boost verstärkt den "
    L"Bassbereich (20 Hz - 250 Hz). Mid Boost verstärkt den mittleren Bereich (250 Hz - 4 kHz). Treble Boost verstärkt "
    L"den Hochtonbereich (4 kHz - 20 kHz).",
    L"[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel di diverse gamme di frequenza dell'audio. "
    L"Disattivato non modifica l'audio. Bilanciato porta tutte le gamme di frequenza allo stesso livello (0 dB). "
    L"Potenziamento bassi aumenta la gamma dei bassi (20 Hz - 250 Hz). Potenziamento medi aumenta la gamma dei medi "
    L"(250 Hz - 4 kHz). Potenziamento alti aumenta la gamma degli alti (4 kHz - 20 kHz).",
    L"[オーディオイコライザー]"
    L"\nオーディオのさまざまな周波数帯域のデシベルレベルを上げ下げします。オフでは音声に何も変更を加えません。バランス"
    L"では、すべての周波数帯域を同じ音量レベル（0 dB）に調整します。低音強調では低音域（20 Hz - 250 "
    L"Hz）を強調します。中音強調では中音域（250 Hz - 4 kHz）を強調します。高音強調では高音域（4 kHz - 20 "
    L"kHz）を強調します。",
    L"[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 꺼짐은 오디오를 변경하지 "
    L"않습니다. 밸런스는 모든 주파수 대역을 같은 볼륨 레벨(0 dB)로 맞춥니다. 저음 강조는 저음역(20 Hz - 250 Hz)을 "
    L"높입니다. 중음 강조는 중음역(250 Hz - 4 kHz)을 높입니다. 고음 강조는 고음역(4 kHz - 20 kHz)을 높입니다.",
    L"[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de distintos rangos de frecuencia del audio. "
    L"Desactivado no modifica el audio. Balance ajusta todos los rangos de frecuencia al mismo nivel (0 dB). Refuerzo "
    L"de graves aumenta los graves (20 Hz - 250 Hz). Refuerzo de medios aumenta los medios (250 Hz - 4 kHz). Refuerzo "
    L"de agudos aumenta los agudos (4 kHz - 20 kHz).",
    L"[Audio-equalizer]\nVerhoogt of verlaagt het decibelniveau van verschillende frequentiebereiken van het geluid. "
    L"Uit verandert niets aan het geluid. Balans zet alle frequentiebereiken op hetzelfde niveau (0 dB). "
    L"Lage tonen versterken versterkt het lage bereik (20 Hz - 250 Hz), Middentonen versterken het middenbereik (250 "
    L"Hz - 4 kHz) en Hoge tonen versterken het hoge bereik (4 kHz - 20 kHz).",
    L"[Аудиоэквалайзер]\nПовышает или понижает уровень в децибелах для разных частотных диапазонов звука. «Выкл.» не "
    L"изменяет звук. «Баланс» выравнивает все частотные диапазоны до одного уровня (0 дБ). «Усиление басов» усиливает "
    L"низкие частоты (20 Гц - 250 Гц). «Усиление средних частот» усиливает средние частоты (250 Гц - 4 кГц). «Усиление "
    L"высоких частот» усиливает высокие частоты (4 кГц - 20 кГц).",
    L"[音频均衡器]\n提高或降低音频不同频段的分贝值。关：不对音频做任何更改。平衡：将所有频段调整为相同的音量级别（0 "
    L"dB）。低音增强：增强音频的低音范围（20 Hz - 250 Hz）。中音增强：增强音频的中音范围（250 Hz - 4 "
    L"kHz）。高音增强：增强音频的高音范围（4 kHz - 20 kHz）。",
    L"[Äänen taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Pois ei muuta ääntä. Tasapaino "
    L"säätää kaikki taajuusalueet samalle tasolle (0 dB). Bassokorostus vahvistaa bassoaluetta (20 Hz - 250 Hz). "
    L"Keskiäänikorostus vahvistaa keskialuetta (250 Hz - 4 kHz). Diskanttikorostus vahvistaa korkeita ääniä (4 kHz - "
    L"20 kHz).",
    L"[Ekvalizér zvuku]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. Vypnuto zvuk nijak "
    L"nemění. Vyvážený nastaví všechna frekvenční pásma na stejnou úroveň (0 dB). Zesílení basů zesílí basová pásma "
    L"(20 Hz - 250 Hz). Zesílení středů zesílí střední pásma (250 Hz - 4 kHz). Zesílení výšek zesílí vysoká pásma (4 "
    L"kHz - 20 kHz).",
    L"[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. "
    L"Wyłączony nie wprowadza żadnych zmian. Zrównoważony ustawia wszystkie zakresy częstotliwości na ten sam poziom "
    L"(0 dB). Wzmocnienie basów wzmacnia zakres niskich tonów (20 Hz - 250 Hz). Wzmocnienie średnich tonów wzmacnia "
    L"zakres średnich tonów (250 Hz - 4 kHz). Wzmocnienie wysokich tonów wzmacnia zakres wysokich tonów (4 kHz - 20 "
    L"kHz).",
};

// No format fields. Every wording says that the feature changes music and FM radio volume by the
// level of ambient noise. The Japanese entry ends with a single kana in its own literal, which
// joins onto the previous literal without a gap.
Wordings kSmartVolumeControl = {
    L"[Smart Volume Control]\nWhen Smart Volume Control is enabled, music and FM radio volumes are controlled "
    L"automatically based on the level of the environmental noise.",
    L"[Contrôle intelligent du volume]\nLorsque le contrôle intelligent du volume est activé, le volume de la musique "
    L"et de la radio FM est réglé automatiquement en fonction du niveau de bruit ambiant.",
    L"[Intelligente Lautstärkeregelung]\nWenn die intelligente Lautstärkeregelung aktiviert ist, wird die Lautstärke "
    L"von Musik und UKW-Radio automatisch an den Pegel der Umgebungsgeräusche angepasst.",
    L"[Controllo volume intelligente]\nQuando il controllo intelligente del volume è attivo, il volume della "
    L"musica e della radio FM viene regolato automaticamente in base al livello del rumore ambientale.",
    L"[スマートボリュームコントロール]"
    L"\nスマートボリュームコントロールを有効にすると、周囲の騒音レベルに応じて音楽とFMラジオの音量が自動的に調整されま"
    L"す。",
    L"[스마트 볼륨 조절]\n스마트 볼륨 조절을 활성화하면 주변 소음 수준에 따라 음악과 FM 라디오의 볼륨이 자동으로 "
    L"조절됩니다.",
    L"[Control de volumen inteligente]\nCuando el control de volumen inteligente está activado, el volumen de la "
    L"música y de la radio FM se ajusta automáticamente según el nivel de ruido ambiental.",
    L"[Slimme volumeregeling]\nAls de slimme volumeregeling is ingeschakeld, wordt het volume van muziek en FM-radio "
    L"automatisch aangepast aan het niveau van het omgevingsgeluid.",
    L"[Умная регулировка громкости]\nЕсли умная регулировка громкости включена, громкость музыки и FM-радио "
    L"регулируется автоматически в зависимости от уровня окружающего шума.",
    L"[智能音量控制]\n启用智能音量控制后，音乐和 FM 收音机的音量会根据环境噪音的大小自动调节。",
    L"[Älykäs äänenvoimakkuuden säätö]\nKun älykäs äänenvoimakkuuden säätö on käytössä, musiikin ja FM-radion "
    L"äänenvoimakkuutta säädetään automaattisesti ympäristön melutason mukaan.",
    L"[Chytré ovládání hlasitosti]\nKdyž je chytré ovládání hlasitosti zapnuté, hlasitost hudby a rádia FM se "
    L"automaticky řídí podle úrovně okolního hluku.",
    L"[Inteligentna regulacja głośności]\nGdy inteligentna regulacja głośności jest włączona, głośność muzyki i radia "
    L"FM jest automatycznie dostosowywana do poziomu hałasu otoczenia.",
};

// No format fields. Each wording covers both states: when the feature is enabled, station
// frequencies are spoken; when it is disabled, they are spoken only while scanning. Unlike the
// Enhanced Data Rate text, these entries end without a trailing newline.
Wordings kFmStationGuide = {
    L"[FM Station Guide]\nWhen FM Station Guide is enabled, FM station frequencies are given by voice prompts. When "
    L"disabled, FM station frequencies are not given except during scanning.",
    L"[Guide des stations FM]\nLorsque le guide des stations FM est activé, les fréquences des stations FM sont "
    L"annoncées par des messages vocaux. Lorsqu'il est désactivé, elles ne sont annoncées que pendant la recherche de "
    L"stations.",
    L"[UKW-Senderansage]\nWenn die UKW-Senderansage aktiviert ist, werden die Frequenzen der UKW-Sender per "
    L"Sprachansage genannt. Wenn sie deaktiviert ist, werden die Frequenzen nur während des Sendersuchlaufs angesagt.",
    L"[Guida stazioni FM]\nQuando la guida stazioni FM è attiva, le frequenze delle stazioni FM vengono annunciate dai "
    L"messaggi vocali. Quando è disattivata, le frequenze vengono annunciate solo durante la ricerca.",
    L"[FM局ガイド]"
    L"\nFM局ガイドを有効にすると、FM局の周波数が音声ガイドで案内されます。無効にすると、スキャン中以外はFM局の周波数は"
    L"案内されません。",
    L"[FM 방송국 안내]\nFM 방송국 안내를 활성화하면 FM 방송국 주파수를 음성 안내로 알려 줍니다. 비활성화하면 검색 중일 "
    L"때를 제외하고 FM 방송국 주파수를 알려 주지 않습니다.",
    L"[Guía de emisoras FM]\nCuando la guía de emisoras FM está activada, las frecuencias de las emisoras FM se "
    L"anuncian mediante indicaciones de voz. Cuando está desactivada, las frecuencias solo se anuncian durante la "
    L"búsqueda.",
    L"[FM-zendergids]\nAls de FM-zendergids is ingeschakeld, worden de frequenties van FM-zenders via gesproken "
    L"meldingen genoemd. Als deze is uitgeschakeld, worden de frequenties alleen tijdens het zoeken genoemd.",
    L"[Гид по FM-станциям]\nЕсли гид FM-станций включён, частоты FM-станций объявляются голосовыми подсказками. Если он "
    L"отключён, частоты объявляются только во время поиска станций.",
    L"[FM 电台指南]\n启用 FM 电台指南后，将通过语音提示播报 FM 电台频率。禁用后，除扫描期间外不播报 FM 电台频率。",
    L"[FM-asemaopas]\nKun FM-asemaopas on käytössä, FM-asemien taajuudet kerrotaan äänikehotteilla. Kun se ei ole "
    L"käytössä, taajuuksia ei kerrota muulloin kuin haun aikana.",
    L"[Průvodce stanicemi FM]\nKdyž je průvodce stanicemi FM zapnutý, frekvence stanic FM se oznamují hlasovými "
    L"výzvami. Když je vypnutý, frekvence se oznamují pouze během vyhledávání.",
    L"[Przewodnik stacji FM]\nGdy przewodnik stacji FM jest włączony, częstotliwości stacji FM są podawane przez "
    L"komunikaty głosowe. Gdy jest wyłączony, częstotliwości są podawane tylko podczas wyszukiwania.",
};

} // namespace

// Like the other plain getters, this passes the language index through unchanged and does no range
// check of its own, leaving the lookup to PickWording. The result is a CString by value, so the
// caller owns and may edit its copy.
CString GetHelpTextPacketLossConcealment(int language)
{
    return PickWording(kPacketLossConcealment, language);
}
// Returns the text as stored. No field needs filling, so the caller can show it directly.
CString GetHelpTextHighQualityA2dp(int language)
{
    return PickWording(kHighQualityA2dp, language);
}
// Builds the text in two steps: PickWordingText picks the pattern for the language, then
// CString::Format replaces its one "%s" with kMakerSupportEmail. With a support value S, the
// English text reads "...please contact technical support (S) to disable the EDR setting."
// followed by the stored line break.
CString GetHelpTextEnhancedDataRate(int language)
{
    // Starts empty. Format replaces the whole content, so no earlier text can remain.
    CString text;
    // The pattern goes in as the format string, so it must keep exactly one field. The support
    // string is an argument and is copied in verbatim, even if it holds a percent sign.
    text.Format(PickWordingText(kEnhancedDataRate, language), kMakerSupportEmail);
    return text;
}
// Both "%s" fields come back unfilled. The caller has to Format the result with two string
// arguments, or the raw "%s" markers are displayed.
CString GetHelpTextAudioChannelTimeout(int language)
{
    return PickWording(kAudioChannelTimeout, language);
}
// A plain lookup. For the languages that use the English title, it comes back exactly as stored.
CString GetHelpTextHdVoice(int language)
{
    return PickWording(kHdVoice, language);
}
// The result still holds one "%s" in every language, and filling it is left to the caller.
CString GetHelpTextHushwell(int language)
{
    return PickWording(kHushwell, language);
}
// Returns the trade-off explanation unchanged, with no field to fill.
CString GetHelpTextMicrophoneBoosting(int language)
{
    return PickWording(kMicrophoneBoosting, language);
}
// Returns the level advice unchanged, with no field to fill.
CString GetHelpTextMicrophoneSensitivity(int language)
{
    return PickWording(kMicrophoneSensitivity, language);
}
// A plain lookup with nothing to format.
CString GetHelpTextSidetone(int language)
{
    return PickWording(kSidetone, language);
}
// Returns the text with its literal product names. There is no field to fill.
CString GetHelpTextAutoGainControl(int language)
{
    return PickWording(kAutoGainControl, language);
}
// Returns the pattern with both "%s" fields unfilled, like the Audio Channel Timeout getter. The
// caller's two arguments fill them left to right.
CString GetHelpTextRadioTransmitGain(int language)
{
    return PickWording(kRadioTransmitGain, language);
}
// One "%s" remains for the caller to fill with the name of the tapped device.
CString GetHelpTextMotionSensorSensitivity(int language)
{
    return PickWording(kMotionSensorSensitivity, language);
}
// Returns the pattern unformatted. A caller that formats it passes one string argument, which
// fills the single field in each entry that has one.
CString GetHelpTextAudioBoost(int language)
{
    return PickWording(kAudioBoost, language);
}
// Returns the text with both occurrences of the setting's name already written in. There is no
// field to fill.
CString GetHelpTextHdSpeakerAccessory(int language)
{
    return PickWording(kHdSpeakerAccessory, language);
}
// Returns the preset descriptions unchanged. They contain no percent sign to escape.
CString GetHelpTextAudioEqualizer(int language)
{
    return PickWording(kAudioEqualizer, language);
}
// A plain lookup with nothing to format.
CString GetHelpTextSmartVolumeControl(int language)
{
    return PickWording(kSmartVolumeControl, language);
}
CString GetHelpTextFmStationGuide(int language)
{
    // Returns the two-state explanation unchanged. There is no field and no trailing newline.
    return PickWording(kFmStationGuide, language);
}
