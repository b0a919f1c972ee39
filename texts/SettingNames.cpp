#include "texts/SettingNames.h"

const wchar_t* const SettingNameVoxIntercom[LANGUAGE_COUNT] = {
    L"VOX Intercom", // English
    L"VOX intercom", // French
    L"VOX-Intercom", // German
    L"VOX interfono", // Italian
    L"VOXインターコム", // Japanese
    L"VOX 인터콤", // Korean
    L"VOX intercomunicador", // Spanish
    L"VOX-intercom", // Dutch
    L"VOX для интеркома", // Russian
    L"VOX 对讲", // Chinese
    L"VOX-intercom", // Finnish
    L"VOX interkom", // Czech
    L"VOX interkom", // Polish
};

const wchar_t* const SettingNameVoxPhone[LANGUAGE_COUNT] = {
    L"VOX Phone", // English
    L"VOX téléphone", // French
    L"VOX-Telefon", // German
    L"VOX telefono", // Italian
    L"VOX電話", // Japanese
    L"VOX 전화", // Korean
    L"VOX teléfono", // Spanish
    L"VOX-telefoon", // Dutch
    L"VOX для телефона", // Russian
    L"VOX 电话", // Chinese
    L"VOX-puhelin", // Finnish
    L"VOX telefon", // Czech
    L"VOX telefon", // Polish
};

const wchar_t* const SettingNameVoxSensitivity[LANGUAGE_COUNT] = {
    L"VOX Sensitivity", // English
    L"Sensibilité VOX", // French
    L"VOX-Empfindlichkeit", // German
    L"Sensibilità VOX", // Italian
    L"VOX感度", // Japanese
    L"VOX 감도", // Korean
    L"Sensibilidad VOX", // Spanish
    L"VOX-gevoeligheid", // Dutch
    L"Чувствительность VOX", // Russian
    L"VOX 灵敏度", // Chinese
    L"VOX-herkkyys", // Finnish
    L"Citlivost VOX", // Czech
    L"Czułość VOX", // Polish
};

const wchar_t* const SettingNameEdrLong[LANGUAGE_COUNT] = {
    L"EDR (Enhanced Data Rate)", // English
    L"EDR (Débit de données...", // French
    L"EDR (Erweiterte Datenrate)", // German
    L"EDR (Velocità dati avanzata)", // Italian
    L"EDR (拡張データレート)", // Japanese
    L"EDR (향상된 데이터 전송률)", // Korean
    L"EDR (Velocidad de datos mejorada)", // Spanish
    L"EDR (Verbeterde gegevenss...", // Dutch
    L"EDR (Улучшенная скорость...", // Russian
    L"EDR (增强数据速率)", // Chinese
    L"EDR (Parannettu tiedonsiirtonopeus)", // Finnish
    L"EDR (Zvýšená přenosová rychlost)", // Czech
    L"EDR (Zwiększona szybkość transmisji)", // Polish
};

const wchar_t* const SettingNameVoicePrompt[LANGUAGE_COUNT] = {
    L"Voice Prompt", // English
    L"Messages vocaux", // French
    L"Sprachansagen", // German
    L"Messaggi vocali", // Italian
    L"音声ガイド", // Japanese
    L"음성 안내", // Korean
    L"Indicaciones de voz", // Spanish
    L"Gesproken meldingen", // Dutch
    L"Голосовые подсказки", // Russian
    L"语音提示", // Chinese
    L"Äänikehotteet", // Finnish
    L"Hlasové výzvy", // Czech
    L"Komunikaty głosowe", // Polish
};

const wchar_t* const SettingNamePlc[LANGUAGE_COUNT] = {
    L"PLC (Packet Loss Concealment)", // English
    L"PLC (Masquage des pertes...)", // French
    L"PLC (Packet Loss Concealment)", // German
    L"PLC (Packet Loss Concealment)", // Italian
    L"PLC (パケットロス補償)", // Japanese
    L"PLC (패킷 손실 보정)", // Korean
    L"PLC (Ocultación de pérdida de paquetes)", // Spanish
    L"PLC (Maskering van pakketverlies)", // Dutch
    L"PLC (Маскировка потери пакетов)", // Russian
    L"PLC (丢包补偿)", // Chinese
    L"PLC (Packet Loss Concealment)", // Finnish
    L"PLC (Maskování ztráty paketů)", // Czech
    L"PLC (Maskowanie utraty pakietów)", // Polish
};

