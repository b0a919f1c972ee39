#include "texts/CameraSettingNames.h"

const wchar_t* const SettingNamePhotoMode[LANGUAGE_COUNT] = {
    L"Photo Mode", // English
    L"Mode photo", // French
    L"Fotomodus", // German
    L"Modalità foto", // Italian
    L"写真モード", // Japanese
    L"사진 모드", // Korean
    L"Modo foto", // Spanish
    L"Fotomodus", // Dutch
    L"Режим фото", // Russian
    L"拍照模式", // Chinese
    L"Valokuvatila", // Finnish
    L"Režim fotografií", // Czech
    L"Tryb zdjęć", // Polish
};

const wchar_t* const OptionNameSingleShot[LANGUAGE_COUNT] = {
    L"Single Shot", // English
    L"Vue unique", // French
    L"Einzelaufnahme", // German
    L"Scatto singolo", // Italian
    L"シングルショット", // Japanese
    L"단일 촬영", // Korean
    L"Disparo único", // Spanish
    L"Enkele opname", // Dutch
    L"Одиночный снимок", // Russian
    L"单张拍摄", // Chinese
    L"Yksittäiskuva", // Finnish
    L"Jednotlivý snímek", // Czech
    L"Pojedyncze zdjęcie", // Polish
};

const wchar_t* const OptionNameBurstShot[LANGUAGE_COUNT] = {
    L"Burst Shot", // English
    L"Rafale", // French
    L"Serienaufnahme", // German
    L"Scatto a raffica", // Italian
    L"連写", // Japanese
    L"연속 촬영", // Korean
    L"Ráfaga", // Spanish
    L"Serieopname", // Dutch
    L"Серийная съёмка", // Russian
    L"连拍", // Chinese
    L"Sarjakuvaus", // Finnish
    L"Sériové snímání", // Czech
    L"Zdjęcia seryjne", // Polish
};

const wchar_t* const SettingNameVideoMode[LANGUAGE_COUNT] = {
    L"Video Mode", // English
    L"Mode vidéo", // French
    L"Videomodus", // German
    L"Modalità video", // Italian
    L"ビデオモード", // Japanese
    L"동영상 모드", // Korean
    L"Modo vídeo", // Spanish
    L"Videomodus", // Dutch
    L"Режим видео", // Russian
    L"视频模式", // Chinese
    L"Videotila", // Finnish
    L"Režim videa", // Czech
    L"Tryb wideo", // Polish
};

const wchar_t* const OptionNameTimelapseMode[LANGUAGE_COUNT] = {
    L"Timelapse Mode", // English
    L"Mode accéléré", // French
    L"Zeitraffermodus", // German
    L"Modalità timelapse", // Italian
    L"タイムラプスモード", // Japanese
    L"타임랩스 모드", // Korean
    L"Modo time-lapse", // Spanish
    L"Timelapsemodus", // Dutch
    L"Режим таймлапс", // Russian
    L"延时摄影模式", // Chinese
    L"Aikavälitila", // Finnish
    L"Režim časosběru", // Czech
    L"Tryb poklatkowy", // Polish
};

const wchar_t* const OptionNameLoopRecordingMode[LANGUAGE_COUNT] = {
    L"Loop Recording Mode", // English
    L"Mode enregistrement en boucle", // French
    L"Endlosaufnahmemodus", // German
    L"Modalità registrazione in loop", // Italian
    L"ループ録画モード", // Japanese
    L"루프 녹화 모드", // Korean
    L"Modo de grabación en bucle", // Spanish
    L"Lusopnamemodus", // Dutch
    L"Режим циклической записи", // Russian
    L"循环录制模式", // Chinese
    L"Silmukkatallennustila", // Finnish
    L"Režim smyčkového nahrávání", // Czech
    L"Tryb nagrywania w pętli", // Polish
};

const wchar_t* const SettingNameVideoResolution[LANGUAGE_COUNT] = {
    L"Video Resolution", // English
    L"Résolution vidéo", // French
    L"Videoauflösung", // German
    L"Risoluzione video", // Italian
    L"ビデオ解像度", // Japanese
    L"동영상 해상도", // Korean
    L"Resolución de vídeo", // Spanish
    L"Videoresolutie", // Dutch
    L"Разрешение видео", // Russian
    L"视频分辨率", // Chinese
    L"Videon tarkkuus", // Finnish
    L"Rozlišení videa", // Czech
    L"Rozdzielczość wideo", // Polish
};

