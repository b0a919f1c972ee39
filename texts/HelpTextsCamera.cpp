/*
 * Supplies the help texts for the camera settings pages in thirteen languages. Each Wordings table
 * in the anonymous namespace holds one complete text per language, always in the same order:
 * English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish,
 * Czech, Polish. Each public GetHelpText function passes its table and the caller's language index
 * to PickWording and returns the result. Every text starts with the setting title in square
 * brackets, then a newline and the body. Only the video mode text depends on anything but the
 * language: a firmware comparison picks one of two tables.
 */
#include "texts/HelpTextsCamera.h"

#include "texts/Wordings.h"

namespace {

// Entries are matched to languages by position only. A text added, dropped or reordered here
// shifts every later language onto the wrong wording. Keep all thirteen entries, in the order of
// the other tables. Long entries are split into adjacent wide literals, which the compiler joins
// with no separator. The trailing space in the first English piece is therefore the only space
// between "start" and "recording". The Japanese entry is even split inside the device name, yet
// still reads as one word.
Wordings kAutoStartRecording = {
    L"[Auto-start Recording]\nWhen the Auto-Start Recording setting is enabled, the camera will automatically start "
    L"recording video when the RZT-QN6J is powered on.",
    L"[Démarrage auto de l'enregistrement]\nLorsque le réglage Démarrage auto de l'enregistrement est activé, la "
    L"caméra commence automatiquement à filmer dès la mise sous tension du RZT-QN6J.",
    L"[Automatischer Aufnahmestart]\nWenn die Einstellung „Automatischer Aufnahmestart“ aktiviert ist, beginnt die "
    L"Kamera automatisch mit der Videoaufnahme, sobald der RZT-QN6J eingeschaltet wird.",
    L"[Avvio automatico registrazione]\nQuando l'impostazione Avvio automatico registrazione è attiva, la videocamera "
    L"inizia automaticamente a registrare all'accensione del RZT-QN6J.",
    L"[録画自動開始]\n録画自動開始の設定を有効にすると、RZT-"
    L"QN6Jの電源を入れたときにカメラが自動的にビデオの録画を開始します。",
    L"[녹화 자동 시작]\n녹화 자동 시작 설정을 활성화하면 RZT-QN6J의 전원을 켤 때 카메라가 자동으로 동영상 녹화를 "
    L"시작합니다.",
    L"[Inicio automático de grabación]\nCuando el ajuste Inicio automático de grabación está activado, la cámara "
    L"empieza a grabar vídeo automáticamente al encender el RZT-QN6J.",
    L"[Automatisch opnemen starten]\nAls de instelling Automatisch opnemen starten is ingeschakeld, begint de camera "
    L"automatisch video op te nemen wanneer de RZT-QN6J wordt ingeschakeld.",
    L"[Автозапуск записи]\nЕсли параметр «Автозапуск записи» включён, камера автоматически начинает запись видео при "
    L"включении RZT-QN6J.",
    L"[自动开始录制]\n启用自动开始录制设置后，RZT-QN6J 开机时相机将自动开始录制视频。",
    L"[Tallennuksen automaattinen aloitus]\nKun tallennuksen automaattinen aloitus on käytössä, kamera alkaa tallentaa "
    L"videota automaattisesti, kun RZT-QN6J kytketään päälle.",
    L"[Automatické spuštění nahrávání]\nKdyž je nastavení Automatické spuštění nahrávání zapnuté, kamera po zapnutí "
    L"zařízení RZT-QN6J automaticky začne nahrávat video.",
    L"[Automatyczne rozpoczęcie nagrywania]\nGdy ustawienie Automatyczne rozpoczęcie nagrywania jest włączone, kamera "
    L"automatycznie rozpoczyna nagrywanie wideo po włączeniu urządzenia RZT-QN6J.",
};

Wordings kPhotoMode = {
    L"[Photo Mode]\nYou can select the photo mode to be either single shot or burst shot. Single shot takes a single "
    L"photo while burst shot takes 10 photos in one second.",
    L"[Mode photo]\nVous pouvez choisir le mode photo\u00a0: vue unique ou rafale. Le mode vue unique prend une seule "
    L"photo, tandis que le mode rafale prend 10 photos en une seconde.",
    L"[Fotomodus]\nSie können als Fotomodus Einzelaufnahme oder Serienaufnahme wählen. Die Einzelaufnahme macht ein "
    L"einzelnes Foto, die Serienaufnahme 10 Fotos in einer Sekunde.",
    L"[Modalità foto]\nÈ possibile impostare la modalità foto su scatto singolo o scatto a raffica. Lo scatto singolo "
    L"acquisisce una sola foto, mentre lo scatto a raffica acquisisce 10 foto in un secondo.",
    L"[写真モード]"
    L"\n写真モードとして、シングルショットまたは連写を選択できます。シングルショットは写真を1枚撮影し、連写は1秒間に10"
    L"枚の写真を撮影します。",
    L"[사진 모드]\n사진 모드를 단일 촬영 또는 연속 촬영으로 선택할 수 있습니다. 단일 촬영은 사진을 한 장 찍고, 연속 "
    L"촬영은 1초에 사진을 10장 찍습니다.",
    L"[Modo foto]\nPuede elegir como modo foto el disparo único o el disparo en ráfaga. El disparo único toma una sola "
    L"foto, mientras que el disparo en ráfaga toma 10 fotos en un segundo.",
    L"[Fotomodus]\nU kunt als fotomodus een enkele opname of een serieopname kiezen. Een enkele opname maakt één foto, "
    L"een serieopname maakt 10 foto's in één seconde.",
    L"[Режим фото]\nВы можете выбрать режим фото: одиночный снимок или серийная съёмка. В режиме одиночного снимка "
    L"делается одна фотография, а в режиме серийной съёмки — 10 фотографий за одну секунду.",
    L"[拍照模式]\n您可以将拍照模式设置为单张拍摄或连拍。单张拍摄拍摄一张照片，连拍则在一秒内拍摄 10 张照片。",
    L"[Valokuvatila]\nVoit valita valokuvatilaksi yksittäiskuvan tai sarjakuvauksen. Yksittäiskuva ottaa yhden kuvan, "
    L"sarjakuvaus 10 kuvaa sekunnissa.",
    L"[Režim fotografií]\nJako režim fotografií můžete zvolit jednotlivý snímek nebo sériové snímání. Jednotlivý "
    L"snímek pořídí jednu fotografii, sériové snímání pořídí 10 fotografií za sekundu.",
    L"[Tryb zdjęć]\nJako tryb zdjęć możesz wybrać pojedyncze zdjęcie lub zdjęcia seryjne. Pojedyncze zdjęcie to jedno "
    L"ujęcie, a zdjęcia seryjne to 10 zdjęć w ciągu jednej sekundy.",
};

// Firmware before 2.0: video and timelapse.
Wordings kVideoModeTwoModes = {
    L"[Video Mode]\nYou can select the video mode to be either video mode or timelapse mode. Video mode records a "
    L"standard video while timelapse mode records series of photos at timed intervals and makes it into a video.",
    L"[Mode vidéo]\nVous pouvez choisir le mode vidéo\u00a0: mode vidéo ou mode accéléré. Le mode vidéo enregistre une "
    L"vidéo standard, tandis que le mode accéléré prend une série de photos à intervalles réguliers et en fait une "
    L"vidéo.",
    L"[Videomodus]\nSie können als Videomodus den Videomodus oder den Zeitraffermodus wählen. Der Videomodus nimmt ein "
    L"normales Video auf, der Zeitraffermodus nimmt in festen Abständen eine Reihe von Fotos auf und macht daraus ein "
    L"Video.",
    L"[Modalità video]\nÈ possibile impostare la modalità video su video o timelapse. La modalità video registra un "
    L"video standard, mentre la modalità timelapse scatta una serie di foto a intervalli regolari e le trasforma in un "
    L"video.",
    L"[ビデオモード]"
    L"\nビデオモードとして、ビデオモードまたはタイムラプスモードを選択できます。ビデオモードでは通常のビデオを録画し、"
    L"タイムラプスモードでは一定の間隔で連続写真を撮影してビデオにします。",
    L"[동영상 모드]\n동영상 모드를 동영상 모드 또는 타임랩스 모드로 선택할 수 있습니다. 동영상 모드는 일반 동영상을 "
    L"녹화하고, 타임랩스 모드는 일정한 간격으로 연속 사진을 찍어 동영상으로 만듭니다.",
    L"[Modo vídeo]\nPuede elegir como modo de vídeo el modo vídeo o el modo time-lapse. El modo vídeo graba un "
    L"vídeo estándar, mientras que el modo time-lapse toma una serie de fotos a intervalos regulares y las convierte "
    L"en un vídeo.",
    L"[Videomodus]\nU kunt als videomodus de videomodus of de timelapsemodus kiezen. De videomodus neemt een "
    L"standaardvideo op, de timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van.",
    L"[Режим видео]\nВы можете выбрать режим видео: обычное видео или таймлапс. В режиме видео записывается обычный "
    L"видеоролик, а в режиме таймлапса через заданные интервалы делается серия фотографий, из которых составляется "
    L"видео.",
    L"[视频模式]"
    L"\n您可以将视频模式设置为视频模式或延时摄影模式。视频模式录制标准视频，延时摄影模式则按设定的时间间隔拍摄一系列照"
    L"片并将其制作成视频。",
    L"[Videotila]\nVoit valita videotilaksi videotilan tai aikavälitilan. Videotila tallentaa tavallisen videon, "
    L"aikavälitila ottaa kuvasarjan määrävälein ja tekee siitä videon.",
    L"[Režim videa]\nJako režim videa můžete zvolit režim videa nebo režim časosběru. Režim videa nahrává standardní "
    L"video, režim časosběru pořizuje v pravidelných intervalech sérii fotografií a vytvoří z nich video.",
    L"[Tryb wideo]\nJako tryb wideo możesz wybrać tryb wideo lub tryb poklatkowy. Tryb wideo nagrywa standardowy film, "
    L"a tryb poklatkowy wykonuje serię zdjęć w określonych odstępach czasu i tworzy z nich film.",
};

// Firmware 2.0 and newer: video, timelapse and loop recording.
Wordings kVideoModeThreeModes = {
    L"[Video Mode]\nYou can select the video mode to be video mode, timelapse mode, or loop recording mode. Video mode "
    L"records a normal video. Timelaspe mode records series of photos at timed intervals and makes it into a video. "
    L"Loop recording mode constantly records videos at timed intervals, replacing old video files when memory is full.",
    L"[Mode vidéo]\nVous pouvez choisir le mode vidéo\u00a0: mode vidéo, mode accéléré ou mode d'enregistrement en boucle. "
    L"Le mode vidéo enregistre une vidéo normale. Le mode accéléré prend une série de photos à intervalles réguliers "
    L"et en fait une vidéo. Le mode d'enregistrement en boucle enregistre en continu des vidéos par intervalles et "
    L"remplace les anciens fichiers vidéo lorsque la mémoire est pleine.",
    L"[Videomodus]\nSie können als Videomodus den Videomodus, den Zeitraffermodus oder den Endlosaufnahmemodus wählen. "
    L"Der Videomodus nimmt ein normales Video auf. Der Zeitraffermodus nimmt in festen Abständen eine Reihe von Fotos "
    L"auf und macht daraus ein Video. Der Endlosaufnahmemodus nimmt fortlaufend Videos in festen Abschnitten auf und "
    L"überschreibt alte Videodateien, wenn der Speicher voll ist.",
    L"[Modalità video]\nÈ possibile impostare la modalità video su video, timelapse o registrazione in loop. La "
    L"modalità video registra un video normale. La modalità timelapse scatta una serie di foto a intervalli regolari e "
    L"le trasforma in un video. La modalità registrazione in loop registra continuamente video a intervalli regolari, "
    L"sostituendo i file video più vecchi quando la memoria è piena.",
    L"[ビデオモード]"
    L"\nビデオモードとして、ビデオモード、タイムラプスモード、ループ録画モードを選択できます。ビデオモードでは通常のビ"
    L"デオを録画します。タイムラプスモードでは一定の間隔で連続写真を撮影してビデオにします。ループ録画モードでは一定の"
    L"間隔で常にビデオを録画し、メモリーがいっぱいになると古いビデオファイルを上書きします。",
    L"[동영상 모드]\n동영상 모드를 동영상 모드, 타임랩스 모드 또는 루프 녹화 모드로 선택할 수 있습니다. 동영상 모드는 "
    L"일반 동영상을 녹화합니다. 타임랩스 모드는 일정한 간격으로 연속 사진을 찍어 동영상으로 만듭니다. 루프 녹화 모드는 "
    L"일정한 간격으로 동영상을 계속 녹화하며, 메모리가 가득 차면 오래된 동영상 파일을 덮어씁니다.",
    L"[Modo vídeo]\nPuede elegir como modo de vídeo el modo vídeo, el modo time-lapse o el modo de grabación en "
    L"bucle. El modo vídeo graba un vídeo normal. El modo time-lapse toma una serie de fotos a intervalos regulares y "
    L"las convierte en un vídeo. El modo de grabación en bucle graba vídeos continuamente por intervalos y sustituye "
    L"los archivos de vídeo antiguos cuando la memoria está llena.",
    L"[Videomodus]\nU kunt als videomodus de videomodus, de timelapsemodus of de lusopnamemodus kiezen. De videomodus "
    L"neemt een normale video op. De timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een "
    L"video van. De lusopnamemodus neemt voortdurend video's in vaste delen op en vervangt oude videobestanden wanneer "
    L"het geheugen vol is.",
    L"[Режим видео]\nВы можете выбрать режим видео: обычное видео, таймлапс или циклическая запись. В режиме видео "
    L"записывается обычный видеоролик. В режиме таймлапса через заданные интервалы делается серия фотографий, из "
    L"которых составляется видео. В режиме циклической записи видео записывается непрерывно фрагментами заданной "
    L"длины, а при заполнении памяти старые видеофайлы заменяются новыми.",
    L"[视频模式]"
    L"\n您可以将视频模式设置为视频模式、延时摄影模式或循环录制模式。视频模式录制普通视频。延时摄影模式按设定的时间间隔"
    L"拍摄一系列照片并将其制作成视频。循环录制模式按设定的时间间隔持续录制视频，存储空间已满时会覆盖旧的视频文件。",
    L"[Videotila]\nVoit valita videotilaksi videotilan, aikavälitilan tai silmukkatallennustilan. Videotila tallentaa "
    L"tavallisen videon. Aikavälitila ottaa kuvasarjan määrävälein ja tekee siitä videon. Silmukkatallennustila "
    L"tallentaa videota jatkuvasti määrämittaisina jaksoina ja korvaa vanhat videotiedostot, kun muisti on täynnä.",
    L"[Režim videa]\nJako režim videa můžete zvolit režim videa, režim časosběru nebo režim smyčkového nahrávání. "
    L"Režim videa nahrává běžné video. Režim časosběru pořizuje v pravidelných intervalech sérii fotografií a vytvoří "
    L"z nich video. Režim smyčkového nahrávání nepřetržitě nahrává videa v pravidelných úsecích a po zaplnění paměti "
    L"nahrazuje staré videosoubory.",
    L"[Tryb wideo]\nJako tryb wideo możesz wybrać tryb wideo, tryb poklatkowy lub tryb nagrywania w pętli. Tryb wideo "
    L"nagrywa zwykły film. Tryb poklatkowy wykonuje serię zdjęć w określonych odstępach czasu i tworzy z nich film. "
    L"Tryb nagrywania w pętli stale nagrywa filmy w określonych odcinkach i zastępuje stare pliki wideo, gdy pamięć "
    L"jest pełna.",
};

// The three resolution choices appear in the same order in every language, so the text matches a
// menu listed as 1080p/30, 720p/60, 720p/30. French, Russian and Czech write the frame rate with
// their own unit abbreviations, while the other languages keep "fps". Check both forms when a
// resolution is added or renamed.
Wordings kVideoResolution = {
    L"[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps.",
    L"[Résolution vidéo]\nVous pouvez choisir la résolution vidéo\u00a0: 1080p/30 i/s, 720p/60 i/s ou 720p/30 i/s.",
    L"[Videoauflösung]\nSie können als Videoauflösung 1080p/30fps, 720p/60fps oder 720p/30fps wählen.",
    L"[Risoluzione video]\nÈ possibile impostare la risoluzione video su 1080p/30fps, 720p/60fps o 720p/30fps.",
    L"[ビデオ解像度]\nビデオ解像度として、1080p/30fps、720p/60fps、720p/30fpsのいずれかを選択できます。",
    L"[동영상 해상도]\n동영상 해상도를 1080p/30fps, 720p/60fps 또는 720p/30fps로 선택할 수 있습니다.",
    L"[Resolución de vídeo]\nPuede elegir como resolución de vídeo 1080p/30fps, 720p/60fps o 720p/30fps.",
    L"[Videoresolutie]\nU kunt als videoresolutie 1080p/30fps, 720p/60fps of 720p/30fps kiezen.",
    L"[Разрешение видео]\nВы можете выбрать разрешение видео: 1080p/30 кадр/с, 720p/60 кадр/с или 720p/30 кадр/с.",
    L"[视频分辨率]\n您可以将视频分辨率设置为 1080p/30fps、720p/60fps 或 720p/30fps。",
    L"[Videon tarkkuus]\nVoit valita videon tarkkuudeksi 1080p/30fps, 720p/60fps tai 720p/30fps.",
    L"[Rozlišení videa]\nJako rozlišení videa můžete zvolit 1080p/30 sn./s, 720p/60 sn./s nebo 720p/30 sn./s.",
    L"[Rozdzielczość wideo]\nJako rozdzielczość wideo możesz wybrać 1080p/30fps, 720p/60fps lub 720p/30fps.",
};

// The French entry is wrapped in parentheses. Parentheses around joined literals do not change the
// string, so this entry is one element like the others and does not alter the count or order of
// the table. Both choices, 1 second and 10 seconds, are stated in every language.
Wordings kTimelapseInterval = {
    L"[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 seconds.",
    (L"[Intervalle de l'accéléré]\nVous pouvez choisir un intervalle de 1 seconde ou de 10 secondes pour le mode "
     L"accéléré."),
    L"[Zeitrafferintervall]\nSie können als Zeitrafferintervall 1 Sekunde oder 10 Sekunden wählen.",
    L"[Intervallo timelapse]\nÈ possibile impostare l'intervallo timelapse su 1 secondo o 10 secondi.",
    L"[タイムラプス間隔]\nタイムラプス間隔として、1秒または10秒を選択できます。",
    L"[타임랩스 간격]\n타임랩스 간격을 1초 또는 10초로 선택할 수 있습니다.",
    L"[Intervalo de time-lapse]\nPuede elegir como intervalo de time-lapse 1 segundo o 10 segundos.",
    L"[Timelapse-interval]\nU kunt als timelapse-interval 1 seconde of 10 seconden kiezen.",
    L"[Интервал таймлапса]\nВы можете выбрать интервал таймлапса: 1 секунда или 10 секунд.",
    L"[延时摄影间隔]\n您可以将延时摄影间隔设置为 1 秒或 10 秒。",
    L"[Aikavälikuvauksen väli]\nVoit valita aikavälikuvauksen väliksi 1 sekunnin tai 10 sekuntia.",
    L"[Interval časosběru]\nJako interval časosběru můžete zvolit 1 sekundu nebo 10 sekund.",
    L"[Interwał poklatkowy]\nJako interwał trybu poklatkowego możesz wybrać 1 sekundę lub 10 sekund.",
};

// Lists the three tagging intervals of 1, 3 and 5 minutes. German abbreviates them as "Min." and
// the Asian languages use their own minute words. A new interval must be added to each entry with
// the local unit.
Wordings kVideoTaggingInterval = {
    L"[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 mins.",
    L"[Intervalle de marquage vidéo]\nVous pouvez choisir un intervalle de marquage vidéo de 1 min, 3 min ou 5 min.",
    L"[Video-Markierungsintervall]\nSie können als Video-Markierungsintervall 1 Min., 3 Min. oder 5 Min. wählen.",
    L"[Intervallo di tag video]\nÈ possibile impostare l'intervallo di tag video su 1 min, 3 min o 5 min.",
    L"[ビデオタグ付け間隔]\nビデオタグ付け間隔として、1分、3分、5分のいずれかを選択できます。",
    L"[동영상 태그 간격]\n동영상 태그 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    L"[Intervalo de etiquetado de vídeo]\nPuede elegir como intervalo de etiquetado de vídeo 1 min, 3 min o 5 min.",
    L"[Interval videomarkering]\nU kunt als interval voor videomarkering 1 min, 3 min of 5 min kiezen.",
    L"[Интервал меток видео]\nВы можете выбрать интервал меток видео: 1 мин, 3 мин или 5 мин.",
    L"[视频标记间隔]\n您可以将视频标记间隔设置为 1 分钟、3 分钟或 5 分钟。",
    L"[Videon merkintäväli]\nVoit valita videon merkintäväliksi 1 min, 3 min tai 5 min.",
    L"[Interval značkování videa]\nJako interval značkování videa můžete zvolit 1 min, 3 min nebo 5 min.",
    L"[Interwał znaczników wideo]\nJako interwał znaczników wideo możesz wybrać 1 min, 3 min lub 5 min.",
};

// Loop recording, as a video mode, is described only in the three-mode video table, which its
// comment ties to firmware 2.0 and newer. The getter for this text takes no firmware argument,
// though, so the caller decides whether this help is shown. The interval choices match the tagging
// interval table: 1, 3 and 5 minutes.
Wordings kLoopRecordingInterval = {
    L"[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or 5 mins.",
    L"[Intervalle d'enregistrement en boucle]\nVous pouvez choisir un intervalle d'enregistrement en boucle de 1 min, "
    L"3 min ou 5 min.",
    L"[Endlosaufnahme-Intervall]\nSie können als Endlosaufnahme-Intervall 1 Min., 3 Min. oder 5 Min. wählen.",
    L"[Intervallo registrazione in loop]\nÈ possibile impostare l'intervallo di registrazione in loop su 1 min, 3 min "
    L"o 5 min.",
    L"[ループ録画間隔]\nループ録画間隔として、1分、3分、5分のいずれかを選択できます。",
    L"[루프 녹화 간격]\n루프 녹화 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    L"[Intervalo de grabación en bucle]\nPuede elegir como intervalo de grabación en bucle 1 min, 3 min o 5 min.",
    L"[Interval lusopname]\nU kunt als interval voor lusopname 1 min, 3 min of 5 min kiezen.",
    L"[Интервал циклической записи]\nВы можете выбрать интервал циклической записи: 1 мин, 3 мин или 5 мин.",
    L"[循环录制间隔]\n您可以将循环录制间隔设置为 1 分钟、3 分钟或 5 分钟。",
    L"[Silmukkatallennuksen väli]\nVoit valita silmukkatallennuksen väliksi 1 min, 3 min tai 5 min.",
    L"[Interval smyčkového nahrávání]\nJako interval smyčkového nahrávání můžete zvolit 1 min, 3 min nebo 5 min.",
    L"[Interwał nagrywania w pętli]\nJako interwał nagrywania w pętli możesz wybrać 1 min, 3 min lub 5 min.",
};

// The three gain levels appear as low, medium and high in every language, in that order. This
// matches a setting with exactly three steps.
Wordings kVideoMicrophoneGain = {
    L"[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, or high.",
    L"[Gain du micro vidéo]\nVous pouvez régler le gain du microphone de vos vidéos sur faible, moyen ou élevé.",
    L"[Video-Mikrofonverstärkung]\nSie können die Mikrofonverstärkung für Ihre Videos auf niedrig, mittel oder hoch "
    L"einstellen.",
    L"[Guadagno microfono video]\nÈ possibile impostare il guadagno del microfono dei video su basso, medio o alto.",
    L"[ビデオマイクゲイン]\nビデオのマイクゲインとして、低、中、高のいずれかを選択できます。",
    L"[동영상 마이크 게인]\n동영상의 마이크 게인을 낮음, 중간 또는 높음으로 선택할 수 있습니다.",
    L"[Ganancia del micrófono de vídeo]\nPuede ajustar la ganancia del micrófono de sus vídeos en baja, media o alta.",
    L"[Microfoonversterking video]\nU kunt de microfoonversterking van uw video's instellen op laag, gemiddeld of "
    L"hoog.",
    L"[Усиление микрофона при видеозаписи]\nВы можете выбрать усиление микрофона для видео: низкое, среднее или высокое.",
    L"[视频麦克风增益]\n您可以将视频的麦克风增益设置为低、中或高。",
    L"[Videon mikrofonin vahvistus]\nVoit valita videoiden mikrofonin vahvistukseksi matalan, keskitason tai korkean.",
    L"[Zisk mikrofonu videa]\nZisk mikrofonu pro video můžete nastavit na nízký, střední nebo vysoký.",
    L"[Wzmocnienie mikrofonu wideo]\nWzmocnienie mikrofonu w filmach możesz ustawić na niskie, średnie lub wysokie.",
};

// Says the date is synchronised with the phone once the camera is turned on. The same claim is
// repeated in every language entry.
Wordings kDateCaption = {
    L"[Date Caption]\nYou can record or hide date caption during video recording. Turn on the 42Q Camera and the date "
    L"will be synced with your phone automatically.",
    L"[Incrustation de la date]\nVous pouvez incruster ou masquer la date pendant l'enregistrement vidéo. Allumez la "
    L"caméra 42Q et la date sera automatiquement synchronisée avec votre téléphone.",
    L"[Datumseinblendung]\nSie können das Datum bei der Videoaufnahme einblenden oder ausblenden. Schalten Sie die "
    L"42Q-Kamera ein, dann wird das Datum automatisch mit Ihrem Telefon synchronisiert.",
    L"[Sovrimpressione data]\nDurante la registrazione video è possibile registrare o nascondere la data in "
    L"sovrimpressione. Accendere la videocamera 42Q e la data verrà sincronizzata automaticamente con il telefono.",
    L"[日付表示]"
    L"\nビデオ録画中に日付を記録するか非表示にするかを選択できます。42Qカメラの電源を入れると、日付はお使いの電話と自動"
    L"的に同期されます。",
    L"[날짜 표시]\n동영상 녹화 중에 날짜를 기록하거나 숨길 수 있습니다. 42Q 카메라를 켜면 날짜가 휴대전화와 자동으로 "
    L"동기화됩니다.",
    L"[Marca de fecha]\nPuede grabar u ocultar la fecha durante la grabación de vídeo. Encienda la cámara 42Q y la "
    L"fecha se sincronizará automáticamente con su teléfono.",
    L"[Datumweergave]\nU kunt de datum tijdens het opnemen van video vastleggen of verbergen. Schakel de 42Q-camera "
    L"in, dan wordt de datum automatisch gesynchroniseerd met uw telefoon.",
    L"[Отображение даты]\nВо время записи видео дату можно записывать или скрывать. Включите камеру 42Q, и дата "
    L"автоматически синхронизируется с вашим телефоном.",
    L"[日期标注]\n录制视频时，您可以录入或隐藏日期。打开 42Q 相机后，日期将自动与您的手机同步。",
    L"[Päivämääräteksti]\nVoit tallentaa päivämäärän videoon tai piilottaa sen videotallennuksen aikana. Kytke "
    L"42Q-kamera päälle, niin päivämäärä synkronoidaan automaattisesti puhelimesi kanssa.",
    L"[Vložení data]\nBěhem nahrávání videa můžete datum zaznamenat nebo skrýt. Zapněte kameru 42Q a datum se "
    L"automaticky synchronizuje s vaším telefonem.",
    L"[Znacznik daty]\nPodczas nagrywania wideo możesz zapisywać lub ukrywać datę. Włącz kamerę 42Q, a data zostanie "
    L"automatycznie zsynchronizowana z telefonem.",
};

// Every entry holds exactly two %s fill-ins: the first where the setting is turned on, the second
// where it is turned off. Both stand for the same setting name, and nothing in this table fills
// them. In the Japanese entry the first fill-in is split into "%" and "s" across two literals.
// Joining the literals restores "%s", so do not put a space or character at that break. With
// printf-style formatting, a translation that gains or loses a %s without its caller passing a
// matching argument gives undefined behaviour. So keep the count at two per entry.
Wordings kSpeakerSoundRecording = {
    L"[Speaker Sound Recording]\nYou can choose to turn on %s and record everything you hear through your speakers as "
    L"well as your voice during video recording. Turn off %s if you want to record your voice only.",
    L"[Enregistrement du son des haut-parleurs]\nVous pouvez activer %s pour enregistrer, pendant l'enregistrement "
    L"vidéo, tout ce que vous entendez dans vos haut-parleurs en plus de votre voix. Désactivez %s si vous souhaitez "
    L"enregistrer uniquement votre voix.",
    L"[Aufnahme des Lautsprechertons]\nSie können %s einschalten, um bei der Videoaufnahme neben Ihrer Stimme auch "
    L"alles aufzunehmen, was Sie über Ihre Lautsprecher hören. Schalten Sie %s aus, wenn Sie nur Ihre Stimme aufnehmen "
    L"möchten.",
    L"[Registrazione audio altoparlanti]\nÈ possibile attivare %s per registrare durante la registrazione video, oltre "
    L"alla propria voce, tutto ciò che si sente dagli altoparlanti. Disattivare %s se si desidera registrare solo la "
    L"propria voce.",
    L"[スピーカー音声の録音]\n%"
    L"sをオンにすると、ビデオ録画中に自分の声に加えて、スピーカーから聞こえるすべての音を録音できます。自分の声だけを録"
    L"音したい場合は、%sをオフにしてください。",
    L"[스피커 소리 녹음]\n%s을(를) 켜면 동영상 녹화 중에 자신의 목소리뿐 아니라 스피커로 들리는 모든 소리를 녹음할 수 "
    L"있습니다. 자신의 목소리만 녹음하려면 %s을(를) 끄십시오.",
    L"[Grabación del sonido de los altavoces]\nPuede activar %s para grabar, durante la grabación de vídeo, todo lo "
    L"que oye por los altavoces además de su voz. Desactive %s si solo desea grabar su voz.",
    L"[Luidsprekergeluid opnemen]\nU kunt %s inschakelen om tijdens het opnemen van video naast uw stem ook alles op "
    L"te nemen wat u via uw luidsprekers hoort. Schakel %s uit als u alleen uw stem wilt opnemen.",
    L"[Запись звука динамиков]\nВы можете включить функцию «%s», чтобы во время записи видео записывать не только свой "
    L"голос, но и всё, что слышите через динамики. Выключите функцию «%s», если хотите записывать только свой голос.",
    L"[扬声器声音录制]\n您可以打开 "
    L"%s，在录制视频时除了录下您的声音外，还录下您通过扬声器听到的所有声音。如果只想录制您的声音，请关闭 %s。",
    L"[Kaiutinäänen tallennus]\nVoit ottaa asetuksen %s käyttöön, jolloin videotallennuksen aikana tallennetaan oman "
    L"äänesi lisäksi kaikki, mitä kuulet kaiuttimista. Poista asetus %s käytöstä, jos haluat tallentaa vain oman "
    L"äänesi.",
    L"[Nahrávání zvuku reproduktorů]\nMůžete zapnout funkci %s a při nahrávání videa kromě svého hlasu nahrávat i "
    L"vše, co slyšíte z reproduktorů. Pokud chcete nahrávat pouze svůj hlas, funkci %s vypněte.",
    L"[Nagrywanie dźwięku głośników]\nMożesz włączyć funkcję „%s”, aby podczas nagrywania wideo rejestrować oprócz "
    L"swojego głosu wszystko, co słyszysz w głośnikach. Wyłącz funkcję „%s”, jeśli chcesz nagrywać tylko swój głos.",
};

// Like the speaker sound text, each entry has two %s fill-ins for the same setting name, one for
// turning it on and one for turning it off. Japanese again splits the first one across a literal
// break. The five-minute idle timeout is spelled out in words in most languages but written as a
// digit in Japanese and Korean. A changed timeout must be updated in both forms.
Wordings kAutoCameraSleep = {
    L"[Auto Camera Sleep]\nYou can choose to turn on %s and set the camera to automatically power off after five "
    L"minutes of inactivity. Turn off %s if you do not want your camera to turn off automatically.",
    L"[Mise en veille auto de la caméra]\nVous pouvez activer %s pour que la caméra s'éteigne automatiquement après "
    L"cinq minutes d'inactivité. Désactivez %s si vous ne souhaitez pas que la caméra s'éteigne automatiquement.",
    L"[Automatischer Kamera-Ruhemodus]\nSie können %s einschalten, damit sich die Kamera nach fünf Minuten Inaktivität "
    L"automatisch ausschaltet. Schalten Sie %s aus, wenn sich Ihre Kamera nicht automatisch ausschalten soll.",
    L"[Sospensione automatica videocamera]\nÈ possibile attivare %s per fare in modo che la videocamera si spenga "
    L"automaticamente dopo cinque minuti di inattività. Disattivare %s se non si desidera che la videocamera si spenga "
    L"automaticamente.",
    L"[カメラ自動スリープ]\n%"
    L"sをオンにすると、5分間操作がないときにカメラの電源が自動的に切れるように設定できます。カメラの電源が自動的に切れ"
    L"ないようにしたい場合は、%sをオフにしてください。",
    L"[카메라 자동 절전]\n%s을(를) 켜면 5분 동안 사용하지 않을 때 카메라 전원이 자동으로 꺼지도록 설정할 수 있습니다. "
    L"카메라 전원이 자동으로 꺼지지 않게 하려면 %s을(를) 끄십시오.",
    L"[Suspensión automática de la cámara]\nPuede activar %s para que la cámara se apague automáticamente tras cinco "
    L"minutos de inactividad. Desactive %s si no desea que la cámara se apague automáticamente.",
    L"[Automatische slaapstand camera]\nU kunt %s inschakelen zodat de camera na vijf minuten zonder activiteit "
    L"automatisch wordt uitgeschakeld. Schakel %s uit als u niet wilt dat de camera automatisch wordt uitgeschakeld.",
    L"[Автоматический спящий режим камеры]\nВы можете включить функцию «%s», чтобы камера автоматически выключалась "
    L"после пяти минут бездействия. Выключите функцию «%s», если не хотите, чтобы камера выключалась автоматически.",
    L"[相机自动休眠]\n您可以打开 %s，使相机在闲置五分钟后自动关机。如果不希望相机自动关机，请关闭 %s。",
    L"[Kameran automaattinen lepotila]\nVoit ottaa asetuksen %s käyttöön, jolloin kamera sammuu automaattisesti, kun "
    L"sitä ei ole käytetty viiteen minuuttiin. Poista asetus %s käytöstä, jos et halua kameran sammuvan "
    L"automaattisesti.",
    L"[Automatický režim spánku kamery]\nMůžete zapnout funkci %s, aby se kamera po pěti minutách nečinnosti "
    L"automaticky vypnula. Pokud nechcete, aby se kamera vypínala automaticky, funkci %s vypněte.",
    L"[Automatyczne uśpienie kamery]\nMożesz włączyć funkcję „%s”, aby kamera wyłączała się automatycznie po pięciu "
    L"minutach bezczynności. Wyłącz funkcję „%s”, jeśli nie chcesz, aby kamera wyłączała się automatycznie.",
};

} // namespace