const wchar_t* const SettingNameHighQualityA2dp[LANGUAGE_COUNT] = {
    L"High Quality A2DP", // English
    L"A2DP haute qualité", // French
    L"Hochwertiges A2DP", // German
    L"A2DP alta qualità", // Italian
    L"高音質A2DP", // Japanese
    L"고음질 A2DP", // Korean
    L"A2DP de alta calidad", // Spanish
    L"Hoogwaardige A2DP", // Dutch
    L"A2DP высокого кач...", // Russian
    L"高品质 A2DP", // Chinese
    L"Korkealaatuinen A2DP", // Finnish
    L"A2DP ve vysoké kvalitě", // Czech
    L"High Quality A2DP", // Polish
};

const wchar_t* const SettingNameMicrophoneBoosting[LANGUAGE_COUNT] = {
    L"Microphone Boosting", // English
    L"Amplification du micro", // French
    L"Mikrofonverstärkung", // German
    L"Amplificazione microfono", // Italian
    L"マイクブースト", // Japanese
    L"마이크 증폭", // Korean
    L"Amplificación del micrófono", // Spanish
    L"Microfoonversterking", // Dutch
    L"Усиление микрофона", // Russian
    L"麦克风增强", // Chinese
    L"Mikrofonin vahvistus", // Finnish
    L"Zesílení mikrofonu", // Czech
    L"Wzmocnienie mikrofonu", // Polish
};

const wchar_t* const SettingNameSidetone[LANGUAGE_COUNT] = {
    L"Sidetone", // English
    L"Effet local", // French
    L"Mithörton", // German
    L"Sidetone", // Italian
    L"サイドトーン", // Japanese
    L"사이드톤", // Korean
    L"Tono lateral", // Spanish
    L"Meeluistertoon", // Dutch
    L"Самопрослушивание", // Russian
    L"侧音", // Chinese
    L"Sivuääni", // Finnish
    L"Příposlech", // Czech
    L"Odsłuch", // Polish
};

const wchar_t* const SettingNameHushwell[LANGUAGE_COUNT] = {
    L"Hushwell\u2122", // English
    L"Hushwell\u2122", // French
    L"Hushwell\u2122", // German
    L"Hushwell\u2122", // Italian
    L"Hushwell\u2122", // Japanese
    L"Hushwell\u2122", // Korean
    L"Hushwell\u2122", // Spanish
    L"Hushwell\u2122", // Dutch
    L"Hushwell\u2122", // Russian
    L"Hushwell\u2122", // Chinese
    L"Hushwell\u2122", // Finnish
    L"Hushwell\u2122", // Czech
    L"Hushwell\u2122", // Polish
};

const wchar_t* const SettingNameWhiteLedAlwaysOn[LANGUAGE_COUNT] = {
    L"White LED Always On", // English
    L"LED blanche toujours allumée", // French
    L"Weiße LED immer an", // German
    L"LED bianco sempre acceso", // Italian
    L"白色LED常時点灯", // Japanese
    L"흰색 LED 항상 켜짐", // Korean
    L"LED blanco siempre encendido", // Spanish
    L"Witte led altijd aan", // Dutch
    L"Белый светодиод всегда вкл.", // Russian
    L"白色 LED 常亮", // Chinese
    L"Valkoinen LED aina päällä", // Finnish
    L"Bílá LED vždy zapnutá", // Czech
    L"Biała dioda LED zawsze włączona", // Polish
};

const wchar_t* const SettingNameAutoGainControl[LANGUAGE_COUNT] = {
    L"Auto Gain Control", // English
    L"Contrôle automatique du gain", // French
    L"Automatische Verstärk...", // German
    L"Controllo automatico gua...", // Italian
    L"オートゲインコントロール", // Japanese
    L"자동 게인 조절", // Korean
    L"Control automático de ganancia", // Spanish
    L"Automatische versterkingsregeling", // Dutch
    L"Автоматическая регулиров...", // Russian
    L"自动增益控制", // Chinese
    L"Automaattinen vahvistuksen säätö", // Finnish
    L"Automatické řízení zisku", // Czech
    L"Automatyczna regulacja wzmocnienia", // Polish
};