const wchar_t* const OptionName1080p30[LANGUAGE_COUNT] = {
    L"1080p/30fps", // English
    L"1080p/30 i/s", // French
    L"1080p/30fps", // German
    L"1080p/30fps", // Italian
    L"1080p/30fps", // Japanese
    L"1080p/30fps", // Korean
    L"1080p/30fps", // Spanish
    L"1080p/30fps", // Dutch
    L"1080p/30 кадр/с", // Russian
    L"1080p/30fps", // Chinese
    L"1080p/30fps", // Finnish
    L"1080p/30 sn./s", // Czech
    L"1080p/30fps", // Polish
};

const wchar_t* const OptionName720p60[LANGUAGE_COUNT] = {
    L"720p/60fps", // English
    L"720p/60 i/s", // French
    L"720p/60fps", // German
    L"720p/60fps", // Italian
    L"720p/60fps", // Japanese
    L"720p/60fps", // Korean
    L"720p/60fps", // Spanish
    L"720p/60fps", // Dutch
    L"720p/60 кадр/с", // Russian
    L"720p/60fps", // Chinese
    L"720p/60fps", // Finnish
    L"720p/60 sn./s", // Czech
    L"720p/60fps", // Polish
};

const wchar_t* const OptionName720p30[LANGUAGE_COUNT] = {
    L"720p/30fps", // English
    L"720p/30 i/s", // French
    L"720p/30fps", // German
    L"720p/30fps", // Italian
    L"720p/30fps", // Japanese
    L"720p/30fps", // Korean
    L"720p/30fps", // Spanish
    L"720p/30fps", // Dutch
    L"720p/30 кадр/с", // Russian
    L"720p/30fps", // Chinese
    L"720p/30fps", // Finnish
    L"720p/30 sn./s", // Czech
    L"720p/30fps", // Polish
};

const wchar_t* const SettingNameTimelapseInterval[LANGUAGE_COUNT] = {
    L"Timelapse Interval", // English
    L"Intervalle de l'accéléré", // French
    L"Zeitrafferintervall", // German
    L"Intervallo timelapse", // Italian
    L"タイムラプス間隔", // Japanese
    L"타임랩스 간격", // Korean
    L"Intervalo de time-lapse", // Spanish
    L"Timelapse-interval", // Dutch
    L"Интервал таймлапса", // Russian
    L"延时摄影间隔", // Chinese
    L"Aikavälikuvauksen väli", // Finnish
    L"Interval časosběru", // Czech
    L"Interwał poklatkowy", // Polish
};

const wchar_t* const OptionName1Sec[LANGUAGE_COUNT] = {
    L"1 sec", // English
    L"1 s", // French
    L"1 Sek.", // German
    L"1 secondo", // Italian
    L"1秒", // Japanese
    L"1초", // Korean
    L"1 s", // Spanish
    L"1 sec", // Dutch
    L"1 сек", // Russian
    L"1 秒", // Chinese
    L"1 s", // Finnish
    L"1 s", // Czech
    L"1 s", // Polish
};

const wchar_t* const OptionName10Secs[LANGUAGE_COUNT] = {
    L"10 secs", // English
    L"10 s", // French
    L"10 Sek.", // German
    L"10 secondi", // Italian
    L"10秒", // Japanese
    L"10초", // Korean
    L"10 s", // Spanish
    L"10 sec", // Dutch
    L"10 сек", // Russian
    L"10 秒", // Chinese
    L"10 s", // Finnish
    L"10 s", // Czech
    L"10 s", // Polish
};

const wchar_t* const SettingNameVideoTaggingInterval[LANGUAGE_COUNT] = {
    L"Video Tagging Interval", // English
    L"Intervalle de marquage vidéo", // French
    L"Video-Markierungsintervall", // German
    L"Intervallo di tag video", // Italian
    L"ビデオタグ付け間隔", // Japanese
    L"동영상 태그 간격", // Korean
    L"Intervalo de etiquetado de vídeo", // Spanish
    L"Interval videomarkering", // Dutch
    L"Интервал меток видео", // Russian
    L"视频标记间隔", // Chinese
    L"Videon merkintäväli", // Finnish
    L"Interval značkování videa", // Czech
    L"Interwał znaczników wideo", // Polish
};