// Gives the auto-start recording help for the given language index; the index is passed to
// PickWording unchanged.
CString GetHelpTextAutoStartRecording(int language)
{
    return PickWording(kAutoStartRecording, language);
}
// Gives the photo mode help, which describes single shot and ten-photo burst, for the given
// language.
CString GetHelpTextPhotoMode(int language)
{
    return PickWording(kPhotoMode, language);
}
// firmwareVersusTwoZero is read only by its sign, as a three-way comparison of the camera firmware
// against 2.0. Zero or positive means 2.0 or newer, negative means older. The language index is
// passed through unchanged to whichever table is chosen.
CString GetHelpTextVideoMode(int firmwareVersusTwoZero, int language)
{
    // The boundary counts as new firmware. A value of 0 (exactly 2.0) or 1 returns the three-mode
    // text that adds loop recording. A value of -1 falls through to the two-mode text.
    if (firmwareVersusTwoZero >= 0)
        return PickWording(kVideoModeThreeModes, language);
    // Reached only for negative values, so older firmware never shows help for a loop recording
    // mode it does not offer.
    return PickWording(kVideoModeTwoModes, language);
}

// Returns the resolution help; the three choices are fixed in every translation, independent of
// any firmware value.
CString GetHelpTextVideoResolution(int language)
{
    return PickWording(kVideoResolution, language);
}
// Returns the timelapse interval help, which offers 1 or 10 seconds.
CString GetHelpTextTimelapseInterval(int language)
{
    return PickWording(kTimelapseInterval, language);
}
// Returns the video tagging interval help, which lists 1, 3 and 5 minutes.
CString GetHelpTextVideoTaggingInterval(int language)
{
    return PickWording(kVideoTaggingInterval, language);
}
// Takes no firmware argument, unlike GetHelpTextVideoMode, even though loop recording appears only
// in the text for newer firmware. Whether to offer this help on older firmware is left to the
// caller.
CString GetHelpTextLoopRecordingInterval(int language)
{
    return PickWording(kLoopRecordingInterval, language);
}
// Returns the microphone gain help with its three levels.
CString GetHelpTextVideoMicrophoneGain(int language)
{
    return PickWording(kVideoMicrophoneGain, language);
}
// Returns the date caption help, which also explains the date sync with the phone.
CString GetHelpTextDateCaption(int language)
{
    return PickWording(kDateCaption, language);
}
// The returned text still holds the table's two %s fill-ins, so whoever displays it must fill
// both, normally with the same setting name.
CString GetHelpTextSpeakerSoundRecording(int language)
{
    return PickWording(kSpeakerSoundRecording, language);
}
// As with the speaker sound text, the result keeps two unfilled %s fill-ins that the caller must
// supply before display.
CString GetHelpTextAutoCameraSleep(int language)
{
    return PickWording(kAutoCameraSleep, language);
}