const wchar_t* const SettingNameRadioTransmitGain[LANGUAGE_COUNT] = {
    L"Radio Transmit Gain", // English
    L"Gain d'émission radio", // French
    L"Funk-Sendeverstärkung", // German
    L"Guadagno trasmissione radio", // Italian
    L"無線送信ゲイン", // Japanese
    L"무전기 송신 게인", // Korean
    L"Ganancia de transmisión de radio", // Spanish
    L"Zendversterking radio", // Dutch
    L"Усиление передачи на рацию", // Russian
    L"无线电发射增益", // Chinese
    L"Radiolähetyksen vahvistus", // Finnish
    L"Zisk vysílání do vysílačky", // Czech
    L"Wzmocnienie nadawania radia", // Polish
};

const wchar_t* const SettingNameAudioChannelTimeout[LANGUAGE_COUNT] = {
    L"Audio Channel Timeout", // English
    L"Délai du canal audio", // French
    L"Audiokanal-Zeitlimit", // German
    L"Timeout canale audio", // Italian
    L"オーディオチャンネルタイムアウト", // Japanese
    L"오디오 채널 타임아웃", // Korean
    L"Tiempo de espera del canal de audio", // Spanish
    L"Time-out audiokanaal", // Dutch
    L"Время ожидания аудио...", // Russian
    L"音频通道超时", // Chinese
    L"Äänikanavan aikakatkaisu", // Finnish
    L"Časový limit zvukového kanálu", // Czech
    L"Limit czasu kanału audio", // Polish
};

const wchar_t* const SettingNameAudioBoost[LANGUAGE_COUNT] = {
    L"Audio Boost", // English
    L"Amplification audio", // French
    L"Audio-Boost", // German
    L"Potenziamento audio", // Italian
    L"オーディオブースト", // Japanese
    L"오디오 부스트", // Korean
    L"Refuerzo de audio", // Spanish
    L"Audioversterking", // Dutch
    L"Усиление звука", // Russian
    L"音频增强", // Chinese
    L"Äänen tehostus", // Finnish
    L"Zesílení zvuku", // Czech
    L"Wzmocnienie dźwięku", // Polish
};

const wchar_t* const SettingNameHdSpeakerAccessory[LANGUAGE_COUNT] = {
    L"HD Speaker Accessory", // English
    L"Accessoire haut-parleurs HD", // French
    L"HD-Lautsprecherzubehör", // German
    L"Accessorio altoparlanti HD", // Italian
    L"HDスピーカーアクセサリー", // Japanese
    L"HD 스피커 액세서리", // Korean
    L"Accesorio de altavoces HD", // Spanish
    L"HD-luidsprekeraccessoire", // Dutch
    L"Аксессуар HD-динамиков", // Russian
    L"HD 扬声器配件", // Chinese
    L"HD-kaiutinlisävaruste", // Finnish
    L"Příslušenství HD reproduktorů", // Czech
    L"Akcesorium głośników HD", // Polish
};

const wchar_t* const SettingNameAudioEqualizer[LANGUAGE_COUNT] = {
    L"Audio Equalizer", // English
    L"Égaliseur audio", // French
    L"Audio-Equalizer", // German
    L"Equalizzatore audio", // Italian
    L"オーディオイコライザー", // Japanese
    L"오디오 이퀄라이저", // Korean
    L"Ecualizador de audio", // Spanish
    L"Audio-equalizer", // Dutch
    L"Аудиоэквалайзер", // Russian
    L"音频均衡器", // Chinese
    L"Äänen taajuuskorjain", // Finnish
    L"Ekvalizér zvuku", // Czech
    L"Korektor dźwięku", // Polish
};

const wchar_t* const SettingNameMotionSensorSensitivity[LANGUAGE_COUNT] = {
    L"Motion Sensor Sensitivity", // English
    L"Sensibilité du capteur...", // French
    L"Bewegungssensor-Empfindl...", // German
    L"Sensibilità sensore di mov...", // Italian
    L"モーションセンサー感度", // Japanese
    L"모션 센서 감도", // Korean
    L"Sensibilidad del sensor de...", // Spanish
    L"Gevoeligheid bewegingss...", // Dutch
    L"Чувствительность датчика...", // Russian
    L"运动传感器灵敏度", // Chinese
    L"Liiketunnistimen herkkyys", // Finnish
    L"Citlivost pohybového senzoru", // Czech
    L"Czułość czujnika ruchu", // Polish
};