const wchar_t* const SettingNameLoopRecordingInterval[LANGUAGE_COUNT] = {
    L"Loop Recording Interval", // English
    L"Intervalle d'enregistrement en boucle", // French
    L"Endlosaufnahme-Intervall", // German
    L"Intervallo registrazione in loop", // Italian
    L"ループ録画間隔", // Japanese
    L"루프 녹화 간격", // Korean
    L"Intervalo de grabación en bucle", // Spanish
    L"Interval lusopname", // Dutch
    L"Интервал циклической записи", // Russian
    L"循环录制间隔", // Chinese
    L"Silmukkatallennuksen väli", // Finnish
    L"Interval smyčkového nahrávání", // Czech
    L"Interwał nagrywania w pętli", // Polish
};

const wchar_t* const OptionName1Min[LANGUAGE_COUNT] = {
    L"1 min", // English
    L"1 min", // French
    L"1 Min.", // German
    L"1 min", // Italian
    L"1分", // Japanese
    L"1분", // Korean
    L"1 min", // Spanish
    L"1 min", // Dutch
    L"1 мин", // Russian
    L"1 分钟", // Chinese
    L"1 min", // Finnish
    L"1 minuta", // Czech
    L"1 min", // Polish
};

const wchar_t* const OptionName3Mins[LANGUAGE_COUNT] = {
    L"3 mins", // English
    L"3 min", // French
    L"3 Min.", // German
    L"3 min", // Italian
    L"3分", // Japanese
    L"3분", // Korean
    L"3 min", // Spanish
    L"3 min", // Dutch
    L"3 мин", // Russian
    L"3 分钟", // Chinese
    L"3 min", // Finnish
    L"3 minuty", // Czech
    L"3 min", // Polish
};

const wchar_t* const OptionName5Mins[LANGUAGE_COUNT] = {
    L"5 mins", // English
    L"5 min", // French
    L"5 Min.", // German
    L"5 min", // Italian
    L"5分", // Japanese
    L"5분", // Korean
    L"5 min", // Spanish
    L"5 min", // Dutch
    L"5 мин", // Russian
    L"5 分钟", // Chinese
    L"5 min", // Finnish
    L"5 minut", // Czech
    L"5 min", // Polish
};

const wchar_t* const SettingNameVideoMicrophoneGain[LANGUAGE_COUNT] = {
    L"Video Microphone Gain", // English
    L"Gain du micro vidéo", // French
    L"Video-Mikrofonverstärkung", // German
    L"Guadagno microfono video", // Italian
    L"ビデオマイクゲイン", // Japanese
    L"동영상 마이크 게인", // Korean
    L"Ganancia del micrófono de vídeo", // Spanish
    L"Microfoonversterking video", // Dutch
    L"Усиление микрофона при в...", // Russian
    L"视频麦克风增益", // Chinese
    L"Videon mikrofonin vahvistus", // Finnish
    L"Zisk mikrofonu videa", // Czech
    L"Wzmocnienie mikrofonu wideo", // Polish
};

const wchar_t* const SettingNameDateCaption[LANGUAGE_COUNT] = {
    L"Date Caption", // English
    L"Incrustation de la date", // French
    L"Datumseinblendung", // German
    L"Sovrimpressione data", // Italian
    L"日付表示", // Japanese
    L"날짜 표시", // Korean
    L"Marca de fecha", // Spanish
    L"Datumweergave", // Dutch
    L"Отображение даты", // Russian
    L"日期标注", // Chinese
    L"Päivämääräteksti", // Finnish
    L"Vložení data", // Czech
    L"Znacznik daty", // Polish
};

const wchar_t* const SettingNameSpeakerSoundRecording[LANGUAGE_COUNT] = {
    L"Speaker Sound Recording", // English
    L"Enregistrement du son des haut-parleurs", // French
    L"Aufnahme des Lautsprechertons", // German
    L"Registrazione audio altoparlanti", // Italian
    L"スピーカー音声の録音", // Japanese
    L"스피커 소리 녹음", // Korean
    L"Grabación del sonido de los altavoces", // Spanish
    L"Luidsprekergeluid opnemen", // Dutch
    L"Запись звука динамиков", // Russian
    L"扬声器声音录制", // Chinese
    L"Kaiutinäänen tallennus", // Finnish
    L"Nahrávání zvuku reproduktorů", // Czech
    L"Nagrywanie dźwięku głośników", // Polish
};

