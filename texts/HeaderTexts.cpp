#include "texts/HeaderTexts.h"

const wchar_t* const HeaderTextNoDevice[LANGUAGE_COUNT] = {
    L"NO Device", // English
    L"AUCUN appareil", // French
    L"KEIN Gerät", // German
    L"NESSUN dispositivo", // Italian
    L"デバイスが", // Japanese (sentence: no device is there)
    L"장치가 인식되지", // Korean (sentence: the device is not recognised)
    L"NINGÚN dispositivo", // Spanish
    L"GEEN apparaat", // Dutch
    L"Устройство НЕ", // Russian
    L"未识别", // Chinese
    L"EI laitetta", // Finnish
    L"ŽÁDNÉ zařízení", // Czech
    L"Urządzenie NIE", // Polish
};

const wchar_t* const HeaderTextRecognized[LANGUAGE_COUNT] = {
    L"Recognized", // English
    L"reconnu", // French
    L"erkannt", // German
    L"riconosciuto", // Italian
    L"ありません", // Japanese
    L"않았습니다", // Korean
    L"reconocido", // Spanish
    L"herkend", // Dutch
    L"распознано", // Russian
    L"到设备", // Chinese
    L"tunnistettu", // Finnish
    L"nerozpoznáno", // Czech
    L"rozpoznane", // Polish
};

// French, Italian, Spanish and Czech name the management first, the firmware
// second; German and Dutch break one compound word after a hyphen.
const wchar_t* const HeaderTextFirmware[LANGUAGE_COUNT] = {
    L"Firmware", // English
    L"Gestion", // French
    L"Firmware-", // German
    L"Gestione", // Italian
    L"ファームウェア", // Japanese
    L"펌웨어", // Korean
    L"Gestión", // Spanish
    L"Firmware-", // Dutch
    L"Управление", // Russian
    L"固件", // Chinese
    L"Laiteohjelmiston", // Finnish
    L"Správa", // Czech
    L"Zarządzanie", // Polish
};

const wchar_t* const HeaderTextManagement[LANGUAGE_COUNT] = {
    L"Management", // English
    L"du micrologiciel", // French
    L"Management", // German (English wording)
    L"del firmware", // Italian
    L"管理", // Japanese
    L"관리", // Korean
    L"de firmware", // Spanish
    L"beheer", // Dutch
    L"прошивкой", // Russian
    L"管理", // Chinese
    L"hallinta", // Finnish
    L"firmwaru", // Czech
    L"firmware", // Polish
};