const wchar_t* const SettingNameConcurrixTm[LANGUAGE_COUNT] = {
    L"Concurrix\u2122", // English
    L"Concurrix\u2122", // French
    L"Concurrix\u2122", // German
    L"Concurrix\u2122", // Italian
    L"Concurrix\u2122", // Japanese
    L"Concurrix\u2122", // Korean
    L"Concurrix\u2122", // Spanish
    L"Concurrix\u2122", // Dutch
    L"Concurrix\u2122", // Russian
    L"Concurrix\u2122", // Chinese
    L"Concurrix\u2122", // Finnish
    L"Concurrix\u2122", // Czech
    L"Concurrix\u2122", // Polish
};

const wchar_t* const SettingNameConcurrix[LANGUAGE_COUNT] = {
    L"Concurrix", // English
    L"Fonction Concurrix", // French
    L"Concurrix", // German
    L"Concurrix", // Italian
    L"Concurrix", // Japanese
    L"Concurrix", // Korean
    L"Concurrix", // Spanish
    L"Concurrix", // Dutch
    L"Concurrix", // Russian
    L"Concurrix", // Chinese
    L"Concurrix", // Finnish
    L"Concurrix", // Czech
    L"Concurrix", // Polish
};

const wchar_t* const SettingNameBluetoothIntercomConcurrix[LANGUAGE_COUNT] = {
    L"Bluetooth Intercom Concurrix\u2122", // English
    L"Intercom Bluetooth Concurrix\u2122", // French
    L"Bluetooth-Intercom Concurrix\u2122", // German
    L"Interfono Bluetooth Concurrix\u2122", // Italian
    L"Bluetoothインターコム Concurrix\u2122", // Japanese
    L"블루투스 인터콤 Concurrix\u2122", // Korean
    L"Intercomunicador Bluetooth Concurrix\u2122", // Spanish
    L"Bluetooth-intercom Concurrix\u2122", // Dutch
    L"Bluetooth-интерком Concurrix\u2122", // Russian
    L"蓝牙对讲 Concurrix\u2122", // Chinese
    L"Bluetooth-intercom Concurrix\u2122", // Finnish
    L"Concurrix\u2122 Bluetooth interkom", // Czech
    L"Concurrix\u2122 interkom Bluetooth", // Polish
};

const wchar_t* const SettingNameIntercomBlendoraSensitivity[LANGUAGE_COUNT] = {
    L"Intercom-Blendora Sensitivity", // English
    L"Sensibilité du mixage inte...", // French
    L"Intercom-Audiomix-Empfindl...", // German
    L"Sensibilità mix interfono-au...", // Italian
    L"インターコム・オーディオ混合...", // Japanese
    L"인터콤-오디오 믹싱 감도", // Korean
    L"Sensibilidad de mezcla de int...", // Spanish
    L"Gevoeligheid intercom-audiom...", // Dutch
    L"Чувствительность микширова...", // Russian
    L"对讲-音频混合灵敏度", // Chinese
    L"Intercomin äänimiksauksen herkkyys", // Finnish
    L"Citlivost mixování interkomu a zvuku", // Czech
    L"Czułość miksowania interkomu i dźwięku", // Polish
};

const wchar_t* const SettingNameBlendora[LANGUAGE_COUNT] = {
    L"Blendora\u2122", // English
    L"Blendora\u2122", // French
    L"Blendora\u2122", // German
    L"Blendora\u2122", // Italian
    L"Blendora\u2122", // Japanese
    L"Blendora\u2122", // Korean
    L"Blendora\u2122", // Spanish
    L"Blendora\u2122", // Dutch
    L"Blendora\u2122", // Russian
    L"Blendora\u2122", // Chinese
    L"Blendora\u2122", // Finnish
    L"Blendora\u2122", // Czech
    L"Blendora\u2122", // Polish
};

const wchar_t* const SettingNameBlendoraVolumeManagement[LANGUAGE_COUNT] = {
    L"Blendora Volume Management", // English
    L"Gestion du volume du mixage audio", // French
    L"Lautstärkeregelung Audiomix", // German
    L"Gestione volume mix audio", // Italian
    L"オーディオミックス音量管理", // Japanese
    L"오디오 믹싱 볼륨 관리", // Korean
    L"Gestión de volumen de mezcla de audio", // Spanish
    L"Volumebeheer audiomix", // Dutch
    L"Управление громкостью микширования", // Russian
    L"音频混合音量管理", // Chinese
    L"Äänimiksauksen äänenvoimakkuuden hallinta", // Finnish
    L"Správa hlasitosti mixování zvuku", // Czech
    L"Zarządzanie głośnością miksowania dźwięku", // Polish
};