const wchar_t* const SettingNameSourceMusic[LANGUAGE_COUNT] = {
    L"\u25B6 Music", // English
    L"\u25B6 Musique", // French
    L"\u25B6 Musik", // German
    L"\u25B6 Musica", // Italian
    L"\u25B6 音楽", // Japanese
    L"\u25B6 음악", // Korean
    L"\u25B6 Música", // Spanish
    L"\u25B6 Muziek", // Dutch
    L"\u25B6 Музыка", // Russian
    L"\u25B6 音乐", // Chinese
    L"\u25B6 Musiikki", // Finnish
    L"\u25B6 Hudba", // Czech
    L"\u25B6 Muzyka", // Polish
};

const wchar_t* const SettingNameSourceFmRadio[LANGUAGE_COUNT] = {
    L"\u25B6 FM Radio", // English
    L"\u25B6 Radio FM", // French
    L"\u25B6 UKW-Radio", // German
    L"\u25B6 Radio FM", // Italian
    L"\u25B6 FMラジオ", // Japanese
    L"\u25B6 FM 라디오", // Korean
    L"\u25B6 Radio FM", // Spanish
    L"\u25B6 FM-radio", // Dutch
    L"\u25B6 FM-радио", // Russian
    L"\u25B6 FM 收音机", // Chinese
    L"\u25B6 FM-radio", // Finnish
    L"\u25B6 Rádio FM", // Czech
    L"\u25B6 Radio FM", // Polish
};

const wchar_t* const SettingNameSourceIntercom[LANGUAGE_COUNT] = {
    L"\u25B6 Intercom", // English
    L"\u25B6 Intercom", // French
    L"\u25B6 Intercom-Ton", // German
    L"\u25B6 Intercom", // Italian
    L"\u25B6 インターコム", // Japanese
    L"\u25B6 인터콤", // Korean
    L"\u25B6 Intercomunicador", // Spanish
    L"\u25B6 Intercom", // Dutch
    L"\u25B6 Интерком", // Russian
    L"\u25B6 对讲", // Chinese
    L"\u25B6 Intercom-ääni", // Finnish
    L"\u25B6 Interkom", // Czech
    L"\u25B6 Interkom", // Polish
};

const wchar_t* const SettingNameSourcePhone[LANGUAGE_COUNT] = {
    L"\u25B6 Phone", // English
    L"\u25B6 Téléphone", // French
    L"\u25B6 Telefon", // German
    L"\u25B6 Telefono", // Italian
    L"\u25B6 電話", // Japanese
    L"\u25B6 전화", // Korean
    L"\u25B6 Teléfono", // Spanish
    L"\u25B6 Telefoon", // Dutch
    L"\u25B6 Телефон", // Russian
    L"\u25B6 电话", // Chinese
    L"\u25B6 Puhelin", // Finnish
    L"\u25B6 Telefon", // Czech
    L"\u25B6 Telefon", // Polish
};

const wchar_t* const SettingNameAutoCameraSleep[LANGUAGE_COUNT] = {
    L"Auto Camera Sleep", // English
    L"Mise en veille auto de la caméra", // French
    L"Automatischer Kamera-Ruhemodus", // German
    L"Sospensione automatica videocamera", // Italian
    L"カメラ自動スリープ", // Japanese
    L"카메라 자동 절전", // Korean
    L"Suspensión automática de la cámara", // Spanish
    L"Automatische slaapstand camera", // Dutch
    L"Автоматический спящий режим камеры", // Russian
    L"相机自动休眠", // Chinese
    L"Kameran automaattinen lepotila", // Finnish
    L"Automatický režim spánku kamery", // Czech
    L"Automatyczne uśpienie kamery", // Polish
};

const wchar_t* const SettingNameAutoStartRecording[LANGUAGE_COUNT] = {
    L"Auto-start Recording", // English
    L"Démarrage auto de l'enregistrement", // French
    L"Automatischer Aufnahmestart", // German
    L"Avvio automatico registrazione", // Italian
    L"録画自動開始", // Japanese
    L"녹화 자동 시작", // Korean
    L"Inicio automático de grabación", // Spanish
    L"Automatisch opnemen starten", // Dutch
    L"Автозапуск записи", // Russian
    L"自动开始录制", // Chinese
    L"Tallennuksen automaattinen aloitus", // Finnish
    L"Automatické spuštění nahrávání", // Czech
    L"Automatyczne rozpoczęcie nagrywania", // Polish
};