const wchar_t* const SettingNameMicrophoneSensitivity[LANGUAGE_COUNT] = {
    L"Microphone sensitivity", // English
    L"Sensibilité du micro", // French
    L"Mikrofonempfindlichkeit", // German
    L"Sensibilità microfono", // Italian
    L"マイク感度", // Japanese
    L"마이크 감도", // Korean
    L"Sensibilidad del micrófono", // Spanish
    L"Microfoongevoeligheid", // Dutch
    L"Чувствительность микрофона", // Russian
    L"麦克风灵敏度", // Chinese
    L"Mikrofonin herkkyys", // Finnish
    L"Citlivost mikrofonu", // Czech
    L"Czułość mikrofonu", // Polish
};

const wchar_t* const SettingNameAdvancedFeatures[LANGUAGE_COUNT] = {
    L"Advanced features", // English
    L"Fonctions avancées", // French
    L"Erweiterte Funktionen", // German
    L"Funzioni avanzate", // Italian
    L"拡張機能", // Japanese
    L"고급 기능", // Korean
    L"Funciones avanzadas", // Spanish
    L"Geavanceerde functies", // Dutch
    L"Расширенные функции", // Russian
    L"高级功能", // Chinese
    L"Lisätoiminnot", // Finnish
    L"Pokročilé funkce", // Czech
    L"Funkcje zaawansowane", // Polish
};

const wchar_t* const SettingNameNavigationAppSupport[LANGUAGE_COUNT] = {
    L"Navigation App Support", // English
    L"Prise en charge des applis de navigation", // French
    L"Unterstützung für Navigations...", // German
    L"Supporto app di navigaz...", // Italian
    L"ナビゲーションアプリ...", // Japanese
    L"내비게이션 앱 지원", // Korean
    L"Compatibilidad con apps de...", // Spanish
    L"Ondersteuning navigatie-apps", // Dutch
    L"Поддержка навигационных приложений", // Russian
    L"导航应用支持", // Chinese
    L"Navigointisovellusten tuki", // Finnish
    L"Podpora navigačních aplikací", // Czech
    L"Obsługa aplikacji nawigacyjnych", // Polish
};

const wchar_t* const SettingNameHdIntercom[LANGUAGE_COUNT] = {
    L"HD Intercom", // English
    L"Intercom HD", // French
    L"HD-Intercom", // German
    L"Interfono HD", // Italian
    L"HDインターコム", // Japanese
    L"HD 인터콤", // Korean
    L"Intercomunicador HD", // Spanish
    L"HD-intercom", // Dutch
    L"HD-интерком", // Russian
    L"高清对讲", // Chinese
    L"HD-intercom", // Finnish
    L"HD interkom", // Czech
    L"Interkom HD", // Polish
};

const wchar_t* const SettingNameEightWayIntercom[LANGUAGE_COUNT] = {
    L"Eight-way Intercom", // English
    L"Intercom à huit voies", // French
    L"Achtfach-Intercom", // German
    L"Interfono a otto vie", // Italian
    L"8人インターコム", // Japanese
    L"8인 인터콤", // Korean
    L"Intercomunicador de ocho vías", // Spanish
    L"Intercom met acht personen", // Dutch
    L"Интерком на восемь участников", // Russian
    L"八方对讲", // Chinese
    L"Kahdeksan hengen intercom", // Finnish
    L"Interkom pro osm účastníků", // Czech
    L"Interkom dla ośmiu osób", // Polish
};

const wchar_t* const SettingNameSmartVolumeControl[LANGUAGE_COUNT] = {
    L"Smart Volume Control", // English
    L"Contrôle intelligent du volume", // French
    L"Intelligente Lautstärkeregelung", // German
    L"Controllo volume intelligente", // Italian
    L"スマートボリュームコントロール", // Japanese
    L"스마트 볼륨 조절", // Korean
    L"Control de volumen inteligente", // Spanish
    L"Slimme volumeregeling", // Dutch
    L"Умная регулировка громкости", // Russian
    L"智能音量控制", // Chinese
    L"Älykäs äänenvoimakkuuden säätö", // Finnish
    L"Chytré ovládání hlasitosti", // Czech
    L"Inteligentna regulacja głośności", // Polish
};

const wchar_t* const SettingNameFmStationGuide[LANGUAGE_COUNT] = {
    L"FM Station Guide", // English
    L"Guide des stations FM", // French
    L"UKW-Senderansage", // German
    L"Guida stazioni FM", // Italian
    L"FM局ガイド", // Japanese
    L"FM 방송국 안내", // Korean
    L"Guía de emisoras FM", // Spanish
    L"FM-zendergids", // Dutch
    L"Гид по FM-станциям", // Russian
    L"FM 电台指南", // Chinese
    L"FM-asemaopas", // Finnish
    L"Průvodce stanicemi FM", // Czech
    L"Przewodnik stacji FM", // Polish
};

const wchar_t* const SettingNameHdVoice[LANGUAGE_COUNT] = {
    L"HD Voice", // English
    L"Voix HD", // French
    L"HD Voice", // German
    L"HD Voice", // Italian
    L"HDボイス", // Japanese
    L"HD Voice", // Korean
    L"Voz HD", // Spanish
    L"HD-spraak", // Dutch
    L"HD Voice", // Russian
    L"HD Voice", // Chinese
    L"HD-ääni", // Finnish
    L"HD hlas", // Czech
    L"Głos HD", // Polish
};

const wchar_t* const SettingNameAudioSourcePriority[LANGUAGE_COUNT] = {
    L"Audio Source Priority", // English
    L"Priorité de la source audio", // French
    L"Priorität der Audioquelle", // German
    L"Priorità sorgente audio", // Italian
    L"オーディオソースの優先順位", // Japanese
    L"오디오 소스 우선순위", // Korean
    L"Prioridad de fuente de audio", // Spanish
    L"Prioriteit audiobron", // Dutch
    L"Приоритет источника звука", // Russian
    L"音频源优先级", // Chinese
    L"Äänilähteen prioriteetti", // Finnish
    L"Priorita zdroje zvuku", // Czech
    L"Priorytet źródła dźwięku", // Polish
};

const wchar_t* const SettingNameAutoOnOff[LANGUAGE_COUNT] = {
    L"Auto On-Off", // English
    L"Auto On-Off", // French
    L"Auto On-Off", // German
    L"Auto On-Off", // Italian
    L"Auto On-Off", // Japanese
    L"Auto On-Off", // Korean
    L"Auto On-Off", // Spanish
    L"Auto On-Off", // Dutch
    L"Auto On-Off", // Russian
    L"Auto On-Off", // Chinese
    L"Auto On-Off", // Finnish
    L"Auto On-Off", // Czech
    L"Auto On-Off", // Polish
};

const wchar_t* const SettingNameRoutelle[LANGUAGE_COUNT] = {
    L"Routelle", // English
    L"Routelle", // French
    L"Routelle", // German
    L"Routelle", // Italian
    L"Routelle", // Japanese
    L"Routelle", // Korean
    L"Routelle", // Spanish
    L"Routelle", // Dutch
    L"Routelle", // Russian
    L"Routelle", // Chinese
    L"Routelle", // Finnish
    L"Routelle", // Czech
    L"Routelle", // Polish
};

const wchar_t* const SettingNameGuestMode[LANGUAGE_COUNT] = {
    L"Guest Mode", // English
    L"Mode invité", // French
    L"Gastmodus", // German
    L"Modalità ospite", // Italian
    L"ゲストモード", // Japanese
    L"게스트 모드", // Korean
    L"Modo invitado", // Spanish
    L"Gastmodus", // Dutch
    L"Гостевой режим", // Russian
    L"访客模式", // Chinese
    L"Vierastila", // Finnish
    L"Režim hosta", // Czech
    L"Tryb gościa", // Polish
};

const wchar_t* const SettingNameVoiceCommand[LANGUAGE_COUNT] = {
    L"Voice Command", // English
    L"Commande vocale", // French
    L"Sprachbefehl", // German
    L"Comando vocale", // Italian
    L"音声コマンド", // Japanese
    L"음성 명령", // Korean
    L"Comando de voz", // Spanish
    L"Spraakopdracht", // Dutch
    L"Голосовая команда", // Russian
    L"语音命令", // Chinese
    L"Äänikomento", // Finnish
    L"Hlasový příkaz", // Czech
    L"Polecenie głosowe", // Polish
};

const wchar_t* const SettingNameHeadsetLanguage[LANGUAGE_COUNT] = {
    L"Headset Language", // English
    L"Langue du casque", // French
    L"Headset-Sprache", // German
    L"Lingua dell'auricolare", // Italian
    L"ヘッドセットの言語", // Japanese
    L"헤드셋 언어", // Korean
    L"Idioma del auricular", // Spanish
    L"Taal van headset", // Dutch
    L"Язык гарнитуры", // Russian
    L"耳机语言", // Chinese
    L"Kuulokemikrofonin kieli", // Finnish
    L"Jazyk headsetu", // Czech
    L"Język zestawu słuchawkowego", // Polish
};

const wchar_t* const SettingNameUnitLanguage[LANGUAGE_COUNT] = {
    L"Unit Language", // English
    L"Langue de l'appareil", // French
    L"Gerätesprache", // German
    L"Lingua del dispositivo", // Italian
    L"本体の言語", // Japanese
    L"기기 언어", // Korean
    L"Idioma de la unidad", // Spanish
    L"Taal van apparaat", // Dutch
    L"Язык устройства", // Russian
    L"设备语言", // Chinese
    L"Laitteen kieli", // Finnish
    L"Jazyk zařízení", // Czech
    L"Język urządzenia", // Polish
};

const wchar_t* const SettingNameChannelSetting[LANGUAGE_COUNT] = {
    L"Channel Setting", // English
    L"Réglage du canal", // French
    L"Kanaleinstellung", // German
    L"Impostazione canale", // Italian
    L"チャンネル設定", // Japanese
    L"채널 설정", // Korean
    L"Ajuste de canal", // Spanish
    L"Kanaalinstelling", // Dutch
    L"Настройка канала", // Russian
    L"频道设置", // Chinese
    L"Kanava-asetus", // Finnish
    L"Nastavení kanálu", // Czech
    L"Ustawienie kanału", // Polish
};

const wchar_t* const SettingNameChannel[LANGUAGE_COUNT] = {
    L"Channel", // English
    L"Canal", // French
    L"Kanal", // German
    L"Canale", // Italian
    L"チャンネル", // Japanese
    L"채널", // Korean
    L"Canal", // Spanish
    L"Kanaal", // Dutch
    L"Канал", // Russian
    L"频道", // Chinese
    L"Kanava", // Finnish
    L"Kanál", // Czech
    L"Kanał", // Polish
};

const wchar_t* const SettingNameVolume[LANGUAGE_COUNT] = {
    L"Volume", // English
    L"Volume", // French
    L"Lautstärke", // German
    L"Volume", // Italian
    L"音量", // Japanese
    L"볼륨", // Korean
    L"Volumen", // Spanish
    L"Volume", // Dutch
    L"Громкость", // Russian
    L"音量", // Chinese
    L"Äänenvoimakkuus", // Finnish
    L"Hlasitost", // Czech
    L"Głośność", // Polish
};

const wchar_t* const SettingNameEssStatus[LANGUAGE_COUNT] = {
    L"ESS STATUS", // English
    L"ÉTAT ESS", // French
    L"ESS-ZUSTAND", // German
    L"STATO ESS", // Italian
    L"ESS STATUS", // Japanese
    L"ESS STATUS", // Korean
    L"ESTADO ESS", // Spanish
    L"ESS-STATUS", // Dutch
    L"ESS STATUS", // Russian
    L"ESS STATUS", // Chinese
    L"ESS STATUS", // Finnish
    L"ESS STATUS", // Czech
    L"ESS STATUS", // Polish
};

const wchar_t* const SettingNameEssSensitivity[LANGUAGE_COUNT] = {
    L"ESS Sensitivity", // English
    L"Sensibilité ESS", // French
    L"ESS-Empfindlichkeit", // German
    L"Sensibilità ESS", // Italian
    L"ESS Sensitivity", // Japanese
    L"ESS Sensitivity", // Korean
    L"Sensibilidad ESS", // Spanish
    L"ESS-gevoeligheid", // Dutch
    L"ESS Sensitivity", // Russian
    L"ESS Sensitivity", // Chinese
    L"ESS Sensitivity", // Finnish
    L"ESS Sensitivity", // Czech
    L"ESS Sensitivity", // Polish
};
